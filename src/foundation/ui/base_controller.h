#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <functional>

namespace orvanta {

/// Base of windows, rows and widgets: a component with a set of subscriptions.
class base_controller : public engine::component {
protected:
    /// Binds a button into `m_subscriptions`, with the click sound.
    void on_click(const engine::button& button, std::function<void()> action);

    subscriptions m_subscriptions;
};

/// The backdrop behind a window: it dims the screen and catches the taps beside the window.
class background_controller : public base_controller {
public:
    /// Whether some window is open, or still closing.
    static bool is_any_active();

    void subscribe(subscriptions& set, std::function<void()> on_click) const;
    void listen(std::function<void()> on_click) const;

    engine::node m_image = bind("m_image");
    float m_maximum_fade = static_cast<float>(self().get_number("maximumFade"));

private:
    void on_enable() override;
    void on_disable() override;
};

} // namespace orvanta
