#pragma once

#include "engine/geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// Eyes and hands for playtests: what a player would see, and real input events. Points are in window pixels.
namespace engine::robot {

struct control {
    std::string name;
    /// The names of its named ancestors and its own, joined by '/'.
    std::string path;
    std::string text;
    /// Where a tap reaches it.
    vec2 point;
};

/// The enabled controls that a tap would reach now, in the order of the tree.
std::vector<control> controls();
/// The texts that are on the screen, also those that a popup dims.
std::vector<std::string> texts();
/// Those among them that do not fit: elided, larger than their label, or over the window's edge.
std::vector<std::string> cut_texts();
/// The paths of the enabled controls that stick out of the window, and that no clip holds inside it.
std::vector<std::string> controls_off_screen();
/// The paths of the templates that have an instance on the screen.
std::vector<std::string> templates();

void press(vec2 point);
void move(vec2 point);
void release(vec2 point);
/// The same with a finger in place of the mouse.
void finger_down(vec2 point);
void finger_up(vec2 point);
/// Positive notches scroll down.
void wheel(vec2 point, int notches);
/// A line feed presses Enter and '\b' presses Backspace.
void type(std::string_view text);

void minimise();

bool save_picture(const std::string& file);

} // namespace engine::robot
