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
/// The texts that a player reads whose lines break inside a word, which is wider than its label.
std::vector<std::string> texts_broken_inside_words();
/// The texts that a player reads with a letter that the game's fonts do not have.
std::vector<std::string> texts_lacking_letters();
/// A text that a player can see but may not read well, and the measure that fails.
struct text_flaw {
    std::string text;
    /// Design units for a size; for contrast, its ratio to 1.
    double measure = 0;
};
/// The texts that a player reads whose letters are drawn smaller than `least_size` design units.
std::vector<text_flaw> small_texts(double least_size);
/// The texts that stand out from what is drawn behind them by less than that contrast ratio. It draws the screen twice.
/// Texts that a popup dims, and those of effects that pass (under an item whose `passing` is true), are left out of
/// both.
std::vector<text_flaw> faint_texts(double least_ratio);
/// The paths of the enabled controls that stick out of the window, and that no clip holds inside it.
std::vector<std::string> controls_off_screen();
/// The paths of the templates that have an instance on the screen.
std::vector<std::string> templates();
/// The nodes of the scene graph as the last drawing left it, which the renderer walks in each frame.
int scene_nodes();
/// How often the game has swept the script heap since it started.
int heap_sweeps();
/// How many frames the game has drawn since it started. A window that the platform says is not exposed, being covered
/// or minimised, is not drawn.
int drawings();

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
/// What the frames drawn so far left on the screen, without drawing it again: a part that a frame failed to repaint
/// shows here, where `save_picture` would hide it.
bool save_screen(const std::string& file);

} // namespace engine::robot
