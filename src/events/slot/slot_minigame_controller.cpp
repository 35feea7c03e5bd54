/*
 * Plays one round of the safe as a task that runs beside the player's taps.
 * run_minigame_with_factor stores the chips and resets the cells; each tapped cell then draws the
 * next number, reports the tap, and reports again when its opening animation is over. Taps use up
 * m_moves and finished openings use up m_reveals, and the task waits for the second to reach 0
 * before it shows the total. Meanwhile on_update counts the score text up.
 */
#include "events/slot/slot_minigame_controller.h"

#include "app/save/application.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvanta::slot {

namespace {

const engine::audio_clip c_cell_tap_sound("sound/slot_cell_tap");
const engine::audio_clip c_collect_sound("sound/slot_collect");

} // namespace

void slot_minigame_item::on_create() {
    // Bound once for the life of the safe: a cell that bound at every round would open twice for one tap.
    m_button.on_click().add([this] { on_click(); });
    reset_state();
}

void slot_minigame_item::reset_state() {
    // Undoes block as well as an opening, including the scale that the animation leaves at 0.9.
    m_score = 0;
    state = minigame_state::idle;
    m_button.set_interactable(true);
    m_locked_root.set_active(true);
    m_locked_root.set_scale(1);
    m_unlocked_root.set_active(false);
}

void slot_minigame_item::on_click() {
    if (state != minigame_state::idle)
        return;
    // Leaving idle before anything else makes a second tap on the same cell return early, so one
    // cell cannot draw two numbers.
    state = minigame_state::revealing;
    m_score = m_next_value ? m_next_value() : 0;
    m_empty_item.set_active(m_score <= 0);
    m_item_icon.set_active(m_score > 0);
    m_item_count.set_active(m_score > 0);
    m_item_count.set_text(NumberExtensions::ToSpaceSeparatedString(m_score));
    e_item_start_open.send();
    sounder2::instance().play(c_cell_tap_sound);
    start(play_open_animation());
}

engine::task<> slot_minigame_item::play_open_animation() {
    m_button.set_interactable(false);
    co_await engine::tween::sequence(m_locked_root)
        .append(engine::tween::scale(m_locked_root, 1.12f, c_open_seconds / 2))
        .append(engine::tween::scale(m_locked_root, 0.9f, c_open_seconds / 2).with_ease(engine::ease::in_quad));
    reveal_item();
    m_unlocked_root.set_scale(0.7f);
    engine::tween::scale(m_unlocked_root, 1, 0.25f).with_ease(engine::ease::out_back);
}

void slot_minigame_item::reveal_item() {
    state = minigame_state::opened;
    m_locked_root.set_active(false);
    m_unlocked_root.set_active(true);
    e_item_opened.send(m_score);
}

void slot_minigame_controller::on_create() {
    for (int i = 0; i < c_cell_count; ++i) {
        const auto item = bind("m_cell_" + std::to_string(i)).add<slot_minigame_item>();
        item->e_item_start_open.add([this] { on_item_start_open(); });
        item->e_item_opened.add([this](int chips) { on_item_revealed(chips); });
        // Numbers go out in the order of the taps, not of the cells: with 50, 0, 20 the first tap
        // shows 50 wherever it lands. Past the end a cell gets 0 and opens empty.
        item->m_next_value = [this] { return m_next_cell < m_cells.size() ? m_cells[m_next_cell++] : 0; };
        m_items.push_back(item);
    }
}

void slot_minigame_controller::on_enable() {
    set_description("SLOT_MINIGAME_DESC");
}

void slot_minigame_controller::set_description(const char* key) {
    m_description_key = key;
    m_description.set_key(key);
}

void slot_minigame_controller::write_score(std::int64_t value) const {
    m_current_score.set_text(NumberExtensions::ToSpaceSeparatedString(value));
}

engine::task<std::int64_t> slot_minigame_controller::run_minigame_with_factor(int factor, std::vector<int> cells,
                                                                              std::int64_t total) {
    m_factor = std::max(factor, 1);
    m_cells = std::move(cells);
    m_next_cell = 0;
    // The length of the list is the number of keys. An empty list blocks every cell below and lets
    // the wait pass at once.
    m_moves = m_reveals = static_cast<int>(m_cells.size());
    m_score = 0;
    m_view_score = m_start_view_score = 0;
    write_score(0);
    m_actions_left.set_text(std::to_string(m_moves));
    m_current_factor.set_active(true);
    m_current_factor.set_text("X" + std::to_string(m_factor));
    m_safe_door.set_active(true);
    set_description("SLOT_MINIGAME_DESC");
    for (const auto& item : m_items) {
        item->reset_state();
        if (m_moves <= 0)
            item->block();
    }
    // m_moves would be too early here: it reaches 0 at the last tap, while that cell still has its
    // opening to play. The pause after this lets the last gain finish counting up.
    co_await engine::wait_until([this] { return m_reveals <= 0; });
    co_await engine::wait_seconds(m_score_animation_time);
    m_safe_door.set_active(false);
    const bool with_factor = m_factor >= 2;
    // The collect moment, then the finish moment that shows the total with the factor.
    sounder2::instance().play(c_collect_sound);
    if (with_factor) {
        co_await engine::wait_seconds(0.6);
        // m_score is the sum without the factor, so the total replaces it here. on_update leaves
        // the text alone once its count has reached m_score.
        write_score(total);
        m_current_factor.set_active(false);
        engine::tween::sequence(m_current_score)
            .append(engine::tween::scale(m_current_score, m_score_animation_scale, 0.2f))
            .append(engine::tween::scale(m_current_score, 1, 0.2f));
        sounder2::instance().play(c_collect_sound);
    }
    // The 0.6 seconds already waited are taken off, so the finish lasts 3 seconds in all with a
    // factor and 2 without, by the default timeouts.
    co_await engine::wait_seconds(with_factor ? m_finish_close_timeout - 0.6 : m_finish_close_timeout_no_factor);
    co_return total;
}

void slot_minigame_controller::on_item_start_open() {
    m_moves = std::max(m_moves - 1, 0);
    m_actions_left.set_text(std::to_string(m_moves));
    if (m_moves <= 0)
        for (const auto& item : m_items)
            item->block();
}

void slot_minigame_controller::on_item_revealed(int chips) {
    // Counted before the return for an empty cell, since the task waits for those openings too.
    m_reveals = std::max(m_reveals - 1, 0);
    if (chips <= 0) {
        set_description("SLOT_MINIGAME_DESC_EMPTY");
        return;
    }
    add_score(chips);
    static constexpr const char* c_left[] = {"SLOT_MINIGAME_DESC_0_LEFT", "SLOT_MINIGAME_DESC_1_LEFT",
                                             "SLOT_MINIGAME_DESC_2_LEFT"};
    // The clamp at 0 in on_item_start_open keeps this index valid. It counts the keys left now,
    // which may be fewer than when this cell was tapped.
    if (m_moves < 3)
        set_description(c_left[m_moves]);
}

void slot_minigame_controller::add_score(int chips) {
    // Counting restarts from the value on show, so a gain during a count does not jump: at 30 on
    // the way to 50, another 20 counts from 30 to 70.
    m_start_view_score = m_view_score;
    m_update_score_time = engine::clock::time();
    m_score += chips;
    engine::tween::kill_all(m_current_score);
    engine::tween::sequence(m_current_score)
        .append(engine::tween::scale(m_current_score, m_score_animation_scale, m_score_animation_time / 2))
        .append(engine::tween::scale(m_current_score, 1, m_score_animation_time / 2));
}

void slot_minigame_controller::on_update() {
    if (std::nearbyint(m_view_score) >= static_cast<float>(m_score))
        return;
    const float passed = static_cast<float>(engine::clock::time() - m_update_score_time);
    const float part = std::clamp(passed / std::max(m_score_animation_time, 1e-3f), 0.0f, 1.0f);
    m_view_score = m_start_view_score + (static_cast<float>(m_score) - m_start_view_score) * part;
    write_score(static_cast<std::int64_t>(std::nearbyint(m_view_score)));
}

} // namespace orvanta::slot
