/*
 * Turns facts that the economy announces into attribution reports (`mmp`) and analytics events.
 * `listen_to_economy` ties each fact to a handler, and the handlers combine the fact's own values
 * with what the saved player and world hold at that moment. Opening a world refreshes the session
 * parameters first, so that the lifetime earnings report that may follow carries them. The
 * handlers keep no state of their own; the one flag they change is the app-opening flag on
 * `application`.
 */
#include "services/measurement/economy_reports.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/facts.h"
#include "economy/logic.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace orvanta::measurement {
namespace {

// Gives the highest active index, not a count: with businesses 0 and 3 active it is 3. It is 0
// both when just the first is active and when none is.
int last_active_business() {
    int last = 0;
    const auto& businesses = application::world().businesses;
    for (int index = 0; index < std::ssize(businesses); ++index) {
        if (businesses[index].active)
            last = index;
    }
    return last;
}

// No value means the world has no save, which the caller must be able to tell from a saved world
// that earned 0.
std::optional<double> saved_lifetime_money(int world_index) {
    if (!world_data::is_world_exists(world_index))
        return std::nullopt;
    return world_data::load(world_index).lifetime_money;
}

void report_lifetime_earnings() {
    const common_data& player = application::common();
    std::optional<double> in_event;
    // Stops at the first event world with a save, so later ones in the range are left out of the
    // report.
    for (int index = application::events_start_index; index <= application::events_end_index && !in_event; ++index)
        in_event = saved_lifetime_money(index);
    // Worlds 0 to 2 fall back to 0, but the event world also passes whether it was found, so that
    // an event with 0 earned still appears in the report.
    mmp::on_lifetime_earnings_event(saved_lifetime_money(0).value_or(0), saved_lifetime_money(1).value_or(0),
                                    saved_lifetime_money(2).value_or(0), in_event.value_or(0), in_event.has_value(),
                                    player.ads_investors_bonus_generated_count, player.ads_investors_bonus_opened_count,
                                    player.free_reward_generated_count, player.free_reward_opened_count);
}

void on_world_opened(const world_opened& opened) {
    const config& settings = config::current();
    mmp::update_session_ab_test(settings.experiment_name, settings.experiment_group);
    mmp::on_world_open_session_parameter(opened.world_index);
    mmp::on_business_bought_session_parameter(last_active_business());
    mmp::on_investors_session_parameter(application::world().num_investor_claims);
    mmp::update_session_vip_pass_parameter(logic::is_vip_pass_active());
    mmp::update_session_ad_removal_pass_parameter();
    // The exchange clears the flag as it reads it, so worlds opened after this one skip the report
    // until the flag is set again.
    if (std::exchange(application::instance().m_is_app_opening, false))
        report_lifetime_earnings();
    analytics::log_event("logic_initialize");
}

void on_event_world_joined(const event_world_joined& joined) {
    const auto& marketing = application::common().marketing;
    mmp::on_start_or_open_game_event(logic::event_index_to_name(joined.world_index), "open",
                                     application::instance().m_event_last_placement_open,
                                     marketing.event_number_for_player, marketing.event_start_day);
}

void on_event_goals_started(const event_goals_started& started) {
    const auto& marketing = application::common().marketing;
    // Both statuses go out at once, with 0 for goal, points and reward number.
    for (const char* status : {"unlock", "collect"}) {
        mmp::on_event_goal_reward(logic::event_index_to_name(started.world_index), status, 0, 0, 0,
                                  marketing.event_number_for_player, started.start_day);
    }
}

void on_world_unlocked(const world_unlocked& unlocked) {
    if (unlocked.world_index == 1) {
        mmp::on_world_second_unlocked();
        analytics::on_achievement("second_universe_unlocked");
    } else if (unlocked.world_index == 2) {
        // Without a crystal payment neither attribution report goes out, yet the achievement is
        // still reported.
        if (unlocked.crystals_paid > 0) {
            mmp::on_crypto_coin_event("spent", "location", "unlock", "2", unlocked.crystals_paid);
            mmp::on_world_third_unlocked();
        }
        analytics::on_achievement("third_universe_unlocked");
    }
    analytics::log_event(fmt::format("world_unlocked_{}", unlocked.world_index));
}

void on_world_finished(const world_finished& finished) {
    analytics::log_event("game_over");
    analytics::log_event(fmt::format("game_over_universe_{}", finished.world_index));
    mmp::try_to_track_world_max_levels_reached();
    mmp::track_main_world_max_levels_reached_after_reset();
}

void on_world_restarted(const world_restarted& restarted) {
    const std::string world = fmt::format("world {}", restarted.world_index);
    analytics::log_event(fmt::format("game_over_reset_universe_{}", restarted.world_index));
    mmp::on_hard_event("get", "macro level", "macro level", world, restarted.crystals);
    mmp::track_current_world_reset();
}

void on_levels_raised(const levels_raised& raised) {
    // Levels raised in an event world must not count towards the main world's milestones.
    if (application::common().is_game_event())
        return;
    mmp::try_to_track_main_world_levels_reached(raised.lowest_level);
    mmp::track_main_world_levels_reached_after_reset(raised.lowest_level);
}

void on_business_unlocked(const business_unlocked& unlocked) {
    // This sets the `item` session parameter before the one-time event, whose key holds the index:
    // business 3 fires `DN_3`.
    mmp::on_business_unlocked(unlocked.business_index);
    mmp::try_fire_one_time_event(application::common().world_index, fmt::format("DN_{}", unlocked.business_index));
}

void on_all_businesses_unlocked(const all_businesses_unlocked& whole) {
    // The two flags are independent; one fact can lead to both reports, one or neither.
    if (whole.every_business_works)
        mmp::on_all_businesses_unlocked(application::common().world_index);
    if (whole.first_group_milestone)
        analytics::on_achievement("all_disasters_unlocked");
}

void on_crystals_got(const crystals_got& got) {
    if (got.from == crystals_got::source::vip_pass) {
        // For the pass just the mind crystals are reported, and the return keeps them from being
        // reported again as world income below.
        mmp::on_hard_event("get", "shop", "simple", "subs_profit", got.mind_crystals);
        return;
    }
    const std::string source = fmt::format("world {}", application::common().world_index);
    // One fact may carry both currencies, and each amount above 0 gets its own report.
    if (got.mind_crystals > 0)
        mmp::on_hard_event("get", "macro level", "macro level", source, got.mind_crystals);
    if (got.power_crystals > 0)
        mmp::on_crypto_coin_event("get", "macro level", "macro level", source, got.power_crystals);
}

void on_prestige_paid(const prestige_paid& paid) {
    // `claims_before` serves as the zero-based index of this claim: 0 stands for the first, and
    // the session parameter then becomes 1.
    mmp::on_investors_claimed(paid.world_index, paid.claims_before, paid.keep_progress, paid.investors, paid.gain);
}

void on_pass_changed(const pass_changed& changed) {
    // The VIP parameter takes its value from the fact, while the other asks `ads` for the current
    // cover, so `active` is not used there.
    if (changed.which == pass_changed::pass::vip)
        mmp::update_session_vip_pass_parameter(changed.active);
    else
        mmp::update_session_ad_removal_pass_parameter();
}

} // namespace

void listen_to_economy(subscriptions& set) {
    const economy_facts& facts = economy_facts::instance();
    facts.on_world_opened.subscribe(set, on_world_opened);
    facts.on_saved_world_entered.subscribe(
        set, [](const saved_world_entered& entered) { mmp::on_enter_session_in_world(entered.world_index); });
    facts.on_event_world_joined.subscribe(set, on_event_world_joined);
    facts.on_event_goals_started.subscribe(set, on_event_goals_started);
    facts.on_world_unlocked.subscribe(set, on_world_unlocked);
    facts.on_world_finished.subscribe(set, on_world_finished);
    facts.on_world_restarted.subscribe(set, on_world_restarted);
    facts.on_levels_raised.subscribe(set, on_levels_raised);
    facts.on_business_unlocked.subscribe(set, on_business_unlocked);
    facts.on_all_businesses_unlocked.subscribe(set, on_all_businesses_unlocked);
    facts.on_landmark_reached.subscribe(
        set, [](const landmark_reached& landmark) { mmp::try_fire_one_time_event(landmark.key); });
    facts.on_crystals_got.subscribe(set, on_crystals_got);
    facts.on_prestige_paid.subscribe(set, on_prestige_paid);
    facts.on_achievement_reached.subscribe(
        set, [](const achievement_reached& achievement) { analytics::log_event(achievement.name); });
    facts.on_pass_changed.subscribe(set, on_pass_changed);
}

} // namespace orvanta::measurement
