#pragma once

#include "events/big/big_event_event_controller_base.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_event_controller.h"
#include "events/slot/slot_event_controller.h"
#include "foundation/ui/controllers_holder.h"

#include <gtest/gtest.h>

#include <string>

namespace support {

/// One big event's window, for tests that run over both events: the window frame that both share, and the main
/// screen under it.
struct event_window_case {
    const char* name;
    orvanta::big_events_api::big_event_type type;
    /// Turns the event on, with no offer popping up at the start.
    const char* remote_config;
    orvanta::big_event_event_controller_base& (*screen)();
};

inline const event_window_case c_event_windows[] = {
    {"slot", orvanta::big_events_api::big_event_type::slot, R"({"use_slot_event": true, "show_offer_on_start": false})",
     []() -> orvanta::big_event_event_controller_base& {
         return *orvanta::window<orvanta::slot::slot_event_controller>();
     }},
    {"dice", orvanta::big_events_api::big_event_type::dice, R"({"use_dice_event": true, "show_offer_on_start": false})",
     []() -> orvanta::big_event_event_controller_base& {
         return *orvanta::window<orvanta::dice::dice_event_controller>();
     }},
};

/// Names each instance of a test over `c_event_windows` by its event.
inline std::string event_window_name(const testing::TestParamInfo<event_window_case>& each) {
    return each.param.name;
}

} // namespace support
