#pragma once

#include "events/core/goals_and_rewads_tab.h"
#include "events/core/leaderboard_tab.h"
#include "events/core/tier_awards_tab.h"
#include "foundation/ui/tabs.h"
#include "foundation/ui/window_controller.h"

#include <array>
#include <functional>

namespace orvanta {

/// The window of the core event whose world is loaded: its goals and rewards, its leaderboard and its tiers.
class event_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/events/event";
    enum class tab_name { tab_goals, tab_leaderboard, tab_rewards };

    event_controller() : window_controller(window_slide_animators) {}

    /// Ends as soon as the window is up.
    engine::task<> show(tab_name tab, std::function<void()> on_closed = {});
    engine::task<> hide();
    void select_tab(tab_name tab) const { m_tab_buttons[static_cast<int>(tab)]->select(); }

    engine::ref<goals_and_rewads_tab> m_goals_tab = attach<goals_and_rewads_tab>("m_goals_tab");

private:
    void bind_buttons();
    void fill_goals();
    void fill_standings() const;
    void fill_tab(tab_name tab);
    /// Each in a frame of its own once the window has slid in, so that the window opens in one frame.
    engine::task<> fill_hidden_tabs(tab_name shown);

    engine::ref<leaderboard_tab> m_leaderboard_tab = attach<leaderboard_tab>("m_leaderboard_tab");
    engine::ref<tier_awards_tab> m_tier_awards_tab = attach<tier_awards_tab>("m_tier_awards_tab");
    std::array<engine::ref<tab_button_controller>, 3> m_tab_buttons = {
        attach<tab_button_controller>("m_goals_button", m_goals_tab->self()),
        attach<tab_button_controller>("m_leaderboard_button", m_leaderboard_tab->self()),
        attach<tab_button_controller>("m_rewards_button", m_tier_awards_tab->self()),
    };
    engine::label m_title = bind("m_title");
    engine::button m_close_button = bind("m_close");
    std::function<void()> m_on_closed;
    engine::flow m_filling;
};

} // namespace orvanta
