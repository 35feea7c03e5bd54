/*
 * Sells one event pack in a window. The pack is looked up by product in the event shop's
 * configuration, which supplies pictures, texts and amounts, and in the purchase catalogue, which
 * supplies the id for the buy button. Its contents become reward rows, and the coroutine then
 * waits while the window is open. If either lookup fails, nothing is shown.
 */
#include "shop/offers/event_offer_controller.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "economy/shop_config.h"
#include "economy/world_tables.h"
#include "foundation/text/number_text.h"

#include <algorithm>

namespace orvanta {
namespace {

using effect = smart_offers_reward_vfx_type;

// Only a permanent multiplier carries its number in the title; any other boost uses the pack's own
// localized title. A non-empty former title also makes the reward row highlight itself, which here
// happens for the x7-to-x28 product alone.
offer_reward boost_of(const shop_config::offer_pack_data& pack) {
    const std::string multiplier = "x" + helpers::to_general_text(pack.boost.multiplier);
    const bool is_permanent = pack.boost.type == shop_config::business_boost_desc::type_t::permanent_multiplier;
    return {.effect = effect::multiplier,
            .icon = pack.boost.icon,
            .title = is_permanent ? localization::localize("MULTIPLIER") + " " + multiplier
                                  : pack.boost.title.get_localized_text(),
            .former_title = pack.product_id == purchase_item::product::event_offer_x7_to_x28 ? "x7" : "",
            .multiplier = multiplier};
}

} // namespace

std::vector<offer_reward> rewards_of_event_pack(const shop_config::offer_pack_data& pack) {
    std::vector<offer_reward> rewards = {boost_of(pack),
                                         {.effect = effect::time_warp,
                                          .icon = pack.time_warp.icon,
                                          .title = pack.time_warp.title.get_localized_text(),
                                          .multiplier = fmt::format("x{}", pack.time_warp.amount)}};
    // Zero claims add no row, so the list holds either two or three rewards.
    if (pack.num_investor_claims > 0)
        rewards.push_back({.effect = effect::investor_claims,
                           .icon = pack.investor_claims_icon,
                           .title = localization::localize("CLAIM_INVESTORS_SHOP_TITLE"),
                           .multiplier = fmt::format("x{}", pack.num_investor_claims)});
    return rewards;
}

engine::task<> event_offer_controller::show_and_wait(purchase_item::product offer_unique_id) {
    if (is_shown())
        co_return;
    const auto& shop = logic::current().m_event_shop_config;
    if (!shop)
        co_return;
    const auto& catalogue = context::current().m_purchases;
    const auto pack = std::ranges::find(shop->offers, offer_unique_id, &shop_config::offer_pack_data::product_id);
    const auto product = std::ranges::find(catalogue, offer_unique_id, &purchase_item::m_product);
    if (pack == shop->offers.end() || product == catalogue.end())
        co_return;

    // Nothing in the window is touched before all lookups have succeeded, so a call that returns
    // early leaves it as it was.
    m_subscriptions.cancel();
    m_title_banner.set_source(data_helper::world_picture(static_cast<int>(application::common().world_index),
                                                         pack->banner_in_popup_sprite_name));
    m_rewards->show_rows(rewards_of_event_pack(*pack));
    sell(m_buy_button, product->m_id);
    co_await stay_open();
    // Reached only after the window has been open; the early returns above skip it.
    co_await allow_interstitial();
}

} // namespace orvanta
