/*
 * Shows the current special offer and raises a per-run flag against its renewal while the window
 * is up. show_and_wait fixes the order of a showing, and the two subclasses supply the flag, the
 * contents and the wording of the remaining time. The plain one shows the goods alone, while the
 * progressive one adds a header, descriptions and comparisons with the base product.
 */
#include "shop/offers/special_offer_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/util/debug.h"

namespace orvanta {
namespace {

using effect = smart_offers_reward_vfx_type;
using kind_t = special_offer_terms::kind_t;

/// By kind.
constexpr const char* c_header_keys[] = {"SPECIAL_OFFER", "DEAL_1", "DEAL_2", "DEAL_3"};

} // namespace

engine::task<> special_offer_window::show_and_wait() {
    if (is_shown())
        co_return;
    const std::string product_id = application::instance().current_offer_name().value_or("");
    const auto offer = special_offer_terms::find(product_id);
    if (!offer) {
        debug::warning("No special offer to show: '{}'", product_id);
        co_return;
    }
    {
        // The guard lowers the flag at the end of this block, before the interstitial, and also if
        // the flow is destroyed halfway through.
        bool& blocked = renewal_block();
        blocked = true;
        const engine::scope_guard unblock([&blocked] { blocked = false; });
        // Has to precede sell, which sets up the tap handler of this showing.
        m_subscriptions.cancel();
        fill(*offer);
        m_discount_percentage.set_text(discount_text(offer->discount));
        sell(m_buy_button, offer->product_id);
        // Called by hand so that the remaining time is right before the window starts to appear.
        on_update();
        co_await stay_open();
    }
    co_await allow_interstitial();
}

// Icons, titles and descriptions come from the offer's own goods; former_goods supply only the
// former titles, which stay empty unless compared. A multiplier of 5 gets the badge "x5".
void special_offer_window::show_goods(const special_offer_terms& offer, bool compared, bool animated) const {
    const pack_goods& goods = offer.goods;
    const pack_goods& former = offer.former_goods;
    m_rewards->show_rows({{.effect = effect::gold,
                           .icon = gold_picture(goods.gold),
                           .title = gold_title(goods.gold),
                           .former_title = compared ? gold_title(former.gold) : ""},
                          {.effect = effect::multiplier,
                           .icon = multiplier_picture(goods.multiplier),
                           .title = multiplier_title(goods.multiplier),
                           .former_title = compared ? multiplier_title(former.multiplier) : "",
                           .multiplier = fmt::format("x{}", goods.multiplier),
                           .description = localization::format("APPLIES_PERM_MULT_X", goods.multiplier)},
                          {.effect = effect::time_warp,
                           .icon = time_warp_picture(goods.days),
                           .title = time_warp_title(goods.days),
                           .former_title = compared ? time_warp_title(former.days) : "",
                           .description = time_warp_description(goods.days)}},
                         animated);
}

// Once offer_available is no longer above 0, the label keeps its last text.
void special_offer_window::on_update() {
    // Buying an offer without an end gives it one, which is not for the player's eyes.
    if (application::common().offer_available > 0)
        m_time_remain.set_text(time_text(application::common().offer_end_time));
}

bool& special_offer_controller::renewal_block() const {
    return logic::this_run().m_special_offer_blocks_renew;
}

void special_offer_controller::fill(const special_offer_terms& offer) {
    show_goods(offer, false, false);
}

std::string special_offer_controller::time_text(std::int64_t end_time) const {
    return time_remaining_text(end_time, "0s");
}

bool& progressive_special_offer_controller::renewal_block() const {
    return logic::this_run().m_progressive_special_offer_blocks_renew;
}

void progressive_special_offer_controller::fill(const special_offer_terms& offer) {
    common_data& player = application::common();
    // Worked out before the flag changes, since the flag is saved ahead of the animation. A kill
    // during the intro therefore does not bring it back.
    const bool plays_intro = offer.kind == kind_t::so_special && !player.so_special_offer_showed;
    if (plays_intro) {
        player.so_special_offer_showed = true;
        player.save();
    }
    // The keys must stay in the order of the enum: cheapest has the value 2 and gets "DEAL_2". A
    // new kind needs a key at its own position.
    m_header.set_key(c_header_keys[static_cast<int>(offer.kind)]);
    self().set("highlighted", offer.kind == kind_t::cheapest);
    m_description_cheapest.set_active(offer.kind == kind_t::cheapest);
    m_description_ultimate.set_active(offer.kind == kind_t::ultimate);
    // so_special compares only the goods, ultimate only the price, cheapest both, and pack
    // neither.
    show_goods(offer, offer.compares_goods(), plays_intro);
    show_former_price(m_buy_button, offer.is_on_sale() ? offer.base_id : "");
}

// An offer without an end shows no time at all, and one whose end has passed shows it without a
// value.
std::string progressive_special_offer_controller::time_text(std::int64_t end_time) const {
    return end_time == logic::c_offer_without_end ? "" : time_remaining_text(end_time, "");
}

} // namespace orvanta
