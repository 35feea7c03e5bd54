/*
 * Turns weekly slot lists into dated turns of core events and big events. Core events are gathered
 * by build_events_schedule_around_date, once the forced and tutorial events have had their say,
 * and the getters that take a schedule search that list. For big events, big_event_turns_at keeps
 * the running and the next turn and walks the slots again when these may have changed; the time
 * and type queries read from it. A turn's name is then matched against the schedule kinds to find
 * a type that can be played.
 */
#include "economy/logic.h"

#include "app/config/big_event_settings.h"
#include "app/config/config.h"
#include "app/config/feature_params.h"
#include "economy/facts.h"
#include "economy/shorthands.h"
#include "engine/per_run.h"
#include "foundation/util/debug.h"

#include <algorithm>

namespace orvanta {
namespace {

using namespace std::chrono;
using engine::date_time;
using big_event_type = logic::big_event_type;

// Adding at the end of a deque leaves pointers to earlier entries valid, and
// find_big_event_schedule_kind hands such pointers out. That function also reaches slot and dice
// by position, so these two must stay first and in this order.
std::deque<big_event_schedule_kind>& schedule_kinds() {
    static std::deque<big_event_schedule_kind> kinds = {
        {.type = big_event_type::slot,
         .name = "slot",
         .fallback = big_event_type::dice,
         .free_reward_energy = &free_reward_user_data::energy_for_slot,
         .store_product_prefix = "slot",
         .action_group = "event slot",
         .energy_item_name = "slot_energy",
         .energy_title_key = "SLOT_REWARD_energy",
         .energy_icon = "art/rewards/slot_energy"},
        {.type = big_event_type::dice,
         .name = "dice",
         .fallback = big_event_type::slot,
         .free_reward_energy = &free_reward_user_data::energy_for_dice,
         .store_product_prefix = "dice",
         .action_group = "event dice",
         .energy_item_name = "dice_energy",
         .energy_title_key = "DICE_REWARD_energy",
         .energy_icon = "art/rewards/dice_energy"},
    };
    return kinds;
}

/// The Monday from which the weeks are counted, so that every player sees the same event.
constexpr sys_days c_anchor = 2023y / October / 2;

// The first entry doubles as the answer for an unknown index or name, so reordering the table
// changes that fallback.
constexpr std::pair<int, std::string_view> c_event_names[] = {
    {10, "exchange"}, {11, "game"},    {12, "farm"},
    {13, "casino"},   {14, "auction"}, {application::tutorial_basic_event_index, "exchange basic"},
};

/// One week's turn of a slot. It has no name when the slot lists none.
struct occurrence {
    date_time start;
    date_time end;
    std::optional<std::string> name;
};

/// Calls `visit` with the start, end and slot of each week's turn from a week before that date to a week after it, in
/// order of days, until it answers yes.
template <class Visit>
void for_two_weeks_around(date_time date, const std::vector<event_schedule_data>& slots, bool with_shift, Visit visit) {
    const days today = duration_cast<days>(date - c_anchor);
    // The walk covers 14 days, from 7 days before the date's day to 6 after it. Looking back finds
    // turns that began earlier and still run.
    const days first = today - weeks(1);
    weekday day_of_week(c_anchor + first);
    for (days day = first; day < today + weeks(1); ++day, ++day_of_week) {
        for (const event_schedule_data& slot : slots) {
            // The encoding counts Sunday as 0 and Saturday as 6, so slots must number their days
            // the same way. Slots of one day are visited in list order, not by hour.
            if (slot.day_of_week != static_cast<int>(day_of_week.c_encoding()))
                continue;
            const date_time start =
                c_anchor + day + hours(slot.utc_hours) + minutes(with_shift ? slot.minutes_shift : 0);
            if (visit(start, start + hours(slot.duration_h), slot, day))
                return;
        }
    }
}

occurrence make_occurrence(date_time start, date_time end, const event_schedule_data& slot, days day) {
    occurrence made{start, end, std::nullopt};
    // The names take turns by week since the anchor: day 16 lies in week 2 and picks index 2 of
    // three names. The second modulo keeps earlier dates in range: day -1 lies in week -1 and
    // gives (-1 + 3) % 3 = 2. This needs the signed count.
    if (const auto count = std::ssize(slot.world_names))
        made.name = slot.world_names[(floor<weeks>(day).count() % count + count) % count];
    return made;
}

std::vector<occurrence> two_weeks_around(date_time date, const std::vector<event_schedule_data>& slots,
                                         bool with_shift) {
    std::vector<occurrence> result;
    for_two_weeks_around(date, slots, with_shift, [&](date_time start, date_time end, const auto& slot, days day) {
        result.push_back(make_occurrence(start, end, slot, day));
        return false;
    });
    return result;
}

template <class Event, class Condition>
std::optional<Event> first_of(const std::vector<Event>& events, Condition condition) {
    const auto found = std::ranges::find_if(events, condition);
    return found == events.end() ? std::nullopt : std::optional(*found);
}

/// The first big event's turn that meets `condition`. The main screen asks several times in each frame, so the turns
/// are walked without being listed and only the one found is named.
template <class Condition>
std::optional<occurrence> first_big_event(date_time time, Condition condition) {
    std::optional<occurrence> found;
    for_two_weeks_around(time, logic::m_big_events_schedule(), true,
                         [&](date_time start, date_time end, const auto& slot, days day) {
                             if (!condition(start, end))
                                 return false;
                             found = make_occurrence(start, end, slot, day);
                             return true;
                         });
    return found;
}

// Decides whether kept turns can still be used. A slot field that affects the turns has to be
// compared here, or a change to it would leave old turns in place.
bool is_same_schedule(const std::vector<event_schedule_data>& one, const std::vector<event_schedule_data>& other) {
    return std::ranges::equal(one, other, [](const event_schedule_data& a, const event_schedule_data& b) {
        return a.day_of_week == b.day_of_week && a.utc_hours == b.utc_hours && a.duration_h == b.duration_h &&
               a.minutes_shift == b.minutes_shift && a.world_names == b.world_names;
    });
}

// Must round as for_two_weeks_around does, because a changed day means that other weeks are
// walked.
days day_of(date_time time) {
    return duration_cast<days>(time - c_anchor);
}

/// The running and the next big event's turns, which the main screen asks for several times in each frame. They stay
/// what they are until a turn starts or ends, the day moves the weeks that are walked, or the schedule changes.
struct big_event_turns {
    bool filled = false;
    // A copy, so that a later change to the settings shows up as a difference.
    std::vector<event_schedule_data> schedule;
    days day{};
    date_time from{};
    /// The first start or end of a turn after `from`.
    date_time until{};
    std::optional<occurrence> running;
    std::optional<occurrence> next;
};

// Returns the kept object, which a later call may overwrite; the callers here copy the turn out of
// it.
const big_event_turns& big_event_turns_at(date_time time) {
    big_event_turns& turns = engine::per_run<big_event_turns>();
    const std::vector<event_schedule_data>& schedule = logic::m_big_events_schedule();
    // A time earlier than `from` also forces a new walk, since the kept turns were chosen for
    // `from` and what follows it.
    if (turns.filled && turns.from <= time && time < turns.until && turns.day == day_of(time) &&
        is_same_schedule(turns.schedule, schedule))
        return turns;
    turns.running =
        first_big_event(time, [time](date_time start, date_time end) { return start <= time && time < end; });
    turns.next = first_big_event(time, [time](date_time start, date_time) { return start > time; });
    turns.schedule = schedule;
    turns.day = day_of(time);
    turns.from = time;
    // Without a later boundary this stays at the maximum, and only a new day or schedule ends the
    // validity. For a turn from 10:00 to 12:00 asked about at 11:00, the walk below lowers it to
    // 12:00, the moment from which that turn no longer counts as running.
    turns.until = date_time::max();
    for_two_weeks_around(time, schedule, true, [&](date_time start, date_time end, const auto&, days) {
        for (const date_time boundary : {start, end})
            if (boundary > time)
                turns.until = std::min(turns.until, boundary);
        return false;
    });
    turns.filled = true;
    return turns;
}

std::optional<occurrence> running_big_event(date_time time) {
    return big_event_turns_at(time).running;
}

std::optional<occurrence> next_big_event(date_time time) {
    return big_event_turns_at(time).next;
}

std::optional<occurrence> running_or_next_big_event(date_time time) {
    const auto running = running_big_event(time);
    return running ? running : next_big_event(time);
}

// A missing turn or name gives undefined. So does an unknown name, because no kind is found for it
// and hence no fallback either.
big_event_type playable_type(const std::optional<occurrence>& event) {
    if (!event || !event->name)
        return big_event_type::undefined;
    return logic::get_available_big_event_type(logic::get_big_event_type_from_string(*event->name));
}

scheduled_event lasting(std::int64_t start, std::int64_t seconds, int world_index) {
    return {helpers::to_datetime(start), helpers::to_datetime(start + seconds), world_index};
}

void log_event(std::string_view label, const std::optional<scheduled_event>& event) {
    if (!event)
        return debug::log("{} NULL", label);
    debug::log("{} START:{} END:{} WORLD:{}", label, helpers::to_long(event->start_time),
               helpers::to_long(event->end_time), event->world_index);
}

} // namespace

void event_rank_reward::apply_reward_to_save_data() const {
    common_data& player = shorthands::common();
    player.time_warps_14d += d14_warps;
    player.time_warps_7d += d7_warps;
    player.time_warps_1d += d1_warps;
    player.quick_warps_available += express_warps;
    player.add_cryptocoin(cryptocoins);
}

reward_collection event_rank_reward::to_collection() const {
    return {.quick_time_warps = express_warps,
            .time_warps_1d = d1_warps,
            .time_warps_7d = d7_warps,
            .time_warps_14d = d14_warps,
            .power_crystals = cryptocoins,
            .event_cup_tier = cup_tier};
}

// Core events

void logic::announce_schedule() {
    // Has to come first, because build_events_schedule_around_date reads the looped slots from
    // this member.
    m_looped_events_schedule = settings().events_schedule.looped_events_schedule;
    const schedule events = build_events_schedule_around_date(date_now());
    const auto running = get_current_event(date_now(), events);
    log_event("PREV", get_previous_event(date_now(), events));
    log_event("CURR", running);
    log_event("FUTURE", get_future_event(date_now(), events));
    // The -1 tells listeners that no event is running.
    economy_facts::instance().on_core_event_announced.send({running ? running->world_index : -1});
}

// The checks run in order of precedence, and each early return hides what follows: no events at
// all, one forced event, nothing until the tutorial event has started, then the tutorial event
// alone. Only after its end does the weekly schedule count.
logic::schedule logic::build_events_schedule_around_date(date_time date) const {
    if (!settings().use_game_events)
        return {};
    const auto& cheats = application::system().cheats;
    if (settings().developer_build && cheats.forced_event != -1)
        return {lasting(cheats.forced_event_start_time, cheats.forced_event_duration_s, cheats.forced_event)};

    // The tutorial event comes before all others, and runs alone.
    if (!is_basic_tutorial_event_started())
        return {};
    const scheduled_event tutorial =
        lasting(common().tutorial_basic_event_start_time, settings().tutorial_basic_event_duration_s,
                application::tutorial_basic_event_index);
    // Measured against the present, whatever date the caller asks about.
    if (date_now() < tutorial.end_time)
        return {tutorial};

    schedule events;
    // Core events ignore the minutes shift of a slot. Turns without a name are dropped, because
    // there is nothing to look up a world index by.
    for (const occurrence& turn : two_weeks_around(date, m_looped_events_schedule, false)) {
        if (turn.name)
            events.push_back({turn.start, turn.end, event_name_to_index(*turn.name)});
    }
    return events;
}

// Searching a reversed copy finds the last listed event that has ended rather than the first.
std::optional<scheduled_event> logic::get_previous_event(date_time time, const schedule& events) {
    return first_of(schedule(events.rbegin(), events.rend()), [time](const auto& it) { return it.end_time < time; });
}

// An event is not current at its exact start or end, whereas a big event counts as running from
// its start on.
std::optional<scheduled_event> logic::get_current_event(date_time time, const schedule& events) {
    return first_of(events, [time](const auto& it) { return it.start_time < time && time < it.end_time; });
}

std::optional<scheduled_event> logic::get_future_event(date_time time, const schedule& events) {
    return first_of(events, [time](const auto& it) { return it.start_time > time; });
}

std::optional<scheduled_event> logic::get_current_event() const {
    return get_current_event(date_now(), build_events_schedule_around_date(date_now()));
}

// Rounds down, so 59.9 seconds left are formatted as 59. The text is empty when no event runs.
std::string logic::get_time_till_event_end_as_string() const {
    const auto running = get_current_event();
    return running ? helpers::seconds_to_formated_time(floor<seconds>(running->end_time - date_now()).count()) : "";
}

std::string logic::event_index_to_name(int world_index) {
    for (const auto& [index, name] : c_event_names) {
        if (index == world_index)
            return std::string(name);
    }
    debug::error("UNKNOWN EVENT {}!", world_index);
    return std::string(c_event_names[0].second);
}

int logic::event_name_to_index(std::string_view name) {
    for (const auto& [index, known] : c_event_names) {
        if (known == name)
            return index;
    }
    debug::error("UNKNOWN EVENT {}!", name);
    return c_event_names[0].first;
}

/// The first five ranks have a tier each; then come the rest of the top ten, and tiers of ten ranks down to 40.
int logic::get_tier_by_rank(int rank_1_to_100) {
    // Ranks outside 0 to 40 share tier 10, while rank 0 passes through as 0.
    if (rank_1_to_100 < 0 || rank_1_to_100 > 40)
        return 10;
    // Integer division groups the ranks: 6 and 10 give tier 6, 11 gives 7, and 40 gives 6 + 39 /
    // 10 = 9.
    return rank_1_to_100 <= 5 ? rank_1_to_100 : 6 + (rank_1_to_100 - 1) / 10;
}

// Big events

const std::vector<event_schedule_data>& logic::m_big_events_schedule() {
    static const std::vector<event_schedule_data> c_none;
    const config& settings = shorthands::settings();
    if (!settings.has_big_events())
        return c_none;
    return settings.events_schedule.big_events_schedule;
}

double logic::get_big_event_time_left_sec(date_time time) {
    const auto running = running_big_event(time);
    return running ? duration<double>(running->end - time).count() : -1;
}

double logic::get_big_event_time_to_start(date_time time) {
    const auto next = next_big_event(time);
    return next ? duration<double>(next->start - time).count() : -1;
}

std::int64_t logic::get_big_event_start_time(date_time time) {
    const auto event = running_or_next_big_event(time);
    return event ? helpers::to_long_in_seconds(event->start) : -1;
}

// Goes by time alone: the -1 for no turn fails the test, and a running turn's end is later than
// the time. The turn may still have no playable type.
bool logic::is_big_event_active(date_time time) {
    return get_big_event_time_left_sec(time) > 0;
}

big_event_type logic::get_active_big_event_type() {
    return playable_type(running_big_event(shorthands::date_now()));
}

big_event_type logic::get_scheduled_big_event_type_to_announce() {
    return playable_type(running_or_next_big_event(shorthands::date_now()));
}

// With slot switched off, dice takes its place only if dice is enabled and named somewhere in the
// schedule; otherwise the result is undefined. The fallback is tried once and not followed
// further.
big_event_type logic::get_available_big_event_type(big_event_type scheduled) {
    if (is_big_event_enabled(scheduled))
        return scheduled;
    const big_event_type other = get_fallback_big_event_type(scheduled);
    return is_big_event_enabled(other) && is_big_event_in_schedule(other) ? other : big_event_type::undefined;
}

const std::deque<big_event_schedule_kind>& big_event_schedule_kinds() {
    return schedule_kinds();
}

const big_event_schedule_kind* find_big_event_schedule_kind(big_event_type type) {
    switch (type) {
    case big_event_type::undefined: return nullptr;
    case big_event_type::slot: return &schedule_kinds()[0];
    case big_event_type::dice: return &schedule_kinds()[1];
    }
    // A kind that only a test adds.
    const auto& kinds = schedule_kinds();
    const auto found = std::ranges::find(kinds, type, &big_event_schedule_kind::type);
    return found != kinds.end() ? &*found : nullptr;
}

// A type that is already known is left as it is, so repeated calls add it once.
void add_big_event_schedule_kind_for_tests(const big_event_schedule_kind& kind) {
    if (find_big_event_schedule_kind(kind.type) == nullptr)
        schedule_kinds().push_back(kind);
}

big_event_type logic::get_fallback_big_event_type(big_event_type type) {
    const big_event_schedule_kind* kind = find_big_event_schedule_kind(type);
    return kind ? kind->fallback : big_event_type::undefined;
}

big_event_type logic::get_big_event_type_from_string(std::string_view name) {
    const auto& kinds = big_event_schedule_kinds();
    const auto found =
        std::ranges::find(kinds, name, [](const big_event_schedule_kind& kind) { return std::string_view(kind.name); });
    return found != kinds.end() ? found->type : big_event_type::undefined;
}

// An unknown type counts as off, and the settings are not asked about it.
bool logic::is_big_event_enabled(big_event_type type) {
    const big_event_schedule_kind* kind = find_big_event_schedule_kind(type);
    return kind && shorthands::settings().big_event(kind->name).enabled;
}

// Names are converted to types before the comparison, so an unknown name counts as undefined.
// get_available_big_event_type tests is_big_event_enabled first, which undefined fails.
bool logic::is_big_event_in_schedule(big_event_type type) {
    return std::ranges::any_of(m_big_events_schedule(), [type](const event_schedule_data& slot) {
        return std::ranges::count(slot.world_names, type, get_big_event_type_from_string) > 0;
    });
}

} // namespace orvanta
