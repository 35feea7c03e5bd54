#pragma once

#include "foundation/ui/window_controller.h"

#include <string>
#include <vector>

/// The popups before, in and after a core event. None of them grants anything.
namespace orvanta {

class world_dependent_color_controller;

/// Announces the running event and leads into its world, or counts down to the next one.
class enter_event_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/events/enter_event";

    enter_event_controller();

    engine::task<> show_and_wait();
    void set_world_index(int world_index);

private:
    void on_update() override;
    void enter_running_event();

    int m_world_index = -1;
    engine::ref<world_dependent_color_controller> m_color;
    engine::label m_event_name = bind("m_event_name");
    engine::image m_preview = bind("m_preview");
    engine::label m_description_title = bind("m_description_title");
    engine::label m_description = bind("m_description");
    engine::node m_end_time = bind("m_end_time");
    engine::node m_start_time = bind("m_start_time");
    engine::button m_go_button = bind("m_go_button");
    engine::button m_close_button = bind("m_close");
};

/// Explains an event world on the first visit.
class event_welcome_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/events/event_welcome";

    engine::task<> show_and_wait();

private:
    engine::image m_image = bind("m_picture");
    engine::button m_ok_button = bind("m_ok");
};

/// Sends a player without points from the leaderboard to the goals.
class leaderboard_welcome_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/events/leaderboard_welcome";

    engine::task<> show_and_wait();

private:
    engine::button m_go_to_goals_button = bind("m_go_to_goals_button");
};

/// A tier's cup and the list of what it pays in one event.
class tier_reward_content_view : public engine::component {
public:
    /// A tier that does not exist leaves it empty.
    void fill(int tier, int world_index);

private:
    void add_item(int count, const std::string& picture, const std::string& name);

    std::vector<engine::node> m_items;
    engine::image m_cup = bind("m_cup");
    engine::label m_tier_title = bind("m_tier_title");
    engine::label m_rank_text = bind("m_rank_text");
    engine::node m_item_template = bind("m_item_template");
};

class tier_reward_view_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/events/tier_reward_view";

    engine::task<> show_and_wait(int tier, int world_index);

private:
    engine::ref<tier_reward_content_view> m_content = attach<tier_reward_content_view>("m_content");
    engine::button m_close_button = bind("m_close");
};

/// Shows the tier that the player has won. The main screen pays it.
class event_finished_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/events/event_finished";

    engine::task<> show_and_wait(int tier, int world_index);

private:
    engine::label m_title = bind("m_event_title");
    engine::ref<tier_reward_content_view> m_content = attach<tier_reward_content_view>("m_content");
    engine::button m_claim_rewards_button = bind("m_claim_rewards_button");
};

} // namespace orvanta
