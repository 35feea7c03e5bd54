#pragma once

#include "engine/widgets.h"
#include "shop/value_widgets.h"

#include <utility>
#include <vector>

/// Small displays of the core event, which keep themselves up to date.
namespace orvanta {

/// On a label: the time until the running event ends. Without one the text stays as it is.
class event_end_time_text_controller : public live_widget {
public:
    bool m_add_end_time_lable = true;

private:
    void update() override;

    engine::label m_text = self();
};

/// The same for the start of the next event.
class event_start_time_text_controller : public live_widget {
public:
    bool m_add_end_time_lable = true;

private:
    void update() override;

    engine::label m_text = self();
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
