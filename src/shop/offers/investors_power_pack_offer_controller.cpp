/*
 * Shows the current investors offer, made up of time warps and investor claims, with a live
 * countdown. The offer's name comes from the application state and leads to the product in the
 * catalogue. While the window is open, a flag in the current run's state blocks renewal of the
 * offer.
 */
#include "shop/offers/investors_power_pack_offer_controller.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "shop/offers/offer_terms.h"

namespace orvanta {
namespace {

std::vector<offer_reward> rewards_of(const purchase_item::pack& pack) {
    // A pack of 28 days is shown as two warps of 14, and the description then speaks of one warp
    // of 14 days, not of the total.
    const warp_bundle warps = split_warp_days(pack.m_time_warp);
    return {
        {.effect = smart_offers_reward_vfx_type::time_warp,
         .icon = time_warp_picture(warps.days),
         .title = time_warp_title(warps.days) + (warps.count > 1 ? fmt::format(" x {}", warps.count) : ""),
         .description = time_warp_description(warps.days)},
        {.effect = smart_offers_reward_vfx_type::investor_claims,
         .icon = c_investor_claim_picture,
         .title = fmt::format("{} x {}", localization::localize("CLAIM_INVESTORS_SHOP_TITLE"), pack.m_investors_claim),
         .description = localization::localize("INVESTORS_PACK_CLAIMS_DESC")}};
}

} // namespace

engine::task<> investors_power_pack_offer_controller::show_and_wait() {
    if (is_shown())
        co_return;
    const purchase_item* product =
        context::current().find_purchase(application::instance().current_investors_offer_name().value_or(""));
    if (!product || !product->m_pack)
        co_return;
    {
        bool& blocked = logic::this_run().m_investors_offer_blocks_renew;
        blocked = true;
        // The guard clears the flag on every way out of this block, including an exception. The
        // block ends before the interstitial, so renewal is not held up by it.
        const engine::scope_guard unblock([&blocked] { blocked = false; });
        m_subscriptions.cancel();
        m_rewards->show_rows(rewards_of(*product->m_pack));
        m_discount_percentage.set_text(discount_text(c_discount));
        sell(m_buy_button, product->m_id);
        // Fills in the countdown at once, before the wait begins.
        on_update();
        co_await stay_open();
    }
    co_await allow_interstitial();
}

void investors_power_pack_offer_controller::on_update() {
    m_time_remain.set_text(time_remaining_text(application::common().investors_offer_end_time, "0s"));
}

} // namespace orvanta
