/*
 * Shows the first-time buyer pack with a countdown and sells it. The goods come from the
 * catalogue's product, while the deadline lives in the saved common data as
 * first_time_offer_end_time. Buying moves that deadline into the past and saves it, so the end of
 * the offer outlasts the window.
 */
#include "shop/offers/first_time_buyer_special_offer_controller.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/util/debug.h"
#include "shop/offers/offer_terms.h"

#include <algorithm>

namespace orvanta {
namespace {

using effect = smart_offers_reward_vfx_type;

// About 115 days, far enough back that the deadline has clearly passed.
constexpr std::int64_t c_long_ago_seconds = 10'000'000;

std::vector<offer_reward> rewards_of(const pack_goods& goods) {
    using localization::localize;
    std::string warp_description = localization::counted("FIRST_OFFER_TIME_WARP_DESC_COUNTED", goods.days);
    // With no managed business active the description gains a second sentence that tells the
    // player what the warp needs.
    if (!logic::current().is_any_business_has_manager_and_active())
        warp_description += " " + localize("FIRST_OFFER_MAKE_SURE_HAVE_VILLAINS");
    return {{.effect = effect::gold, .icon = gold_picture(goods.gold), .title = gold_title(goods.gold)},
            {.effect = effect::multiplier,
             .icon = multiplier_picture(goods.multiplier),
             .title = multiplier_title(goods.multiplier),
             .multiplier = fmt::format("x{}", goods.multiplier),
             .description = localization::format("FIRST_OFFER_MULTIPLIER_DESC_X", goods.multiplier)},
            {.effect = effect::time_warp,
             .icon = time_warp_picture(goods.days),
             .title = localization::counted("FIRST_OFFER_TIME_WARP_COUNTED", goods.days),
             .multiplier = std::to_string(goods.days) + localize("DAY_SHORT"),
             .description = std::move(warp_description)}};
}

} // namespace

engine::task<> first_time_buyer_special_offer_controller::show_and_wait() {
    if (is_shown())
        co_return;
    const purchase_item* product = context::current().find_purchase(c_product_id);
    // A product without a pack is refused too, because pack_goods::of() would turn it into goods
    // that are all zero.
    if (!product || !product->m_pack) {
        debug::warning("The catalogue has no pack {}", c_product_id);
        co_return;
    }
    m_subscriptions.cancel();
    m_rewards->show_rows(rewards_of(pack_goods::of(*product)));
    // A fixed figure, not derived from price and goods as special_offer_terms::discount is, so it
    // does not follow a change in the catalogue.
    m_discount_percentage.set_text(localization::format("PERCENT_X", 50));
    m_first_time_image.set_active(application::common().purchases.empty());
    sell(m_buy_button, product->m_id);
    co_await stay_open();
}

// Closes the window whether or not the purchase went through, but only a successful one ends the
// offer.
void first_time_buyer_special_offer_controller::on_purchase_ended(bool bought) {
    if (bought) {
        application::common().first_time_offer_end_time = network_time::now_seconds() - c_long_ago_seconds;
        application::common().save();
    }
    close();
}

void first_time_buyer_special_offer_controller::on_update() {
    const std::int64_t now = network_time::now_seconds();
    // Never negative: with 90 seconds to go it gives 90, and once the deadline has passed the
    // maximum is now and it gives 0.
    const std::int64_t left = std::max(application::common().first_time_offer_end_time, now) - now;
    m_time_remain.set_text(
        localization::format("FIRST_OFFER_TIME_REMAINING_X", helpers::seconds_to_formated_time(left)));
}

} // namespace orvanta
