/*
 * Turns a reward collection into rows of picture, name and duration, and shows them one after
 * another in a single popup, each waiting for a click on OK. `show_and_wait` runs the popup only
 * when there is something to show, then the callback, then the optional interstitial.
 * `show_each_kind` waits for its turn and for the main screen to allow the popup, and fills the
 * same widgets again for each row. The helpers above them build the rows, and a zero count gives
 * no row.
 */
#include "services/ui/reward_receive_controller.h"

#include "foundation/localization/localization.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/main_screen.h"
#include "foundation/ui/reward_looks.h"
#include "services/ads/ads.h"
#include "services/big_event_link.h"

#include <utility>

namespace orvanta {
namespace {

using localization::localize;

// An empty name stays empty and does not become the bare folder "art/rewards/", so a row without a
// picture keeps an empty path.
std::string in_rewards(std::string_view picture) {
    return picture.empty() ? "" : fmt::format("art/rewards/{}", picture);
}

struct showing {
    /// The picture's path; empty for none.
    std::string picture;
    std::string name;
    /// The length of a time warp.
    std::string duration;
};

/// What the popup shows for a collection, in order.
std::vector<showing> showings_of(const reward_collection& got) {
    std::vector<showing> all;
    // Only zero is skipped here. The count does not appear in the text unless the caller puts it
    // in the prefix, as `times` does: a count of 3 gives "x3 " before the localized name.
    const auto add = [&](int count, const char* picture, const std::string& prefix, const char* key,
                         std::string duration = {}) {
        if (count != 0)
            all.push_back({in_rewards(picture), prefix + localize(key), std::move(duration)});
    };
    const auto named = [&](int count, const char* picture, const char* key) { add(count, picture, "", key); };
    // Hands the count to the localization, which forms the whole text from it, where `times`
    // writes the number itself.
    const auto counted = [&](int count, const char* picture, const char* key, std::string duration = {}) {
        if (count != 0)
            all.push_back({in_rewards(picture), localization::counted(key, count), std::move(duration)});
    };
    const auto times = [&](int count, const char* picture, const char* key) {
        add(count, picture, fmt::format("x{} ", count), key);
    };
    // The number localized here is the days, not the warps. With count 3 and days 7 the name is
    // "3x " and the text for 7 days, and the duration is "7" with the short word for day. A single
    // warp gets no "1x ".
    const auto day_warps = [&](int count, int days) {
        if (count != 0)
            all.push_back(
                {time_warp_picture(days),
                 (count < 2 ? "" : fmt::format("{}x ", count)) + localization::counted("X_DAYS_TIME_WARP", days),
                 std::to_string(days) + localize("DAY_SHORT")});
    };

    if (const int tier = got.event_cup_tier; tier != 0) {
        // A tier past the last cup still gets its row: tier 11 shows "#11" with an empty picture
        // path.
        const bool has_cup = tier >= 1 && tier <= reward_receive_controller::c_event_cups;
        all.push_back(
            {has_cup ? in_rewards(fmt::format("cup_{}", tier)) : "", fmt::format("{} #{}", localize("TIER"), tier)});
    }
    times(got.investor_claim, "investor_claim", "CLAIM_INVESTORS_SHOP_TITLE");
    named(got.event_boost_golden, "event_boost_golden", "EVENT_GOLDEN_BOOST_SHORT_NAME");
    named(got.event_boost_platinum, "event_boost_platinum", "EVENT_PLATINUM_BOOST_SHORT_NAME");
    // Crystals and multipliers have the pictures and names that the shop and the offers give the same amount.
    if (got.mind_crystals != 0)
        all.push_back({gold_picture(got.mind_crystals), gold_title(got.mind_crystals)});
    counted(got.quick_time_warps, "time_warp_express", "TIME_WARP_EXPRESS_COUNTED");
    counted(got.ad_time_warps, "time_warp_ad", "AD_TIME_WARP_COUNTED", "30" + localize("SHORT_MINUTE"));
    counted(got.power_crystals, "power_crystals", "POWER_CRYSTALS_COUNTED");
    counted(got.reality_crystals, "reality_crystals", "REALITY_CRYSTALS_COUNTED");
    if (got.permanent_multiplier != 0)
        all.push_back({multiplier_picture(got.permanent_multiplier), multiplier_title(got.permanent_multiplier)});
    day_warps(got.time_warps_1d, 1);
    day_warps(got.time_warps_7d, 7);
    day_warps(got.time_warps_14d, 14);
    named(got.speed_up, "speed_up", "SPEED_UP_SHOP_TITLE");
    named(got.speed_up_deluxe, "speed_up_deluxe", "SPEED_UP_DELUXE_SHOP_TITLE");
    named(got.ad_watch_boost, "ad_watch_boost", "AD_WATCH_BOOST_SHOP_TITLE");
    named(got.ad_removal_pass, "ad_removal_pass", "AD_REMOVAL_PASS_30D_TITLE");
    named(got.no_ads_pass, "no_ads_pass", "NO_ADS_PASS_HEADER");
    named(got.vip_pass, "vip_pass", "MONTHLY_SUBS");

    // While no event runs the energy has no item of its own.
    const big_event_link* events = big_event_link::instance();
    // A missing link counts as no event too. The title comes from `energy_kind()` either way, so
    // only the picture depends on this.
    const bool is_current = events && events->current_kind();
    const big_event_schedule_kind& kind = big_event_link::energy_kind();
    named(got.big_event_energy, is_current ? kind.energy_item_name : "", kind.energy_title_key);
    return all;
}

// Without a main screen nothing blocks the popup, so the wait below ends at once.
bool is_blocked() {
    const auto screen = main_screen::instance();
    return screen && screen->is_reward_receive_popup_blocked();
}

} // namespace

engine::task<> reward_receive_controller::show_and_wait(collection rewards, bool try_show_interstirial_after_close,
                                                        std::string message, std::function<void()> on_all_gathered) {
    // An empty collection skips the queue and the window, and goes straight on to the callback.
    if (rewards.has_any_reward())
        co_await show_each_kind(rewards, std::move(message));
    if (on_all_gathered)
        on_all_gathered();
    if (try_show_interstirial_after_close)
        co_await ads::instance().watch_interstitial_if_needed_and_wait("close-reward");
}

engine::task<> reward_receive_controller::show_each_kind(collection rewards, std::string message) {
    // Kept in a named variable so that it lives until the coroutine ends, after the window has
    // disappeared. As a temporary it would be gone before the first row.
    const auto turn = co_await take_turn();
    // Checked after the turn has come, since the screen may have become blocked while this call
    // was queueing.
    co_await engine::wait_while(is_blocked);
    m_message.set_text(message);
    m_message.set_active(!message.empty());
    // Each kind comes in at once in the same window, and each OK is heard from the first frame.
    bool up = false;
    // The returned vector lives as long as the loop, so `each` stays valid across the waits for a
    // click.
    for (const showing& each : showings_of(rewards)) {
        m_picture.set_source(each.picture);
        m_name.set_text(each.name);
        m_time_warps_days_lable.set_text(each.duration);
        m_time_warps_days_lable.set_active(!each.duration.empty());
        m_sparkles.burst();
        // Gives false on the first pass and true afterwards: three rows make one appearance, three
        // clicks and one disappearance.
        if (std::exchange(up, true))
            co_await first_click(m_ok);
        else
            co_await appear_and_first_click(m_ok);
    }
    // Still false when no row was made. The window has not appeared then, and there is nothing to
    // take away.
    if (up)
        co_await disappear();
}

} // namespace orvanta
