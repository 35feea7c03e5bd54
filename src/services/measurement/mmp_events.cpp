/*
 * Builds the attribution events for progress, currencies, ads, offers and minigames, and hands
 * them to `track_event`. `report` drops an event when attribution is off or its token is empty;
 * `track` tests neither, so the choice between them matters. Progress reports also move the
 * session parameters first, since these go out with the event. An unlocked world moves them to the
 * new world, sends its events and then puts the old values back.
 */
#include "services/measurement/mmp.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/per_run.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"
#include "platform/services/attribution_service.h"
#include "services/ads/ads.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace orvanta::mmp {
namespace {

using platform::text_parameters;
using std::to_string;

// Positions follow the numeric values of `smart_offers_pool_type`, so a pool added to that enum
// needs its name at the same place here.
constexpr const char* c_pool_names[] = {"none", "first_conversion", "minnow", "dolphin", "whale", "big_whale"};

struct entered_worlds {
    std::set<int> indexes;
};

bool is_on() {
    return config::current().use_mmp;
}

/// Whatever `use_mmp` says.
void track(const std::string& token, text_parameters values = {}) {
    platform::attribution_event event;
    event.token = token;
    event.callback_parameters = std::move(values);
    track_event(event);
}

/// Unless attribution is off or the event has no token.
void report(const std::string& token, text_parameters values = {}) {
    if (is_on() && !token.empty())
        track(token, std::move(values));
}

/// Without zeros at the end of the mantissa, and with halves rounded away from zero.
std::string scientific(double value, int decimals, char letter, int exponent_digits) {
    value = helpers::clamp_big_number(value);
    // The nudge to the next double away from zero breaks exact ties outwards: 2.5 with no decimals
    // prints as 3, where formatting alone would round to the even 2. For 0 the target is also 0,
    // so it stays 0.
    const std::string text = fmt::format("{:.{}e}", std::nextafter(value, value * 2), decimals);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    // Zeros are cut just when there is a fraction, or the single digit of a zero value would
    // vanish. `1.5000000` becomes `1.5`, and `2.0000000` becomes `2.`, whose point goes next.
    if (decimals > 0)
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.ends_with('.'))
        mantissa.pop_back();
    // The width counts the sign, hence the extra 1: exponent 6 with one digit gives `+6`, with
    // three `+006`. Longer exponents are not cut, so 12 with one digit gives `+12`.
    return fmt::format("{}{}{:+0{}}", mantissa, letter, std::stoi(text.substr(e + 1)), exponent_digits + 1);
}

/// 1.2345675E+6
std::string money_text(double value) {
    return scientific(value, 7, 'E', 1);
}

/// 1e+003
std::string magnitude_text(double value) {
    // Keeps one digit, so 2500 is sent as `3e+003`.
    return scientific(value, 0, 'e', 3);
}

text_parameters current_world_stats() {
    const world_data& world = application::world();
    text_parameters stats;
    std::int64_t crystal_upgrades = world.cryptocoin_upgrades;
    int managers = 0;
    int perks = world.fast_upgrade;
    for (const auto& business : world.businesses) {
        // The key comes from the size of the list so far, giving `c_1`, `c_2` and so on. That
        // holds while nothing else is in the list, so the totals must be added after the loop.
        stats.emplace_back("c_" + to_string(stats.size() + 1), to_string(business.level));
        crystal_upgrades += business.megatoken_upgrades_count;
        // Each flag adds 1, so a business with both kinds of manager counts as 2.
        managers += business.has_manager + business.has_cheaper_manager;
        perks += business.has_small_cheaper_manager;
    }
    stats.insert(stats.end(), {{"us", to_string(world.activated_upgrades.size())},
                               {"up", to_string(world.activated_investor_upgrades.size())},
                               {"um", to_string(crystal_upgrades)},
                               {"ms", to_string(managers)},
                               {"mp", to_string(perks)}});
    return stats;
}

// The event goes out as if the player stood at the start of the new world already.
void report_world_unlock(int world_index, bool with_first_business) {
    // Each parameter changes exactly once here, because just one earlier value is kept for the way
    // back. Going from location 1, prestige 5 and item 8 to world 1 sends 2, 0 and 1, then the
    // location event, and at the end 1, 5 and 8 again.
    on_world_open_session_parameter(world_index);
    on_investors_session_parameter(0);
    on_business_unlocked(0);
    if (with_first_business)
        try_fire_one_time_event(world_index, "DN_0");
    report(config::current().mmp_location_event);
    // Must stay last: an event sent after this line carries the old world's values.
    set_previous_session_parameters();
}

void count_and_report(const std::string& token, std::int64_t& count) {
    // Leaves the count alone when nothing can be sent, so it does not run ahead while attribution
    // is off.
    if (!is_on() || token.empty())
        return;
    platform::attribution_event event;
    event.token = token;
    // Raised before use, so the first event says 1. The new count stays even if `track_event`
    // holds the event back for this campaign.
    event.partner_parameters = {{"count", to_string(++count)}};
    track_event(event);
}

void report_currency(const char* token, const std::string& get_spent, const std::string& action_group,
                     const std::string& action_name, const std::string& object_name, const text_parameters& amounts) {
    text_parameters values{{"get_spent", get_spent},
                           {"action_group", action_group},
                           {"action_name", action_name},
                           {"object_name", object_name}};
    values.insert(values.end(), amounts.begin(), amounts.end());
    report(token, std::move(values));
}

} // namespace

void on_tutorial(bool completed) {
    report(config::current().mmp_tutorial_event, {{"status", completed ? "complete" : "start"}});
}

void on_business_unlocked(int business_index) {
    on_business_bought_session_parameter(business_index);
    // The event is limited to ordinary worlds with few claims: at a limit of 2, a world with 3
    // claims sends nothing, though the session parameter above is still set.
    if (!application::common().is_game_event() &&
        application::world().num_investor_claims <= config::current().mmp_item_event_max_investors_claims)
        report(config::current().mmp_item_event);
}

void on_world_unlocked(int world_index) {
    report_world_unlock(world_index, false);
}

void on_world_second_unlocked() {
    report_world_unlock(1, false);
}

void on_world_third_unlocked() {
    report_world_unlock(2, true);
}

void on_all_businesses_unlocked(int world_index) {
    const config& tokens = config::current();
    common_data& common = application::common();
    // The counters nest: world 0 raises all three, worlds 1 and 2 raise two, and any other world
    // raises just the last.
    if (world_index == 0)
        count_and_report(tokens.mmp_all_businesses_unlock_loc1_event, common.all_businesses_unlock_loc1_event_count);
    if (world_index >= 0 && world_index <= 2)
        count_and_report(tokens.mmp_all_businesses_unlock_loc1_3_event,
                         common.all_businesses_unlock_loc1_3_event_count);
    count_and_report(tokens.mmp_all_businesses_unlock_loc_all_event, common.all_businesses_unlock_loc_all_event_count);
}

void on_investors_claimed(int world_index, std::int64_t claim_index, bool keep_progress, double current, double delta) {
    // `claim_index` is the number of claims before this one, so the total after it is one higher.
    on_investors_session_parameter(claim_index + 1);
    // When progress is lost the player is back at the first business, so `item` returns to 1
    // before the prestige event is sent.
    if (!keep_progress)
        on_business_unlocked(0);
    const config& tokens = config::current();
    // `track` below does not test these, so they are tested here, after the session parameters are
    // updated.
    if (!is_on() || tokens.mmp_prestige_event.empty())
        return;
    text_parameters values = current_world_stats();
    values.insert(values.end(), {{"p_delta", magnitude_text(delta)}, {"p_current", magnitude_text(current)}});
    track(tokens.mmp_prestige_event, std::move(values));
    // The token table is read for three worlds by three claims, so the bounds come first. The
    // first claim in world 1 uses `[1][0]`; a fourth claim sends just the general event.
    if (world_index >= 0 && world_index <= 2 && claim_index >= 0 && claim_index <= 2)
        track(tokens.mmp_prestige_events[world_index][claim_index]);
}

void on_enter_session_in_world(int world_index) {
    // `insert` reports true for a new index alone, so a second entry into the same world during
    // the run sends nothing.
    if (engine::per_run<entered_worlds>().indexes.insert(world_index).second)
        track(config::current().mmp_session_world_event, current_world_stats());
}

void on_lifetime_earnings_event(double world_0, double world_1, double world_2, double event_world,
                                bool event_world_played, std::int64_t investors_bonus_generated,
                                std::int64_t investors_bonus_opened, std::int64_t free_reward_generated,
                                std::int64_t free_reward_opened) {
    const auto& unlocked = application::common().unlocked_worlds;
    text_parameters values{{"soft_l1", money_text(world_0)}};
    // Worlds not unlocked are left out rather than sent as 0. The numbers in the keys are one
    // above the index, like the `location` parameter, with 100 for an event world.
    if (std::ranges::count(unlocked, 1) > 0)
        values.emplace_back("soft_l2", money_text(world_1));
    if (std::ranges::count(unlocked, 2) > 0)
        values.emplace_back("soft_l3", money_text(world_2));
    if (event_world_played)
        values.emplace_back("soft_l100", money_text(event_world));
    values.insert(values.end(), {{"ai_generated", to_string(investors_bonus_generated)},
                                 {"ai_popup", to_string(investors_bonus_opened)},
                                 {"fg_generated", to_string(free_reward_generated)},
                                 {"fg_popup", to_string(free_reward_opened)}});
    report("wa3zrt", std::move(values));
}

void on_hard_event(const std::string& get_spent, const std::string& action_group, const std::string& action_name,
                   const std::string& object_name, std::int64_t amount) {
    // The balance is read at the time of the call, so change the common document first if the
    // report should show the balance after the change.
    report_currency("hd5vxe", get_spent, action_group, action_name, object_name,
                    {{"hard", to_string(amount)}, {"hard_balance", to_string(application::common().gold)}});
}

void on_crypto_coin_event(const std::string& get_spent, const std::string& action_group, const std::string& action_name,
                          const std::string& object_name, std::int64_t amount) {
    report_currency(
        "tk8wvz", get_spent, action_group, action_name, object_name,
        {{"crypto_coins", to_string(amount)}, {"cc_balance", to_string(application::common().cryptocoins)}});
}

void on_boosters_event(const std::string& get_spent, const std::string& action_group, const std::string& action_name,
                       const std::string& object_name, const std::string& booster_name, std::int64_t count) {
    report_currency("ry4cbm", get_spent, action_group, action_name, object_name,
                    {{"booster_name", booster_name}, {"boosters", to_string(count)}});
}

void on_advertisement_finished(ad_type type, const std::string& placement, const std::string& network) {
    report(config::current().mmp_advertisement_event, {{"adv_type", to_string(type)},
                                                       {"object_name", placement},
                                                       {"network", network},
                                                       {"is_free", ads::is_covered_by_pass() ? "1" : "0"}});
}

void on_friend_task_event(const std::string& parent_id, int task_id, const std::string& task_name) {
    report("bm2qaw", {{"parent_id", parent_id}, {"task_id", to_string(task_id)}, {"task_name", task_name}});
}

void on_smart_offer_pool_event(smart_offers::smart_offers_pool_type pool, const std::string& offers_set,
                               const std::string& status) {
    // A negative value turns into a huge index here, so it too misses the table and is sent as its
    // number.
    const auto index = static_cast<std::size_t>(pool);
    const std::string name = index < std::size(c_pool_names) ? c_pool_names[index] : to_string(static_cast<int>(pool));
    report("zu9hnk", {{"user_pool", name}, {"offers_set", offers_set}, {"status", status}});
}

void on_purchase_get(const std::string& product_id, const std::string& order_id, const std::string& reward) {
    report("vb8wmk",
           {{"order_id", order_id}, {"order_name", helpers::get_product_name_only(product_id)}, {"reward", reward}});
}

void on_event_goal_reward(const std::string& event_id, const std::string& status, std::int64_t goal,
                          std::int64_t points, std::int64_t reward_number, std::int64_t event_number,
                          std::int64_t start_day) {
    // The event-world reports from here to the click boost use `track`, so `use_mmp` does not stop
    // them.
    track("cw6jmx", {{"id_event", event_id},
                     {"status", status},
                     {"goal", to_string(goal)},
                     {"reward_num", to_string(reward_number)},
                     {"points", to_string(points)},
                     {"event_num", to_string(event_number)},
                     {"start_day", to_string(start_day)}});
}

void on_start_or_open_game_event(const std::string& event_id, const std::string& status, const std::string& placement,
                                 std::int64_t event_number, std::int64_t start_day) {
    text_parameters values{{"id_event", event_id}, {"status", status}};
    // For other statuses the field is absent rather than empty, and the argument is ignored.
    if (status == "open")
        values.emplace_back("placement", placement);
    values.insert(values.end(), {{"event_num", to_string(event_number)}, {"start_day", to_string(start_day)}});
    track("fq3yke", std::move(values));
}

void on_event_tier_reward(std::int64_t tier, std::int64_t points, const std::string& event_id) {
    track("na7vdw", {{"tier", to_string(tier)}, {"points", to_string(points)}, {"id_event", event_id}});
}

void on_event_click_boost_cooldown(double activity_time, std::int64_t click_count, const std::string& event_id) {
    track("ke4xbh", {{"activity_time", helpers::to_general_text(activity_time)},
                     {"click_count", to_string(click_count)},
                     {"id_event", event_id}});
}

void minigame_reports::on_event_start(const std::string& stage, bool has_tutorial) const {
    // `type` comes from the object, so `slot` and `dice` share this token and differ by that
    // value.
    report("ug3hpz", {{"type", type}, {"stage", stage}, {"is_tutorial", has_tutorial ? "1" : "0"}});
}

void minigame_reports::on_tutorial(int step_number, bool start) const {
    // The dashboards know the status by this spelling.
    report("oz5bqv", {{"type", type}, {"step_num", to_string(step_number)}, {"status", start ? "start" : "comlete"}});
}

void minigame_reports::on_reward_progress(int reward_number, bool unlocked) const {
    report("ec7wkm",
           {{"type", type}, {"reward_num", to_string(reward_number)}, {"status", unlocked ? "unlock" : "collect"}});
}

void minigame_reports::on_energy(const std::string& get_spent, int delta, int energy_left,
                                 const std::optional<std::string>& action_name,
                                 const std::optional<std::string>& object_name) const {
    text_parameters values{{"type", type}, {"get_spent", get_spent}};
    // Absent names are left out of the event; an empty text would still be sent as a field.
    if (action_name)
        values.emplace_back("action_name", *action_name);
    if (object_name)
        values.emplace_back("object_name", *object_name);
    values.insert(values.end(), {{"energy_delta", to_string(delta)}, {"energy_balance", to_string(energy_left)}});
    report("hy6rzf", std::move(values));
}

void minigame_reports::on_task_progress(const std::string& status, const std::string& task_name, int task_level) const {
    report("mw2kjx",
           {{"type", type}, {"status", status}, {"task name", task_name}, {"task_level", to_string(task_level)}});
}

void minigame_reports::on_leaderboard_event(const std::string& status, int position) const {
    report("zc9ftq", {{"type", type}, {"status", status}, {"position", to_string(position)}});
}

} // namespace orvanta::mmp
