#pragma once

#include "engine/animator.h"
#include "foundation/ui/reward_collection.h"
#include "foundation/ui/window_controller.h"

#include <functional>
#include <string>

namespace orvanta {

/// Shows what the player has received, one kind at a time. It grants nothing.
class reward_receive_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/dialogs/reward_receive";
    static constexpr int c_event_cups = 10;
    using collection = reward_collection;

    /// Calls queue up and show in order, so a caller need not await this. The callback and the interstitial also
    /// come for an empty collection.
    engine::task<> show_and_wait(collection rewards, bool try_show_interstirial_after_close = false,
                                 std::string message = {}, std::function<void()> on_all_gathered = {});

private:
    engine::task<> show_each_kind(collection rewards, std::string message);

    engine::image m_picture = bind("m_picture");
    engine::particles m_sparkles = bind("m_sparkles");
    engine::label m_time_warps_days_lable = bind("m_duration");
    engine::label m_name = bind("m_name");
    engine::label m_message = bind("m_message");
    engine::button m_ok = bind("m_ok");
};

} // namespace orvanta
