#pragma once

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/state_animator.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <array>
#include <vector>

namespace orvanta::dice {

/// A turn of a die's body in space, as a 3 x 3 matrix: x right, y towards the player, z up.
struct die_rotation {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static die_rotation about(std::array<float, 3> axis, float degrees);
    /// Yaw: a turn about the upright axis.
    static die_rotation yaw(float degrees) { return about({0, 0, 1}, degrees); }
    friend die_rotation operator*(const die_rotation& a, const die_rotation& b);
    std::array<float, 3> apply(std::array<float, 3> v) const;
};

/// How one face of a die looks from the camera: the affine map of its square picture onto the screen, whether it is
/// turned towards the camera, and how much (which fades it as it turns away).
struct die_face_pose {
    int face = 1;
    /// Picture units to screen units: x' = a x + c y + tx, y' = b x + d y + ty, from the die's centre.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    /// The cosine between the face's normal and the way to the camera; the face shows while it is above 0.
    float facing = 0;
};

/// The die drawn in 2D: an orthographic camera above the board, tilted by its elevation. Pure, for the tests.
namespace die_projection {
/// The camera's elevation over the board, in degrees: 90 looks straight down.
inline constexpr float c_elevation = 58;
/// A point of the die's space on the screen (y down), from the die's centre.
engine::vec2 project(std::array<float, 3> point);
/// Every face of a cube of `edge` units turned by `body`, nearest to the camera last; `picture` is the side of the
/// face pictures, which are drawn `bleed` times the edge so that their rounded borders meet at the cube's edges.
std::vector<die_face_pose> faces(const die_rotation& body, float edge, float picture, float bleed = 1);
/// The face that looks up: the one whose result a die shows.
int top_face(const die_rotation& body);
/// The body's turn that puts that face up (faces outside 1..6 count as the nearest).
die_rotation score_rotation(int face);
} // namespace die_projection

/// One die of the board: it jumps to a random spot near where it rests and comes down on the face it was told,
/// tumbling on the way and turning to a chosen yaw. Its motion is a `state_animator` with a "jump" state of three
/// endings; the die is drawn as up to three face pictures placed by `die_projection`.
///
/// - `play_anim`: one throw, for a face and a yaw
/// - `e_on_landed`: once per throw, `m_landed_lead_time` before the jump ends (at its end at the latest)
class dice_animation : public base_controller {
public:
    static constexpr auto c_jump_state = "jump";

    /// Throws the die so that it comes to rest showing `score`, turned `rotation` degrees about the upright.
    void play_anim(int score, float rotation);
    int pending_score() const { return m_pending_score; }
    /// The face that is up now.
    int shown_face() const { return die_projection::top_face(m_face_turn); }
    bool is_jumping() const { return m_animator.is_active(c_jump_state); }
    engine::state_animator& animator() { return m_animator; }

    engine::event<> e_on_landed;

    /// Radius of the landing spot around the rest centre, in design units.
    float m_move_radius = 40;
    /// Range of the throw's duration factor.
    engine::vec2 m_jump_duration_mult{0.8f, 1.2f};
    /// How long before the end of the jump the landing is told, seconds.
    float m_landed_lead_time = 1.5f;
    /// The die's edge on the screen, design units.
    float m_edge = 104;

private:
    void on_create() override;
    void on_update() override;
    /// Places the die and its faces for the jump's progress `t` (0 to 1), or at rest for a negative one.
    void pose(float t) const;
    void land();

    engine::state_animator m_animator;
    engine::node m_body = bind("m_body");
    engine::node m_shadow = bind("m_shadow");
    /// Faces 1 to 6, each a picture with the affine map of `die_face_pose` as properties.
    std::vector<engine::node> m_face_views;
    /// The body's own turn, which decides the face that is up.
    die_rotation m_face_turn;
    engine::vec2 m_stored_center;
    engine::vec2 m_jump_start;
    engine::vec2 m_jump_target;
    float m_jump_start_yaw = 0;
    float m_jump_target_yaw = 0;
    float m_yaw = 0;
    std::array<float, 3> m_tumble_axis{1, 0, 0};
    int m_pending_score = 1;
    bool m_was_in_jump = false;
    bool m_score_rotation_applied = false;
    bool m_landed_triggered = false;
};

} // namespace orvanta::dice
