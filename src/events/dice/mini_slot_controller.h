#pragma once

#include "engine/audio.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {
class i_resource_icon_provider;
}

namespace orvanta::dice {

class mini_slot_segment_controller;

/// The mini slot's drum: faces round a horizontal axis, one per amount, that turns and lands with the decided amount
/// in front. It is drawn flat: each face is placed and squeezed by the sine and cosine of its angle on the drum, and
/// fades as it turns away from the viewer. While a face is out of sight it takes another amount, so the drum seems to
/// hold many; the face of the target keeps its amount from the end of the fast turns on.
///
/// - showing the amounts, and one roll: a speed-up, fast turns and a long slow-down, as one tween sequence
/// - the placing and fading of the faces, and the amounts of hidden faces
/// - the blur and the looped sound of the turning drum
///
/// Its template (the drum of MiniSlot.qml) has "m_drum_root", and in it "m_rotation_root" with the faces' `Template`
/// "m_segment_template"; a `radius` property of the rotation root sets the drum's radius in design units.
class mini_slot_controller : public base_controller {
public:
    static constexpr float c_circle_angle = 360;

    struct mini_slot_item {
        std::string id;
        std::int64_t value = 0;
        std::string display_value;
    };

    /// Keeps the icons' source and the sound's volume, and works out the fading thresholds.
    void init(const i_resource_icon_provider* icons);
    void prepare() { m_root.set_active(true); }
    /// Shows the items, item 0 in front; with `auto_run`, waits `auto_run_delay` and rolls to the target. Completes
    /// with the target's id and value, at once when hidden in the middle.
    engine::task<std::pair<std::string, std::int64_t>> set_rewards_and_wait(std::vector<mini_slot_item> items,
                                                                            int target_item_index,
                                                                            bool use_display_icons, bool auto_run,
                                                                            float auto_run_delay);
    /// One roll that lands with the target's face in front. It ends at once, landed, when the drum is hidden.
    engine::task<> roll_to_item_and_wait(int items_count, int target_item_index);
    /// Stops a roll and the sound, forgets the items and hides the drum.
    void dispose();

    void set_angle(float angle);
    float current_angle() const { return m_current_angle; }
    bool is_rolling() const { return m_roll_sequence.is_playing(); }
    int locked_target_item_index() const { return m_locked_target_item_index; }
    const std::vector<int>& current_segment_item_indexes() const { return m_current_segment_item_indexes; }
    const std::vector<engine::ref<mini_slot_segment_controller>>& segments() const { return m_segments; }
    /// How long a roll lasts.
    float roll_duration() const { return m_acceleration_duration + m_constant_spin_duration + m_deceleration_duration; }

    /// A face's opacity for the cosine between its outward direction and the direction to the viewer.
    static float alpha_for(float facing_cosine, float hidden_threshold, float visible_threshold);
    /// The amount for hidden face `segment`: one that neither neighbour shows when there is one, else one that the
    /// face before does not show, else any. `pick` chooses from 0 up to the count given it.
    static int unique_random_item_index(const std::vector<int>& shown, int segment, int items_count,
                                        std::vector<int>& candidates, int (*pick)(int count));
    /// Into 0 .. 360.
    static float normalize_angle(float angle);
    /// How far on from `from` `to` is, forwards, in 0 .. 360.
    static float get_positive_delta_angle(float from, float to);

    // Its feel, which a template may tune.
    float m_landing_angle_offset = 0;
    float m_acceleration_duration = 0.6f;
    float m_constant_spin_duration = 1;
    float m_deceleration_duration = 3;
    float m_acceleration_degrees = 360;
    int m_constant_spin_rounds = 3;
    int m_deceleration_rounds = 4;
    float m_fade_start_angle = 50;
    float m_fade_end_angle = 80;
    float m_spin_blur_strength = 5;
    float m_spin_blur_fade_in_duration = 0.24f;
    float m_spin_blur_fade_out_duration_multiplier = 1;
    float m_loop_sound_fade_in_duration = 0.3f;
    float m_loop_sound_stop_progress = 0.5f;
    float m_loop_sound_stop_fade_duration = 0.08f;

    /// The sound's voice, for the tests.
    const engine::audio_source& audio_source() const { return m_audio_source; }
    float blur() const { return m_blur; }

private:
    void on_create() override;
    void on_disable() override { dispose(); }
    void build_segments(int count);
    void update_segments_visibility();
    void set_segment_views(const std::vector<mini_slot_item>& items);
    void set_segment_view(int segment_index, const mini_slot_item& item);
    void try_randomize_hidden_segment_values(int segment_index);
    int get_unique_random_item_index(int segment_index);
    void reset_randomized_hidden_segments();
    void land(float final_angle, int target);
    void set_blur(float strength);
    void play_audio_clip();
    void stop_audio_clip();
    /// Where segment `index` stands on the drum at the current angle, 0 in front, in degrees.
    float segment_angle(int index) const;

    engine::node m_root = bind("m_drum_root");
    engine::node m_rotation_root = bind("m_rotation_root");
    engine::node m_segment_template = bind("m_segment_template");
    std::vector<engine::ref<mini_slot_segment_controller>> m_segments;
    const engine::audio_clip m_loop_sound{"sound/dice_drum_loop"};
    engine::audio_source m_audio_source;
    const i_resource_icon_provider* m_data_provider = nullptr;
    float m_loop_sound_default_volume = 1;
    std::vector<mini_slot_item> m_current_item_values;
    bool m_use_display_icons = false;
    bool m_is_randomizing_values = false;
    std::vector<int> m_current_segment_item_indexes;
    std::vector<bool> m_segment_randomized_while_hidden;
    std::vector<int> m_possible_random_item_indexes;
    int m_locked_target_item_index = -1;
    engine::tween m_roll_sequence;
    float m_current_angle = 0;
    float m_blur = 0;
    float m_segment_hidden_dot_threshold = 0;
    float m_segment_visible_dot_threshold = 1;
    /// The drum's radius and the size of a face, in design units.
    float m_radius = 170;
};

} // namespace orvanta::dice
