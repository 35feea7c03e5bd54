#pragma once

#include "engine/audio.h"
#include "engine/event.h"
#include "engine/widgets.h"
#include "events/slot/slot_reel_motion.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/ui/base_controller.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace orvanta::slot {

/// One reel on the screen: the column of symbol pictures "m_item_0" .. of its node, turned by a `slot_reel_motion`.
/// The payline runs through the middle of the node.
class slot_drum_animator : public base_controller {
public:
    static constexpr int c_mid_item_index = 1;

    explicit slot_drum_animator(const slots_model& model, slot_drum_animator* stop_after = nullptr);

    void set_item(std::string_view item_id);
    void spin_to(std::string_view item_id, float spin_duration, bool slow);
    /// Keeps the reel's sounds quiet, for the tests and the gallery.
    bool m_sounds = true;

    bool is_spinning() const { return m_motion->is_spinning(); }
    bool is_stopping_or_stopped() const { return m_motion->is_stopping_or_stopped(); }
    bool is_stopped_or_rolling_back() const {
        return m_motion->current_state() == slot_reel_motion::state::idle ||
               m_motion->current_state() == slot_reel_motion::state::rolling_back;
    }
    /// The symbol on the payline.
    std::string current_mid_item() const;
    engine::image current_mid_item_view() const;
    const slot_reel_motion& motion() const { return *m_motion; }

private:
    void on_create() override;
    void on_update() override;
    void place_views() const;
    void show_symbol(int view, int symbol) const;
    void play(const engine::audio_clip& clip, bool looped);

    const slots_model& m_model;
    slot_drum_animator* m_stop_after_drum;
    std::vector<engine::image> m_item_views;
    std::optional<slot_reel_motion> m_motion;
    float m_item_y_step = 0;
    std::shared_ptr<engine::audio_source> m_audio_source = std::make_shared<engine::audio_source>();
    engine::flow m_sound_wait;
    engine::audio_clip m_loop_sound{"sound/slot_reel_loop"};
    engine::audio_clip m_end_sound{"sound/slot_reel_stop"};
};

/// One line of the machine's developer overlay: a combination's id and its guarantee, pass and probability counters.
class slot_combination_debug_view : public engine::component {
public:
    /// The line of a combination; none gives dashes.
    void show(const combination_info* combination, int spins_since);

private:
    engine::label combination_id_debug_text = bind("m_id");
    engine::label guarantee_debug_text = bind("m_guarantee");
    engine::label pass_debug_text = bind("m_pass");
    engine::label probability_debug_text = bind("m_probability");
};

/// The machine: three reels, the event energy on show, the factor, and the spin in progress. A spin is one call of
/// the provider's `spin`, which has charged, decided, credited and saved it before the reels move; the reels then
/// only show it, and the window is told when they have stopped so that it can show the payout.
///
/// - spins and auto-spin, refused while a result is still being shown
/// - the factor, which cannot change while a result is known
/// - the energy text, which holds back an energy prize until the window shows it
/// - in a developer build, an overlay of the combinations' counters, written every frame while it is on
class slot_machine_controller : public base_controller {
public:
    /// Lines of the developer overlay: one for each combination of the table, and dashes below them.
    static constexpr int c_debug_rows = 16;

    slot_machine_controller();

    /// Takes the live round's provider and shows the last spin's symbols. None leaves the machine idle.
    void init(slots_data_provider* provider);
    slots_data_provider* data_provider() const { return m_provider; }

    /// False when the machine is busy, a result is being shown, or the energy does not cover the factor.
    bool start_spin(bool auto_spin);
    int next_factor();
    /// The lesson's scripted spins keep the factor until they are done.
    bool is_factor_scripted() const {
        return m_provider && m_provider->allow_predefined_rolls() && m_provider->is_next_roll_predefined();
    }
    void stop_auto_spin() { m_auto_spin = false; }
    /// The window has shown this much of a prize of event energy; the text now counts it.
    void show_energy_gain(std::int64_t amount);
    /// Energy that the round holds already and that the window is still to show.
    void hold_back_energy(std::int64_t amount) {
        m_unshown_energy += std::max<std::int64_t>(amount, 0);
        refresh_energy();
    }
    /// Rewrites the energy text from the round, keeping back what is still to be shown.
    void refresh_energy() const;
    void set_factor_index(int index, bool notify);
    /// The developer overlay: on only in a developer build, and only from off.
    void toggle_slot_debug();
    bool is_debug_enabled() const { return m_is_debug_enabled; }
    /// Zooms the payline symbols; returns how long that takes.
    float play_zoom_animation();

    bool is_spinning() const;
    bool has_unclaimed_reward() const { return is_spinning() || m_pending.has_value(); }
    bool is_auto_spinning() const { return m_auto_spin; }
    bool is_claiming_reward = false;
    int current_factor() const { return m_current_factor; }
    /// The energy that the player sees and may spend.
    int current_energy() const;
    const std::vector<engine::ref<slot_drum_animator>>& reels() const { return m_drum_animators; }
    const slots_model& model() const { return m_model; }

    engine::event<> e_spin_started;
    engine::event<> e_out_of_energy;
    /// The reels have stopped on a paying result. Everything in it is already credited.
    engine::event<const spin_outcome&> e_apply_reward_request;
    engine::event<int> e_factor_changed;

    float m_max_zoom = 1.25f;
    /// The zoom over seconds, 0 for none and 1 for `m_max_zoom`; it ends where it began.
    engine::curve m_zoom_curve{{{0, 0}, {0.18f, 1}, {0.5f, 1}, {0.7f, 0}}};
    /// Spin lengths are drawn from the model's ranges; tests and the gallery may shorten them.
    float m_duration_scale = 1;

private:
    void on_update() override;
    void on_enable() override;
    bool factor_is_affordable(int index) const;
    void update_debug_views();

    slots_model m_model = slots_model::load();
    std::vector<engine::ref<slot_drum_animator>> m_drum_animators;
    engine::label m_energy_value = bind("m_energy_value");
    engine::label m_factor_value = bind("m_factor_value");
    slots_data_provider* m_provider = nullptr;
    bool m_auto_spin = false;
    int m_current_factor_index = 0;
    int m_current_factor = 1;
    double m_start_spin_time = -1;
    float m_spin_duration = 0;
    std::optional<spin_outcome> m_pending;
    /// Energy that the spin being shown won, credited already but not yet shown.
    std::int64_t m_unshown_energy = 0;
    engine::node m_debug_content = bind("m_debug_content");
    std::vector<engine::ref<slot_combination_debug_view>> m_combination_views;
    bool m_is_debug_enabled = false;
};

} // namespace orvanta::slot
