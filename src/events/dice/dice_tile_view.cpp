/*
 * Shows one tile of the board and fades its parts in and out. Each fade sets its flag first and
 * then runs a tween towards it, so a repeated call changes nothing and `on_disable` can jump to
 * the end from the flags alone. The wave moves the tile by its offset, not its position, and the
 * pawn's spot is worked out without that offset. The highlight and the debug lines are made from
 * their templates when they are first switched on.
 */
#include "events/dice/dice_tile_view.h"

#include <string>

namespace orvanta::dice {

void dice_tile_view::init(std::string_view icon, int value) {
    m_icon_image.set_source(icon);
    reset_raise_position();
    // Both fades are killed before the opacities are set, as a running one would write over them
    // at its next step.
    m_highlight_tween.kill();
    m_content_tween.kill();
    m_highlight_state = false;
    m_highlight_container.set_active(false);
    m_highlight_container.set_opacity(0);
    m_content_state = true;
    m_content_container.set_active(true);
    m_content_container.set_opacity(1);
    m_backlight_image.set_active(true);
    m_backlight_image.set_opacity(1);
    set_value(value);
}

void dice_tile_view::set_value(int value) const {
    m_value_text.set_active(value >= 0);
    if (value >= 0)
        m_value_text.set_text(std::to_string(value));
}

// A negative value hides the label but leaves its old text in place, so the text counts only while
// the label is active.
std::string dice_tile_view::shown_value() const {
    return m_value_text.is_active() ? m_value_text.text() : std::string();
}

void dice_tile_view::set_raised_position(float raise_factor, float max_height) const {
    m_raise = raise_factor;
    self().set_offset(engine::y_up(0, raise_factor * max_height));
}

void dice_tile_view::reset_raise_position() const {
    m_raise = 0;
    self().set_offset({});
}

void dice_tile_view::set_highlight_visibility(bool state) {
    if (state == m_highlight_state)
        return;
    m_highlight_state = state;
    m_highlight_tween.kill();
    // The flag turns true only in this method, so a call that gets as far as the hiding branch
    // always follows one that made the container.
    if (state && !m_highlight_container)
        m_highlight_container = engine::instantiate(c_highlight_template, self());
    const engine::node group = m_highlight_container;
    if (state) {
        group.set_active(true);
        // The fade-in starts from nothing, also when it cuts a fade-out short.
        group.set_opacity(0);
        m_highlight_tween = engine::tween::fade(group, c_highlight_max_alpha, c_highlight_fade_duration)
                                .with_ease(engine::ease::out_quad);
    } else {
        // The group stays active until the fade is over; switched off now, it would vanish at
        // once.
        m_highlight_tween = engine::tween::fade(group, 0, c_highlight_fade_duration)
                                .with_ease(engine::ease::in_quad)
                                .on_complete([group] { group.set_active(false); });
    }
}

void dice_tile_view::set_content_visibility(bool state) {
    if (state == m_content_state)
        return;
    m_content_state = state;
    m_content_tween.kill();
    const engine::node content = m_content_container;
    const engine::node backlight = m_backlight_image;
    if (state) {
        content.set_active(true);
        backlight.set_active(true);
        // One tween drives both nodes, so that the picture and its backlight keep the same
        // opacity.
        m_content_tween = engine::tween::run(self(), c_highlight_fade_duration, [content, backlight](float p) {
                              content.set_opacity(p);
                              backlight.set_opacity(p);
                          }).with_ease(engine::ease::out_quad);
    } else {
        // Fading out starts from the opacity reached so far, so a fade-in that is cut short does
        // not jump to full first: from 0.6, p = 0.5 gives 0.6 * (1 - 0.5) = 0.3.
        const float from = content.opacity();
        m_content_tween = engine::tween::run(self(), c_highlight_fade_duration,
                                             [content, backlight, from](float p) {
                                                 content.set_opacity(from * (1 - p));
                                                 backlight.set_opacity(from * (1 - p));
                                             })
                              .with_ease(engine::ease::in_quad)
                              .on_complete([content, backlight] {
                                  content.set_active(false);
                                  backlight.set_active(false);
                              });
    }
}

void dice_tile_view::on_disable() {
    // A hidden tile ends its fades where they are told to end, so that it shows rightly when it comes back.
    m_highlight_tween.kill();
    m_content_tween.kill();
    // The flags change when a fade begins, so they already name its end and not the point it had
    // reached.
    m_highlight_container.set_active(m_highlight_state);
    m_highlight_container.set_opacity(m_highlight_state ? c_highlight_max_alpha : 0);
    m_content_container.set_active(m_content_state);
    m_backlight_image.set_active(m_content_state);
    m_content_container.set_opacity(m_content_state ? 1 : 0);
    m_backlight_image.set_opacity(m_content_state ? 1 : 0);
}

void dice_tile_view::set_debug_visibility(bool state) const {
    // Switching off lines that were never on makes no container.
    if (state && !m_debug_container)
        m_debug_container = engine::instantiate(c_debug_template, self());
    if (m_debug_container)
        m_debug_container.set_active(state);
}

// Numbers given before the first switching on are dropped and have to be given again after it.
// Once the container is there, it takes them while hidden too.
void dice_tile_view::set_debug_lines(int guarantee, int pass, int probability) const {
    if (!m_debug_container)
        return;
    engine::label(m_debug_container.child("m_debug_guarantee")).set_text("G = " + std::to_string(guarantee));
    engine::label(m_debug_container.child("m_debug_pass")).set_text("P = " + std::to_string(pass));
    engine::label(m_debug_container.child("m_debug_probability")).set_text("Pr = " + std::to_string(probability));
}

// The middle of the `m_center` node, not of the whole tile. The wave's offset is not taken out
// here, unlike in `pawn_anchored_position`.
engine::vec2 dice_tile_view::center_position(const engine::node& space) const {
    return m_center_point_rect.map_to(space, m_center_point_rect.size() * 0.5f);
}

engine::vec2 dice_tile_view::pawn_anchored_position(const engine::node& space) const {
    // At rest: the wave's offset is left out, so the pawn's path does not depend on where the tile is bobbing.
    const engine::vec2 centre = self().map_to(space, self().size() * 0.5f) - self().offset();
    // A tile 150 units high puts the pawn 150 * 0.12 = 18 units above its centre.
    return centre + engine::y_up(0, self().size().y * c_pawn_position_offset_height_y_percentage);
}

} // namespace orvanta::dice
