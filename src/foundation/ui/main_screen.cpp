/*
 * Keeps the current main screen in one slot per run, which the screen itself fills and callers
 * read.
 */
#include "foundation/ui/main_screen.h"

#include "engine/per_run.h"

namespace orvanta {

engine::ref<main_screen> main_screen::instance() {
    return engine::per_run<engine::ref<main_screen>>();
}

void main_screen::become_the_main_screen() {
    engine::per_run<engine::ref<main_screen>>() = this;
}

} // namespace orvanta
