#pragma once

#include "foundation/ui/window_controller.h"

#include <string>
#include <vector>

/// Popups and widgets that work, and that no screen uses at present.
namespace orvanta {

/// Can only be left for the store.
class new_version_available_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/meta/new_version";

    engine::task<> show_and_wait();
};

/// The older notice of a new version. It opens no page.
class update_app : public popup_controller {
public:
    static constexpr auto c_template = "ui/meta/new_version";

    /// Ends when the popup has closed.
    engine::task<> show(std::function<void()> on_shown = {}) override;
};

/// Stays until a retry finds a connection. Each retry is preceded by a countdown.
class connection_lost_2 : public popup_controller {
public:
    static constexpr auto c_template = "ui/main/connection_lost";

    engine::task<> show(std::function<void()> on_shown = {}) override;

    float m_num_seconds_to_retry = 5;

private:
    engine::task<> counting();

    engine::button m_retry = bind("m_retry");
    engine::label m_button_text = m_retry;
};

class event_finished_controller_REMOVE : public window_controller {
public:
    static constexpr auto c_template = "ui/dialogs/message_dialog";

    engine::task<> show_and_wait(std::string message);
};

class world_ready_to_unlock_message_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/meta/world_ready";

    engine::task<> show_and_wait(int world_index);
};

/// Asks for a name.
class user_name : public window_controller {
public:
    static constexpr auto c_template = "ui/meta/user_name";

    /// Gives the proposed name when nothing was typed. It does not wait for the popup to go.
    engine::task<std::string> show_and_wait(std::string proposed);

private:
    engine::text_input m_result_name = bind("m_result_name");
};

/// The next group milestone, and which businesses have reached its level.
class group_milestone : public base_controller {
public:
    static constexpr auto c_template = "ui/meta/group_milestone";

    /// Hides the widget when there is no such milestone.
    void fill();

private:
    std::vector<engine::node> m_items;
};

} // namespace orvanta
