/*
 * Fetches and keeps the inviter's view of their friends, derives the totals and the list shown
 * from it, and pays the rewards. A fetched state goes to memory and to the preferences, from where
 * get_actual_friends_state restores it in a later run. Rewards come in two parts: gold for
 * invitations and tasks is worked out here by comparing the state's counts with stored paid
 * counts, while the share of friends' earnings is paid after the service accepts its token.
 * mark_state_paid then clears that token, which closes both parts until another fetch.
 */
#include "online/social_service.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/clock.h"
#include "foundation/data/serializer.h"
#include "foundation/reactive/detached.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "online/social_api.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/measurement/mmp.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>
#include <utility>

namespace orvanta {
namespace {

using platform::preferences;

constexpr const char* c_can_have_children_key = "can_have_children";
constexpr const char* c_state_key = "friends_state_cash";
constexpr const char* c_update_time_key = "friends_state_last_update_time";

constexpr int c_main_worlds = 3;
constexpr int c_default_invite_gold = 5;
constexpr int c_raised_invite_gold = 10;
constexpr std::string_view c_raised_invite_countries[] = {
    "US", "GB", "DE", "CA", "AU", "NO", "DK", "SE", "CH", "NZ", "IS", "NL", "FR", "BE", "ES", "UA", "AT", "JP", "KR",
    "BR", "IE", "EE", "GR", "LT", "IT", "HU", "HR", "ZA", "LV", "SK", "SA", "RO", "PL", "MX", "PT", "CZ", "FI", "LU",
};

// When the state was last fetched, by the device's local time

std::time_t local_now() {
    // Shifts UTC by the local offset and counts the result as seconds since the epoch. Formatting
    // it with gmtime therefore prints local time, and timegm in is_update_due turns that text back
    // into the same kind of number.
    return std::chrono::floor<std::chrono::seconds>(engine::clock::utc_now().time_since_epoch() +
                                                    engine::clock::local_offset())
        .count();
}

std::string local_now_text() {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(local_now()));
}

// A missing or unreadable time makes the update due, so a damaged entry is replaced by the next
// successful fetch instead of blocking updates.
bool is_update_due() {
    if (!preferences().has_key(c_update_time_key))
        return true;
    std::tm last{};
    std::istringstream text(preferences().get_string(c_update_time_key));
    if (!(text >> std::get_time(&last, "%m/%d/%Y %H:%M:%S"))) {
        debug::error("social_service: cannot read the time \"{}\"", text.str());
        return true;
    }
    return local_now() - timegm(&last) >= config::current().min_friends_state_update_period_sec;
}

// What has been paid. A friend counts as a completion of the task `tutorial_finished`.

std::string paid_key(int task_id) {
    // These counters are what prevents a second payment. Under a different key, the invitations
    // and tasks already paid would no longer be recognised.
    return "social_taks_gold_rewards_count_" + std::to_string(task_id);
}

std::int64_t unpaid_count(const friends_state& state, int task_id) {
    const int count = task_id == social_tasks::tutorial_finished ? state.friends_count : state.completions(task_id);
    // With 5 completions and 3 paid, 2 are due. Should the service later report 2, the difference
    // of -1 becomes 0 and nothing is taken back.
    return std::max<std::int64_t>(count - preferences().get_int(paid_key(task_id)), 0);
}

/// Returns the unpaid count, which is paid from now on.
std::int64_t take_unpaid(const friends_state& state, int task_id) {
    const std::int64_t count = unpaid_count(state, task_id);
    // Raises the stored count by what is returned: from 3 paid and 5 reported it returns 2 and
    // stores 5, so a second call gives 0. Each caller must pay out what it gets.
    if (count > 0)
        preferences().set_int(paid_key(task_id), preferences().get_int(paid_key(task_id)) + count);
    return count;
}

/// Returns the income to show, which is 0 when the world refuses it.
double pay_income(int world_index, double income) {
    // The current world is changed in memory and left for the caller to save; loading it from its
    // save would miss the progress made since.
    if (world_index == application::common().world_index)
        return social_service::top_up_world_income(application::world(), income) ? income : 0;
    if (!world_data::is_world_exists(world_index))
        return income;
    world_data world = world_data::load(world_index);
    if (!social_service::top_up_world_income(world, income))
        return 0;
    // This world was loaded into a local copy, so the income would be lost without the save.
    world.save(world_index);
    return income;
}

std::int64_t task_gold(int task_id) {
    return config::current().social_reward_gold_by_task(task_id);
}

double fraction(std::int64_t percent) {
    // Divides in float to keep the decimals, since an integer division would turn 15 into 0. The
    // result has float precision even as a double: 15 gives about 0.150000006.
    return static_cast<float>(percent) / 100;
}

} // namespace

int social_config::get_invite_award_by_country_code(std::string_view country_code) {
    // The match is exact, so an empty or lower-case code gets the default of 5.
    return std::ranges::count(c_raised_invite_countries, country_code) > 0 ? c_raised_invite_gold
                                                                           : c_default_invite_gold;
}

std::string social_service::invite_friend_link() const {
    const std::string address = platform::settings::text("invite_link/address");
    if (address.empty())
        return {};
    // The campaign is the same constant that was_user_ivited compares with, so the two must change
    // together. The user id is escaped because it stands in the query.
    return fmt::format("{}/{}?campaign={}&label={}", address, platform::settings::text("invite_link/tracker_token"),
                       adjust_campaign_id, strings::url_encode(user_id()));
}

int social_service::social_invite_gold() const {
    return social_config::get_invite_award_by_country_code(current_country_code());
}

bool social_service::can_have_children() const {
    return preferences().get_int(c_can_have_children_key) == 1;
}

void social_service::set_can_have_children(bool can_have) {
    preferences().set_int(c_can_have_children_key, can_have);
}

void social_service::update_friends_state_and_rewards_if_need() {
    if (can_have_children() && is_update_due())
        engine::start(fetch_friends_state());
}

engine::task<> social_service::fetch_friends_state() {
    const config& settings = config::current();
    const social_api::shares asked{
        fraction(settings.social_mmm_gold_percent_1), fraction(settings.social_mmm_gold_percent_2),
        fraction(settings.social_mmm_soft_percent_1), fraction(settings.social_mmm_soft_percent_2)};
    auto answer = co_await social_api::get_friends_state(user_id(), asked);
    // A failed fetch leaves the old state and the old update time in place, so the next call finds
    // the update still due and tries again.
    if (!answer.result)
        co_return;

    m_acutal_friends_state = std::move(answer.result);
    debug::log("Friends state successfully updated and cashed at {}", local_now_text());
    preferences().set_string(c_state_key, serializer::to_string_json(*m_acutal_friends_state, true));
    preferences().set_string(c_update_time_key, local_now_text());
    // Sent last, so that listeners who read the state find the new one in memory and in the
    // preferences.
    firends_state_updated.send();
}

// Loads the stored state on first use. If it cannot be read, the failure is logged, the result
// stays empty and the next call tries again. The reference is to the member itself, so a later
// fetch or payment changes what it shows.
const std::optional<friends_state>& social_service::get_actual_friends_state() {
    if (!m_acutal_friends_state && preferences().has_key(c_state_key)) {
        try {
            m_acutal_friends_state = serializer::from_string_json<friends_state>(preferences().get_string(c_state_key));
        } catch (const format_error& failure) {
            debug::error("social_service: cannot read the stored friends: {}", failure.what());
        }
    }
    return m_acutal_friends_state;
}

int social_service::friends_count() {
    const auto& state = get_actual_friends_state();
    return state ? state->friends_count : 0;
}

int social_service::friends_of_friends_count() {
    const auto& state = get_actual_friends_state();
    return state ? state->friends_of_friends_count : 0;
}

int social_service::get_task_competed_count(int task_index) {
    const auto& state = get_actual_friends_state();
    return state ? state->completions(task_index) : 0;
}

social_service::summary_income social_service::friends_summary_income() {
    const auto& state = get_actual_friends_state();
    if (!state)
        return {};
    // The total is what the friends have brought so far, paid or not. With 10 gold per invitation,
    // 3 friends, 40 gold earned and 2 completions of a task worth 20, it is 30 + 40 + 40 = 110.
    std::int64_t gold = social_invite_gold() * std::ssize(state->friends) + state->total_gold_earned;
    for (int task_id = 0; task_id < social_tasks::tasks_count; ++task_id)
        gold += task_gold(task_id) * state->completions(task_id);

    const std::array by_world = {state->total_income_earned_w_0, state->total_income_earned_w_1,
                                 state->total_income_earned_w_2};
    const int world = application::common().world_index;
    // Worlds 0 to 2 have an income of their own; in any other world the overall figure is shown.
    return {gold, world >= 0 && world < c_main_worlds ? by_world[world] : state->total_income_earned};
}

std::vector<friend_profile> social_service::get_friends_profiles() {
    const auto& state = get_actual_friends_state();
    if (!state)
        return {};
    // Equals keep their order in here, and so come out last one first.
    std::multimap<std::pair<std::int64_t, double>, friend_profile> ascending;
    for (const friend_data& each : state->friends) {
        // Widened before the addition, so that the sum cannot overflow an int.
        std::int64_t gold = std::int64_t{each.gold_earned_to_player} + social_invite_gold();
        for (int task_id = 0; task_id < social_tasks::tasks_count; ++task_id)
            gold += task_gold(task_id) * std::ranges::count(each.completed_tasks, social_tasks::task_key(task_id));
        const double income = each.income_earned_to_player;
        ascending.insert({{gold, income}, {each.avatar_id, each.nick_name, each.gold_earned_to_player, income, gold}});
    }
    std::vector<friend_profile> profiles;
    for (auto each = ascending.rbegin(); each != ascending.rend(); ++each)
        profiles.push_back(each->second);
    return profiles;
}

// Looks at the state in memory without loading the stored one. An empty token rules out every
// reward, including unpaid invitations and tasks; after that, one unpaid completion or a waiting
// share is enough.
bool social_service::has_rewards_from_friends() const {
    const auto& state = m_acutal_friends_state;
    if (!config::current().social_enable || !state || state->rewards_token.empty())
        return false;
    for (int task_id = social_tasks::tutorial_finished; task_id < social_tasks::tasks_count; ++task_id)
        if (unpaid_count(*state, task_id) > 0)
            return true;
    return state->has_reward;
}

engine::task<std::optional<social_service::friends_reward>> social_service::accept_friends_rewards() {
    if (m_is_accepting || !has_rewards_from_friends())
        co_return std::nullopt;
    // Paid before the service is asked, and kept even if it refuses the share. A later attempt
    // finds the counters raised and does not pay this gold again.
    const std::int64_t gold = pay_invites_and_tasks();
    // Detached, so that a share the service has accepted is still paid out when the flow awaiting
    // this one ends.
    if (m_acutal_friends_state->has_reward)
        co_return co_await detached(claim_share(gold));
    mark_state_paid();
    co_return friends_reward{.gold = gold};
}

std::int64_t social_service::pay_invites_and_tasks() {
    const friends_state& state = *m_acutal_friends_state;
    std::int64_t gold = take_unpaid(state, social_tasks::tutorial_finished) * social_invite_gold();
    for (int task_id = 0; task_id < social_tasks::tasks_count; ++task_id) {
        if (const std::int64_t count = take_unpaid(state, task_id); count > 0) {
            gold += count * task_gold(task_id);
            // Numbered from 1 like the events of the invited player: task 0 is sent as "1".
            mmp::on_hard_event("get", "invite friend", "task", std::to_string(task_id + 1), count * task_gold(task_id));
        }
    }
    if (gold > 0) {
        application::common().add_gold(gold);
        // Saved at once, since claim_share may end without reaching its own save.
        application::common().save();
    }
    return gold;
}

engine::task<std::optional<social_service::friends_reward>> social_service::claim_share(std::int64_t gold_paid) {
    // A copy, since a fetch may replace the state during the wait.
    const friends_state claimed = *m_acutal_friends_state;
    // Set across the wait, during which accept_friends_rewards could be called again and would
    // send the same token twice.
    m_is_accepting = true;
    const auto answer = co_await social_api::accept_reward(user_id(), claimed.rewards_token);
    m_is_accepting = false;
    if (config::current().developer_build)
        debug::log("SOCIAL: Accept friends rewards status: {}! at {} \n{}", strings::title_case(answer.status),
                   engine::clock::time(), answer.text);
    // The token and has_reward stay untouched here, so the share can be claimed again later.
    if (!answer.status)
        co_return std::nullopt;

    friends_reward reward{
        gold_paid,
        {pay_income(0, claimed.income_w_0), pay_income(1, claimed.income_w_1), pay_income(2, claimed.income_w_2)}};
    if (claimed.gold > 0) {
        // The gold from invitations and tasks was credited earlier, so the share alone is added to
        // the balance while the reward shows both: 20 paid before and a share of 7 show 27 and add
        // 7.
        reward.gold += claimed.gold;
        application::common().add_gold(claimed.gold);
        mmp::on_hard_event("get", "invite friend", " profit share", "reward", claimed.gold);
    }
    // Comes after the payments because pay_income leaves the current world unsaved, and the gold
    // of the share has just changed too.
    application::instance().save();
    mark_state_paid();
    co_return reward;
}

void social_service::mark_state_paid() {
    m_acutal_friends_state->has_reward = false;
    m_acutal_friends_state->rewards_token.clear();
    // Stored as well, so that a state restored in the next run does not offer the same token
    // again.
    preferences().set_string(c_state_key, serializer::to_string_json(*m_acutal_friends_state, true));
}

bool social_service::top_up_world_income(world_data& world, double income) {
    if (world.num_game_overs > 0)
        return false;
    // The inner clamp turns a negative or NaN income into 0, and the outer one caps the sum: 9e306
    // plus 5e306 becomes 1e307. All four totals take the same income, so they stay in step.
    for (double* total : {&world.money, &world.total_money, &world.lifetime_money, &world.session_money})
        *total = clamp_income(*total + clamp_income(income));
    return true;
}

} // namespace orvanta
