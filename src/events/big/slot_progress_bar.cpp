/*
 * Turns the round's chips and milestones into a fill, a text and a glow, and animates them when
 * chips are won. What is drawn follows one float, which the count-up moves a little in each frame
 * before it redraws. Until init has given a state provider, drawing does nothing. init and the
 * count-ups share a serial number, which decides whether a waiting coroutine may still write.
 */
#include "events/big/slot_progress_bar.h"

#include "engine/clock.h"
#include "events/big/big_event_provider_interfaces.h"
#include "events/big/i_slots_holder.h"
#include "foundation/text/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

// An index outside the list counts as 0 points, so the first milestone, with -1 before it, fills
// from 0.
std::int64_t points_of(const std::vector<slot_event_reward_param>& milestones, int index) {
    return index >= 0 && index < std::ssize(milestones) ? milestones[index].event_points : 0;
}

} // namespace

// Sets both values, so that a count-up of an earlier round can neither go on nor show its chips here.
void slot_progress_bar::init(const i_reward_data_provider& state_provider, slot::i_slots_holder& slots_holder) {
    ++m_top_up_serial;
    m_state_provider = &state_provider;
    m_slots_holder = &slots_holder;
    m_current_value = m_target_value = static_cast<float>(state_provider.current_chips());
    update_view();
}

int slot_progress_bar::chips_shown() const {
    return static_cast<int>(std::nearbyint(m_current_value));
}

void slot_progress_bar::update_view() {
    if (!m_state_provider)
        return;
    const auto& milestones = m_state_provider->get_rewards_data();
    const int chips = chips_shown();
    const int target_index = m_state_provider->get_chip_target_threshold_index(chips);
    const int next = m_state_provider->next_reward_index();
    const auto target = static_cast<float>(points_of(milestones, target_index));
    const auto previous = static_cast<float>(points_of(milestones, target_index - 1));
    // With every milestone claimed, the text keeps the last one's points.
    const std::int64_t shown_threshold =
        points_of(milestones, next < std::ssize(milestones) ? next : static_cast<int>(milestones.size()) - 1);

    float fill = 1;
    // Otherwise the bar stays full, as when an earlier milestone is unclaimed. Between 100 and
    // 300, 150 chips fill (150 - 100) / (300 - 100) = 0.25.
    if (next >= target_index && m_current_value < target && target > previous)
        fill = (m_current_value - previous) / (target - previous);
    m_is_reward_avialble =
        next >= 0 && next < std::ssize(milestones) && (next < target_index || target <= m_current_value);
    m_progress_fill.set_value(std::clamp(fill, 0.0f, 1.0f));
    m_progress_value.set_text(fmt::format("{} / {}", NumberExtensions::ToSpaceSeparatedString(chips),
                                          NumberExtensions::ToSpaceSeparatedString(shown_threshold)));
    m_reward_available_root.set_active(m_is_reward_avialble);
    self().set("glowing", m_is_reward_avialble);
}

int slot_progress_bar::get_available_rewards_count() const {
    if (!m_state_provider)
        return 0;
    const auto& milestones = m_state_provider->get_rewards_data();
    const int next = m_state_provider->next_reward_index();
    if (next >= std::ssize(milestones))
        return 0;
    const int target_index = m_state_provider->get_chip_target_threshold_index(chips_shown());
    if (next < target_index)
        return target_index - next;
    return static_cast<float>(points_of(milestones, target_index)) <= m_current_value ? 1 : 0;
}

engine::task<> slot_progress_bar::top_up_progress(std::int64_t bitchips) {
    const int serial = ++m_top_up_serial;
    // A gain during a count-up adds to its unfinished target: at 120 on the way to 150, 30 more
    // make 180.
    m_target_value = std::nearbyint(std::max(m_current_value, m_target_value) + static_cast<float>(bitchips));
    const float from = m_current_value;
    const double began = engine::clock::time();
    self().set("pulse", true);
    const int before = m_is_reward_avialble ? get_available_rewards_count() : 0;
    for (;;) {
        const double elapsed = engine::clock::time() - began;
        // Tested before the division, so a duration of 0 jumps straight to the target.
        if (elapsed >= m_animation_duration)
            break;
        const float share = std::clamp(static_cast<float>(elapsed / m_animation_duration), 0.0f, 1.0f);
        m_current_value = from + (m_target_value - from) * share;
        update_view();
        co_await engine::next_frame();
        // init or a newer count-up may have run during the wait and now owns the values.
        if (serial != m_top_up_serial)
            co_return;
    }
    m_current_value = m_target_value;
    update_view();
    self().set("pulse", false);
    if (m_is_reward_avialble && m_slots_holder) {
        const int after = get_available_rewards_count();
        // Reports just the milestones this gain reached, counted from 1. With index 2 claimed
        // last, 1 available before and 3 after, it reports 5 and 6.
        for (int index = 0; index < after - before; ++index)
            m_slots_holder->on_reward_analytics(index + before + m_state_provider->last_claimed_reward_index() + 2,
                                                true);
    }
}

} // namespace orvanta
