#pragma once

#include "engine/event.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "events/slot/slots_model.h"
#include "foundation/ui/base_controller.h"

#include <cstdint>
#include <vector>

namespace orvanta::slot {

/// One cell of the hacker safe. What it holds was decided with the spin that opened the safe; a tap only shows it.
class slot_minigame_item : public base_controller {
public:
    enum class minigame_state { idle, revealing, opened };
    static constexpr float c_open_seconds = 0.35f;

    void reset_state();
    void block() const { m_button.set_interactable(false); }

    minigame_state state = minigame_state::idle;
    int m_score = 0;
    /// Asked for the chips of this cell when it is tapped.
    std::function<int()> m_next_value;

    engine::event<> e_item_start_open;
    engine::event<int> e_item_opened;

private:
    void on_create() override;
    void on_click();
    engine::task<> play_open_animation();
    void reveal_item();

    engine::button m_button = self();
    engine::node m_locked_root = bind("m_locked");
    engine::node m_unlocked_root = bind("m_unlocked");
    engine::node m_empty_item = bind("m_empty");
    engine::node m_item_icon = bind("m_icon");
    engine::label m_item_count = bind("m_count");
};

/// The hacker minigame: a safe whose cells the player opens with a few keys. The chips of each cell and their total,
/// times the spin's factor, were credited with the spin; the safe shows them in the order of the taps.
class slot_minigame_controller : public base_controller {
public:
    static constexpr int c_cell_count = slots_model::c_safe_cell_count;

    /// Plays one safe and returns the chips that it gave: `total`, which the spin paid.
    engine::task<std::int64_t> run_minigame_with_factor(int factor, std::vector<int> cells, std::int64_t total);

    engine::node tutor_item() const { return m_items[1]->self(); }
    int moves_left() const { return m_moves; }
    const std::vector<engine::ref<slot_minigame_item>>& items() const { return m_items; }
    /// The score as it counts up, for the tests.
    std::string score_text() const { return m_current_score.text(); }
    std::string description_key() const { return m_description_key; }

    float m_score_animation_time = 1;
    float m_score_animation_scale = 1.25f;
    float m_finish_close_timeout = 3;
    float m_finish_close_timeout_no_factor = 2;

private:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
    void on_item_start_open();
    void on_item_revealed(int chips);
    void add_score(int chips);
    void set_description(const char* key);
    void write_score(std::int64_t value) const;

    engine::label m_description = bind("m_description");
    engine::label m_current_score = bind("m_score");
    engine::label m_current_factor = bind("m_safe_factor");
    engine::label m_actions_left = bind("m_keys");
    engine::node m_safe_door = bind("m_door");
    std::vector<engine::ref<slot_minigame_item>> m_items;
    std::vector<int> m_cells;
    std::size_t m_next_cell = 0;
    std::string m_description_key;
    int m_moves = 0;
    int m_reveals = 0;
    std::int64_t m_score = 0;
    float m_start_view_score = 0;
    float m_view_score = 0;
    double m_update_score_time = 0;
    int m_factor = 1;
};

} // namespace orvanta::slot
