#pragma once

#include "engine/animator.h"
#include "engine/mesh.h"
#include "foundation/util/math.h"
#include "platform/device.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {
namespace helpers {

/// Nodes that were spawned together and go together.
class game_object_list {
public:
    void add(const engine::node& item);
    void delete_objects_and_clear();

    std::vector<engine::node> m_items;
};

/// Seconds, or -1 when there is no such clip.
inline float get_animation_clip_length(const engine::animator& animator, std::string_view name) {
    return animator.length(name);
}

// The screen is in pixels, the world in design units, and the viewport runs from 0 to 1.
engine::vec2 screen_to_world_2d(engine::vec2 position);
engine::vec2 screen_to_viewport_2d(engine::vec2 position);
math::bbox2d screen_world_bounds();
math::bbox2d rect_transform_world_bound(const engine::node& item);
math::bbox2d rect_transform_screen_bound(const engine::node& item);
math::bbox2d rect_transform_viewport_bound(const engine::node& item);

/// A picture as rows of values; the functions give nothing for one that is missing.
template <class Value>
struct pixel_grid {
    int width = 0;
    int height = 0;
    std::vector<Value> values;
};
inline engine::texture load_texture_2d(std::string_view texture_name) {
    return engine::load_texture(texture_name);
}
std::optional<pixel_grid<engine::color>> load_texture_pixels(std::string_view texture_name);
/// Each channel, 0 to 1, mapped into its range.
std::optional<pixel_grid<engine::color>> load_texture_channels(std::string_view texture_name, engine::color range_min,
                                                               engine::color range_max);
/// Red is 0, green 1, blue 2 and anything else alpha.
std::optional<pixel_grid<float>> load_texture_channel(std::string_view texture_name, float range_min, float range_max,
                                                      int channel);

} // namespace helpers

namespace utils {
/// As a PNG file in the data folder.
bool save_texture_to_file(const engine::bitmap& texture, const std::string& file_name);
} // namespace utils

namespace clipboard_extension {
using platform::device::copy_to_clipboard;
}

} // namespace orvanta
