#pragma once

#include "engine/component.h"
#include "engine/mesh.h"

#include <span>
#include <string>
#include <vector>

namespace orvanta {

/// The two triangles of a rectangle.
std::vector<engine::vertex> quad_triangles(engine::rect area, engine::rect uv, engine::color tint = {});

/// Base of the components that hide the picture or label on their node and draw it as a mesh beside it.
class mesh_effect : public engine::component {
public:
    /// Call it after changing a setting.
    void rebuild();

protected:
    /// In the node's own coordinates.
    virtual std::vector<engine::vertex> build_mesh() const = 0;

private:
    void on_after_update() override;
    void on_disable() override;

    engine::mesh_view m_view;
    /// What the mesh was built for.
    engine::rect m_bounds;
    std::string m_content;
};

/// Makes a graphic's height shrink from one side to the other, as if seen in perspective.
class UI_HeightLinear : public mesh_effect {
public:
    /// Points are measured from the middle of the graphic, with y up.
    virtual engine::vec2 Warp(engine::vec2 point, engine::rect bounds) const;
    /// Cuts each triangle into n x n.
    static std::vector<engine::vertex> SubdivideStream(std::span<const engine::vertex> triangles, int n);

    int subdiv = 1;
    float compression = 0.5f;
    bool rightToLeft = false;
    float pivotOffset = 0;
    /// Leans the part above `topShiftPivot`, a fraction of the height, sideways.
    float topShift = 0;
    float topShiftPivot = 0;

private:
    std::vector<engine::vertex> build_mesh() const override;
};

/// The same, or a trapezoid in its place.
class UI_HeightLinear_v2 : public UI_HeightLinear {
public:
    engine::vec2 Warp(engine::vec2 point, engine::rect bounds) const override;

    bool useTrapezoid = false;
    float trapezoidAmount = 0;
    float trapezoidPivotY = 0;
};

/// Draws a picture only outside its parent, which cuts a hole into it.
class InvertedUIMask : public mesh_effect {
private:
    std::vector<engine::vertex> build_mesh() const override;
};

/// The unit quad, with a colour at each corner.
struct screen_quad {
    static void render(const engine::mesh_view& target, engine::vec2 position, engine::vec2 size);
};

/// A piece of a texture, in its pixels: where it was cut from, and where it lies in the texture as packed.
struct sprite {
    engine::texture picture;
    engine::rect rect;
    engine::rect texture_rect;
};

/// Collects quads of one texture and draws them together. They lie in the order of drawing.
class canvas {
public:
    static constexpr engine::rect c_whole_texture{0, 0, 1, 1};
    /// Segments of the rim of a quad drawn round.
    static constexpr int c_circle_segments = 32;

    explicit canvas(engine::mesh_view target);

    void render_quad(const engine::texture& picture, engine::vec2 position, engine::vec2 size, engine::color tint,
                     engine::rect uv = c_whole_texture);
    /// The piece of the texture where the sprite lies as packed. Logs the texture's size and both rectangles.
    void render_quad(const sprite& piece, engine::vec2 position, engine::vec2 size, engine::color tint);
    /// The same with the rectangle the sprite was cut as.
    void render_quad_2(const sprite& piece, engine::vec2 position, engine::vec2 size, engine::color tint);
    /// The quad's height runs along the direction.
    void render_quad_oriented(const engine::texture& picture, engine::vec2 center, engine::vec2 direction,
                              engine::vec2 size, engine::color tint, engine::rect uv = c_whole_texture);
    void render_quad_oriented(const sprite& piece, engine::vec2 center, engine::vec2 direction, engine::vec2 size,
                              engine::color tint);
    void render_quad_rotated(const engine::texture& picture, engine::vec2 center, engine::vec2 size, float radians,
                             engine::color tint, engine::rect uv = c_whole_texture);
    void render_quad_rotated(const sprite& piece, engine::vec2 center, engine::vec2 size, float radians,
                             engine::color tint);
    /// At once, outside the batch.
    void render_quad(engine::vec2 position, engine::vec2 size) const { screen_quad::render(m_target, position, size); }

    /// Draws the batch and empties it; an empty batch is left alone. With `identity_view` the quads' positions are
    /// in the units of the screen's canvas rather than of the target's parent; with `circle_clip` each quad shows
    /// only the ellipse inside it.
    void flush(bool identity_view = false, bool circle_clip = false);
    void clear() { m_vertices.clear(); }
    const std::vector<engine::vertex>& batch() const { return m_vertices; }

private:
    void append(const engine::texture& picture, std::span<const engine::vertex> quad);

    engine::mesh_view m_target;
    engine::texture m_current_texture;
    std::vector<engine::vertex> m_vertices;
};

} // namespace orvanta
