#pragma once

#include "engine/in_turn.h"
#include "foundation/ui/window_controller.h"
#include "screens/meta/avatar_widgets.h"

#include <string>
#include <vector>

namespace orvanta {

/// The player's nick, id and avatar. The faces in view are made at the first showing and the rest a few in each
/// frame after, so that the panel slides in at once.
class player_profile_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/meta/profile";
    /// More than the grid shows.
    static constexpr int c_avatars_at_once = 15;
    static constexpr int c_avatars_per_frame = 3;

    player_profile_controller();

    /// Ends when the window has slid in.
    engine::task<> show();
    engine::task<> hide();
    /// The nick, the id and the faces in view with their states.
    bool prepare(int part) override;

private:
    void on_update() override;

    void on_nick_entered();
    engine::task<> change_nick(std::string nick);

    /// Makes the next face; false once all are made.
    bool make_next_avatar();
    void on_avatar_click(const avatar_button& tapped);
    void save_avatar();
    void update_avatars_state();
    void show_unlock_avatar_hint(const avatar_button& locked);

    engine::button m_save_button = bind("m_save_button");
    engine::text_input m_name_input = bind("m_name_input");
    engine::label m_player_id = bind("m_player_id");
    engine::image m_avatar_icon = bind("m_avatar_icon");
    engine::scroll_view m_scroll_rect = bind("m_scroll_rect");
    engine::node m_notice = bind("m_notice");
    engine::node m_hint_root = bind("m_hint_root");

    std::vector<engine::ref<avatar_button>> m_avatars;
    engine::in_turn m_making;
    std::string m_selected_avatar_id;
    /// Enter and the loss of the keyboard each end one and the same edit.
    bool m_is_nick_answered = false;
    /// How far the grid was scrolled when the hint came; negative once the hint no longer minds.
    float m_start_hint_pos = -1;
};

} // namespace orvanta
