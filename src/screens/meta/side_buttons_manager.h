#pragma once

#include "economy/event_schedule.h"
#include "engine/tween.h"
#include "events/big/big_events_api.h"
#include "foundation/ui/base_controller.h"
#include "screens/meta/side_button_controller.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace orvanta {

/// The column of short cuts beside the businesses: events at the top, "run all" at the bottom, and between them
/// boosts, rewards and offers, which scroll when they do not fit. The template holds their order.
class side_buttons_manager : public base_controller {
public:
    static constexpr auto c_template = "ui/hud/side_buttons";

    /// Empty outside the game scene.
    static engine::ref<side_buttons_manager> instance();

    /// Of the middle section.
    void set_visibility(bool visible) const { m_center.set_active(visible); }

    engine::ref<side_button_controller> m_goals;

private:
    using kind = side_button_controller::type;
    using opener = std::function<engine::task<>()>;

    struct entry {
        engine::ref<side_button_controller> button;
        std::function<bool()> is_due;
        /// As of this frame; the button may still stand while the column is held still.
        bool due = false;
        /// "Run all" keeps its place free, so its coming and going moves nothing.
        bool moves_others = true;
        /// When it ran out by itself while it stood; 0 while it is due or gone.
        double ran_out_at = 0;
    };

    void on_create() override;
    void on_update() override;

    // Which buttons there are, when each is due and what it does: side_buttons_manager_entries.cpp
    void add_event_buttons();
    void add_reward_buttons();
    void add_offer_buttons();
    bool update_core_event();
    engine::task<> open_core_event();
    /// The slot's or the dice's button: shown while that event runs or is announced.
    bool update_big_event(big_events_api::big_event_type type);
    engine::task<> open_big_event(big_events_api::big_event_type type);
    engine::ref<side_button_controller>& big_event_button(big_events_api::big_event_type type);

    engine::ref<side_button_controller> add(std::string_view name, kind face, std::function<bool()> is_due);
    /// While what it opens is running, and for a moment in any case, no button opens anything else.
    engine::ref<side_button_controller> add(std::string_view name, kind face, std::function<bool()> is_due,
                                            opener open);

    /// A finger on the column, and the second after it lifts, keep every button where it is, unless the tap opened a
    /// window over it. So does a button that has just run out, which fades in its place for a second first.
    bool is_held_still();
    void update_scroll_mode_based_on_capacity();
    int count_scrollable_buttons() const;
    void scroll_buttons_up();
    void scroll_buttons_down();
    void scroll_to_position(float distance);

    std::vector<entry> m_entries;
    engine::flow m_opened;
    double m_next_tap_time = 0;
    double m_still_until = 0;
    std::vector<engine::button> m_arrows;

    engine::ref<side_button_controller> m_event;
    /// The button of each kind of big event.
    std::map<big_events_api::big_event_type, engine::ref<side_button_controller>> m_big_event_buttons;
    engine::ref<side_button_controller> m_cross_promo;
    /// The running core event or else the next one, as of `m_schedule_time`.
    std::optional<scheduled_event> m_core_event;
    bool m_is_core_event_running = false;
    std::int64_t m_schedule_time = 0;
    /// The big event that runs, asked once in each frame for both minigames' buttons.
    big_events_api::big_event_type m_running_big_event = big_events_api::big_event_type::undefined;
    /// The world of the running core event, told to the big events in the frame after the schedule's.
    std::optional<int> m_core_event_world_to_tell;

    engine::node m_center = bind("m_center");
    engine::scroll_view m_scroll = bind("m_scroll");
    float m_button_height = static_cast<float>(self().get_number("step"));
    float m_measured_room = -1;
    engine::tween m_scroll_tween;
};

} // namespace orvanta
