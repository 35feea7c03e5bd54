/*
 * Opens the event window on one tab and fills the others afterwards, a frame apart. Showing binds
 * the buttons, selects and fills the wanted tab, waits for the slide and then starts the
 * background filling, which hiding or showing again stops.
 */
#include "events/core/event_controller.h"

#include "economy/logic.h"
#include "foundation/ui/main_screen.h"

#include <utility>

namespace orvanta {

engine::task<> event_controller::show(tab_name tab, std::function<void()> on_closed) {
    m_on_closed = std::move(on_closed);
    bind_buttons();
    m_filling.stop();
    // Chosen first, so that a tab filled behind another knows it is hidden.
    select_tab(tab);
    fill_tab(tab);
    co_await appear();
    // The frames of the slide, which draw the whole window anew, are its heaviest: the tabs behind it wait for its end.
    m_filling = engine::start(fill_hidden_tabs(tab));
}

engine::task<> event_controller::fill_hidden_tabs(tab_name shown) {
    // With the wait inside the loop, the first hidden tab is filled two frames after this starts,
    // and the next one a frame later.
    co_await engine::next_frame();
    for (const tab_name tab : {tab_name::tab_goals, tab_name::tab_leaderboard, tab_name::tab_rewards}) {
        if (tab == shown)
            continue;
        co_await engine::next_frame();
        fill_tab(tab);
    }
}

void event_controller::fill_tab(tab_name tab) {
    if (tab == tab_name::tab_goals)
        return fill_goals();
    // Both remaining tabs show standings, so the rank is brought up to date before either is
    // filled.
    logic::current().update_event_leaderboard_rank_SLOW();
    if (tab == tab_name::tab_leaderboard)
        m_leaderboard_tab->fill();
    else
        m_tier_awards_tab->fill();
}

void event_controller::fill_goals() {
    m_goals_tab->fill([this] { fill_standings(); });
}

engine::task<> event_controller::hide() {
    m_filling.stop();
    // Moved out before the wait, so the callback runs once even if hide is called again, and it
    // may show the window anew without losing the new callback.
    const auto on_closed = std::exchange(m_on_closed, {});
    co_await disappear();
    if (on_closed)
        on_closed();
}

void event_controller::bind_buttons() {
    const auto leave = [this] { engine::start(hide()); };
    // Every show binds again; without this, handlers from earlier shows would pile up.
    m_subscriptions.cancel();
    on_click(m_close_button, leave);
    main_screen::instance()->on_bottom_button_pressed.subscribe(m_subscriptions, leave);
    for (const auto& button : m_tab_buttons) {
        // The first tab has a title of its own; the leaderboard and the rewards tab share one.
        const char* title = button == m_tab_buttons.front() ? "GOALS_AND_REWARDS" : "LEADERBOARD";
        button->subscribe(m_subscriptions, [this, title](bool selected) {
            if (selected)
                m_title.set_key(title);
        });
    }
}

void event_controller::fill_standings() const {
    logic::current().update_event_leaderboard_rank_SLOW();
    m_leaderboard_tab->fill();
    m_tier_awards_tab->fill();
}

} // namespace orvanta
