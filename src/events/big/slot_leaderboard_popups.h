#pragma once

#include "engine/in_turn.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "events/big/big_events_api.h"
#include "events/big/slot_popup_base.h"
#include "foundation/data/ordered_map.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrun::leaderboard {
class ILeaderboard;
struct leaderboard_user_record;
} // namespace tavrun::leaderboard

/// The round leaderboard of the slot and dice events, as the player meets it: the button on the event's screen, the
/// live board, and the result of a finished round with its reward.
namespace orvanta {

class i_leaderboard_data_provider;
class i_leaderboard_display_provider;
class i_resource_icon_provider;
class countdown_timer_view;

/// The leaderboard button of an event's screen. Hidden while the round has no board; grey, with a tooltip on a press,
/// until the event's tutorial is finished; then the player's live rank, with an arrow when it last moved.
///
/// Its node is the button; it has "m_button_image", "m_rank_container" with "m_rank_text" and "m_arrow", and
/// "m_tooltip_place", where the tooltip is made at its first showing.
class slot_leaderboard_button_controller : public engine::component {
public:
    using big_event_type = big_events_api::big_event_type;

    static constexpr float c_fade_duration = 0.3f;
    static constexpr float c_tooltip_stay_time = 1.5f;
    static constexpr float c_tooltip_show_duration = 0.25f;
    static constexpr float c_tooltip_hide_duration = 0.15f;
    static constexpr auto c_arrow_up_sprite = "art/leaderboard/arrow_up";
    static constexpr auto c_arrow_down_sprite = "art/leaderboard/arrow_down";
    static constexpr auto c_tooltip_template = "ui/events/big/leaderboard_tooltip";

    void init(i_leaderboard_data_provider* data_provider, big_event_type event_type);
    /// Shows or hides the button, reveals it once the tutorial is done and renews the rank.
    void refresh();
    /// Before the reveal, a press grows the tooltip; it shrinks away by itself.
    void show_tooltip();

    bool is_revealed() const { return m_is_revealed; }
    /// The board is being made, in the frames after the one that showed the button.
    bool is_making_rank() const { return m_rank_later.is_running(); }
    engine::button button() const { return m_button; }
    std::string rank_text() const { return m_rank_text.text(); }
    bool is_arrow_shown() const { return m_arrow.is_active(); }
    std::string arrow_source() const { return m_arrow.source(); }
    bool is_tooltip_shown() const { return m_tooltip_container.is_active(); }
    float tooltip_spread() const { return m_tooltip_container.scale().x; }

private:
    void on_disable() override { hide_tooltip(false); }

    bool is_leaderboard_revealed() const;
    void apply_revealed_state(bool animated);
    void set_container_visible(const engine::node& container, bool is_visible, bool animated) const;
    void update_rank();
    void show_rank();
    /// The rank of a board still to be made, in the frames after the one that shows the button.
    engine::task<> show_rank_later();
    /// Makes the tooltip, hidden, unless it is made already; false when the button has no place for one.
    bool make_tooltip();
    void set_tooltip_spread(float spread) const;
    engine::task<> hide_tooltip_in_timeout();
    void hide_tooltip(bool animated);
    void finish_hiding_tooltip();

    engine::button m_button = self();
    engine::node m_rank_container = bind("m_rank_container");
    engine::label m_rank_text = bind("m_rank_container/m_rank_text");
    engine::image m_arrow = bind("m_rank_container/m_arrow");
    engine::node m_tooltip_place = bind("m_tooltip_place");
    // Null until the tooltip is first shown.
    engine::node m_tooltip_container;
    engine::image m_button_image = bind("m_button_image");
    i_leaderboard_data_provider* m_data_provider = nullptr;
    big_event_type m_event_type = big_event_type::undefined;
    bool m_is_revealed = false;
    engine::flow m_hide_tooltip_coroutine;
    engine::flow m_rank_later;
    engine::tween m_tooltip_tween;
};

/// What a leaderboard's row and a place of its podium both show of a player: the avatar in the frame of its rank, the
/// name and the score.
class slot_leaderboard_entry_view : public engine::component {
protected:
    void show_entry(int rank, const std::string& display_name, int score, const std::string& avatar,
                    const std::string& score_icon) const;

private:
    engine::image m_avatar = self().find("m_avatar");
    engine::image m_avatar_frame = self().find("m_avatar_frame");
    engine::label m_name_text = bind("m_name_text");
    engine::image m_score_item_icon = bind("m_score_item_icon");
    engine::label m_score_text = bind("m_score_text");
};

/// One row of a leaderboard: the rank (a medal for the first places), the player, and what that rank pays.
class slot_leaderboard_item_view : public slot_leaderboard_entry_view {
public:
    void init(int rank, const std::string& display_name, int score, const std::string& avatar,
              const std::string& score_icon, const i_resource_icon_provider& icon_provider,
              const ordered_map<int>* reward);

private:
    void set_rank(int rank) const;
    void set_top_rank_decorations(int rank, const i_resource_icon_provider& icon_provider) const;
    void set_reward_icons(const ordered_map<int>* reward, const i_resource_icon_provider& icon_provider);

    engine::label m_rank_text = bind("m_rank_text");
    engine::image m_rank_image = self().find("m_rank_image");
    engine::image m_background = self().find("m_background");
    slot_item_views m_rewards{self().find("m_reward_template")};
};

/// One place of the podium.
class slot_leaderboard_podium_item_view : public slot_leaderboard_entry_view {
public:
    void init(int rank, const std::string& display_name, int score, const std::string& avatar,
              const std::string& score_icon) const {
        show_entry(rank, display_name, score, avatar, score_icon);
    }
};

/// The rows of a leaderboard, in which the player's row never leaves the view: scrolled away, it is held at the top
/// or bottom edge, above the list, while an empty row keeps its place.
///
/// Its node has the list "m_rows" with the templates "m_item_prototype" (and "m_player_item_prototype" when the
/// player's row looks different) and "m_spacer_prototype", and the layer "m_overlay" above the list. Its template's
/// `docked` holds while the player's row is held at an edge, and `dockedAtTop` while at the top one.
///
/// The player's row and the rows at the top are made at once, the others a few in each frame after, so that a long
/// board opens in one frame. Until its place is made, the player's row is held at the bottom edge.
class slot_leaderboard_scroll_list : public engine::component {
public:
    static constexpr float c_pinned_row_visibility_bias_bottom = 0;
    static constexpr float c_pinned_row_visibility_bias_top = 30;
    /// The taller of its lists shows seven rows from the top (860 units, of which a row and its spacing take 128),
    /// and the empty row of the player's place may be among them: a few at once, with the podium and the player's row,
    /// the others in the next frames, which its window spends unseen.
    static constexpr int c_rows_at_once = 3;
    static constexpr int c_rows_per_frame = 3;
    static constexpr int c_rows_in_view = 8;

    /// The rows below the view wait while this holds, as until the window of the list is up.
    void hold_rows_below_view_while(std::function<bool()> holds);
    void set_data(const i_leaderboard_display_provider* data_provider,
                  const std::vector<slot_leaderboard_result_entry>* entries);

    /// Rows that the view shows are still to be made, or were made in this frame.
    bool is_making_rows_in_view() const;
    const std::vector<engine::node>& items() const { return m_items; }
    engine::node player_row() const { return m_player_row; }
    bool is_player_row_docked() const { return m_is_player_row_docked; }
    engine::scroll_view scroll() const { return m_scroll; }
    /// Where the player's row would sit in the view, from the top of the view.
    float player_row_natural_y() const;

private:
    void on_after_update() override { update_player_row_pin(); }

    void clear_items();
    void set_item_data(const engine::node& item, const slot_leaderboard_result_entry& entry) const;
    void update_player_row_pin();
    /// Makes the rows in order, one in each call; false once all are made.
    bool make_next_row();
    void make_player_row(int index);

    engine::scroll_view m_scroll = bind("m_rows");
    engine::node m_item_prototype = bind("m_rows/content/m_item_prototype");
    engine::node m_player_item_prototype = self().find("m_player_item_prototype");
    engine::node m_spacer_prototype = bind("m_rows/content/m_spacer_prototype");
    engine::node m_player_row_overlay = bind("m_overlay");
    bool m_change_viewport_multiplier_on_top_dock = true;
    bool m_change_viewport_multiplier_on_bottom_dock = true;
    const i_leaderboard_display_provider* m_data_provider = nullptr;
    std::vector<engine::node> m_items;
    std::vector<slot_leaderboard_result_entry> m_entries;
    int m_made = 0;
    std::int64_t m_row_made_in_frame = -1;
    engine::in_turn m_making;
    engine::node m_player_row;
    int m_player_rank_index = -1;
    engine::node m_player_row_spacer;
    bool m_is_player_row_docked = false;
    bool m_is_player_row_docked_at_top = false;
};

/// Shared by the live board and the result: the player is "You" with the chosen avatar, a rival its number and
/// the avatar that its id picks.
namespace slot_leaderboard_names {
std::string player_avatar();
std::string bot_avatar(int actor_id);
} // namespace slot_leaderboard_names

/// The round's live board: its countdown, the first three on the podium and every actor in the list.
class slot_leaderboard_popup : public base_slot_popup {
public:
    static constexpr auto c_template = "ui/events/big/slot_leaderboard";
    static constexpr int c_podium_places = 3;

    void init(i_leaderboard_data_provider& data_provider) { m_data_provider = &data_provider; }
    void refresh_content();

    slot_leaderboard_scroll_list& scroll_list() const { return *m_scroll_list; }
    bool is_podium_place_shown(int index) const { return m_top_place_items[index]->self().is_active(); }

private:
    void on_create() override;
    void on_showing() override { refresh_content(); }
    /// Its first showing waits, unseen, for the rows in view: the frames that make them do not also draw it.
    bool is_settling() const override { return m_scroll_list->is_making_rows_in_view(); }
    void set_podium_item_data(const slot_leaderboard_podium_item_view& item,
                              const tavrun::leaderboard::leaderboard_user_record& record) const;
    std::string get_display_name(bool is_player, int actor_id) const;
    std::vector<slot_leaderboard_result_entry> build_row_entries(const tavrun::leaderboard::ILeaderboard& board) const;

    engine::ref<countdown_timer_view> m_timer_view;
    std::array<engine::ref<slot_leaderboard_podium_item_view>, c_podium_places> m_top_place_items;
    engine::ref<slot_leaderboard_scroll_list> m_scroll_list = attach<slot_leaderboard_scroll_list>("m_list");
    i_leaderboard_data_provider* m_data_provider = nullptr;
};

/// The result of a finished round, once: the first five and the player, and the reward of the player's place or
/// the place that would have paid. The result stays pending until the player takes it: the frame of that tap clears
/// it and credits the reward, so a quit or a kill on the popup shows it again and never pays twice.
class slot_leaderboard_reward_popup : public window_controller {
public:
    using big_event_type = big_events_api::big_event_type;

    static constexpr auto c_template = "ui/events/big/slot_leaderboard_reward";

    void init(big_event_type event_type, i_leaderboard_display_provider* data_provider);
    /// Ends at once when no result is pending.
    engine::task<> show_and_wait();

    slot_leaderboard_scroll_list& scroll_list() const { return *m_scroll_list; }
    engine::button collect_button() const { return m_close_button; }
    std::string no_reward_text() const { return m_no_rewarads_text.text(); }
    bool is_reward_shown() const { return m_rewards_container.is_active(); }

private:
    bool is_settling() const override { return m_scroll_list->is_making_rows_in_view(); }
    void send_leaderboard_completion_analytics(int final_rank, bool has_reward) const;
    static void send_reward_analytics(big_event_type type, const ordered_map<int>& reward, int position);

    engine::button m_close_button = bind("m_collect");
    engine::node m_rewards_container = bind("m_rewards");
    engine::node m_no_rewards_container = bind("m_no_rewards");
    engine::label m_no_rewarads_text = bind("m_no_rewards/m_no_rewards_text");
    engine::ref<slot_leaderboard_scroll_list> m_scroll_list = attach<slot_leaderboard_scroll_list>("m_list");
    slot_item_views m_reward_icons{bind("m_rewards/m_reward_template")};
    big_event_type m_event_type = big_event_type::undefined;
    i_leaderboard_display_provider* m_data_provider = nullptr;
};

} // namespace orvanta
