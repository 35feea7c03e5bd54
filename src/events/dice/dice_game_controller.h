#pragma once

#include "engine/audio.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "events/big/big_event_state.h"
#include "events/dice/dice_data_provider.h"
#include "foundation/ui/base_controller.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace orvanta::dice {

class dice_animation;
class dice_pawn_controller;
class dice_tile_view;

/// The shape of the wave that runs through the tiles ahead of and behind the hopping pawn, in steps of the path.
/// Pure, for the tests.
struct tile_wave {
    float width_in_steps = 1.35f;
    float fall_down_width_multiplier = 1.5f;
    float return_to_zero_width_multiplier = 0.5f;
    float raise_animation_max_height = 15;
    float fall_below_zero_height = 4;
    float lead_in_steps = 0.25f;

    float width() const;
    float fall_width() const { return width() * fall_down_width_multiplier; }
    float return_width() const { return width() * return_to_zero_width_multiplier; }
    /// How far below its rest a tile sinks behind the crest, as a (negative) raise factor.
    float dip() const;
    /// The wave's position during step `step` at progress `progress`.
    float position(int step, float progress) const { return static_cast<float>(step) + progress + lead_in_steps; }
    /// The raise factor of the tile at path position `k` (the start tile is 0) when the wave is at `wave`.
    float raise_factor(float k, float wave) const;
};

float smoothstep(float x);

/// The playing field of the dice event: a ring of tiles, the pawn, two dice, the dice counter and the factor. A roll
/// is one call of the provider's `roll`, which has charged, decided, credited and saved everything before anything
/// moves; the board then shows it: the dice fall on two faces that add up to the distance, the pawn hops tile by
/// tile over a wave of rising tiles, and when it has landed the window is told to show the payout.
///
/// - moves and auto-moves, refused while one is shown; a move cut short is finished at once or at the next showing
/// - the factor button, and the factor stepped down to what the dice pay
/// - the dice counter, which holds back won dice until the window has shown them
/// - tile views, their values at the factor, and a developer overlay of the draw
class dice_game_controller : public base_controller {
public:
    static constexpr auto c_template = "ui/events/dice/DiceBoard";
    static constexpr float c_dice_roll_animation_duration = 1.5f;
    static constexpr float c_max_dice_random_rotation_value = 360;
    static constexpr int c_min_dice_value = 1;
    static constexpr int c_max_dice_value = 6;
    static constexpr int c_min_dice_sum_value = 2;
    static constexpr int c_max_dice_sum_value = 12;
    static constexpr float c_dice_amount_duration_per_item = 0.05f;
    static constexpr float c_dice_amount_animation_duration_min = 0.15f;
    static constexpr float c_dice_amount_animation_duration_max = 1.5f;
    static constexpr float c_tile_wave_min_raise_factor = 0.01f;
    static constexpr float c_tile_wave_finish_extra_distance_in_steps = 0.5f;
    static constexpr float c_completed_step_progress = 1;
    static constexpr int c_tile_views = 24;

    dice_game_controller();
    ~dice_game_controller() override;

    /// Null leaves the board idle (logged).
    void init(dice_data_provider* provider);
    /// The ring of a board made without its tiles, as the event's window makes it: makes them, binds them and shows
    /// them as the round has them. A board that has its tiles keeps them.
    void make_tiles();
    dice_data_provider* data_provider() const { return m_provider; }
    /// The factor button; returns the current factor.
    int next_factor();
    /// The lesson's scripted rolls keep the factor until they are done.
    bool is_factor_scripted() const {
        return m_provider && m_provider->allow_predefined_rolls() && m_provider->is_next_roll_predefined();
    }
    /// Takes the provider's roll at the current factor and starts showing it. False when refused.
    bool start_move(bool auto_move);
    void stop_auto_move() { m_is_auto_moving = false; }
    /// Dice from the shop or a task: the provider adds them, and the counter counts up to them.
    engine::task<> top_up_dices(int delta, item_source source);
    /// Developer tools.
    void set_dices(int value);
    /// The window has shown this many won dice: the counter lets them go.
    void show_dice_gain(std::int64_t amount);
    /// Dice that the round holds already and that the window is still to show.
    void hold_back_dices(std::int64_t amount) { m_unshown_dices += std::max<std::int64_t>(amount, 0); }
    void refresh_tile_values();
    /// The pawn jumps to its tile at once and the landing is handed on (the window was hidden mid-move, or skips).
    void finish_showing();
    /// In the window's coordinates, for flying icons; the pawn's position for an index outside the board.
    engine::vec2 get_tile_center_position(int tile_index) const;
    engine::vec2 get_pawn_position() const;
    /// Only in a developer build.
    void toggle_dice_board_debug();

    bool is_moving() const { return m_is_moving; }
    bool is_auto_moving() const { return m_is_auto_moving; }
    bool is_claiming_reward = false;
    int current_factor() const { return m_current_factor; }
    /// The dice that the player sees and may spend.
    int current_dice_amount() const;
    /// The number the counter shows now; it lags while the counter counts.
    int displayed_dices() const { return m_displayed_dices; }
    bool is_board_debug_enabled() const { return m_is_board_debug_enabled; }

    engine::event<> e_move_started;
    engine::event<> e_out_of_dices;
    /// The pawn has landed on a paying tile. Everything in it is already credited.
    engine::event<const roll_outcome&> e_apply_reward_request;
    engine::event<int> e_factor_changed;

    // Pure rules of the board, for the tests.
    /// Every ordered pair of faces that adds up to `steps`, the first die's face rising; none outside 2..12.
    static std::vector<std::pair<int, int>> face_pairs(int steps);
    /// Seconds of the pawn's hops over `steps` tiles with the default timing, landing included.
    float move_duration(int steps, bool epic_target) const;

    const std::vector<engine::ref<dice_tile_view>>& tiles() const { return m_game_tiles; }
    dice_pawn_controller& pawn() const { return *m_pawn_controller; }
    dice_animation& die(int index) const { return *(index == 0 ? m_first_dice_animations : m_second_dice_animations); }
    /// The two faces of the last throw.
    std::pair<int, int> last_faces() const { return m_last_faces; }

    // Motion, in design units and seconds.
    float m_pawn_base_position_y_offset = 20;
    float m_pawn_take_off_duration = 0.12f;
    float m_pawn_flight_step_duration = 0.25f;
    float m_pawn_landing_duration = 0.16f;
    float m_pawn_landing_animation_start_final_step_progress = 0.8f;
    float m_pawn_flight_y_offset = 45;
    float m_pawn_between_tile_stop_duration = 0.025f;
    float m_epic_landing_animation_pre_start_time = 0.1f;
    float m_epic_landing_step_duration_multiplier = 1.5f;
    float m_tile_landed_raise_animation_max_height = 10;
    tile_wave m_wave;
    /// Seconds between the throw and the first hop; the benchmark lets the pawn go at once.
    float m_dice_roll_wait = c_dice_roll_animation_duration;
    /// Keeps the dice quiet, for the tests and the gallery.
    bool m_sounds = true;

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_update() override;

    void bind_tiles();
    /// Logs a round that has more or fewer positions than the ring has tiles.
    void check_tile_count() const;
    void full_refresh();
    void set_factor_index(int index, bool notify);
    void show_factor() const;
    void step_factor_down();
    void set_dice_amount_instant();
    engine::task<> animate_dice_amount();
    void put_pawn_on_tile();
    void set_pawn_foot(engine::vec2 foot) const;
    engine::vec2 pawn_foot() const;
    void set_pawn_draw_order_for_throw() const;
    void set_pawn_above_dice(bool above) const;
    engine::task<> run_move(roll_outcome outcome);
    engine::task<> move_pawn(std::vector<int> path, int start, dice_tile_rarity rarity);
    void prepare_tiles_for_position_based_animation(const std::vector<int>& path, int start);
    void update_wave(int step, float progress, int steps, int target) const;
    void start_wave_finish(int steps, int start, int target);
    void update_final_tile(int position) const;
    /// The move is over: the pawn stands on its tile and its payout is handed on.
    void finish_move();
    void claim();
    void refresh_debug_overlay() const;
    dice_tile_view* view_at(int position) const;

    engine::label m_dice_amount_text = bind("m_dice_value");
    engine::label m_factor_value_text = bind("m_factor_value");
    engine::node m_pawn_rect = bind("m_pawn");
    engine::node m_pawn_rect_parent;
    engine::node m_dices_rect = bind("m_dice");
    engine::node m_pawn_rect_sibling_index_threshold_rect = bind("m_pawn_threshold");
    std::vector<engine::ref<dice_tile_view>> m_game_tiles;
    engine::ref<dice_pawn_controller> m_pawn_controller;
    engine::ref<dice_animation> m_first_dice_animations;
    engine::ref<dice_animation> m_second_dice_animations;
    std::shared_ptr<engine::audio_source> m_first_dice_audio_source;
    std::shared_ptr<engine::audio_source> m_second_dice_audio_source;
    engine::listener_id m_first_landed_listener = 0;
    engine::listener_id m_second_landed_listener = 0;

    dice_data_provider* m_provider = nullptr;
    int m_current_factor_index = 0;
    int m_current_factor = 1;
    /// Dice that the roll being shown won, credited already and not yet shown.
    std::int64_t m_unshown_dices = 0;
    int m_displayed_dices = 0;
    std::optional<roll_outcome> m_outcome;
    /// A move that was cut short: its landing is handed on at the next update while the board shows.
    bool m_claim_pending = false;
    bool m_is_moving = false;
    bool m_is_auto_moving = false;
    bool m_is_board_debug_enabled = false;
    float m_pawn_sibling_index_threshold_y = 0;
    engine::tween m_pawn_moving_tween;
    engine::tween m_tile_wave_finish_tween;
    engine::tween m_dice_amount_tween;
    engine::flow m_move_flow;
    std::set<int> m_animated_tile_indexes;
    std::pair<int, int> m_last_faces{0, 0};
};

} // namespace orvanta::dice
