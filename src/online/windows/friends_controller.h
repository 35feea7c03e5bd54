#pragma once

#include "foundation/ui/number_widgets.h"
#include "foundation/ui/tabs.h"
#include "services/ui/sliding_window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

struct friend_profile;

/// The invitation, what friends have earned the player, and the friends themselves.
class friends_invite_tab : public base_controller {
public:
    friends_invite_tab();
    void fill();

private:
    void update_dynamic_stats() const;
    void build_friends();
    void add_friend(const friend_profile& profile, int place);
    void hand_out_link(bool with_invitation) const;

    engine::node m_notice = bind("m_link_copied_notification");
    engine::ref<number_line_ui_controller> m_summary_income = attach<number_line_ui_controller>("m_summary_income");
    std::vector<engine::node> m_friend_views;
};

/// What a friend can do to earn the player gold, and how many have. Its rows are made once, when they are first needed.
class friends_tasks_tab : public engine::component {
public:
    void make();
    void fill();

private:
    engine::node m_template = bind("m_tasks_template");
    engine::node m_rows;
};

/// The window of the friends.
class friends_controller : public sliding_window {
public:
    static constexpr auto c_template = "ui/online/friends";

    /// Ends when the window has slid in. Rewards that are waiting are collected beside it.
    engine::task<> show();

private:
    engine::task<> make_tasks_after_slide();

    engine::ref<friends_invite_tab> m_friends_invite_tab = attach<friends_invite_tab>("m_friends_invite_tab");
    engine::ref<friends_tasks_tab> m_friends_tasks_tab = attach<friends_tasks_tab>("m_friends_tasks_tab");
    engine::ref<tab_button_controller> m_tab_button_invite =
        attach<tab_button_controller>("m_tab_button_invite", m_friends_invite_tab->self());
    engine::ref<tab_button_controller> m_tab_button_tasks =
        attach<tab_button_controller>("m_tab_button_tasks", m_friends_tasks_tab->self());
    engine::flow m_making_tasks;
};

/// Shows the gold and then the energy that friends have brought, each only when there is any.
class social_reward_receive_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/online/social_reward";

    engine::task<> show_and_wait(std::int64_t gold, double soft_bonus);

private:
    engine::task<> show_panel(bool is_gold, std::string amount);
};

} // namespace orvanta
