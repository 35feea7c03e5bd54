#pragma once

#include "app/save/common_data.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/ui/click_handling.h"
#include "services/ui/tutorial/overlays.h"

#include <functional>

namespace orvanta {

/// Leads a new player from the first tap to the first manager, and on later visits through friends, investors and the
/// first event. In a lesson the screen is dimmed and one control can be tapped; between lessons the player is free.
class tutorial : public engine::component {
public:
    static constexpr auto c_template = "ui/tutorial/tutorial";

    /// The values of `common_data::tutorial_step`. Each but the first and the last three names the lesson to come.
    enum step {
        never_started = -1,
        run_first_business = 0,
        upgrade_first_business = 1,
        buy_second_business = 2,
        choose_amount = 4,
        hire_manager = 5,
        main_stages_done = common_data::first_lessons_done_step,
        investors_done = 7,
        event_done = 8,
    };

    /// Empty outside the game scene.
    static engine::ref<tutorial> instance();

    /// Ends the first lessons for good and unlocks the screen. The later ones wait for the next load of the scene.
    void stop();

private:
    struct stage {
        /// Goes into `common_data::tutorial_name`.
        const char* name;
        const char* message_key;
        hand::cursor_direction direction;
        engine::vec2 hand_offset{};
    };
    // The hand's position is its fingertip. It rests inside the control, towards the side that the hand comes from, so
    // that the control's label stays in view beside it, and stays on the control as the hand draws back to tap.
    /// On a button of the bottom bar, at the upper corner of its icon, the hand coming from above.
    static constexpr engine::vec2 c_on_bar_from_left{30, -40};
    static constexpr engine::vec2 c_on_bar_from_right{-30, -40};
    /// On the buy button of a business row, below its price.
    static constexpr engine::vec2 c_below_price{-50, 45};
    /// On a claim or hire button, at its left end beside the label.
    static constexpr engine::vec2 c_beside_label{-60, 12};
    static constexpr double c_window_opening_seconds = 0.5;

    void on_create() override;
    void on_start() override;

    // Presenting: tutorial.cpp
    /// Ends with the tap on `target`, the screen still dimmed and deaf.
    engine::task<> present(stage lesson, engine::button target);
    /// For a control of the main screen: steps aside while a window is open, and ends with the screen free.
    engine::task<> present_on_main_screen(stage lesson, engine::button target);
    void point_at(const stage& lesson, const engine::button& target) const;
    void stop_pointing() const;
    void dim_screen(bool dimmed) const;
    /// Until the condition holds while the player sees nothing but the main screen.
    static engine::wait_until on_main_screen(std::function<bool()> condition = {});
    static void save_step(step reached);

    // tutorial_first_session.cpp
    engine::task<> run_main_stages();
    engine::task<> teach_running();
    engine::task<> teach_upgrading();
    engine::task<> teach_buying();
    engine::task<> teach_amounts();
    engine::task<> teach_managers();
    static void lock_screen(bool locked);
    /// In a player's first session: after a quiet spell with something to buy, points at it without dimming.
    engine::task<> nudge_newcomer();

    // tutorial_follow_ups.cpp
    engine::task<> run_follow_ups();
    engine::task<> teach_friends();
    engine::task<> teach_investors();
    engine::task<> teach_event();

    engine::node m_tint = bind("m_tint");
    engine::node m_lifted = bind("m_lifted");
    engine::ref<click_filter_helper> m_filter = attach<click_filter_helper>("m_filter");
    engine::ref<tutorial_message_controller> m_message = attach<tutorial_message_controller>("m_message");
    engine::ref<hand> m_hand = attach<hand>("m_hand");
    engine::flow m_flow;
    engine::flow m_nudges;
};

} // namespace orvanta
