#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <functional>

/// Small parts that the main screen shares with its windows.
namespace orvanta {

/// Makes a plain TouchArea give under the finger. The kit's buttons sink by themselves.
class button_controller : public engine::component {
public:
    button_controller();
    void subscribe(subscriptions& set, std::function<void()> action) const;
};

/// Hides something that a template holds only as a sample.
class dummy_helper : public engine::component {
private:
    void on_create() override { set_active(false); }
};

} // namespace orvanta
