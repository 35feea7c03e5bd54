#pragma once

#include "engine/in_turn.h"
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
    /// As the grid's columns, and the lines of them that the list shows at most.
    static constexpr int c_entries_in_a_line = 5;
    static constexpr int c_lines_in_view = 5;

    struct entry {
        int index = 0;
        int level = 0;
        bool reached = false;
        std::string description;
        bool gold = false;
        bool cryptocoin = false;
    };
    /// The entries in view come at once and the others a line in each frame after.
    void fill(std::vector<entry> entries);
    void fill_with_business(int index);
    void fill_with_group();
    /// The first entry that is not reached starts selected.
    void push(entry shown);
    void select(const engine::node& item, const std::string& description);

    engine::button m_close_button = bind("m_close");
    engine::label m_title = bind("m_title");
    engine::label m_message = bind("m_message");
    engine::scroll_view m_list = bind("m_list");
    engine::node m_item_template = bind("m_item_template");
    std::vector<engine::node> m_items;
    std::vector<entry> m_entries;
    engine::in_turn m_making;
    engine::node m_selected;
};

} // namespace orvanta
