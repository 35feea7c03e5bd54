#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <string>
#include <string_view>
#include <vector>

/// What tutorials point, explain and highlight with.
namespace orvanta {

/// The pointing hand. It stays with its control when that moves.
class hand : public engine::component {
public:
    /// Where the finger points.
    enum class cursor_direction { left_top, right_top, left_bottom, right_bottom };

    /// Empty outside the game scene.
    static engine::ref<hand> instance();

    /// The fingertip is at the control's centre, moved by `offset`.
    void show(const engine::node& control, cursor_direction direction, engine::vec2 offset = {});
    void hide() const { set_active(false); }
    /// What it points at; for the tests.
    const engine::node& control() const { return m_control; }

    void set_hand_icon(std::string_view picture) const { m_image.set_source(picture); }
    void reset_hand_icon_to_default() const { set_hand_icon(m_default_hand_sprite); }

private:
    void on_create() override;
    void on_after_update() override;

    engine::image m_image = bind("m_image");
    std::string m_default_hand_sprite = m_image.source();
    engine::node m_control;
    engine::vec2 m_offset;
};

/// A hand that is put at a point of its parent, for scenes that have no controls.
class world_space_hand : public engine::component {
public:
    void show(engine::vec2 point) const;
    void hide() const { set_active(false); }

private:
    void on_create() override { hide(); }
};

/// The guide and what she has to say.
class tutorial_message_controller : public engine::component {
public:
    /// Keeps clear of `control`, when there is one.
    void show(std::string_view key, const engine::node& control = {}) const;
    void hide() const { set_active(false); }
    /// Until the end of the next touch, wherever that is.
    engine::task<> show_and_wait(std::string key) const;

private:
    void on_create() override { hide(); }

    engine::label m_text = bind("m_text");
    engine::node m_tap_hint = bind("m_tap_hint");
};

/// Base of the widgets that change while the stage on the screen is one of theirs.
class tutorial_highlight : public engine::component {
public:
    /// Holds the names of its stages, with anything between them.
    std::string tutorial_name;

protected:
    explicit tutorial_highlight(std::string stage_names) : tutorial_name(std::move(stage_names)) {}
    virtual void highlight(bool on) = 0;

private:
    void on_after_update() override;
    void on_disable() override;

    bool m_is_on = false;
};

/// Brings its control above the tutorial's tint.
class ui_canvas_for_tutorial : public tutorial_highlight {
public:
    ui_canvas_for_tutorial(std::string stage_names, engine::node layer)
        : tutorial_highlight(std::move(stage_names)), m_layer(std::move(layer)) {}

    /// The copy of its control above the lesson's tint, while it is lifted.
    const engine::node& lifted() const { return m_lifted; }

private:
    void highlight(bool on) override;

    engine::node m_layer;
    engine::node m_lifted;
};

/// Puts a glowing frame around its control.
class ui_for_tutorial : public tutorial_highlight {
public:
    explicit ui_for_tutorial(std::string stage_names) : tutorial_highlight(std::move(stage_names)) {}

    /// Puts the frame round the lifted copy of its control. The copy is drawn again whenever anything in the control
    /// changes, and the frame's colour changes in every frame.
    void go_round(const engine::node& copy) const;

private:
    void highlight(bool on) override;

    engine::node m_glow;
};

/// Shows some nodes during its stages only.
class ui_for_tutorial_visibility : public tutorial_highlight {
public:
    ui_for_tutorial_visibility(std::string stage_names, std::vector<engine::node> controlled)
        : tutorial_highlight(std::move(stage_names)), m_controlled_objects(std::move(controlled)) {}

private:
    void on_create() override { highlight(false); }
    void highlight(bool on) override;

    std::vector<engine::node> m_controlled_objects;
};

} // namespace orvanta
