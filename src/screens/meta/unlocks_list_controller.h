#pragma once

#include "foundation/ui/window_controller.h"

#include <string>
#include <vector>

namespace orvanta {

/// Lists all the milestones of one business, or those of the group, and describes the one that is selected.
class unlocks_list_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/meta/unlocks_list";
    static constexpr int c_group_milestones = -1;

    engine::task<> show_and_wait(int disaster_index);

private:
    void fill_with_business(int index);
    void fill_with_group();
    /// The first entry that is not reached starts selected.
    engine::node push(int index, int level, bool reached, std::string description);
    void select(const engine::node& item, const std::string& description);

    engine::button m_close_button = bind("m_close");
    engine::label m_title = bind("m_title");
    engine::label m_message = bind("m_message");
    engine::scroll_view m_list = bind("m_list");
    engine::node m_item_template = bind("m_item_template");
    std::vector<engine::node> m_items;
    engine::node m_selected;
};

} // namespace orvanta
