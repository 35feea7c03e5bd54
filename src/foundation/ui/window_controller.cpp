#include "foundation/ui/window_controller.h"

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder.h"
#include "foundation/sound/sounder2.h"

#include <algorithm>

namespace orvanta {
namespace {

// A window's first drawing takes about as long as filling it in does: past this much of a frame, it waits for the next.
constexpr double c_busy_seconds_into_frame = 0.004;
// Its pictures are made on other threads, and a frame draws only as many texts as it has time for; one that has not
// drawn everything after this many frames unseen leaves the rest to its showing.
constexpr int c_most_unseen_frames = 30;
// A window that keeps settling is shown all the same after this many frames unseen.
constexpr int c_most_settling_frames = 10;

// Where a control of the window will rest once it has grown in, on the canvas: the window grows about its middle.
engine::rect resting_bounds(const engine::node& window, const engine::node& control) {
    const engine::vec2 middle = window.bounds_in(engine::screen::canvas()).center();
    const engine::rect within = control.bounds_in(window);
    const engine::vec2 size = window.size();
    return {middle.x - size.x / 2 + within.x, middle.y - size.y / 2 + within.y, within.width, within.height};
}

} // namespace

window_controller::window_controller(const window_animation& animation) : m_animation(animation) {
    set_active(false);
}

// A turn is over when its holder lets go of it, so a flow that is ended early does not hold up the others.
engine::task<std::shared_ptr<void>> window_controller::take_turn() {
    const std::shared_ptr<void> turn = std::make_shared<char>();
    m_turns.push_back(turn);
    co_await engine::wait_until([&] {
        std::erase_if(m_turns, [](const auto& earlier) { return earlier.expired(); });
        return m_turns.front().lock() == turn;
    });
    co_return turn;
}

engine::task<> window_controller::appear() {
    // One that is not on the screen yet was made or filled in for this showing in this frame: it is first drawn in
    // the next, so that making or filling it and drawing it are not one frame's work. One still on its way out stays
    // drawn, unless this frame is already busy.
    const bool shown_before = is_active() && !m_unseen;
    // One shown unseen just before, for this, has had its frames held back already.
    const bool shown_unseen = std::exchange(m_first_frame_unseen, false) && m_unseen;
    const bool held_back =
        (!shown_before && !shown_unseen) || engine::clock::seconds_into_frame() > c_busy_seconds_into_frame;
    const bool first = m_showing++ == 0;
    // The first frame of a growing in is drawn unseen, when it is still all but transparent: that frame makes the
    // nodes of its texts, surfaces and pictures at the scale that it grows from, or brings those changed while it was
    // hidden up to date, and paints none of it, so the frames after have only to paint it. One drawn unseen before its
    // first showing is shown as it is, unless it was shown unseen just before for this. A window held back keeps its
    // opacity for the frame after that.
    if (shown_unseen)
        start(be_seen_after(held_back ? 2 : 1));
    else if (!shown_before && !(first && m_drawn_unseen)) {
        // Transparent, but as open to taps as any window growing in.
        start_being_unseen(false);
        m_seen_soon = true;
        start(be_seen_after(held_back ? 2 : 1));
    } else
        stop_being_unseen();
    if (held_back)
        self().draw_from_next_frame();
    m_closing = false;
    set_active(true);
    m_grown_in_at = engine::clock::time() + window_animation::c_seconds;
    co_await m_animation.popup_window_appear(self(), m_window, m_background);
}

engine::task<> window_controller::draw_unseen_before_showing() {
    if (is_active())
        co_return;
    start_being_unseen();
    // Its showing has begun.
    m_seen_soon = true;
    for (int frame = 0; frame == 0 || (is_settling() && frame < c_most_settling_frames); ++frame) {
        self().draw_from_next_frame();
        co_await engine::next_frame();
    }
    m_first_frame_unseen = true;
}

engine::task<> window_controller::be_seen_after(int frames) {
    const int showing = m_showing;
    for (; frames > 0; --frames)
        co_await engine::next_frame();
    if (showing == m_showing)
        stop_being_unseen();
}

engine::task<> window_controller::draw_unseen() {
    if (is_active())
        co_return;
    const int showing = m_showing;
    start_being_unseen();
    for (int frame = 0; frame < c_most_unseen_frames; ++frame) {
        co_await engine::next_frame();
        // A showing that began meanwhile has shown it.
        if (!m_unseen)
            co_return;
        if (!self().has_drawing_left())
            break;
    }
    stop_being_unseen();
    m_drawn_unseen = true;
    if (showing == m_showing)
        set_active(false);
}

void window_controller::start_being_unseen(bool deaf) {
    if (!m_unseen)
        m_opacity_seen = self().opacity();
    self().set_opacity(0);
    self().set("enabled", !deaf);
    set_active(m_unseen = true);
}

void window_controller::stop_being_unseen() {
    m_seen_soon = false;
    if (!std::exchange(m_unseen, false))
        return;
    self().set_opacity(m_opacity_seen);
    self().set("enabled", true);
}

engine::task<> window_controller::disappear() {
    const int showing = m_showing;
    m_grown_in_at = 0;
    m_subscriptions.cancel();
    co_await m_animation.popup_window_disappear(self(), m_window, m_background);
    // It may have been opened again on its way out.
    if (showing == m_showing)
        set_active(false);
}

engine::task<engine::button> window_controller::first_click_of(std::vector<engine::button> buttons) {
    engine::button clicked;
    subscriptions listeners;
    for (const engine::button& button : buttons) {
        button_extensions::on_click(button, listeners, [&, button] {
            if (clicked)
                return;
            clicked = button;
            if (button != m_backdrop)
                sounder2::instance().play_button_click();
        });
    }
    co_await engine::wait_until([&] { return clicked || m_closing; });
    co_return clicked;
}

engine::task<engine::button> window_controller::appear_and_first_click_of(std::vector<engine::button> buttons) {
    const engine::flow growing = engine::start(appear());
    const engine::flow early_taps = engine::start(tap_where_they_will_rest(buttons));
    const engine::button clicked = co_await first_click_of(std::move(buttons));
    co_await growing;
    co_return clicked;
}

// A window grows in from smaller than it rests, so for its first frames a button is not yet under the finger that
// taps where it will be a moment later, as a player going through a set of popups does. Such a tap, which reaches
// the backdrop or the window around the button instead, counts as the button's.
engine::task<> window_controller::tap_where_they_will_rest(std::vector<engine::button> buttons) {
    bool heard = false;
    subscriptions listeners;
    for (const engine::button& button : buttons)
        button_extensions::on_click(button, listeners, [&] { heard = true; });
    std::vector<std::pair<int, engine::vec2>> began;
    while (is_growing_in() && !m_closing && !heard) {
        for (const engine::input::touch& touch : engine::input::touches()) {
            if (touch.began)
                began.emplace_back(touch.id, touch.position);
            const auto from = std::ranges::find(began, touch.id, &std::pair<int, engine::vec2>::first);
            if (!touch.ended || from == began.end())
                continue;
            const engine::vec2 start = from->second;
            began.erase(from);
            for (const engine::button& button : buttons) {
                const engine::rect rest = resting_bounds(m_window, button);
                if (button != m_backdrop && button.is_interactable() && button.is_active_in_scene() &&
                    rest.contains(start) && rest.contains(touch.position)) {
                    button.click();
                    co_return;
                }
            }
        }
        co_await engine::next_frame();
    }
}

engine::task<> popup_controller::show(std::function<void()> on_shown) {
    m_subscriptions.cancel();
    set_active(true);
    subscribe();
    co_await appear();
    if (m_self_exit) {
        button_extensions::on_click(m_close_button, m_subscriptions, [this] {
            sounder::instance().play_button_click();
            on_popup_closed_by_user.send();
        });
        m_background->subscribe(m_subscriptions, [this] { on_popup_closed_by_user.send(); });
    }
    on_popup_closed_by_user.add([this] { start(hide()); });
    if (on_shown)
        on_shown();
}

engine::task<> popup_controller::hide(std::function<void()> on_hidden) {
    on_popup_closed_by_user.clear();
    co_await disappear();
    if (on_hidden)
        on_hidden();
}

} // namespace orvanta
