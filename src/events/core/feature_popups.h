#pragma once

#include "foundation/ui/window_controller.h"

#include <functional>

namespace orvanta {

/// Offers new event goals for gold.
class refresh_goals_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/hud/refresh_goals";

    /// `on_paid` runs in the frame in which the gold is spent, so that both are saved together.
    engine::task<> show_and_wait(std::function<void()> on_paid);

private:
    engine::button m_close_button = bind("m_close");
    engine::button m_cancel_button = bind("m_cancel_button");
    engine::button m_use_crystals_button = bind("m_use_crystals_button");
    engine::label m_crystals_to_use = m_use_crystals_button;
};

/// Asks for a review.
class rate_app_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/hud/rate_app";

    engine::task<> show_and_wait();

private:
    engine::button m_close_button = bind("m_close");
    engine::button m_rate_button = bind("m_rate_button");
};

} // namespace orvanta
