#pragma once

#include "engine/geometry.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <string_view>

namespace orvanta::dice {

/// One position of the board: the tile kind's picture and its value, a highlight while the pawn stands on it, a
/// height that the pawn's wave moves, and the developer's lines of its draw.
///
/// - `init` and `set_value`: what it shows (a negative value shows none)
/// - the height: `set_raised_position`, `reset_raise_position`
/// - fades of the content and of the highlight
/// - where things stand on it: its centre, the pawn's spot, its radius
class dice_tile_view : public base_controller {
public:
    static constexpr float c_pawn_position_offset_height_y_percentage = 0.12f;
    static constexpr float c_highlight_fade_duration = 0.25f;
    static constexpr float c_highlight_max_alpha = 1.0f;
    static constexpr auto c_debug_template = "ui/events/dice/dice_tile_debug";
    static constexpr auto c_highlight_template = "ui/events/dice/dice_tile_highlight";

    void init(std::string_view icon, int value);
    void set_value(int value) const;
    /// The tile stands `raise_factor` × `max_height` design units above its rest.
    void set_raised_position(float raise_factor, float max_height) const;
    void reset_raise_position() const;
    void set_content_visibility(bool state);
    void set_highlight_visibility(bool state);
    void set_debug_visibility(bool state) const;
    void set_debug_lines(int guarantee, int pass, int probability) const;

    /// The tile's centre in `space`'s coordinates.
    engine::vec2 center_position(const engine::node& space) const;
    /// Where the pawn's feet stand on this tile, at rest, in `space`'s coordinates.
    engine::vec2 pawn_anchored_position(const engine::node& space) const;
    float radius() const { return self().size().y / 2; }
    /// How high the wave has put it, as a factor of the height it was given.
    float raise() const { return m_raise; }
    bool is_highlighted() const { return m_highlight_state; }
    bool is_content_shown() const { return m_content_state; }
    std::string shown_value() const;

private:
    void on_disable() override;

    engine::image m_icon_image = bind("m_icon");
    engine::label m_value_text = bind("m_value");
    // Made the first time the pawn stands here.
    engine::node m_highlight_container;
    engine::node m_content_container = bind("m_content");
    engine::node m_center_point_rect = bind("m_center");
    engine::node m_backlight_image = bind("m_backlight");
    // Made at the first switching on: two dozen tiles of hidden lines would slow the window's opening.
    mutable engine::node m_debug_container;
    engine::tween m_highlight_tween;
    engine::tween m_content_tween;
    bool m_highlight_state = false;
    bool m_content_state = true;
    mutable float m_raise = 0;
};

} // namespace orvanta::dice
