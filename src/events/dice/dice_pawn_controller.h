#pragma once

#include "engine/audio.h"
#include "engine/state_animator.h"
#include "engine/task.h"
#include "events/dice/dice_model.h"
#include "foundation/ui/base_controller.h"

#include <memory>

namespace orvanta::dice {

/// The pawn's own motion and sounds: a regular idle with special moves now and then, the spring of a move and the
/// landing of each rarity. The motion is a `state_animator`; its marks call the pawn back at the end of each idle
/// loop, at the landing's impact and at the moment of its sound. The picture is posed from the state each frame.
///
/// - the move: `play_move_animation` (until the spring has begun), `play_landing_animation` (until the impact)
/// - idle specials: paused while a move runs, a third special after some loops, an epic one after some time
/// - sounds, only with the sound setting on
class dice_pawn_controller : public base_controller {
public:
    static constexpr auto c_idle_state = "Dice_pawn_idle_anim";
    static constexpr auto c_move_state = "Dice_pawn_go_anim";
    static constexpr float c_fallback_idle_animation_interval = 30;

    engine::task<> play_move_animation();
    engine::task<> play_landing_animation(dice_tile_rarity tile_rarity);
    void pause_idle_special_animations();
    void resume_idle_special_animations();
    void play_idle_animation();
    void play_move_sound() const;

    // Called by the animator's marks.
    void on_regular_idle_animation_completed();
    void on_landing_animation_impact();
    void on_landing_animation_impact_sound() const;

    engine::state_animator& animator() { return m_pawn_animator; }
    bool are_idle_specials_enabled() const { return m_are_idle_special_animations_enabled; }
    bool is_special_idle_sequence_playing() const { return m_is_special_idle_sequence_playing; }
    /// Keeps the pawn quiet, for the tests and the gallery.
    bool m_sounds = true;

    int m_min_idle_loops_before_special_3 = 2;
    int m_max_idle_loops_before_special_3 = 4;
    int m_epic_idle_animation_interval_duration_multiplier = 3;
    float m_epic_idle_animation_interval = c_fallback_idle_animation_interval;

private:
    enum class epic_idle_animation_type { none, special_1, special_2 };
    /// Set by completion or by hiding the pawn; a wait on either ends.
    struct signal {
        bool done = false;
    };

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_update() override;
    void reset_schedule();
    void reset_special_triggers();
    void reset_all_triggers();
    void complete_impact();
    engine::task<> play_special_sequence(bool special_3_due, bool epic_due, std::shared_ptr<signal> cancelled);
    engine::task<> play_special(const char* trigger, std::shared_ptr<signal> cancelled);
    void play(const engine::audio_clip& clip) const;
    void pose() const;

    engine::state_animator m_pawn_animator;
    engine::node m_body = bind("m_pawn_body");
    engine::node m_shadow = bind("m_pawn_shadow");
    std::shared_ptr<engine::audio_source> m_audio_source = std::make_shared<engine::audio_source>();
    engine::audio_clip m_move_sound{"sound/pawn_hop"};
    engine::audio_clip m_common_landing_sound{"sound/dice_land_common"};
    engine::audio_clip m_rare_landing_sound{"sound/dice_land_rare"};
    engine::audio_clip m_epic_landing_sound{"sound/dice_land_epic"};

    int m_completed_idle_loops = 0;
    int m_idle_loops_before_special_3 = 2;
    float m_epic_idle_animation_elapsed_time = 0;
    bool m_are_idle_special_animations_enabled = true;
    bool m_is_special_idle_sequence_playing = false;
    epic_idle_animation_type m_last_epic_idle_animation = epic_idle_animation_type::none;
    std::shared_ptr<signal> m_landing_animation_impact;
    std::shared_ptr<signal> m_animation_cancellation = std::make_shared<signal>();
    std::shared_ptr<signal> m_idle_animation_special_cancellation;
    engine::flow m_special_sequence;
    dice_tile_rarity m_pending_landing_rarity = dice_tile_rarity::common;
};

} // namespace orvanta::dice
