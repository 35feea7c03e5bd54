#pragma once

#include "app/config/big_event_params.h"
#include "events/big/slot_popup_base.h"
#include "events/big/slot_rows_popup.h"

#include <string>
#include <vector>

namespace orvanta {

class big_event_data_provider_base;
namespace slot {
class i_slots_holder;
}

/// A task of the round: its progress to the next level, the energy that level gives, and a way to where it advances.
class slot_task_item : public base_slot_item, protected slot_round_link {
public:
    /// The "+energy" that rises from a claimed row.
    static constexpr float c_claimed_rise = 70;
    static constexpr float c_claimed_seconds = 1.1f;

    void init(big_event_data_provider_base& data_provider, slot::i_slots_holder& slot_holder,
              slot_task_config task_data, std::string task_id, int index);
    void update_state();

    const std::string& task_id() const { return m_task_id; }
    int default_index() const { return m_default_index; }
    bool is_finished() const { return m_is_finished; }
    bool can_claim() const { return m_can_claim; }
    engine::button claim_button() const { return m_claim_button; }

private:
    void update_localization() override;
    void on_claim_btn();
    void show_claimed(int energy);

    slot_task_config m_task_data;
    std::string m_task_id;
    int m_default_index = 0;
    bool m_is_finished = false;
    bool m_can_claim = false;
    engine::button m_go_button = bind("m_go_button");
    engine::button m_claim_button = bind("m_claim_button");
    // In a developer build only.
    engine::button m_plus1_button = bind("m_plus1_button");
    engine::button m_plus100_button = bind("m_plus100_button");
    engine::slider m_progress_fill = bind("m_progress_fill");
    engine::label m_progress_value = bind("m_progress_value");
    engine::label m_claimed = bind("m_claimed");
    slot_item_views m_reward{bind("m_item_template")};
};

/// A task still to be shown, in the order of the rows.
struct slot_task_to_show {
    std::string id;
    slot_task_config config;
    int index = 0;
};

/// The round's tasks: those with a reward to claim first, then the open ones, then the finished. Its rows come one in
/// each frame from the second after the window is made.
class slot_tasks_popup : public slot_rows_popup<slot_task_item, slot_task_to_show> {
public:
    static constexpr auto c_template = "ui/events/big/slot_tasks";

    void build_content() override;
    /// The row that the tutorial points at, or none.
    engine::ref<slot_task_item> first_item() const { return m_items.empty() ? nullptr : m_items.front(); }

private:
    void on_showing() override;
    void sort_tasks();
    engine::ref<slot_task_item> make_row(const engine::node& row, const slot_task_to_show& task) override;
};

} // namespace orvanta
