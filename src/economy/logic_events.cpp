/*
 * Turns the tables of an event world into rewards and boost parameters, and keeps that world's
 * goals, points and rank. Rewards are read into m_event_goal_rewards and copied from there when
 * the world is first set up, so the tables must be loaded before the goal system and the world are
 * initialised, or both find no rewards. Money and ad streams then move the goals, and goals that
 * cannot be claimed are replaced by new ones. Changed points flow into the progress entry found by
 * world index in the common data; without an entry they count for nothing there.
 */
#include "economy/logic.h"

#include "economy/facts.h"
#include "economy/questions.h"
#include "economy/shorthands.h"
#include "economy/table.h"
#include "engine/resources.h"
#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"
#include "foundation/util/random_choice.h"

#include <algorithm>

namespace orvanta {
namespace {

// Both the number of bot names made for a new event world and the rank its progress entry starts
// with, so a player begins in last place.
constexpr int c_leaderboard_size = 50;
constexpr std::size_t c_goals_at_once = 4;
constexpr int c_points_for_entering = 60;

/// In the order of `event_goal_reward::type`.
constexpr std::string_view c_reward_type_names[] = {
    "cryptocoin",  "megatoken",    "timewarp_express", "gold",           "timewarp_1d",
    "timewarp_7d", "timewarp_14d", "multiplier_x3",    "multiplier_x12", "multiplier_x27",
};

// The position of the name in c_reward_type_names becomes the enum value: "gold" is found at 3. A
// name that is not in the list falls back to 0, the same value as "cryptocoin", without an error.
event_goal_reward read_goal_reward(const csv_row& row) {
    const auto name = std::ranges::find(c_reward_type_names, table::cell(row, "type"));
    event_goal_reward reward;
    reward.m_type =
        static_cast<event_goal_reward::type>(name == std::end(c_reward_type_names) ? 0 : name - c_reward_type_names);
    reward.m_amount = table::to_int(table::cell(row, "amount"));
    reward.m_point_to_unlock = table::to_int(table::cell(row, "points"));
    return reward;
}

} // namespace

// Tutorials

bool logic::is_starting_tutorial_finished() {
    return is_starting_tutorial_finished(shorthands::common());
}

bool logic::is_starting_tutorial_finished(const common_data& common) {
    return !common.tutorial;
}

void logic::on_starting_tutorial_finished() {
    update_ads_upgrade_availability();
    update_ads_investors_bonus_availability();
    update_free_reward_availability();
    initialize_and_show_permanent_no_ads_pass_if_needed();
}

bool logic::is_basic_tutorial_event_started() {
    // A start time of 0 stands for an event that has not started.
    return shorthands::common().tutorial_basic_event_start_time != 0;
}

bool logic::is_basic_tutorial_event_finished() {
    // The started check comes first because a start time of 0 would otherwise look long past. The
    // end itself still belongs to the event: started at 1000 with a duration of 600, it is
    // finished from 1601 on.
    return is_basic_tutorial_event_started() && shorthands::common().tutorial_basic_event_start_time +
                                                        shorthands::settings().tutorial_basic_event_duration_s <
                                                    shorthands::now();
}

// Loads the first world anew on each call, which is too costly to ask every frame. The tenth
// business must have reached level 5; the size check keeps the index in range for worlds with
// fewer businesses.
bool logic::is_tutorial_event_unlocked_SLOW_IMPL() {
    const world_data first_world = world_data::load(0);
    return first_world.businesses.size() > 9 && first_world.businesses[9].level > 4;
}

// Points into the common data itself, so writes through the result change the stored progress.
// Don't keep the pointer while entries are added, as that can move them. Null means that this
// world has no entry.
common_data::event_progress* logic::find_event_progress(int world_index) {
    auto& progresses = shorthands::common().events_progresses;
    const auto found = std::ranges::find(progresses, world_index, &common_data::event_progress::world_index);
    return found == progresses.end() ? nullptr : &*found;
}

bool logic::has_event_progress(int world_index) {
    return find_event_progress(world_index) != nullptr;
}

bool logic::is_tutorial_event_ever_entered() {
    return has_event_progress(application::tutorial_basic_event_index);
}

bool logic::is_tutorial_event_skipped() {
    return shorthands::common().event_tutorial && is_basic_tutorial_event_finished() &&
           !is_tutorial_event_ever_entered();
}

// Event worlds

void logic::load_event_tables() {
    const int world_index = common().world_index;
    const auto for_each_row = [world_index](std::string_view name, const auto& read_row) {
        table::for_each_row(data_helper::world_path(world_index, name), false, data_helper::read_resource, read_row);
    };
    // Cleared first, since the rows are appended and a second load would otherwise mix the rewards
    // of two worlds.
    m_event_goal_rewards.clear();
    try {
        for_each_row("goal_rewards", [this](const csv_row& row) {
            // Caught per row, so one unreadable reward is logged and left out while the rest of
            // the table is still read. An error outside this block ends the reading of both
            // tables.
            try {
                m_event_goal_rewards.push_back(read_goal_reward(row));
            } catch (const table_error& error) {
                debug::error("FAILED TO READ GOAL REWARDS: {}", error.what());
            }
        });
        // Parameters are matched by name, so their order is free and unknown names are ignored.
        // One that the table leaves out keeps the value it had before.
        for_each_row("parameters", [this](const csv_row& row) {
            const std::string& name = table::cell(row, "name");
            if (name == "click_boost_multiplier")
                m_event_click_boost_multiplier = table::to_number(table::cell(row, "value"));
            else if (name == "click_boost_cooldown")
                m_event_click_boost_cooldown_s = table::to_int(table::cell(row, "value"));
            else if (name == "click_boost_duration")
                m_event_click_boost_duration_s = table::to_int(table::cell(row, "value"));
        });
    } catch (const table_error& error) {
        debug::error("GLOBAL FAILED TO READ GOAL REWARDS: {}", error.what());
    }

    m_leaderboard_avatar_sprite = data_helper::world_picture(world_index, "leaderboard_avatar");
    m_event_welcome_sprite = data_helper::world_picture(world_index, "preview");
    if (const auto shop = engine::resources::optional_text("worlds/shop_config"))
        m_event_shop_config = serializer::from_string_json<shop_config>(*shop);
}

// Goals are looked up at each event, not captured, so goals added later are fed without
// subscribing again. Calling this twice on the same subscriptions would count each amount twice.
void logic::feed_event_goals() {
    const auto feed = [this](const stream<double>& source, void (event_goal::*count)(double)) {
        source.subscribe(m_session_subscriptions, [this, count](double amount) {
            for (event_goal& goal : world().event_goals)
                (goal.*count)(amount);
        });
    };
    feed(m_on_money_spent_stream, &event_goal::on_money);
    feed(m_on_invetors_earn_stream, &event_goal::on_investors_earn);
    feed(m_on_money_earn_stream, &event_goal::on_money_earn);
    m_on_ad_wached_stream.subscribe(m_session_subscriptions,
                                    [this] { std::ranges::for_each(world().event_goals, &event_goal::on_wached_ad); });

    // The owner of a pass is shown no ads, and so could never finish such a goal.
    for (event_goal& goal : world().event_goals) {
        if (goal.m_type == event_goal::type::watch_ad && has_no_ads_pass(common(), now()) && !goal.is_finished())
            goal.on_wached_ad();
    }
}

void logic::initalize_event_goal_system() {
    if (!common().is_game_event() || !settings().use_game_events)
        return;
    // The length falls back in steps: the saved times if the world already has businesses, else
    // those of the running event, else 100 hours.
    std::int64_t seconds = 100 * helpers::c_hour;
    if (!world().businesses.empty())
        seconds = world().event_end_time - world().event_start_time;
    else if (const auto running = get_current_event())
        seconds = helpers::to_long(running->end_time) - helpers::to_long(running->start_time);
    // Whole hours only: 47 and a half hours are reported as 47.
    const std::int64_t hours = seconds / helpers::c_hour;
    debug::log("hours in event before:{}", hours);
    m_event_goal_system.Init();
    // Takes the last row as the highest threshold, which holds only while the table is sorted by
    // points.
    const int most_points = m_event_goal_rewards.empty() ? 0 : m_event_goal_rewards.back().m_point_to_unlock;
    economy_facts::instance().on_event_goals_set_up.send({static_cast<float>(most_points), static_cast<double>(hours)});
}

void logic::first_time_initialize_goals_and_rewards() {
    if (!common().is_game_event())
        return;
    auto& marketing = common().marketing;
    marketing.event_start_day = get_current_event_day();
    economy_facts::instance().on_event_goals_started.send({common().world_index, marketing.event_start_day});

    // Names are appended as "0" to "49", so the list must be empty beforehand for its size to
    // match the leaderboard.
    for (int bot = 0; bot < c_leaderboard_size; ++bot)
        world().leader_board_users_name.push_back(std::to_string(bot));
    math::shuffle(world().leader_board_users_name);

    const auto running = get_current_event();
    // An existing entry is left alone, so setting up the world again keeps the rank and points
    // already recorded for it.
    if (running && !has_event_progress(common().world_index)) {
        common().events_progresses.push_back({.start_time = helpers::to_long(running->start_time),
                                              .end_time = helpers::to_long(running->end_time),
                                              .world_index = common().world_index,
                                              .latest_rank = c_leaderboard_size});
    }

    world().event_points = 0;
    // Drops all earlier goals. The goal for entering takes one of the four places, so the top-up
    // below draws three more.
    world().event_goals = {generate_event_enter_event_goal()};
    // Rewards already held by the world are kept, even if the loaded table differs from them.
    if (world().event_goal_rewards.empty())
        fill_event_goal_rewards_from_config();
    top_up_event_goals();
    save_all();
}

void logic::fill_event_goal_rewards_from_config() {
    debug::log("fill_event_goal_rewards_from_config CALLED");
    world().event_goal_rewards = m_event_goal_rewards;
}

void logic::refresh_event_goals() {
    // A goal may have been finished while the player was asked about the price.
    std::erase_if(world().event_goals, [](const event_goal& goal) { return !goal.can_be_claimed(); });
    top_up_event_goals();
}

// Only adds: with two goals it draws two, and with four or more it changes nothing.
void logic::top_up_event_goals() {
    while (world().event_goals.size() < c_goals_at_once)
        world().event_goals.push_back(m_event_goal_system.get_new_goal());
}

event_goal logic::generate_event_enter_event_goal() {
    event_goal goal;
    goal.m_type = event_goal::type::enter_event;
    goal.m_reward_points = c_points_for_entering;
    return goal;
}

int logic::get_current_event_day() const {
    // Days count from 1: the first moment of the event is day 1, and exactly one day later day 2
    // begins. Outside an event world the answer is 0.
    return common().is_game_event() ? static_cast<int>((now() - world().event_start_time) / helpers::c_day + 1) : 0;
}

void logic::update_event_leaderboard_rank_SLOW() {
    common_data::event_progress* progress = find_event_progress(common().world_index);
    if (!common().is_game_event() || !progress)
        return;
    const auto [rank, final_rank] = economy_questions::instance().ranks();
    progress->latest_rank = rank;
    progress->fake_end_event_rank = final_rank;
    // The override comes after the real ranks are stored, so it wins. Zero or a negative value
    // leaves them as they are.
    if (const int forced = application::system().cheats.forced_event_rank; settings().developer_build && forced > 0) {
        progress->latest_rank = forced;
        progress->fake_end_event_rank = forced;
    }
}

void logic::on_event_points_chanched() {
    common_data::event_progress* progress = find_event_progress(common().world_index);
    if (!progress)
        return debug::error("no progress in event world {}: its points count for no rank", common().world_index);
    // The maximum never goes down: with 5 stored and 3 unlocked now, it stays 5. The points below
    // simply follow the world's current value.
    progress->max_rewards = std::max(progress->max_rewards, economy_questions::instance().event_rewards_unlocked());
    progress->laters_points = world().event_points;
    update_event_leaderboard_rank_SLOW();
    common().save();
}

} // namespace orvanta
