#pragma once

#include "engine/clock.h"
#include "engine/widgets.h"
#include "shop/value_widgets.h"

#include <string_view>
#include <utility>
#include <vector>

/// Small displays of the core event, which keep themselves up to date.
namespace orvanta {

/// On a label: the time left until a moment of the core events. Without that moment the text stays as it is.
class event_time_text_controller : public live_widget {
public:
    bool m_add_end_time_lable = true;

protected:
    /// The time left, after the text of `label_key` unless `m_add_end_time_lable` is off.
    void show_time_left(std::string_view label_key, engine::date_time until);

private:
    engine::label m_text = self();
};

/// Until the running event ends.
class event_end_time_text_controller : public event_time_text_controller {
    void update() override;
};

/// Until the next event begins.
class event_start_time_text_controller : public event_time_text_controller {
    void update() override;
};

/// Shows a node only inside event worlds, or only outside them. It sits on another node, which stays active.
class event_dependent_visibility_controller : public live_widget {
public:
    enum class type { outside_events, inside_events };

    event_dependent_visibility_controller(type when, engine::node controlled)
        : m_type(when), m_controlled(std::move(controlled)) {}

private:
    void update() override;

    type m_type;
    engine::node m_controlled;
};

/// Above the businesses of an event world: the points, the time left and a mark for each reward.
class event_progress_preview_controller : public live_widget {
public:
    static constexpr auto c_template = "ui/events/progress_preview";

    event_progress_preview_controller();

private:
    void update() override;

    std::vector<engine::node> m_items;
    engine::label m_points = bind("m_points");
};

namespace event_strip {
/// Builds the current event world's own controls on the main screen. The economy must exist.
void populate(const engine::node& strip);
} // namespace event_strip

} // namespace orvanta
