#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One scene is loaded at a time: a template, and a function that puts the components on it.
namespace scenes {

void define(std::string name, std::string template_path, std::function<void(const node& root)> populate);

struct load_state {
    float progress = 0;
    bool is_done = false;
};

/// Reads the scene while frames go on, then swaps it for the current one at the end of a frame. Of two loads at
/// once the later wins.
std::shared_ptr<const load_state> load(std::string_view name);

/// Compiles the templates whose paths begin with `prefix` in the background, so that their first use is quick.
void preload(std::string_view prefix);
/// Starts compiling these templates in the background at once, in this order, for what is made next: a template that
/// is made before it is compiled stalls the frame that makes it.
void compile_ahead(std::initializer_list<std::string_view> template_paths);
/// Compiles them now, as `preload` would have in the end. For measures on the stepped clock.
void compile(std::string_view prefix);
/// Whether this template is compiled; if not, starts compiling it in the background.
bool is_compiled(std::string_view template_path);

const std::string& current_name();
node current_root();
/// The layer above the scene, for what outlives it.
node lasting_root();

} // namespace scenes

namespace screen {

/// The root of everything: 1080 wide on windows at least 32:19 tall, 1920 high on wider ones.
node canvas();
vec2 pixel_size();
/// The part of the canvas that no notch or system bar covers.
rect safe_area();
/// For hosts that have such things; in design units.
void set_safe_insets(float left, float top, float right, float bottom);

/// The next frame waits for every picture that it shows, as the first frame of a scene does: for one that lifts a
/// cover off a screen that has not been seen yet.
void draw_next_in_full();

/// A value that every template can read, as `Stage.values.NAME`.
void share(const char* name, std::string_view value);

/// While `window` hides the whole screen under it, the rows of the lists outside it hear that they are out of view, and
/// rest what they animate only for their looks, and all that is drawn under it is left out of the drawing; an empty
/// node ends it.
void cover_lists(const node& window);

} // namespace screen
} // namespace engine
