#pragma once

#include "engine/widgets.h"
#include "events/big/big_event_debug_popup.h"

namespace orvanta::slot {

class i_slots_holder;
class slots_data_provider;

/// The developer's popup of the slot window, opened by its debug button in a developer build only. It forces the
/// combination of the next spins and the sector of the next wheels, adds chips and energy, resets the tasks and the
/// tutorial, deletes the whole round and switches the machine's counters on and off.
///
/// - the overrides: what to force in one dropdown, how many times in the next (index + 1)
/// - the option `k` of the combination list forces combination `k`, of the wheel list sector `k` (from 1); the
///   leading option of each forces nothing
class slot_debug_popup final : public big_event_debug_popup {
public:
    static constexpr auto c_template = "ui/devtools/slot_debug";

    /// The window gives its round each time it takes one.
    void init(i_slots_holder& holder, slots_data_provider& data_provider);

    engine::dropdown combination_id() const { return m_combination_id; }
    engine::dropdown combinations_count() const { return m_combinations_count; }
    engine::dropdown bitchips_count() const { return m_bitchips_count; }
    engine::dropdown wheel_combination_id() const { return m_wheel_combination_id; }
    engine::dropdown wheel_combinations_count() const { return m_wheel_combinations_count; }

private:
    void build_content() override;
    void delete_all_slot_data();

    engine::button m_set_rolls_btn = bind("m_set_rolls_btn");
    engine::dropdown m_combination_id = bind("m_combination_id");
    engine::dropdown m_combinations_count = bind("m_combinations_count");
    engine::button m_add_bitchips_btn = bind("m_add_bitchips_btn");
    engine::dropdown m_bitchips_count = bind("m_bitchips_count");
    engine::button m_set_wheel_rolls_btn = bind("m_set_wheel_rolls_btn");
    engine::dropdown m_wheel_combination_id = bind("m_wheel_combination_id");
    engine::dropdown m_wheel_combinations_count = bind("m_wheel_combinations_count");
    slots_data_provider* m_data_provider = nullptr;
};

} // namespace orvanta::slot
