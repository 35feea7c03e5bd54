#pragma once

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/ui/window_controller.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

class i_resource_icon_provider;
class i_wheel_data_provider;

/// A wheel of six sectors that turns and stops on a sector chosen before it starts. It never chooses or pays.
///
/// It speeds up, runs at full speed for a while, brakes so as to stop on the target within the nominal stopping time,
/// and settles back onto it along a short curve. While it is fast, offset copies of its face blur it.
class wheel_controller : public engine::component {
public:
    static constexpr int c_sector_count = 6;
    static constexpr float c_sector_angle = 60;
    static constexpr float c_blur_layer_alpha_falloff = 0.35f;
    static constexpr float c_even_blur_layer_direction = -1;
    static constexpr float c_odd_blur_layer_direction = 1;

    enum class wheel_state { idle, main_phase, stopping, rolling_back };

    struct wheel_item {
        std::string id;
        std::int64_t value = 0;
        std::string display_value;
    };

    void init(const i_resource_icon_provider& icons) { m_data_provider = &icons; }
    /// Fills the sectors and completes with the target's id and value once the prize may be handed out: after a
    /// turn of its own with `auto_run`, else when the owner has raised `m_is_reward_ready`.
    engine::task<std::pair<std::string, std::int64_t>>
    set_rewards_and_wait(std::vector<wheel_item> items, int target, bool use_icons, bool use_scaling, bool auto_run);
    /// Only the filling: the sectors' pictures and amounts, and the target's id and value.
    void fill(const std::vector<wheel_item>& items, int target, bool use_icons);
    /// One turn that ends on the target sector.
    engine::task<> rotate_and_generate_reward();

    void set_rotation(float angle);
    void start_rotation();
    void stop_rotation();
    void reset_rotation();

    wheel_state state() const { return m_current_state; }
    float angle() const { return m_current_angle; }
    float speed() const { return m_current_rotation_speed; }
    /// What the blur shows at the present speed: 0 at rest, 1 at full speed.
    float blur_strength() const;

    bool m_is_reward_ready = false;
    int m_target_reward_index = 0;

    // Its feel, which a template may tune.
    float m_rotation_per_second_max = 720;
    float m_rotation_acceleration_per_sec = 720;
    float m_rotation_deacceleration_per_sec = 720;
    float m_rotation_before_start_stopping_sec_min = 1;
    float m_rotation_before_start_stopping_sec_max = 2;
    float m_wheel_root_rotation_scale = 1.2f;
    float m_wheel_root_rotation_transition_duration = 1;
    float m_wheel_hide_timeout = 1;
    float m_max_blur_offset_degrees = 3;
    float m_max_blur_alpha = 0.3f;
    float m_min_main_wheel_alpha = 0.55f;
    bool m_use_blur = true;

    /// The angle, in degrees, that the settle adds over its time, ending at 0.
    static float roll_back_offset(float seconds);
    static constexpr float c_roll_back_seconds = 0.45f;
    /// Brings `angle` into [0, 360].
    static float reduce(float angle);

private:
    struct sector {
        engine::image icon;
        engine::label count;
        engine::node glow;
    };
    struct blur_layer {
        engine::node rotator;
        std::array<sector, c_sector_count> sectors;
    };

    void on_enable() override;
    void on_disable() override { reset_blur(); }
    void on_update() override;
    void update_motion(float delta, double now);
    void update_blur() const;
    void reset_blur() const;
    void show_highlight(int target) const;
    engine::task<> play_loop_after_start();
    static std::array<sector, c_sector_count> sectors_of(const engine::node& face);

    engine::node m_wheel_scaler = bind("m_wheel_scaler");
    engine::node m_wheel_rotator = bind("m_wheel_rotator");
    std::array<sector, c_sector_count> m_sectors = sectors_of(m_wheel_rotator);
    std::vector<blur_layer> m_wheel_blur_layers;
    const engine::audio_clip m_start_sound{"sound/wheel_start"};
    const engine::audio_clip m_loop_sound{"sound/wheel_loop"};
    const engine::audio_clip m_end_sound{"sound/wheel_end"};
    const engine::audio_clip m_win_sound{"sound/wheel_win"};
    engine::flow m_loop_after_start;

    const i_resource_icon_provider* m_data_provider = nullptr;
    wheel_state m_current_state = wheel_state::idle;
    float m_current_rotation_speed = 0;
    float m_current_angle = 0;
    float m_target_stop_angle = 0;
    double m_start_stopping_time = 0;
    std::string m_target_reward_item;
    std::int64_t m_target_reward_value = 1;
    bool m_use_scaling_animation = false;
};

/// The wheel of an event window: the sectors from the round's wheel table times the spin's factor, stopped by the
/// player's tap on the sector that the spin has already decided and credited.
class slot_wheel_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/events/big/slot_wheel";

    slot_wheel_controller();

    void init(i_wheel_data_provider& data_provider);
    /// Fills the wheel and waits for the player to turn it; completes with the prize shown.
    engine::task<std::pair<std::string, std::int64_t>> set_rewards_and_wait(int factor);
    /// The whole minigame: the wheel comes up, turns, its prize is shown and it goes. Pays nothing.
    engine::task<std::pair<std::string, std::int64_t>> play(int factor);
    engine::task<> show() { co_await appear(); }
    engine::task<> hide() { co_await disappear(); }

    engine::ref<wheel_controller> wheel() const { return m_wheel_controller; }

private:
    std::vector<wheel_controller::wheel_item> items_of(int factor) const;
    void on_enable() override;
    engine::task<> on_run_btn_press();

    i_wheel_data_provider* m_data_provider = nullptr;
    engine::button m_run_btn = bind("m_run_btn");
    engine::node m_running_root = bind("m_running_root");
    engine::ref<wheel_controller> m_wheel_controller = attach<wheel_controller>("m_wheel");
};

/// Shows one prize: of the wheel, or an energy or chip item of a reward set. It grants nothing.
class slot_wheel_reward_popup : public window_controller {
public:
    static constexpr auto c_template = "ui/events/big/slot_wheel_reward";
    static constexpr float c_close_timeout = 0.34f;
    static constexpr float c_close_bitchip_timeout = 2.0f;

    /// The event whose icons it shows; without one, the game's pictures of the items.
    void init(const i_resource_icon_provider& icons) { m_data_provider = &icons; }
    /// Fills the popup for the prize.
    void set_reward(std::string_view item_id, std::int64_t value, bool allow_ad, bool allow_chip_animation);
    /// Shows it until the player collects; an interstitial may follow when `allow_ad`. With `another_follows` it stays
    /// up for the next prize of a set, which then comes in at once.
    engine::task<> show_and_wait(std::string item_id, std::int64_t value, bool allow_ad, bool allow_chip_animation,
                                 bool another_follows = false);
    /// The player has pressed collect; the window may go on with its payout.
    bool is_closing() const { return m_is_closing; }

    /// The text under the prize. The event's energy, "energy" or any prize that `is_energy` names so, is counted by
    /// its text `energy_counted_key`.
    static std::string text_of(std::string_view item_id, std::int64_t value,
                               std::string_view energy_counted_key = "SLOT_SPINS_COUNTED", bool is_energy = false);

private:
    const i_resource_icon_provider* m_data_provider = nullptr;
    engine::image m_icon = bind("m_icon");
    engine::label m_value = bind("m_value");
    engine::button m_gather_btn = bind("m_gather_btn");
    bool m_is_closing = false;
    bool m_is_bitchip = false;
    bool m_allow_ad = false;
};

} // namespace orvanta
