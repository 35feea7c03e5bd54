/*
 * Binds button clicks for controllers and counts the enabled backdrops. The count is shared by all
 * backdrops of a run through engine::per_run, raised in on_enable() and lowered in on_disable(),
 * so is_any_active() needs no list of windows.
 */
#include "foundation/ui/base_controller.h"

#include "engine/per_run.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder2.h"

namespace orvanta {
namespace {

struct backdrop_count {
    int active = 0;
};

} // namespace

void base_controller::on_click(const engine::button& button, std::function<void()> action) {
    // The binding goes into m_subscriptions, so cancelling that set also unbinds the button. The
    // sound comes before the action.
    button_extensions::on_click(button, m_subscriptions, [action = std::move(action)] {
        sounder2::instance().play_button_click();
        action();
    });
}

bool background_controller::is_any_active() {
    return engine::per_run<backdrop_count>().active > 0;
}

void background_controller::subscribe(subscriptions& set, std::function<void()> on_click) const {
    button_extensions::on_click(self(), set, std::move(on_click));
}

void background_controller::listen(std::function<void()> on_click) const {
    button_extensions::listen(self(), std::move(on_click));
}

void background_controller::on_enable() {
    ++engine::per_run<backdrop_count>().active;
}

void background_controller::on_disable() {
    --engine::per_run<backdrop_count>().active;
}

} // namespace orvanta
