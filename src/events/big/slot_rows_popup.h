#pragma once

#include "engine/in_turn.h"
#include "events/big/i_slots_holder.h"
#include "events/big/slot_popup_base.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvanta {

class big_event_data_provider_base;

/// A list popup of an event window whose rows, of type `Row`, are copies of its "m_item_prototype", one for each
/// `Entry` that it lists. The window gives it the round, which lays the list out again; its rows then come one in each
/// frame from the second after, since the window slides in: nothing in the frame that makes it nor in its first
/// drawing. Once it has hidden, the window's notifications are brought up to date.
template <class Row, class Entry>
class slot_rows_popup : public base_slot_popup, protected slot_round_link {
public:
    void init(big_event_data_provider_base& data_provider, slot::i_slots_holder& slot_holder) {
        link_round(data_provider, slot_holder);
        build_content();
    }
    /// Lays the list out again for the round as it is now.
    virtual void build_content() = 0;

    const std::vector<engine::ref<Row>>& items() const { return m_items; }

protected:
    /// Stops the rows still to come and destroys those made; false while there is no round to make new ones for.
    bool clear_rows() {
        m_making.stop();
        std::ranges::for_each(std::exchange(m_items, {}), [](const auto& row) { row->self().destroy(); });
        m_entries.clear();
        return m_data_provider != nullptr;
    }
    /// The rows of `entries`, in their order, one in each frame from the second.
    void make_rows_in_turn(std::vector<Entry> entries) {
        m_entries = std::move(entries);
        m_making.make(0, 1, engine::in_turn::after_a_frame([this] { return make_next_row(); }));
    }
    /// Names `row`, a new copy of the prototype, and makes it the row of `entry`.
    virtual engine::ref<Row> make_row(const engine::node& row, const Entry& entry) = 0;
    void on_hidden() override {
        if (m_slot_holder)
            m_slot_holder->update_notifications();
    }

    std::vector<engine::ref<Row>> m_items;
    engine::node m_item_prototype = bind("m_item_prototype");

private:
    /// False once all are made.
    bool make_next_row() {
        if (m_items.size() >= m_entries.size())
            return false;
        const engine::node row = m_item_prototype.clone();
        m_items.push_back(make_row(row, m_entries[m_items.size()]));
        return true;
    }

    std::vector<Entry> m_entries;
    engine::in_turn m_making;
};

} // namespace orvanta
