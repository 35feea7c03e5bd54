#pragma once

#include "engine/task.h"

#include <cstdint>
#include <string>

namespace orvanta {
struct reward_set_outcome;
enum class item_source;
} // namespace orvanta

/// How the shared popups of a big event talk back to the event window that owns them. The slot and the dice window
/// implement it; the window base answers `request_location` and `redeem_checkout_booster_offer`.
///
/// Nothing here credits anything: the round's provider has credited and saved a reward set before it is shown, so
/// a kill during its popups neither loses nor repeats it. These only show what has been given.
namespace orvanta::slot {

class i_slots_holder {
public:
    virtual ~i_slots_holder() = default;

    // Showing what was given
    /// Shows a reward set that the provider has credited: a prize popup for each of the round's own items, in the
    /// set's order, then the game's reward popup for the rest. Ends when the player has closed the last of them.
    virtual engine::task<> gather_rewards(reward_set_outcome outcome, std::string action_name, std::string object_name);
    /// The energy label counts up to the round's energy, which already holds `energy_value`.
    virtual void top_up_energy(int energy_value, item_source source) = 0;
    /// Energy that a task paid and the round holds already: where the window has an energy label, icons of `icon`
    /// fly from the tasks button into it once nothing covers it, and it counts them then. Else as `top_up_energy`.
    virtual void fly_task_energy(std::string icon, int energy);
    /// The milestone bar fills by chips that the round already holds.
    virtual void top_up_bitchips(std::int64_t delta) = 0;
    virtual int current_energy() const = 0;
    /// For developer popups.
    virtual void set_energy(int energy_value) = 0;

    // The window
    /// Where a task's "go" sends the player.
    virtual void request_location(std::string task_id) = 0;
    /// The tasks and shop badges.
    virtual void update_notifications() = 0;
    /// 1 while the checkout booster is off.
    virtual float get_checkout_booster_multiplier() = 0;
    /// Opens the event shop.
    virtual void redeem_checkout_booster_offer() = 0;

    // Analytics
    virtual void on_task_analytics(std::string status, std::string task_id, int task_level) = 0;
    virtual void on_energy_analytics(std::string get_spend, int delta_energy, std::string action_name,
                                     std::string object_name) = 0;
    /// `reward_index` counts from 1.
    virtual void on_reward_analytics(int reward_index, bool is_unlock) = 0;
};

} // namespace orvanta::slot
