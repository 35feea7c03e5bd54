/*
 * Animates one die from a throw to its rest and draws it as flat pictures of a turned cube. A
 * throw only stores its result and triggers the animator; the frame update then notices the jump's
 * start, follows its normalized time and settles the die when the jump is over. From that time
 * come the position, yaw, bounce height and tumble, which are combined into one rotation and
 * projected face by face. The landing is told once in a jump, usually well before its end.
 */
#include "events/dice/dice_animation.h"

#include "engine/clock.h"
#include "engine/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace orvanta::dice {

namespace {

using vec3 = std::array<float, 3>;

constexpr float c_degrees = std::numbers::pi_v<float> / 180;
/// The jump's length in seconds at speed 1; the first impact comes `m_landed_lead_time` before its end.
constexpr float c_jump_length = 2.4f;
/// Turns of the tumble over the flight, in degrees; it dies out by 80% of the jump.
constexpr float c_tumble_degrees = 540;
constexpr float c_tumble_end = 0.8f;

// Eases from 0 to 1 with no slope at either end; input outside 0..1 is clamped, so the tumble
// stays at rest after its end.
float smoothstep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

vec3 scaled(vec3 v, float factor) {
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}
vec3 sum(vec3 a, vec3 b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
float dot(vec3 a, vec3 b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// A face's outward normal and the directions of its picture's x and y; each x × y is the normal, so no face shows
/// mirrored. Opposite faces add up to seven.
struct face_frame {
    vec3 normal, right, down;
};
// Index i holds face i + 1. score_rotation depends on these normals, so the two must change
// together.
constexpr std::array<face_frame, 6> c_faces{{
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    {{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}},
    {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
}};

/// The way to the camera in the die's space.
vec3 to_camera() {
    return {0, std::cos(die_projection::c_elevation * c_degrees), std::sin(die_projection::c_elevation * c_degrees)};
}

/// Bounces of the three endings: the end of each arc (as a part of the jump) and its height in design units. The
/// first arc of each ends where the landing is told with the default lead time.
struct bounce {
    float end;
    float height;
};
const std::array<std::vector<bounce>, 3> c_endings{{
    {{0.375f, 230}, {0.6f, 60}, {0.74f, 16}},
    {{0.375f, 250}, {0.58f, 48}},
    {{0.375f, 210}, {0.56f, 78}, {0.7f, 26}, {0.8f, 7}},
}};

// Each arc is a parabola that touches the board at both ends and peaks midway. In ending 0, t =
// 0.1875 is halfway through the first arc (u = 0.5) and gives the full 230. After the last arc the
// die stays down.
float height_at(int ending, float t) {
    float start = 0;
    for (const bounce& arc : c_endings.at(static_cast<std::size_t>(std::clamp(ending, 0, 2)))) {
        if (t < arc.end) {
            const float u = (t - start) / (arc.end - start);
            return 4 * arc.height * u * (1 - u);
        }
        start = arc.end;
    }
    return 0;
}

/// The shortest signed turn from one yaw to another, in -180..180.
float shortest_turn(float from, float to) {
    // The remainder lies strictly between -360 and 360, so one correction is enough: from 350 to
    // 10 gives -340, then 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180)
        delta -= 360;
    if (delta < -180)
        delta += 360;
    return delta;
}

} // namespace

// Builds the matrix from axis and angle by Rodrigues' formula, row by row. The axis may have any
// length, and a zero axis gives no turn. About the upright, 90 degrees takes x to y.
die_rotation die_rotation::about(std::array<float, 3> axis, float degrees) {
    const float length = std::sqrt(dot(axis, axis));
    if (length <= 0)
        return {};
    const vec3 k = scaled(axis, 1 / length);
    const float c = std::cos(degrees * c_degrees);
    const float s = std::sin(degrees * c_degrees);
    const float t = 1 - c;
    return {{t * k[0] * k[0] + c, t * k[0] * k[1] - s * k[2], t * k[0] * k[2] + s * k[1], t * k[0] * k[1] + s * k[2],
             t * k[1] * k[1] + c, t * k[1] * k[2] - s * k[0], t * k[0] * k[2] - s * k[1], t * k[1] * k[2] + s * k[0],
             t * k[2] * k[2] + c}};
}

// The product applies b first and then a, so the order of factors matters.
die_rotation operator*(const die_rotation& a, const die_rotation& b) {
    die_rotation product;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            float value = 0;
            for (int k = 0; k < 3; ++k)
                value += a.m[r * 3 + k] * b.m[k * 3 + c];
            product.m[r * 3 + c] = value;
        }
    return product;
}

std::array<float, 3> die_rotation::apply(std::array<float, 3> v) const {
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

namespace die_projection {

// Depth and height share the screen's y: a point 100 above the centre appears about 53 higher, as
// cos 58° is about 0.53.
engine::vec2 project(std::array<float, 3> point) {
    return {point[0], point[1] * std::sin(c_elevation * c_degrees) - point[2] * std::cos(c_elevation * c_degrees)};
}

std::vector<die_face_pose> faces(const die_rotation& body, float edge, float picture, float bleed) {
    const float half = edge / 2;
    // Screen units for one picture unit. An edge of 104, a picture of 128 and a bleed of 128/112
    // give about 0.93. The lower bound of 1 avoids dividing by zero.
    const float per_unit = edge * bleed / std::max(picture, 1.0f);
    std::vector<die_face_pose> poses;
    for (int i = 0; i < 6; ++i) {
        const face_frame& frame = c_faces[static_cast<std::size_t>(i)];
        const vec3 normal = body.apply(frame.normal);
        const engine::vec2 right = project(body.apply(frame.right)) * per_unit;
        const engine::vec2 down = project(body.apply(frame.down)) * per_unit;
        // The picture's top left corner: from the face's centre, back along both picture axes by
        // half the edge times the bleed, so a bleed above 1 starts outside the cube's corner.
        const engine::vec2 corner =
            project(body.apply(scaled(sum(frame.normal, scaled(sum(frame.right, frame.down), -bleed)), half)));
        poses.push_back({.face = i + 1,
                         .a = right.x,
                         .b = right.y,
                         .c = down.x,
                         .d = down.y,
                         .tx = corner.x,
                         .ty = corner.y,
                         .facing = dot(normal, to_camera())});
    }
    std::ranges::sort(poses, {}, &die_face_pose::facing);
    return poses;
}

int top_face(const die_rotation& body) {
    int best = 1;
    // Below any possible cosine, so the first face is always taken; on a tie the lower face wins.
    float highest = -2;
    for (int i = 0; i < 6; ++i) {
        const float up = body.apply(c_faces[static_cast<std::size_t>(i)].normal)[2];
        if (up > highest) {
            highest = up;
            best = i + 1;
        }
    }
    return best;
}

// Each turn carries the face's normal in c_faces onto +z. Face 2 points along +y, and 90 degrees
// about x lifts that to +z.
die_rotation score_rotation(int face) {
    switch (std::clamp(face, 1, 6)) {
    case 2: return die_rotation::about({1, 0, 0}, 90);
    case 3: return die_rotation::about({0, 1, 0}, -90);
    case 4: return die_rotation::about({0, 1, 0}, 90);
    case 5: return die_rotation::about({1, 0, 0}, -90);
    case 6: return die_rotation::about({1, 0, 0}, 180);
    default: return {};
    }
}

} // namespace die_projection

void dice_animation::on_create() {
    for (int face = 1; face <= 6; ++face)
        m_face_views.push_back(bind("m_face_" + std::to_string(face)));
    m_animator.add_state({.name = "idle", .length = 1, .loops = true});
    m_animator.add_state({.name = c_jump_state, .length = c_jump_length});
    m_animator.add_transition({.to = c_jump_state, .trigger = "start"});
    m_animator.add_transition({.from = c_jump_state, .to = "idle"});
    // Landing spots are measured from this centre and not from the last one, so repeated throws
    // don't wander off.
    m_stored_center = self().position();
    // At rest on a random face until the first throw.
    m_face_turn = die_projection::score_rotation(engine::random::range(1, 7));
    m_yaw = engine::random::range(0.0f, 360.0f);
    pose(-1);
}

// Nothing moves yet: the next update that finds the animator in the jump takes the start position
// and draws the landing spot.
void dice_animation::play_anim(int score, float rotation) {
    m_pending_score = score;
    m_score_rotation_applied = false;
    m_jump_target_yaw = rotation;
    m_animator.speed = 1;
    m_animator.set_integer("finishIndex", engine::random::range(0, 3));
    m_animator.set_trigger("start");
}

void dice_animation::land() {
    // Set before the listeners run, so that the landing already counts as told while they do.
    m_landed_triggered = true;
    e_on_landed.send();
}

void dice_animation::on_update() {
    m_animator.update(engine::clock::delta());
    const bool in_jump = m_animator.is_current(c_jump_state);
    if (in_jump) {
        // The first frame of a jump fixes everything random about it; later frames only
        // interpolate.
        if (!m_was_in_jump) {
            m_jump_start = self().position();
            m_jump_start_yaw = m_yaw;
            m_score_rotation_applied = false;
            m_landed_triggered = false;
            const float angle = engine::random::range(0.0f, 2 * std::numbers::pi_v<float>);
            // The square root spreads the spots evenly over the disc's area. A draw of 0.25 gives
            // half the radius, within which lies a quarter of the area.
            const float distance = std::sqrt(engine::random::range(0.0f, 1.0f)) * m_move_radius;
            m_jump_target = m_stored_center + engine::vec2{std::cos(angle), std::sin(angle)} * distance;
            // The fixed upright part keeps the axis from being zero, which would stop the tumble.
            m_tumble_axis = {engine::random::range(-1.0f, 1.0f), engine::random::range(-1.0f, 1.0f), 0.3f};
            const float low = std::min(m_jump_duration_mult.x, m_jump_duration_mult.y);
            const float high = std::max(m_jump_duration_mult.x, m_jump_duration_mult.y);
            // Speed is the inverse of the duration factor: 1.2 stretches the 2.4 seconds to 2.88.
            m_animator.speed = 1 / std::max(engine::random::range(low, high), 0.01f);
        }
        const float t = std::clamp(m_animator.normalized_time(), 0.0f, 1.0f);
        self().set_position(m_jump_start + (m_jump_target - m_jump_start) * t);
        m_yaw = m_jump_start_yaw + t * shortest_turn(m_jump_start_yaw, m_jump_target_yaw);
        // The body switches to its final turn while the tumble still has about 171 of its 540
        // degrees left, so the change is hidden in the spin. As the tumble dies out, that face
        // comes up.
        if (t >= 0.5f && !m_score_rotation_applied) {
            m_score_rotation_applied = true;
            m_face_turn = die_projection::score_rotation(m_pending_score);
        }
        // In real seconds, so the speed counts. At speed 1 the default lead of 1.5 is reached at t
        // = 0.375.
        const float seconds_left = (1 - t) * m_animator.length(c_jump_state) / std::max(m_animator.speed, 0.0001f);
        if (!m_landed_triggered && m_landed_lead_time >= seconds_left)
            land();
        pose(t);
    } else if (m_was_in_jump) {
        // The frame after the jump completes whatever a long frame skipped: the face, the exact
        // spot and yaw, and the landing event.
        m_animator.speed = 1;
        if (!m_score_rotation_applied) {
            m_score_rotation_applied = true;
            m_face_turn = die_projection::score_rotation(m_pending_score);
        }
        m_yaw = m_jump_target_yaw;
        self().set_position(m_jump_target);
        if (!m_landed_triggered)
            land();
        pose(-1);
    }
    // Kept until last, as the branches above compare it with the new state to find the jump's
    // start and end.
    m_was_in_jump = in_jump;
}

void dice_animation::pose(float t) const {
    const float height = t < 0 ? 0 : height_at(m_animator.integer("finishIndex"), t);
    const float tumble = t < 0 ? 0 : c_tumble_degrees * (1 - smoothstep(t / c_tumble_end));
    // Read from right to left: the face is turned up, then tumbled, then yawed. Yaw leaves the
    // upright alone, so at rest the top face depends on m_face_turn only.
    const die_rotation body = die_rotation::yaw(m_yaw) * die_rotation::about(m_tumble_axis, tumble) * m_face_turn;
    m_body.set_offset(engine::y_up(0, height * std::cos(die_projection::c_elevation * c_degrees)));
    // The shadow shrinks and fades with height, down to 0.4 of its size and 0.3 opacity: at 230
    // they are 0.425 and about 0.34.
    m_shadow.set_scale(1 - std::min(height / 400, 0.6f));
    m_shadow.set_opacity(1 - std::min(height / 350, 0.7f));
    // The first picture's width stands for all six, so they must be equal squares.
    const float picture = m_face_views.empty() ? 1 : std::max(m_face_views.front().size().x, 1.0f);
    // The face pictures leave a margin of 8 in 128 around their rounded square.
    constexpr float c_bleed = 128.0f / 112;
    for (const die_face_pose& face : die_projection::faces(body, m_edge, picture, c_bleed)) {
        const engine::node& view = m_face_views[static_cast<std::size_t>(face.face - 1)];
        // Opposite faces have opposite cosines, so at most three pass. The small margin also drops
        // faces seen almost edge-on.
        const bool shown = face.facing > 0.01f;
        view.set_active(shown);
        if (!shown)
            continue;
        view.set("affine", engine::affine{face.a, face.b, face.c, face.d, face.tx, face.ty});
        // A face that turns away darkens as it goes.
        view.set("light", static_cast<double>(smoothstep(face.facing / 0.6f) * 0.75f + 0.25f));
    }
}

} // namespace orvanta::dice
