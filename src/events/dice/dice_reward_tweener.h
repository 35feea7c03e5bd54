#pragma once

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <string>

namespace orvanta::dice {

class tweener_icon_pool;

/// Where the icons of a burst spread: the whole circle, or an arc that keeps them on the screen. Degrees,
/// counter-clockwise from the right, y up.
struct spread_area_data {
    bool use_adaptive_arc = false;
    float start_angle = 0;
    float arc_angle = 0;

    bool operator==(const spread_area_data&) const = default;
};

/// A burst of reward icons that spread out from a point and fly along a curve into a counter (the chip bar or the
/// dice counter). The window awaits it until the first icon is there, then adds the amount; the other icons fly on.
/// It shows only: what the icons stand for was paid before.
///
/// Its template (DiceRewardTweener.qml) lies over the whole window and holds the pool, the parents of the icons,
/// the centre icon's place, the screen area that spread icons keep to, and the middle and end of the flight.
class dice_reward_tweener : public base_controller {
public:
    static constexpr float c_circle_radius_in_degrees = 360;
    static constexpr float c_adaptive_rect_default_start_angle = 90;
    static constexpr float c_adaptive_rect_empty_arc_angle = 0;
    static constexpr float c_arc_slot_center_offset = 0.5f;
    static constexpr float c_arc_top_angle = 90;
    static constexpr float c_arc_bottom_angle = 270;
    static constexpr float c_arc_left_angle = 180;
    static constexpr float c_arc_right_angle = 0;
    static constexpr float c_etherchip_tween_fade_time = 0.1f;
    /// The canvas height at which icons keep their own size.
    static constexpr float c_reference_height = 1920;

    /// The window's root: icons grow and shrink with its height, and burst origins are in its coordinates.
    void init(engine::node root) { m_root_canvas = std::move(root); }
    /// The burst from the centre icon, for the wheel's and the mini slot's prizes.
    engine::task<> spawn_tweens_and_wait(std::string center_icon, std::string icon, int count);
    /// The burst from a point of the window, for a tile's prize: near an edge the icons keep to the free arc, and only
    /// `count_for_adaptive_spread` of them are made there.
    engine::task<> spawn_tweens_and_wait(std::string icon, engine::vec2 origin, int count,
                                         int count_for_adaptive_spread);
    /// The counter that icons fly into.
    void set_target(engine::node target) { m_transition_target = std::move(target); }
    /// The centre of `item` as a burst's origin takes it.
    engine::vec2 origin_of(const engine::node& item) const {
        return item.bounds_in(m_root_canvas ? m_root_canvas : self()).center();
    }

    /// The spread area round `origin`: the whole circle when every sample at `radius` is inside `screen` (less
    /// `padding`), else the longest run of free samples, else straight up. `step` is in degrees.
    static spread_area_data spread_area_for(engine::vec2 origin, float radius, float step, engine::rect screen,
                                            float padding);
    /// The angle of icon `index` of `count` in the area. Two icons on an arc go above and below, else left and right,
    /// when both places at `radius` are inside.
    static float spread_angle(int index, int count, const spread_area_data& area, engine::vec2 origin, float radius,
                              engine::rect screen, float padding);
    static bool is_inside(engine::vec2 point, engine::rect screen, float padding);

    // Its feel, in design units and seconds; a template may tune it.
    float m_start_delay = 0.1f;
    float m_icon_scale = 1;
    float m_center_icon_scale = 1;
    float m_min_scale_duration = 0.1f;
    float m_icon_reparent_path_progress = 0.75f;
    float m_scale_start_path_progress = 0.75f;
    float m_spread_duration = 0.35f;
    float m_spread_radius = 150;
    float m_adaptive_spread_safe_padding = 30;
    float m_adaptive_spread_angle_step = 5;
    float m_radius_randomness = 15;
    float m_angle_randomness = 0.075f;
    float m_fly_speed = 2600;
    float m_min_fly_duration = 0.15f;
    float m_fly_stagger_delay = 0.06f;
    float m_fly_duration_randomness = 0.15f;
    bool m_scale_to_fit_target_rect = false;
    float m_finish_sound_lead_time = 0.25f;
    bool m_use_resolution_independent_scale = true;

    tweener_icon_pool& pool() const { return *m_tweener_icon_pool; }

private:
    struct flight {
        int index = 0;
        int count = 1;
        engine::vec2 origin;
        bool spread = false;
        float start_delay = 0;
        float angle = 0;
        bool with_middle = true;
    };
    struct arrival;

    /// One icon's spread and flight, as one sequence; the icon goes back to the pool once, however it ends.
    void animate(const engine::image& icon, const flight& plan, const std::shared_ptr<arrival>& reports) const;
    float scaled(float scale) const;
    engine::vec2 centre_of(const engine::node& item) const;
    engine::rect screen_area() const;
    static engine::task<> wait_for(std::shared_ptr<arrival> first);

    engine::ref<tweener_icon_pool> m_tweener_icon_pool;
    engine::node m_center_icon_transform = bind("m_center_icon");
    engine::node m_screen_area_rect_container = bind("m_screen_area");
    engine::node m_spawn_parent_container = bind("m_spawn_parent");
    engine::node m_center_icon_spawn_parent_container = bind("m_center_icon_spawn_parent");
    engine::node m_target_parent_container = bind("m_target_parent");
    engine::node m_transition_mid = self().find("m_transition_mid");
    engine::node m_transition_target = bind("m_transition_target");
    engine::node m_root_canvas;
    const engine::audio_clip m_tween_appear_sound{"sound/dice_burst_appear"};
    const engine::audio_clip m_tween_finish_sound{"sound/dice_burst_finish"};

    void on_create() override;
};

} // namespace orvanta::dice
