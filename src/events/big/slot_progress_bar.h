#pragma once

#include "engine/component.h"
#include "engine/task.h"
#include "engine/widgets.h"

#include <cstdint>

namespace orvanta {

class i_reward_data_provider;
namespace slot {
class i_slots_holder;
}

/// The milestone bar of an event window: the round's chips between the last milestone and the next, the glow of a
/// prize that can be claimed, and the count-up when chips are won. It shows chips that the round already holds.
class slot_progress_bar : public engine::component {
public:
    /// For a new round, also the second of a run: any count-up of the last round is dropped.
    void init(const i_reward_data_provider& state_provider, slot::i_slots_holder& slots_holder);
    /// After a milestone has been claimed.
    void update_view();
    /// Counts up by `bitchips`; gains that come while it counts add up.
    engine::task<> top_up_progress(std::int64_t bitchips);

    /// A milestone that the chips reach waits to be claimed.
    bool is_reward_avialble() const { return m_is_reward_avialble; }
    int get_available_rewards_count() const;
    float current_value() const { return m_current_value; }
    float target_value() const { return m_target_value; }

    float m_animation_duration = 1;

private:
    int chips_shown() const;

    const i_reward_data_provider* m_state_provider = nullptr;
    slot::i_slots_holder* m_slots_holder = nullptr;
    engine::slider m_progress_fill = bind("m_progress_fill");
    engine::label m_progress_value = bind("m_progress_value");
    engine::node m_reward_available_root = bind("m_reward_available_root");
    /// Each count-up has its own number; an older one stops when it sees a newer one.
    int m_top_up_serial = 0;
    bool m_is_reward_avialble = false;
    float m_current_value = 0;
    float m_target_value = 0;
};

} // namespace orvanta
