/*
 * Builds textured triangles for UI graphics in two ways. A mesh_effect sets its node's opacity to
 * 0 and draws the result of build_mesh in a view on the node's parent, again whenever the bounds
 * or the content change. A canvas queues quads of one texture and draws them together on flush or
 * when the texture changes, so the last quads need a flush of their own. Both ways start from
 * quad_triangles and its fixed order of six corners.
 */
#include "foundation/layout/mesh_effects.h"

#include "engine/log.h"
#include "engine/scenes.h"
#include "foundation/util/math.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace orvanta {

using engine::rect;
using engine::vec2;
using engine::vertex;

namespace {

// Two triangles that share a diagonal. With y down, indices 0, 1, 2 and 5 are top left, bottom
// left, bottom right and top right; in_quad and the tints in screen_quad::render depend on this
// order.
constexpr vec2 c_quad_corners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
constexpr std::size_t c_reserved_quads = 10'000;

vec2 point_in(rect area, vec2 fraction) {
    return {area.x + area.width * fraction.x, area.y + area.height * fraction.y};
}

vertex blend(const vertex& from, const vertex& to, float t) {
    return {math::lerp(from.position, to.position, t), math::lerp(from.uv, to.uv, t),
            math::lerp(from.tint, to.tint, t)};
}

/// A rectangle of a sprite's texture, in pixels, as a part of the whole texture.
rect in_texture(const sprite& piece, rect pixels) {
    // Without a size there is nothing to divide by, so the whole texture is taken. In a 256 x 128
    // texture the pixels {64, 32, 128, 64} become {0.25, 0.25, 0.5, 0.5}.
    if (!piece.picture || piece.picture->width <= 0 || piece.picture->height <= 0)
        return canvas::c_whole_texture;
    const auto width = static_cast<float>(piece.picture->width);
    const auto height = static_cast<float>(piece.picture->height);
    return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

void log_sprite(const sprite& piece) {
    const auto line = [](std::string_view name, rect area) {
        engine::log::info(fmt::format("{}: {} {} {} {}", name, area.x, area.y, area.width, area.height));
    };
    engine::log::info(piece.picture ? fmt::format("texture: {} x {}", piece.picture->width, piece.picture->height)
                                    : std::string("texture: none"));
    line("sprite rect", piece.rect);
    line("sprite texture rect", piece.texture_rect);
}

/// The point at a fraction across and down a quad of `quad_triangles`.
vertex in_quad(std::span<const vertex> quad, vec2 fraction) {
    // Blending between corners rather than along the axes keeps this right for a rotated quad.
    const vertex top = blend(quad[0], quad[5], fraction.x);
    const vertex bottom = blend(quad[1], quad[2], fraction.x);
    return blend(top, bottom, fraction.y);
}

/// Each quad as a fan round its middle, out to the ellipse that touches its sides.
std::vector<vertex> rounded(std::span<const vertex> quads) {
    constexpr std::size_t c_corners = std::size(c_quad_corners);
    std::vector<vertex> fans;
    fans.reserve(quads.size() / c_corners * canvas::c_circle_segments * 3);
    for (std::size_t first = 0; first + c_corners <= quads.size(); first += c_corners) {
        const auto quad = quads.subspan(first, c_corners);
        const vertex middle = in_quad(quad, {0.5f, 0.5f});
        const auto rim = [&](int step) {
            const float angle = math::pi_x2 * static_cast<float>(step) / canvas::c_circle_segments;
            return in_quad(quad, {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        };
        // The 6 vertices of a quad become 32 x 3 = 96. The last step asks for the rim at a full
        // turn, which meets the first point and closes the fan.
        for (int step = 0; step < canvas::c_circle_segments; ++step) {
            fans.push_back(middle);
            fans.push_back(rim(step));
            fans.push_back(rim(step + 1));
        }
    }
    return fans;
}

} // namespace

std::vector<vertex> quad_triangles(rect area, rect uv, engine::color tint) {
    std::vector<vertex> vertices;
    for (const vec2 corner : c_quad_corners)
        vertices.push_back({point_in(area, corner), point_in(uv, corner), tint});
    return vertices;
}

void mesh_effect::rebuild() {
    if (!m_view)
        m_view = engine::mesh_view(self().parent());
    std::vector<vertex> mesh = build_mesh();
    for (vertex& corner : mesh)
        corner.position = self().map_to(self().parent(), corner.position);
    m_view.clear();
    m_view.draw(engine::texture_of(self()), mesh);
    self().set_opacity(0);
}

void mesh_effect::on_after_update() {
    const rect bounds = self().bounds_in(self().parent());
    const std::string content = self().get_text(self().has("source") ? "source" : "text");
    // A missing view also forces a build, which is how the mesh comes back after on_disable has
    // destroyed it.
    if (m_view && bounds == m_bounds && content == m_content)
        return;
    m_bounds = bounds;
    m_content = content;
    rebuild();
}

void mesh_effect::on_disable() {
    std::exchange(m_view, {}).destroy();
    self().set_opacity(1);
}

vec2 UI_HeightLinear::Warp(vec2 point, rect bounds) const {
    const float across = (point.x - bounds.x) / bounds.width - pivotOffset;
    // y is measured from the middle, so the upper and lower edges both close in on the centre
    // line. With compression 0.5 and no pivot offset the factor is 1 at the left, 0.75 in the
    // middle and 0.5 at the right; rightToLeft mirrors it.
    point.y *= 1 - compression * (rightToLeft ? 1 - across : across);
    // The lean uses the height after the squeeze. With a pivot of 0.5 and a shift of 20, a point
    // three quarters of the way up moves by 10. A pivot of 1 would leave linstep an empty range.
    if (bounds.height > 0 && topShiftPivot != 1)
        point.x += topShift * math::linstep(topShiftPivot, 1.0f, math::saturate((point.y - bounds.y) / bounds.height));
    return point;
}

vec2 UI_HeightLinear_v2::Warp(vec2 point, rect bounds) const {
    if (!useTrapezoid)
        return UI_HeightLinear::Warp(point, bounds);
    if (bounds.height <= 0)
        return point;
    // An amount of 0.4 with a pivot of 0 keeps the bottom at full width and narrows the top to 0.6
    // of it.
    const float narrowing = 1 - trapezoidAmount * ((point.y - bounds.y) / bounds.height - trapezoidPivotY);
    return {bounds.center().x + (point.x - bounds.center().x) * narrowing, point.y};
}

std::vector<vertex> UI_HeightLinear::SubdivideStream(std::span<const vertex> triangles, int n) {
    std::vector<vertex> fine;
    for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
        // grid(0, 0) is the first corner; i steps towards the second and j towards the third, and
        // i + j = n lies on the far edge. The max keeps the first corner from dividing 0 by 0.
        const auto grid = [&](int i, int j) {
            const vertex on_far_edge =
                blend(triangles[1], triangles[2], static_cast<float>(j) / static_cast<float>(std::max(i + j, 1)));
            return blend(triangles[0], on_far_edge, static_cast<float>(i + j) / static_cast<float>(n));
        };
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n - i; ++j) {
                fine.insert(fine.end(), {grid(i, j), grid(i, j + 1), grid(i + 1, j)});
                // The last cell of a row is only half a cell, as its other half would lie beyond
                // the far edge. For n = 2 there are three triangles of the first kind and one of
                // this kind, four in all.
                if (j < n - i - 1)
                    fine.insert(fine.end(), {grid(i + 1, j), grid(i, j + 1), grid(i + 1, j + 1)});
            }
        }
    }
    return fine;
}

std::vector<vertex> UI_HeightLinear::build_mesh() const {
    const vec2 size = self().size();
    const vec2 middle = size * 0.5f;
    std::vector<vertex> mesh =
        SubdivideStream(quad_triangles({0, 0, size.x, size.y}, canvas::c_whole_texture), std::max(subdiv, 1));
    // Warp divides by the width, so a graphic without one stays unwarped.
    if (size.x == 0)
        return mesh;
    // Positions go from top left with y down to the middle with y up, and back. At 200 x 100 with
    // the default settings the corner (200, 0) becomes (100, 50), is squeezed to (100, 25) and
    // lands at (200, 25).
    for (vertex& corner : mesh) {
        const vec2 warped =
            Warp({corner.position.x - middle.x, middle.y - corner.position.y}, {-middle.x, -middle.y, size.x, size.y});
        corner.position = middle + engine::y_up(warped.x, warped.y);
    }
    return mesh;
}

std::vector<vertex> InvertedUIMask::build_mesh() const {
    const vec2 size = self().size();
    const rect hole = self().parent().bounds_in(self());
    // The cuts are fractions of the node's own size and serve for both position and uv, so the
    // picture stays in place round the hole. A hole from 100 to 200 in a width of 300 gives 0,
    // 1/3, 2/3 and 1.
    const float xs[] = {0, math::linstep(0.0f, size.x, hole.x), math::linstep(0.0f, size.x, hole.right()), 1};
    const float ys[] = {0, math::linstep(0.0f, size.y, hole.y), math::linstep(0.0f, size.y, hole.bottom()), 1};
    std::vector<vertex> mesh;
    // The eight cells around the middle one of a three by three grid.
    for (const int cell : {0, 1, 2, 3, 5, 6, 7, 8}) {
        const int column = cell % 3;
        const int row = cell / 3;
        const rect uv{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
        const auto quad = quad_triangles({uv.x * size.x, uv.y * size.y, uv.width * size.x, uv.height * size.y}, uv);
        mesh.insert(mesh.end(), quad.begin(), quad.end());
    }
    return mesh;
}

void screen_quad::render(const engine::mesh_view& target, vec2 position, vec2 size) {
    constexpr engine::color c_red{1, 0, 0}, c_green{0, 1, 0}, c_blue{0, 0, 1}, c_yellow{1, 1, 0};
    // Entries 0 and 3 are the same corner, as are 2 and 4, so their colours must match.
    constexpr engine::color c_tints[] = {c_red, c_green, c_blue, c_red, c_blue, c_yellow};
    std::vector<vertex> quad = quad_triangles({position.x, position.y, size.x, size.y}, canvas::c_whole_texture);
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i].tint = c_tints[i];
    target.draw(nullptr, quad);
}

canvas::canvas(engine::mesh_view target) : m_target(std::move(target)) {
    m_vertices.reserve(c_reserved_quads * std::size(c_quad_corners));
}

void canvas::render_quad(const engine::texture& picture, vec2 position, vec2 size, engine::color tint, rect uv) {
    append(picture, quad_triangles({position.x, position.y, size.x, size.y}, uv, tint));
}

void canvas::render_quad(const sprite& piece, vec2 position, vec2 size, engine::color tint) {
    log_sprite(piece);
    render_quad(piece.picture, position, size, tint, in_texture(piece, piece.texture_rect));
}

void canvas::render_quad_2(const sprite& piece, vec2 position, vec2 size, engine::color tint) {
    log_sprite(piece);
    render_quad(piece.picture, position, size, tint, in_texture(piece, piece.rect));
}

void canvas::render_quad_oriented(const sprite& piece, vec2 center, vec2 direction, vec2 size, engine::color tint) {
    render_quad_oriented(piece.picture, center, direction, size, tint, in_texture(piece, piece.rect));
}

void canvas::render_quad_rotated(const sprite& piece, vec2 center, vec2 size, float radians, engine::color tint) {
    render_quad_rotated(piece.picture, center, size, radians, tint, in_texture(piece, piece.rect));
}

void canvas::render_quad_oriented(const engine::texture& picture, vec2 center, vec2 direction, vec2 size,
                                  engine::color tint, rect uv) {
    const float length = math::distance({}, direction);
    // A direction of almost no length gives a zero axis, which folds all six corners onto the
    // center.
    const vec2 along = length > 0.00001f ? direction * (1 / length) : vec2();
    std::vector<vertex> quad = quad_triangles({-size.x / 2, -size.y / 2, size.x, size.y}, uv, tint);
    for (vertex& corner : quad)
        corner.position = center + vec2{along.y, -along.x} * corner.position.x + along * corner.position.y;
    append(picture, quad);
}

void canvas::render_quad_rotated(const engine::texture& picture, vec2 center, vec2 size, float radians,
                                 engine::color tint, rect uv) {
    // At 0 radians the quad's height runs along x; a quarter turn, direction (0, 1), leaves the
    // quad upright.
    render_quad_oriented(picture, center, {std::cos(radians), std::sin(radians)}, size, tint, uv);
}

void canvas::append(const engine::texture& picture, std::span<const vertex> quad) {
    // The queue must be drawn before the new texture is recorded, since flush draws with
    // m_current_texture. This call uses the default flags, so flags given to a later flush reach
    // only the quads queued after it.
    if (picture != m_current_texture)
        flush();
    m_current_texture = picture;
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
}

void canvas::flush(bool identity_view, bool circle_clip) {
    if (m_vertices.empty())
        return;
    if (identity_view) {
        const engine::node screen = engine::screen::canvas();
        const engine::node parent = m_target.parent();
        for (vertex& corner : m_vertices)
            corner.position = screen.map_to(parent, corner.position);
    }
    m_target.draw(m_current_texture, circle_clip ? rounded(m_vertices) : m_vertices);
    clear();
}

} // namespace orvanta
