/*
 * Brings a world into play. Entering one makes the engine, hands it to the application, loads the
 * tables and then either starts a fresh document or repairs the saved one. The engine reaches
 * documents, settings, clock and saving through the hooks it was given, so the same rules can run
 * on other documents. The order matters: tables come before businesses, since both the fresh and
 * the repaired ones are built from table rows, and the cached multiplier products are dropped
 * whenever the tables or the world are replaced.
 */
#include "economy/logic.h"

#include "economy/facts.h"
#include "economy/shorthands.h"
#include "engine/per_run.h"
#include "foundation/text/number_text.h"
#include "foundation/util/debug.h"
#include "platform/device.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace orvanta {
namespace {

// The first business starts owned at level 1 and running; the others start at level 0 and
// inactive. Price, growth and cycle are copied from the table row into the document.
world_data::business_desc new_business(int index, const world_tables::disaster& row) {
    const bool is_first = index == 0;
    return {.level = is_first ? 1 : 0,
            .index = index,
            .initial_cost = row.cost,
            .coefficient = row.coefficient,
            .duration = row.duration,
            .active = is_first};
}

/// Keeps a stored number within what the game itself could have made of it, and says so.
template <class Number>
void bound(int world_index, Number& value, Number lowest, Number highest, std::string_view what) {
    // Both ends are allowed values. With limits 0 and 6, a stored 6 passes silently, while 8 is
    // reported and becomes 6.
    if (value >= lowest && value <= highest)
        return;
    debug::error("world {}: {} was {}, which the game cannot reach", world_index, what, value);
    value = std::clamp(value, lowest, highest);
}

/// The rules take it for granted that a saved world has the businesses of its tables, and numbers that they allow.
void fit_world_to(const logic& economy) {
    const std::vector<world_tables::disaster>& table = economy.m_disasters;
    world_data& world = economy.world();
    const int world_index = economy.common().world_index;
    const config& settings = economy.settings();
    auto& businesses = world.businesses;
    if (businesses.size() != table.size())
        debug::error("world {} has {} businesses in place of {}", world_index, businesses.size(), table.size());
    // The current size serves as the index of the business being added, so the list grows in table
    // order. With 10 rows and 8 saved businesses, this adds indices 8 and 9; with 12 saved, the
    // resize below drops the last two.
    while (businesses.size() < table.size())
        businesses.push_back(new_business(static_cast<int>(businesses.size()), table[businesses.size()]));
    businesses.resize(table.size());

    for (int index = 0; index < std::ssize(table); ++index) {
        world_data::business_desc& business = businesses[index];
        // The position in the list decides the index, whatever the document had stored.
        business.index = index;
        // Older versions kept no prices in the document.
        if (business.coefficient <= 1 || business.initial_cost <= 0) {
            business.initial_cost = table[index].cost;
            business.coefficient = table[index].coefficient;
            // The highest level restarts from the current one here, and both are still checked
            // against the cap further down.
            business.max_level_reached = business.level;
        }
        // A missing cycle has to be filled in before the checks below, because the cycle is the
        // upper limit of the timer.
        if (business.duration <= 0)
            business.duration = table[index].duration;
        // Speed only ever shortens a cycle, and a timer runs to the end of one.
        const auto field = [index](const char* name) { return fmt::format("business {}'s {}", index, name); };
        // The cycle is bounded before the timer. With a table cycle of 6, a saved cycle of 8 and a
        // timer of 7, the cycle becomes 6 and then the timer 6; in the other order the timer would
        // stay at 7, past the end.
        bound(world_index, business.duration, 0.0, table[index].duration, field("cycle"));
        bound(world_index, business.timer, 0.0, business.duration, field("timer"));
        // The milestone table may have fewer rows than there are businesses, so the index is
        // tested before the row is read. Without milestones, or where levels are unlimited, the
        // saved levels are left as they are.
        const bool has_levels = index < std::ssize(economy.m_levels) && !economy.m_levels[index].empty();
        if (has_levels && !economy.is_unlimited_level_allowed()) {
            const int last = economy.get_max_level(index);
            bound(world_index, business.level, 0, last, field("level"));
            bound(world_index, business.max_level_reached, 0, last, field("highest level"));
        }
    }
    // Each day gives this many boosts at most, and none are added in between.
    const world_data fresh;
    // The limit is the larger of the setting and what a fresh document holds, so a new world's own
    // count is never reported. With a setting of 3 and a fresh count of 5, a saved 4 stays.
    bound(world_index, world.speed_multipliers_available, std::int64_t{0},
          std::max(settings.speed_boost_max_periods, fresh.speed_multipliers_available), "speed boosts left");
    bound(world_index, world.profit_multipliers_available, std::int64_t{0},
          std::max(settings.profit_multipliers_available, fresh.profit_multipliers_available), "profit boosts left");
    for (event_goal& goal : world.event_goals)
        goal.m_business_index = std::clamp(goal.m_business_index, 0, static_cast<int>(table.size()) - 1);
}

} // namespace

logic::run_state& logic::this_run() {
    return engine::per_run<run_state>();
}

logic& logic::current() {
    const auto& held = application::instance().m_logic;
    if (!held)
        throw std::logic_error("no world has been entered");
    return *held;
}

logic::sources logic::sources::of_game() {
    // The two documents and the settings are bound by address when this is called, while each hook
    // looks up its singleton every time it runs.
    return {.world = &application::world(),
            .common = &application::common(),
            .settings = &config::current(),
            .date_now = [] { return network_time::instance().get_time(); },
            .frame_seconds = [] { return engine::clock::delta(); },
            .pass_frame =
                [](float seconds) {
                    application::instance().m_seconds_since_start += seconds;
                    network_time::instance().tick_delta_time2(seconds);
                },
            .save_all = [] { application::instance().save(); },
            .save_common = [] { application::common().save(); },
            .is_developer = [] { return application::instance().m_is_developer; },
            .is_world_changing = [] { return application::instance().m_world_changing; },
            .is_event_click_boost_active = [] { return application::instance().is_event_click_boost_active(); }};
}

logic::logic(sources given, world_tables tables) : world_tables(std::move(tables)), m_sources(std::move(given)) {}

std::int64_t logic::now() const {
    return helpers::to_long_in_seconds(date_now());
}

logic& logic::enter_world() {
    // The engine is handed over before it is initialized, so code that runs during the set-up can
    // already reach it through `current`. Its tables are empty until `initialize` reads them.
    application::instance().m_logic = std::make_shared<logic>(sources::of_game(), world_tables{});
    logic& economy = current();
    economy.initialize();
    // An empty list of businesses marks a world that has not been started; `new_game` fills the
    // list.
    if (economy.world().businesses.empty()) {
        debug::log("NEW GAME!");
        economy.new_game();
    } else {
        // The repair comes first, so that the goals, the offers and the listeners work on
        // businesses that match the tables.
        fit_world_to(economy);
        economy.initalize_event_goal_system();
        economy.initalize_special_offerst_start_state();
        economy_facts::instance().on_saved_world_entered.send({economy.common().world_index});
    }
    if (economy.common().is_game_event())
        economy.update_event_leaderboard_rank_SLOW();
    economy.initialize_free_reward();
    economy.initialize_ads_investors_bonus();
    economy.initialize_permanent_no_ads_pass();
    return economy;
}

void logic::initialize() {
    // Subscriptions kept from an earlier call are dropped before anything new is set up.
    m_session_subscriptions.cancel();
    if (settings().use_game_events)
        announce_schedule();
    debug::log("LOGIC initialize");
    // The starting sum may not exceed the lifetime sum: 500 against 300 becomes 300.
    world().start_lifetime_money = std::min(world().start_lifetime_money, world().lifetime_money);
    economy_facts::instance().on_world_opened.send({common().world_index});

    const int world_index = common().world_index;
    // Assigning through the base class replaces the tables alone and leaves the engine's other
    // members untouched.
    static_cast<world_tables&>(*this) = data_helper::read_world_tables(world_index, !common().is_game_event());
    forget_multipliers();
    // The factor is applied to rows that were just read, so calling this again does not compound
    // it. A productivity of 20 under a factor of 0.5 becomes 10.
    for (disaster& business : m_disasters)
        business.productivity *= get_nerf_multiplier();
    if (common().is_game_event() && settings().use_game_events)
        load_event_tables();

    m_world_color_preset = load_color_preset(world_index);
    m_main_current_sprite = data_helper::world_picture(world_index, "coin");
    m_main_current_congrats_sprite = m_main_current_sprite;
    m_avatar_sprite = data_helper::world_picture(world_index, "preview");
    m_join_event_banner_sprite = m_avatar_sprite;
    m_background_sprite = data_helper::world_picture(world_index, "background");
    m_click_boost_sprite = data_helper::world_picture(world_index, "click_boost");

    update_ads_upgrade_availability();
    register_badges();
    feed_event_goals();
}

void logic::new_game() {
    // The document is overwritten in place, so the pointer held in the sources stays valid.
    world() = world_data{};
    // The tables may have been replaced since the products were last worked out.
    forget_multipliers();
    for (int index = 0; index < std::ssize(m_disasters); ++index)
        world().businesses.push_back(new_business(index, m_disasters[index]));

    if (common().is_game_event()) {
        // The calendar's times are taken only if the running event belongs to this very world.
        if (const auto running = get_current_event(); running && running->world_index == common().world_index) {
            world().event_start_time = helpers::to_long_in_seconds(running->start_time);
            world().event_end_time = helpers::to_long_in_seconds(running->end_time);
        } else {
            // The event ended while its world was loading. The main screen leads back, and nothing is owed.
            world().event_start_time = world().event_end_time = now();
            world().event_final_rewarded = true;
        }
    }
    // Sent once the businesses and event times are in place, so listeners see a filled document.
    economy_facts::instance().on_world_started.send({common().world_index, common().is_game_event()});
    initalize_event_goal_system();

    // An empty hook counts as no, so a main world without one takes this branch.
    if (common().is_main_world() && !ask(m_sources.is_world_changing)) {
        common().offer_version = settings().start_offer_version - 1;
        // Only an account that never began the lessons is taught them: one rebuilt after damage has a step.
        if (common().tutorial_step < 0)
            common().tutorial = true;
    }
    // The pass is kept in the common document and outlives the world's, so its effect has to be
    // put into the fresh document again.
    if (is_ad_removal_pass_active(common(), now()))
        apply_ad_removal_pass_to_world(world(), common().world_index, now(), common().ad_removal_pass_end_time);
    update_production_and_cost();
    first_time_initialize_goals_and_rewards();
    if (common().is_game_event())
        economy_facts::instance().on_event_world_joined.send({common().world_index});
    // Saving comes last, so the stored document includes the goals, costs and pass effects set
    // above.
    save_all();
}

disaster_color_preset logic::load_color_preset(int world_index) {
    return disaster_color_preset::load(data_helper::world_path(world_index, "color_preset"));
}

void logic::write_number_names_to_file() {
    debug::log("{}", platform::device::data_folder());
    std::ofstream file(platform::device::data_folder() + "/number_names.txt");
    // Steps through the powers 3, 6, 9 up to and including 312, which gives 104 lines. Opening the
    // file replaces its former contents.
    for (int power = 3; power <= 312; power += 3)
        file << helpers::get_name_by_power_of_10(power, false) << '\n';
}

} // namespace orvanta
