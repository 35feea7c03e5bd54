#pragma once

#include "app/config/big_event_params.h"
#include "engine/in_turn.h"
#include "events/big/slot_popup_base.h"

#include <cstdint>
#include <vector>

namespace orvanta {

class i_reward_data_provider;

/// A milestone of the prize list: its chips, what it gives and whether it has been claimed.
class slot_reward_item : public base_slot_item {
public:
    void init(const i_reward_data_provider& data_provider, const slot_event_reward_param& rewards_set, int item_index);
    /// Claimed or not, from the round as it is now. Called at each showing.
    void update_progress_and_state();
    void select(bool is_selected) const { m_selection.set_active(is_selected); }

    bool is_gathered() const;
    int item_index() const { return m_item_index; }
    const slot_event_reward_param& reward_set() const { return m_rewards_set; }

private:
    void update_localization() override;

    const i_reward_data_provider* m_data_provider = nullptr;
    slot_event_reward_param m_rewards_set;
    int m_item_index = -1;
    std::int64_t m_target_score = 0;
    engine::node m_selection = bind("m_selection");
    engine::slider m_progress_fill = bind("m_progress_fill");
    engine::label m_progress_value = bind("m_progress_value");
    slot_item_views m_items{bind("m_item_template")};
};

/// The round's milestones in order, the next one highlighted, and the next grand prize held below the list.
/// The window claims milestones; this only shows them.
///
/// The rows around the next milestone are made at once, or with its first showing when it is made on the tap that
/// opens it, and the others a few in each frame once it is up, so that a long round opens in one frame. The rows above
/// those made are held by one empty item of their height.
class slot_rewards_popup : public base_slot_popup {
public:
    static constexpr auto c_template = "ui/events/big/slot_rewards";
    /// Made at once around the next milestone: as many as the list shows.
    static constexpr int c_rows_in_view = 5;
    /// Of those, made as a popup made on the tap is filled; the others come over the next frames, unseen.
    static constexpr int c_rows_at_once = 3;

    void init(const i_reward_data_provider& data_provider);
    void build_content();

    /// One for each milestone; a row that is not made yet is empty.
    const std::vector<engine::ref<slot_reward_item>>& items() const { return m_items; }
    bool is_complete() const { return m_made_from == 0 && m_made_to == std::ssize(m_items); }
    bool is_special_item_shown() const { return m_special_item->self().is_active(); }
    int special_item_index() const { return m_special_item->item_index(); }

private:
    void on_showing() override;
    /// Its first showing waits, unseen, for the rows in view: the frames that make them do not also draw it.
    bool is_settling() const override { return is_making_rows_in_view(); }
    /// Rows that the list shows are still to be made, or were made in this frame.
    bool is_making_rows_in_view() const;
    /// As many as the list shows, or all of them in a shorter round.
    int rows_in_view() const;
    void on_shown() override { scroll_to_last_not_gathered_element(); }
    void update_selection() const;
    void update_special_item();
    void scroll_to_last_not_gathered_element() const;
    /// The index of the first milestone not claimed, or the count when all are.
    int first_not_gathered() const;
    /// Makes the missing rows of [from, to), which joins the rows made so far.
    void make_rows(int from, int to);
    /// Makes the rows that the list shows when it is scrolled to the next milestone.
    void make_rows_in_view();
    /// The first of them: the next milestone comes to the middle of the list, or the list stops at its end.
    int first_row_in_view() const;
    void make_row(int index);
    /// Makes the next row below those made, or above once none is left below; false once all are made.
    bool make_next_row();

    const i_reward_data_provider* m_data_provider = nullptr;
    std::vector<engine::ref<slot_reward_item>> m_items;
    /// The rows made are [m_made_from, m_made_to).
    int m_made_from = 0;
    int m_made_to = 0;
    std::int64_t m_row_made_in_frame = -1;
    engine::in_turn m_making;
    engine::node m_item_prototype = bind("m_item_prototype");
    engine::node m_rows_above = bind("m_rows_above");
    engine::label m_current_gold = bind("m_current_gold");
    engine::ref<slot_reward_item> m_special_item = attach<slot_reward_item>("m_special_item");
    engine::scroll_view m_scrollbar = bind("m_scrollbar");
};

} // namespace orvanta
