#pragma once

#include "app/context/purchase_item.h"
#include "foundation/reactive/stream.h"

#include <cstdint>
#include <string>

/// What happens in the economy, as the player would tell it. The rules send each fact at the point of the step where
/// it happens, so that a listener reads the documents as they stand then. Features subscribe at start, in a fixed
/// order; for one fact the listeners are called in that order.
namespace orvanta {

// Worlds and sessions

/// The rules of a world are loaded: on every entry, saved or new.
struct world_opened {
    int world_index = 0;
};
/// A saved world is taken up again.
struct saved_world_entered {
    int world_index = 0;
};
/// A world is played for the first time, or again from nothing.
struct world_started {
    int world_index = 0;
    bool is_event = false;
};
/// The first game in an event world is ready.
struct event_world_joined {
    int world_index = 0;
};
/// A world other than the current one can be travelled to from now on. `crystals_paid` is what it cost in power
/// crystals, if anything.
struct world_unlocked {
    int world_index = 0;
    std::int64_t crystals_paid = 0;
};
/// Every business of a main world reached its last level.
struct world_finished {
    int world_index = 0;
};
/// A finished world was begun again; `crystals` is what that paid in mind crystals.
struct world_restarted {
    int world_index = 0;
    std::int64_t crystals = 0;
};

// Businesses and levels

/// Levels were added to a business, bought or given. `lowest_level` is the lowest level of all the world's businesses
/// afterwards.
struct levels_raised {
    int business_index = 0;
    int from = 0;
    int to = 0;
    bool free = false;
    int lowest_level = 0;
};
/// One press of a row's buy button has bought and paid its levels.
struct levels_bought {
    int business_index = 0;
    int count = 0;
    double price = 0;
};
/// A business that was not owned is now working. `is_last` for the last business of the world's table.
struct business_unlocked {
    int business_index = 0;
    bool is_last = false;
};
/// What the same purchase made of the world: every business now works, or the first group milestone was reached.
struct all_businesses_unlocked {
    bool every_business_works = false;
    bool first_group_milestone = false;
};
/// The purchase that unlocked a business is complete.
struct business_bought {
    int business_index = 0;
};
/// One group milestone (all businesses at some level) was passed; `position` is its place in the table.
struct group_milestone_reached {
    int position = 0;
};
/// A level that is remembered once for the player's lifetime, named by `key`.
struct landmark_reached {
    std::string key;
};

// Currencies, upgrades and prestige

struct crystals_got {
    enum class source { milestone, vip_pass };
    std::int64_t mind_crystals = 0;
    std::int64_t power_crystals = 0;
    source from = source::milestone;
};
struct energy_upgrade_bought {
    int upgrade_id = 0;
};
/// Investors paid for something.
struct investors_spent {
    double amount = 0;
};
/// A prestige has paid its investors. `claims_before` counts the prestiges of this world before it.
struct prestige_paid {
    int world_index = 0;
    double gain = 0;
    double investors = 0;
    std::int64_t claims_before = 0;
    bool keep_progress = false;
};
/// A goal of the player's lifetime is met for the first time; `name` is its identifier.
struct achievement_reached {
    std::string name;
};

// Time, passes and purchases

/// A frame of the economy passed in a loaded world.
struct time_passed {
    float seconds = 0;
};
/// The game went to the background.
struct focus_lost {};
/// The income of the time away was paid. `doubling_offered` when a popup will offer to double it.
struct time_away_paid {
    bool doubling_offered = false;
};
struct pass_changed {
    enum class pass { ad_removal, vip };
    pass which = pass::ad_removal;
    bool active = false;
};
/// A store purchase has been granted.
struct purchase_applied {
    purchase_item item;
    bool is_restored = false;
};

// Event worlds

/// The core event that runs now, or -1 when none does.
struct core_event_announced {
    int world_index = -1;
};
/// The goals of an event world are set up for the world's points and length.
struct event_goals_set_up {
    float most_points = 0;
    double hours = 0;
};
/// The first goals and rewards of an event world are given, on the event's `start_day`.
struct event_goals_started {
    int world_index = 0;
    std::int64_t start_day = 0;
};

/// The streams of the facts. They live for the run, so that listeners subscribe once, at start, and outlive the
/// worlds; the subscriptions end with the run.
struct economy_facts {
    static economy_facts& instance();

    stream<world_opened> on_world_opened;
    stream<saved_world_entered> on_saved_world_entered;
    stream<world_started> on_world_started;
    stream<event_world_joined> on_event_world_joined;
    stream<world_unlocked> on_world_unlocked;
    stream<world_finished> on_world_finished;
    stream<world_restarted> on_world_restarted;

    stream<levels_raised> on_levels_raised;
    stream<levels_bought> on_levels_bought;
    stream<business_unlocked> on_business_unlocked;
    stream<all_businesses_unlocked> on_all_businesses_unlocked;
    stream<business_bought> on_business_bought;
    stream<group_milestone_reached> on_group_milestone_reached;
    stream<landmark_reached> on_landmark_reached;

    stream<crystals_got> on_crystals_got;
    stream<energy_upgrade_bought> on_energy_upgrade_bought;
    stream<investors_spent> on_investors_spent;
    stream<prestige_paid> on_prestige_paid;
    stream<achievement_reached> on_achievement_reached;

    stream<time_passed> on_time_passed;
    stream<focus_lost> on_focus_lost;
    stream<time_away_paid> on_time_away_paid;
    stream<pass_changed> on_pass_changed;
    stream<purchase_applied> on_purchase_applied;

    stream<core_event_announced> on_core_event_announced;
    stream<event_goals_set_up> on_event_goals_set_up;
    stream<event_goals_started> on_event_goals_started;
};

} // namespace orvanta
