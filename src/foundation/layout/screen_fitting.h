#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <string>

/// Components that fit a node to the shape of the screen. An aspect is height divided by width.
namespace orvanta {

inline constexpr float c_base_aspect = 1.7777778f;

/// Keeps its node inside the safe area.
class adaptive_rect : public engine::component {
public:
    explicit adaptive_rect(bool width = true, bool height = true)
        : m_adaptive_width(width), m_adaptive_height(height) {}
    void ApplySafeArea() const;

private:
    void on_create() override;
    void on_start() override { start(apply_again()); }
    engine::task<> apply_again();

    bool m_adaptive_width;
    bool m_adaptive_height;
};

/// Blends the scale and offset of its node between layouts for 4:3, 16:9, 2:1 and 2.17:1.
class dynamic_ui_element : public engine::component {
public:
    struct element_info {
        float scale = 1;
        engine::vec2 anchored_position;
    };
    struct layouts {
        element_info m_tablet_data;
        element_info m_fullhd_data;
        element_info m_2x1_data;
        element_info m_iphone_data;

        element_info at(float aspect) const;
    };

    explicit dynamic_ui_element(const layouts& given, bool relative_to_safe_area = false);
};

/// Base of what shows more on a screen that is taller than `target_aspect`: its size grows, and its node shrinks to
/// match.
class tall_screen_scaler : public engine::component {
public:
    float size() const { return m_size; }

    float target_aspect = c_base_aspect;

protected:
    tall_screen_scaler(float initial_size, bool once)
        : m_initial_size(initial_size), m_size(initial_size), m_once(once) {}

private:
    void on_update() override;

    float m_initial_size;
    float m_size;
    bool m_once;
};

struct canvas_height_scaler : tall_screen_scaler {
    explicit canvas_height_scaler(float reference_height = 2048) : tall_screen_scaler(reference_height, false) {}
};
struct height_scaling_camera : tall_screen_scaler {
    explicit height_scaling_camera(float initial_size = 4, bool apply_on_start_only = false)
        : tall_screen_scaler(initial_size, apply_on_start_only) {}
};
struct height_scaling_perspective_camera : tall_screen_scaler {
    explicit height_scaling_perspective_camera(float field_of_view = 4) : tall_screen_scaler(field_of_view, false) {}
};

/// Stretches its node sideways by the screen's aspect.
struct full_screen_sprite_helper : engine::component {
    full_screen_sprite_helper();
};

/// Sizes a backdrop of a known aspect to cover its parent, for every aspect between two limits.
class full_screen_sprite_helper_3 : public engine::component {
public:
    virtual void calc();

    float max_ratio = 2.17f;
    float min_ratio = 1.3333334f;
    float base_ratio = c_base_aspect;
    float image_ratio = 1.6234641f;

protected:
    void on_start() override { calc(); }
};

/// The same with the aspect of its picture, and again while the first layout settles.
class full_screen_sprite_helper_2 : public full_screen_sprite_helper_3 {
public:
    void calc() override;

private:
    void on_start() override { start(fit_three_times()); }
    engine::task<> fit_three_times();
};

} // namespace orvanta

namespace tavrun::common {

/// Makes a picture as wide as its parent and at least as tall.
class image_cover_fill : public engine::component {
public:
    enum class vertical_alignment { top, center, bottom };
    vertical_alignment m_vertical_alignment = vertical_alignment::center;

private:
    void on_update() override;

    engine::image m_image = self();
    engine::vec2 m_last_parent_size;
    std::string m_last_sprite;
};

/// Scales its node to its parent's width, a frame after each time it is shown.
class auto_scale_to_parent_width : public engine::component {
private:
    void on_enable() override { start(fit()); }
    engine::task<> fit();
};

} // namespace tavrun::common
