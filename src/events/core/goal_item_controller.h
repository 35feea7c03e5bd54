#pragma once

#include "foundation/ui/base_controller.h"

#include <functional>

namespace orvanta {

/// The row of one place in the world's list of goals. A new goal slides in when the old one is claimed or removed.
class goal_item_controller : public base_controller {
public:
    goal_item_controller(int index, std::function<void()> on_claimed);

    engine::button m_claim_button = bind("m_claim_button");

private:
    void on_enable() override;
    void on_update() override;

    void show_goal() const;
    engine::task<> slide_to_new_goal();

    int m_index;
    bool m_pause_update_until_showing_new_goal = false;
    engine::node m_holder = bind("m_holder");
    engine::image m_icon = bind("m_icon");
    engine::label m_description = bind("m_description");
    engine::slider m_progress = bind("m_progress");
    engine::label m_progress_text = bind("m_progress_text");
    engine::label m_points = bind("m_points");
    engine::label m_expiry = bind("m_expiry");
    engine::button m_remove_button = bind("m_remove_button");
};

} // namespace orvanta
