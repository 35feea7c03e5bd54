/*
 * Converts points and boxes between screen pixels, canvas units and the 0 to 1 viewport, turns
 * textures into grids of channel values, and keeps lists of nodes to destroy together. The
 * conversions share one scaling function that multiplies without shifting or flipping, so they
 * rely on the spaces having the same origin and axis directions. Node boxes are measured on the
 * canvas first and scaled from there.
 */
#include "foundation/util/scene_helpers.h"

#include "engine/scenes.h"

namespace orvanta {

using engine::color;
using engine::vec2;

namespace {

// With a from_size width of 1080 and a to_size width of 720, an x of 540 becomes 540 * 720 / 1080
// = 360. Both sides of from_size are divisors and must not be zero.
math::bbox2d scaled(math::bbox2d box, vec2 from_size, vec2 to_size) {
    const auto convert = [&](vec2 point) {
        return vec2{point.x * to_size.x / from_size.x, point.y * to_size.y / from_size.y};
    };
    return {convert(box.min), convert(box.max)};
}

vec2 world_size() {
    return engine::screen::canvas().size();
}

} // namespace

void helpers::game_object_list::add(const engine::node& item) {
    // A node added twice is kept once, so the list does not destroy it twice.
    if (std::ranges::find(m_items, item) == m_items.end())
        m_items.push_back(item);
}

void helpers::game_object_list::delete_objects_and_clear() {
    // The member is emptied before the first destroy, so an add made during the loop goes into a
    // fresh vector and not into the one being walked.
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
}

vec2 helpers::screen_to_world_2d(vec2 position) {
    // The point travels as the box's min corner; whatever max becomes is dropped.
    return scaled({position}, engine::screen::pixel_size(), world_size()).min;
}
vec2 helpers::screen_to_viewport_2d(vec2 position) {
    return scaled({position}, engine::screen::pixel_size(), {1, 1}).min;
}
math::bbox2d helpers::screen_world_bounds() {
    return {{}, world_size()};
}

math::bbox2d helpers::rect_transform_world_bound(const engine::node& item) {
    const engine::rect bounds = item.bounds_in(engine::screen::canvas());
    return {bounds.position(), bounds.position() + bounds.size()};
}

math::bbox2d helpers::rect_transform_screen_bound(const engine::node& item) {
    return scaled(rect_transform_world_bound(item), world_size(), engine::screen::pixel_size());
}
math::bbox2d helpers::rect_transform_viewport_bound(const engine::node& item) {
    return scaled(rect_transform_world_bound(item), world_size(), {1, 1});
}

std::optional<helpers::pixel_grid<color>> helpers::load_texture_pixels(std::string_view texture_name) {
    return load_texture_channels(texture_name, {0, 0, 0, 0}, {1, 1, 1, 1});
}

std::optional<helpers::pixel_grid<color>> helpers::load_texture_channels(std::string_view texture_name, color range_min,
                                                                         color range_max) {
    const engine::texture texture = load_texture_2d(texture_name);
    if (!texture)
        return std::nullopt;
    pixel_grid<color> grid{texture->width, texture->height};
    for (const std::uint32_t pixel : texture->pixels) {
        // Alpha sits in the top byte, then red, green and blue: 0x80FF0000 gives red 1, green 0,
        // blue 0 and alpha 128 / 255, about 0.5.
        const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF) / 255; };
        grid.values.push_back(
            math::lerp(range_min, range_max, color{channel(16), channel(8), channel(0), channel(24)}));
    }
    return grid;
}

std::optional<helpers::pixel_grid<float>> helpers::load_texture_channel(std::string_view texture_name, float range_min,
                                                                        float range_max, int channel) {
    // Read with the plain 0 to 1 range, so that the caller's range is applied once, below. With a
    // range of -1 to 1, a byte of 0 ends as -1 and 255 as 1.
    const auto pixels = load_texture_pixels(texture_name);
    if (!pixels)
        return std::nullopt;
    pixel_grid<float> grid{pixels->width, pixels->height};
    for (const color& pixel : pixels->values)
        grid.values.push_back(math::lerp(range_min, range_max,
                                         channel == 0   ? pixel.r
                                         : channel == 1 ? pixel.g
                                         : channel == 2 ? pixel.b
                                                        : pixel.a));
    return grid;
}

bool utils::save_texture_to_file(const engine::bitmap& texture, const std::string& file_name) {
    // The name comes without its extension: "shot" is written as "shot.png".
    return engine::save_png(texture, platform::device::data_folder() + "/" + file_name + ".png");
}

} // namespace orvanta
