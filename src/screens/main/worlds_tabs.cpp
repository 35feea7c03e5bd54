/*
 * Builds the rows of the worlds window, one list for the main worlds and one for timed events, and
 * carries out the unlocking of a world and the journey to it. Both kinds of row are clones of a
 * template held by the common list, and share their dressing by world index. The planets' rows are
 * kept between showings and bound again each time, while the events' rows are destroyed and made
 * anew on every fill. Handlers go into the window's set, which leaving for another world cancels
 * before the change begins.
 */
#include "screens/main/worlds_tabs.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "screens/main/disasters_controller.h"
#include "services/ads/ads.h"

#include <algorithm>

namespace orvanta {
namespace {

// The world whose price is in energy. The rows of the others show a price in power crystals.
constexpr int c_world_for_energy = 1;
constexpr int c_rewards_per_event = 12;

void dress_as_world(const engine::node& row, int world_index) {
    row.set_name(fmt::format("world_{}", world_index));
    // The new tint is worked out from the one the row already has, so this should run once on a
    // fresh clone. A second run would tint the tinted colour.
    row.set("tint", logic::load_color_preset(world_index).m_background_panel.get_modified_color(row.get_color("tint")));
    engine::label(row.child("m_title")).set_key(fmt::format("WORLD_NAME_{}", world_index));
    engine::image(row.child("m_image")).set_source(data_helper::world_picture(world_index, "preview"));
}

/// From the tap on a way out, nothing more may happen in the old world.
void stop_taking_taps(subscriptions& window_set) {
    sounder2::instance().play_button_click();
    // Both sets go before the journey starts, as an ad may come first and leave the old world on
    // screen for a while.
    disasters_controller::instance()->m_subscriptions.cancel();
    window_set.cancel();
}

// Takes the index by value and touches no row, so it does not depend on the list while it waits.
// The world changes only after the interstitial step is over.
engine::task<> travel_to_planet(int world_index) {
    co_await ads::instance().watch_interstitial_if_needed_and_wait("location-change");
    co_await application::instance().change_world(world_index, true);
}

} // namespace

// Dresses the row but binds no button, so a row made ahead of a showing does not react to taps.
worlds_item_controller::worlds_item_controller(int world_index) : m_world_index(world_index) {
    dress_as_world(self(), world_index);
    engine::label(bind("m_desc")).set_key(fmt::format("WORLD_DESC_{}", world_index));
    update();
}

void worlds_item_controller::bind_to(subscriptions& set) {
    button_extensions::on_click(m_buy_button, set, [this] { try_to_unlock(); });
    // The set is captured by reference and must outlive the handler. The index is copied, so the
    // handler needs nothing from the row.
    button_extensions::on_click(m_open_button, set, [world_index = m_world_index, &set] {
        stop_taking_taps(set);
        engine::start(travel_to_planet(world_index));
    });
    // The row may date from an earlier showing, and what can be unlocked may have changed since.
    update();
}

// At most one button shows: open for an unlocked world, buy for a locked one, none for the world
// being played. The row does not refresh itself over time; it is right as of its making, its
// binding or its unlocking.
void worlds_item_controller::update() const {
    const logic& rules = logic::current();
    const bool unlocked = rules.is_world_unlocked(m_world_index);
    const bool for_energy = m_world_index == c_world_for_energy;
    const bool current = m_world_index == application::common().world_index;
    self().set("locked", !unlocked);
    self().set("forEnergy", for_energy);
    self().set("current", current);
    m_open_button.set_active(unlocked && !current);
    m_buy_button.set_active(!unlocked && !current);
    // Marks a locked world that could be unlocked now. The buy button is there either way, because
    // a tap on it also explains what is missing.
    bind("m_open_highlight").set_active(!unlocked && rules.is_world_available_to_unlock(m_world_index));
    engine::label(bind("m_price"))
        .set_text(for_energy ? helpers::get_number_and_name_as_string(rules.get_second_world_price_in_energy())
                             : std::to_string(rules.get_third_world_price_in_power_crystals()));
}

void worlds_item_controller::try_to_unlock() const {
    sounder2::instance().play_button_click();
    logic& rules = logic::current();
    // Asked again at the tap, since energy or crystals may have changed after the row was last
    // updated.
    if (!rules.is_world_unlocked(m_world_index) && rules.is_world_available_to_unlock(m_world_index)) {
        rules.unlock_world(m_world_index);
        // Swaps the buy button for the open one in the same row, without remaking the list.
        update();
    } else if (m_world_index == c_world_for_energy) {
        engine::start(window<common_congrats>()->show_and_wait(localization::localize("NOT_ENOUGH_E")));
    } else {
        engine::start(
            window<not_enough_controller>()->show_and_wait(not_enough_controller::enum_not_enough_element::cryptocoin));
    }
}

events_item_controller::events_item_controller(const scheduled_event& event, event_type type, subscriptions& set) {
    // Indexed by `event_type`, so the order must match the enum: previous, current, future. The
    // description's key comes from the same entry, as in "CURRENT_EVENT_DESC".
    constexpr const char* c_titles[] = {"PREVIOUS_EVENTS", "CURRENT_EVENT", "FUTURE_EVENT"};
    const std::string title_key = c_titles[static_cast<int>(type)];
    const int world_index = event.world_index;
    dress_as_world(self(), world_index);
    engine::label(bind("m_event_type_title")).set_key(title_key);
    engine::label(bind("m_desc")).set_key(title_key + "_DESC");

    // Null when there is no progress for that world. The row then shows 0/12 rewards, and its rank
    // is hidden.
    const auto* progress = logic::find_event_progress(world_index);
    engine::label(bind("m_rewards_text"))
        .set_text(fmt::format("{}/{}", progress ? progress->max_rewards : 0, c_rewards_per_event));
    engine::label(bind("m_rank_text")).set_text(progress ? std::to_string(progress->latest_rank) : "");
    bind("m_rank_holder").set_active(progress != nullptr);

    // A running event counts down to its end and a future one to its start. A previous event keeps
    // the target 0, which `on_update` takes as no countdown.
    if (type != event_type::previous) {
        const bool running = type == event_type::current;
        m_target_time = helpers::to_long_in_seconds(running ? event.end_time : event.start_time);
        m_countdown_key = running ? "EVENT_ROW_ENDS_IN" : "EVENT_BEGINS_IN";
    }

    const engine::button open = bind("m_open_button");
    // A way in is offered only to the running event, and not when the player is already in its
    // world.
    open.set_active(type == event_type::current && world_index != application::common().world_index);
    button_extensions::on_click(open, set, [world_index, &set] {
        stop_taking_taps(set);
        application::instance().m_event_last_placement_open = "adventures";
        engine::start(application::instance().change_world(world_index, true));
    });
}

void events_item_controller::on_update() {
    if (m_target_time != 0)
        m_time_text.set_text(localization::localize(m_countdown_key) + " " +
                             helpers::seconds_to_formated_time(m_target_time - network_time::now_seconds(), 3));
}

void worlds_list::clear() {
    // The exchange empties the list before the first row is destroyed, so the member never holds
    // nodes that are already gone.
    for (const engine::node& row : std::exchange(m_items, {}))
        row.destroy();
    engine::scroll_view(self()).set_scrolled(0);
}

// The clone is also remembered in the list, which is how `clear` finds it later.
engine::node worlds_list::add_row() {
    return m_items.emplace_back(m_item_template.clone());
}

// Kept from one showing to the next, so that a window made and drawn ahead opens with its rows drawn.
void planets_tab::make() {
    const int current = application::common().world_index;
    // Rows are kept only if there are some, they were made for this world and every reference
    // still holds. The world matters because it decides the order and which row is marked.
    if (!m_rows.empty() && m_made_for == current &&
        std::ranges::all_of(m_rows, [](const auto& row) { return static_cast<bool>(row); }))
        return;
    // The nodes and the typed references to them are dropped together; references left behind
    // would point to destroyed rows.
    clear();
    m_rows.clear();
    m_made_for = current;
    // The worlds to go to come first; the one that is being played closes the list, marked so.
    for (int index = 0; index < logic::c_main_world_count; ++index)
        if (index != current)
            m_rows.push_back(add_row().add<worlds_item_controller>(index));
    // With three main worlds and world 1 being played, the order is 0, 2, 1. In an event's world
    // the index may lie outside this range: the loop above has then listed every main world, and
    // none is added here.
    if (current >= 0 && current < logic::c_main_world_count)
        m_rows.push_back(add_row().add<worlds_item_controller>(current));
}

void planets_tab::fill(subscriptions& set) {
    make();
    engine::scroll_view(self()).set_scrolled(0);
    // Needed for kept rows as well as new ones, since a row has no handlers until it is bound in
    // this showing's set.
    for (const engine::ref<worlds_item_controller>& row : m_rows)
        row->bind_to(set);
}

void events_tab::fill(subscriptions& set) {
    using type = events_item_controller::event_type;
    // One reading of the time serves the schedule and all three lookups. With separate readings,
    // an event ending in between could show up twice or not at all.
    const engine::date_time now = network_time::instance().get_time();
    const logic::schedule schedule = logic::current().build_events_schedule_around_date(now);
    const std::pair<std::optional<scheduled_event>, type> rows[] = {
        {logic::get_future_event(now, schedule), type::future},
        {logic::get_current_event(now, schedule), type::current},
        {logic::get_previous_event(now, schedule), type::previous},
    };
    clear();
    // Future comes first, then current, then previous. A kind with no event gets no row.
    for (const auto& [event, kind] : rows)
        if (event)
            add_row().add<events_item_controller>(*event, kind, set);
}

} // namespace orvanta
