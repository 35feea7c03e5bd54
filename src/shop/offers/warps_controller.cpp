/*
 * Sells quick warps for gold. show_and_wait fills in the texts from the config and leaves the
 * clicks to sell_pack, which ends with a paid pack or a closed window. The goods are saved before
 * the popup disappears; the reward window follows only after a purchase, the interstitial call in
 * both cases.
 */
#include "shop/offers/warps_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "services/ads/ads.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "services/ui/reward_receive_controller.h"
#include "shop/gold_spending.h"

namespace orvanta {
namespace {

// Takes no gold itself, so it may run only after try_spend_gold has succeeded. The pack is added
// to what is left: 2 warps and a pack of 5 make 7.
void grant_pack(const config& settings) {
    analytics::log_event("quick_warps_bought");
    application::common().quick_warps_available += settings.quick_warps_pack_count;
    application::common().save();
    mmp::on_boosters_event("get", "hud", "warp", "express time warp", "express time warp",
                           settings.quick_warps_pack_count);
    mmp::on_hard_event("spent", "hud", "warp", "express time warp", settings.quick_warps_price);
}

} // namespace

engine::task<> warps_controller::show_and_wait() {
    if (is_shown())
        co_return;
    const config& settings = config::current();
    m_message.set_text(localization::format(
        "TIME_WARP_EXPRESS_DESC", localization::counted("TIME_WARP_EXPRESS_COUNTED", settings.quick_warps_pack_count),
        settings.quick_warps_hours));
    m_price.set_text(std::to_string(settings.quick_warps_price));
    co_await appear();
    const bool bought = co_await sell_pack();
    co_await disappear();
    if (bought)
        co_await window<reward_receive_controller>()->show_and_wait(
            {.quick_time_warps = static_cast<int>(settings.quick_warps_pack_count)});
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-popup");
}

engine::task<bool> warps_controller::sell_pack() {
    // A click on the close button or the backdrop ends the loop, while a payment that fails leads
    // back to waiting for the next click.
    while (co_await first_click(m_buy_button, m_close_button, m_backdrop) == m_buy_button) {
        if (co_await try_spend_gold(config::current().quick_warps_price)) {
            grant_pack(config::current());
            co_return true;
        }
    }
    co_return false;
}

} // namespace orvanta
