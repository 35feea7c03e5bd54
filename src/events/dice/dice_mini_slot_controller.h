#pragma once

#include "engine/task.h"
#include "foundation/ui/base_controller.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orvanta {
class wheel_controller;
}

namespace orvanta::dice {

class dice_data_provider;
class mini_slot_controller;

/// The mini slot of a dice tile: a drum of chip amounts and, beside it, the six-cell wheel of multipliers. Both land on
/// what the roll decided and paid (`dice_data_provider::get_mini_slot_reward_and_factor_indexes`); the window shows
/// the popup, awaits `set_rewards_and_wait` and hides it. Hidden in the middle, it ends at once with the same prize.
///
/// Its template (MiniSlot.qml) has the drum "m_drum" and the wheel "m_wheel".
class dice_mini_slot_controller : public base_controller {
public:
    static constexpr int c_factors_amount = 6;
    static constexpr float c_mini_slot_run_delay = 0.5f;

    void init(dice_data_provider* provider);
    /// The whole mini slot at the roll's factor: ("ether", the drum's amount times the wheel's multiplier); for the
    /// roll that is still being shown, the chips that it paid. Show the popup before the call.
    engine::task<std::pair<std::string, std::int64_t>> set_rewards_and_wait(int factor);
    /// The drum's half: rolls to the amount and returns it, factor included.
    engine::task<std::int64_t> get_mini_slot_result(int target_reward_index, int factor);
    /// The wheel's half: fills it and waits until its prize is marked ready; returns the multiplier.
    engine::task<int> set_factor_wheel_rewards_and_wait(int target_factor_index);

    mini_slot_controller& drum() const { return *m_mini_slot_controller; }
    wheel_controller& wheel() const { return *m_wheel_controller; }

private:
    void on_enable() override;
    void on_disable() override;

    engine::ref<wheel_controller> m_wheel_controller;
    engine::ref<mini_slot_controller> m_mini_slot_controller;
    dice_data_provider* m_data_provider = nullptr;

    void on_create() override;
};

} // namespace orvanta::dice
