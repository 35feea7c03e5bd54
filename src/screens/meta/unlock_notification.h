#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <deque>
#include <string>

namespace orvanta {

/// The toast that tells of a milestone. A press puts it away.
class unlock_notification : public engine::component {
public:
    static constexpr auto c_template = "ui/hud/unlock_toast";

    /// Empty outside the game scene.
    static engine::ref<unlock_notification> instance();

    /// Replaces what is shown, for five seconds. Any index that is no business's stands for all of them.
    void show(int business_index, const std::string& message);

    /// In place of `show`: goes through `m_messages` as they come, one for each press, and never ends.
    engine::task<> wait_for_messages();
    std::deque<std::string> m_messages;

private:
    void on_create() override;
    engine::task<> hide_impl() const;

    engine::button m_holder = bind("m_holder");
    engine::label m_message = bind("m_message");
    engine::label m_count = bind("m_count");
    engine::image m_business_icon = bind("m_business_icon");
    engine::flow m_hiding;
};

} // namespace orvanta
