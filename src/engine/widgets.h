#pragma once

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Typed handles of nodes. Each is made from the node that `bind` finds. When that node is only a wrapper (a kit
/// button around its caption, a tile around its picture), the widget works on the nearest fitting item inside, while
/// `set_active` and the rest of `node` still mean the wrapper.
namespace engine {

struct pointer_event {
    /// `cancel` comes in place of `up` when a scroll view takes the pointer or the control is hidden.
    enum class phase { down, move, up, cancel };

    phase what = phase::down;
    /// On the canvas.
    vec2 position;
    bool inside = true;
    /// The pointer has moved too far for a tap.
    bool dragging = false;
};

/// A `TouchArea`. Its events are sent in the input step of a frame, and only while it is interactable.
class button : public node {
public:
    button() = default;
    button(const node& holder);

    event<> on_click() const;
    /// Down, every move, and up or cancel.
    event<const pointer_event&> on_pointer() const;
    bool is_held() const;

    bool is_interactable() const;
    void set_interactable(bool interactable) const;
    /// As if tapped.
    void click() const;

    /// Makes this area a filter: a press over `control` goes to it, whatever lies between. An empty node admits none.
    void admit_only(const node& control) const;

private:
    node m_area;
};

/// A `Label`. It is plain text unless the template says `rich: true`, which understands <b>, <color=#rrggbb> and
/// <link=address>.
class label : public node {
public:
    enum class letter_case { normal, upper, lower };

    label() = default;
    label(const node& holder);

    std::string text() const;
    void set_text(std::string_view text) const;
    /// Shows the text of a localization key from now on, in whatever language is chosen.
    void set_key(std::string_view key, letter_case casing = letter_case::normal, std::string_view suffix = {}) const;
    color text_color() const;
    void set_color(color value) const;
    /// The address of the link under a point of the canvas, or the empty text.
    std::string link_at(vec2 point) const;

private:
    node m_text;
};

/// Tells labels how to look their keys up, and makes all of them, shown or not, do so again.
void set_translator(std::function<std::string(std::string_view key)> translate);
void refresh_labels();
/// Tells labels where lines may not break, as a text with joiners in it; shown texts take it from their next change.
void set_line_rules(std::function<std::string(std::string_view text)> rules);

/// For every script that has cases.
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

/// A `Picture`, or a kit part with the same properties.
class image : public node {
public:
    image() = default;
    image(const node& holder);

    /// A resource path; the empty text shows nothing.
    std::string source() const;
    void set_source(std::string_view path) const;
    vec2 native_size() const;
    color tint() const;
    void set_tint(color value) const;
    /// The part that is drawn, from the left: 0 to 1.
    float fill() const;
    void set_fill(float amount) const;
    void set_greyscale(bool grey) const;
    /// A radius in design units.
    float blur() const;
    void set_blur(float radius) const;

private:
    node m_picture;
};

/// A `Bar` or `Slider`: a value from 0 to 1.
class slider : public node {
public:
    slider() = default;
    slider(const node& holder) : node(holder) {}

    float value() const;
    void set_value(float value) const;
    /// Sent when the player drags it.
    event<> on_moved() const;
};

/// A `Toggle`. A tap flips it before `on_click` is sent.
class toggle : public button {
public:
    using button::button;

    bool is_on() const { return get_bool("checked"); }
    void set_on(bool on) const { set("checked", on); }
};

/// A `TextField`.
class text_input : public node {
public:
    text_input() = default;
    text_input(const node& holder);

    std::string text() const { return m_input.get_text("text"); }
    void set_text(std::string_view text) const { m_input.set("text", text); }
    void set_max_length(int characters) const { m_input.set("maximumLength", characters); }
    void set_focused(bool focused) const;
    /// Sent when the player changes the text, and when they press Enter or leave the field.
    event<> on_edited() const;
    event<> on_finished() const;

private:
    node m_input;
};

/// A `Dropdown`: one line chosen among its options, by its index from 0.
class dropdown : public node {
public:
    dropdown() = default;
    dropdown(const node& holder) : node(holder) {}

    std::vector<std::string> options() const;
    /// After the options that it has.
    void add_options(const std::vector<std::string>& lines) const;
    int value() const { return static_cast<int>(get_number("currentIndex")); }
    void set_value(int index) const { set("currentIndex", index); }
};

/// A `ScrollView`, upright or sideways.
class scroll_view : public node {
public:
    scroll_view() = default;
    scroll_view(const node& holder) : node(holder) {}

    /// The parent of the rows.
    node content() const { return child("content"); }

    /// Design units from the start, and the most that can be scrolled; 0 when everything fits.
    float scrolled() const;
    void set_scrolled(float distance) const;
    float range() const;
    /// 0 at the start, 1 at the end.
    float progress() const;
    void set_progress(float progress) const { set_scrolled(progress * range()); }
    /// Scrolls no further than needed to show the whole of `row`.
    void reveal(const node& row) const;

    bool is_dragged() const { return get_bool("dragging"); }
    void set_locked(bool locked) const { set("locked", locked); }

private:
    bool is_sideways() const { return get_bool("sideways"); }
};

/// The event of a signal that a template declares, sent in the input step of the next frame.
event<> signal_of(const node& sender, const char* signal);

} // namespace engine
