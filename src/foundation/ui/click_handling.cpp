/*
 * Turns pointer events and button clicks into actions for small components. Those built on
 * on_tap() react to a release without a drag, while price_reach asks its condition in each update
 * and changes a tone.
 */
#include "foundation/ui/click_handling.h"

#include "platform/device.h"

#include <utility>

namespace {

/// Listeners are the area's own, and it dies with the components on it.
void on_tap(const engine::button& area, std::function<void(engine::vec2)> action) {
    area.on_pointer().add([action = std::move(action)](const engine::pointer_event& event) {
        if (event.what == engine::pointer_event::phase::up && !event.dragging)
            action(event.position);
    });
}

} // namespace

namespace orvanta {

click_filter_helper::click_filter_helper() {
    on_tap(self(), [this](engine::vec2) {
        // The flag is read at the tap, so it can be switched after construction.
        if (!m_do_filtering)
            engine::button(m_acceptable_object).click();
    });
}

void click_filter_helper::set_acceptable_object(const engine::node& control) {
    m_acceptable_object = control;
    engine::button(self()).admit_only(control);
}

button_on_pointer_click::button_on_pointer_click() {
    engine::button(self()).on_click().add([this] { on_pointer_click.send(); });
}

price_reach::price_reach(std::function<bool()> affordable) : m_affordable(std::move(affordable)) {
    // Sets the tone at once, without waiting for the first update.
    on_update();
}

void price_reach::on_update() {
    const bool affordable = m_affordable();
    // An empty m_shown differs from both true and false, so the first call sets the tone; later
    // ones do so only on a change.
    if (std::exchange(m_shown, affordable) != affordable)
        self().set("tone", affordable ? "gold" : "slate");
}

text_link_opener::text_link_opener() {
    on_tap(self(), [text = engine::label(self())](engine::vec2 point) {
        if (const std::string link = text.link_at(point); !link.empty())
            platform::device::open_link(link);
    });
}

} // namespace orvanta

duskmoor2::click_proxy::click_proxy() {
    on_tap(self(), [this](engine::vec2) {
        // Tested at the tap, since the action is assigned after construction and may be empty.
        if (on_click)
            on_click();
    });
}
