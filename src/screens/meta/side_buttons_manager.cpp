/*
 * Decides in each frame which buttons of the column stand, and turns taps into windows. The
 * buttons are registered once in on_create, each with a test of whether it is due. on_update runs
 * all the tests first, then applies the answers unless the column is held still, and measures
 * again whether it must scroll. Tap handlers share the flow of the opened window, so a second one
 * does not start over it. The arrows glide the scroll view to the edge of a whole button.
 */
#include "screens/meta/side_buttons_manager.h"

#include "engine/clock.h"
#include "engine/per_run.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder2.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta {
namespace {

constexpr double c_tap_guard_seconds = 0.25;
constexpr double c_still_after_touch_seconds = 1;
constexpr double c_fading_seconds = 1;
constexpr float c_scroll_duration = 0.2f;
constexpr float c_scroll_needed_height_buffer = 10;
// In button heights: an edge missed by less than a twentieth of a button counts as reached.
constexpr float c_rounding_negligible_difference = 0.05f;

} // namespace

engine::ref<side_buttons_manager> side_buttons_manager::instance() {
    return engine::per_run<engine::ref<side_buttons_manager>>();
}

void side_buttons_manager::on_create() {
    engine::per_run<engine::ref<side_buttons_manager>>() = this;
    add_event_buttons();
    add_reward_buttons();
    add_offer_buttons();
    m_arrows = {bind("m_scroll_up_button"), bind("m_scroll_down_button")};
    on_click(m_arrows[0], [this] { scroll_buttons_up(); });
    on_click(m_arrows[1], [this] { scroll_buttons_down(); });
}

void side_buttons_manager::on_update() {
    // Read before the loop, because the tests of the big event buttons compare with it.
    m_running_big_event = big_events_api::instance().current_event_type();
    const double now = engine::clock::real_time();
    for (entry& each : m_entries) {
        // The test runs even while the column is held still, since some tests also refresh their
        // button's timer and notification.
        const bool was_due = std::exchange(each.due, each.is_due());
        const bool standing = !each.due && each.moves_others && each.button->is_active();
        // Stamped only in the frame in which the button stops being due, so the fade is timed from
        // there and not begun again.
        if (standing && was_due && each.ran_out_at == 0) {
            each.ran_out_at = now;
            each.button->self().set("leaving", true);
        } else if (!standing && each.ran_out_at > 0) {
            // The button is due again, or has been hidden since. Either way the mark must go, or
            // it would look faded at its next showing.
            each.ran_out_at = 0;
            each.button->self().set("leaving", false);
        }
    }
    const bool still = is_held_still();
    bool changed = false;
    for (entry& each : m_entries) {
        if (still && each.moves_others)
            continue;
        // Compared before set_active, which makes the two equal.
        changed = changed || each.due != each.button->is_active();
        each.button->set_active(each.due);
    }
    // The room is compared too, as a resized screen can change the need to scroll with the same
    // buttons. It starts at -1, so the first frame that is not held still measures.
    if (!still && (changed || m_center.size().y != m_measured_room))
        update_scroll_mode_based_on_capacity();
}

bool side_buttons_manager::is_held_still() {
    // Once a tap has opened its window, the column lies behind it: what changed there may show at once.
    if (m_opened.is_running()) {
        // Without this, a window closed within the second after the touch would leave the column
        // held by that old touch.
        m_still_until = 0;
        return false;
    }
    const double now = engine::clock::real_time();
    const bool touched =
        std::ranges::any_of(m_entries, [](const entry& each) { return each.button->m_button.is_held(); }) ||
        std::ranges::any_of(m_arrows, &engine::button::is_held);
    if (touched)
        m_still_until = now + c_still_after_touch_seconds;
    // A tap aimed at it a moment too late finds it where it was, and opens nothing, rather than the button below.
    const bool fading = std::ranges::any_of(m_entries, [now](const entry& each) {
        return each.ran_out_at > 0 && now < each.ran_out_at + c_fading_seconds;
    });
    return fading || now < m_still_until;
}

engine::ref<side_button_controller> side_buttons_manager::add(std::string_view name, kind face,
                                                              std::function<bool()> is_due) {
    return m_entries.emplace_back(attach<side_button_controller>(name, face), std::move(is_due)).button;
}

engine::ref<side_button_controller> side_buttons_manager::add(std::string_view name, kind face,
                                                              std::function<bool()> is_due, opener open) {
    // Added first, so that size() - 1 below is this entry. The handler keeps the index and not a
    // reference, because later additions may move the entries in memory; it relies on entries
    // being neither removed nor reordered.
    const auto added = add(name, face, std::move(is_due));
    // A button that stands only because the column is held still opens nothing.
    button_extensions::on_click(
        added->m_button, m_subscriptions, [this, index = m_entries.size() - 1, open = std::move(open)] {
            if (!m_entries[index].due || m_opened.is_running() || engine::clock::real_time() < m_next_tap_time)
                return;
            m_next_tap_time = engine::clock::real_time() + c_tap_guard_seconds;
            sounder2::instance().play_button_click();
            m_opened = engine::start(open());
        });
    return added;
}

void side_buttons_manager::update_scroll_mode_based_on_capacity() {
    engine::force_layout();
    m_measured_room = m_center.size().y;
    const int count = count_scrollable_buttons();
    // With a step of 100 and 5 buttons, the column scrolls when the room is under 510.
    const bool scrolling =
        count > 0 && m_measured_room < m_button_height * static_cast<float>(count) + c_scroll_needed_height_buffer;
    self().set("scrolling", scrolling);
    if (!scrolling)
        m_scroll_tween.kill();
    // A button that went away may have shortened the range, so the old position is cut to it.
    m_scroll.set_scrolled(scrolling ? std::min(m_scroll.scrolled(), m_scroll.range()) : 0);
}

int side_buttons_manager::count_scrollable_buttons() const {
    return static_cast<int>(std::ranges::count_if(m_scroll.content().children(), &engine::node::is_active));
}

void side_buttons_manager::scroll_buttons_up() {
    // With a step of 100, a position of 250 counts button 3 as the first whole one and goes to
    // 200. At 203 button 2 still counts as whole, so the target is 100 and not a move of 3.
    const float first_visible = std::ceil(m_scroll.scrolled() / m_button_height - c_rounding_negligible_difference);
    scroll_to_position(m_button_height * (first_visible - 1));
}

void side_buttons_manager::scroll_buttons_down() {
    const float view = m_scroll.size().y;
    // With a step of 100 and a view of 320 at position 0, three buttons are whole, and the target
    // is 400 - 320 = 80, which puts the fourth one's lower edge at the end of the view.
    const float visible = std::floor((m_scroll.scrolled() + view) / m_button_height + c_rounding_negligible_difference);
    scroll_to_position(m_button_height * (visible + 1) - view);
}

void side_buttons_manager::scroll_to_position(float distance) {
    const auto glide = [view = m_scroll, from = m_scroll.scrolled(), to = std::clamp(distance, 0.0f, m_scroll.range())](
                           float passed) { view.set_scrolled(std::lerp(from, to, passed)); };
    // A glide still under way would go on setting the position against the new one. The new glide
    // starts from wherever the old one had got to.
    m_scroll_tween.kill();
    m_scroll_tween = engine::tween::run(m_scroll, c_scroll_duration, glide).with_ease(engine::ease::linear);
}

} // namespace orvanta
