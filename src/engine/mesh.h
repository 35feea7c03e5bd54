#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels as 0xAARRGGBB, in rows from the top.
struct bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
using texture = std::shared_ptr<const bitmap>;

/// A picture resource at its own size; null when there is none.
texture load_texture(std::string_view path);
/// What a `Picture` or `Label` shows, at the size of the node; null for anything else.
texture texture_of(const node& graphic);
bool save_png(const bitmap& image, const std::string& file);

struct vertex {
    vec2 position;
    /// 0 to 1 across and down the texture.
    vec2 uv;
    color tint;
};

/// Draws textured triangles, on both renderers. It is slow beside everything else: use it for a few, and seldom.
class mesh_view : public node {
public:
    mesh_view() = default;
    /// Makes an empty one over `parent`. Positions are the parent's, and may lie outside it.
    explicit mesh_view(const node& parent);

    /// Adds three vertices for each triangle, which takes the mean of their tints. No texture is plain white.
    void draw(texture picture, std::span<const vertex> triangles) const;
    void clear() const;
};

} // namespace engine
