#include "economy/logic.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_event_controller_base.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_event_controller.h"
#include "events/slot/slot_event_controller.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using big_event = big_events_api::big_event_type;

constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

/// One event's window, as the frame that both share sees it.
struct event_case {
    const char* name;
    big_event type;
    const char* remote_config;
    big_event_event_controller_base& (*screen)();
};

const event_case c_cases[] = {
    {"slot", big_event::slot, R"({"use_slot_event": true, "show_offer_on_start": false})",
     []() -> big_event_event_controller_base& { return *window<slot::slot_event_controller>(); }},
    {"dice", big_event::dice, R"({"use_dice_event": true, "show_offer_on_start": false})",
     []() -> big_event_event_controller_base& { return *window<dice::dice_event_controller>(); }},
};

class event_window : public testing::TestWithParam<event_case> {
protected:
    event_window() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(GetParam().type);
        game.run(1);
    }
    static big_event_data_provider_base& round() {
        big_event_data_provider_base* live = big_events_api::instance().get_current_data_provider();
        if (!live || live->event_type() != GetParam().type)
            throw std::runtime_error("no round of the event");
        return *live;
    }
    /// The types of the reports with this token, in the order they were sent.
    std::vector<std::string> reported_types(const std::string& token) const {
        std::vector<std::string> types;
        std::istringstream lines(game.folder.read("journal.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (const auto entry = nlohmann::json::parse(line); entry.value("token", "") == token)
                types.push_back(entry["parameters"].value("type", ""));
        return types;
    }

    support::saved_game game{{.remote_config = GetParam().remote_config,
                              .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}};
};

// The frame reports for the event whose window it is: a milestone claimed from the bar goes under that event's name.
TEST_P(event_window, reports_a_milestone_claimed_from_its_bar_under_its_own_event) {
    big_event_event_controller_base& screen = GetParam().screen();
    coroutines::execute(screen.show_and_wait());
    game.run(1);
    ASSERT_TRUE(screen.is_shown());
    ASSERT_EQ(screen.round(), &round());

    round().add_event_chips(100'000);
    screen.top_up_bitchips(100'000);
    game.run(2);
    game.tap("m_reward_button");
    for (int second = 0; second < 10 && screen.is_gathering_rewards(); ++second) {
        game.run(1);
        for (const char* control : {"m_gather_btn", "m_ok"})
            if (game.can_tap(control))
                game.tap(control);
    }
    EXPECT_FALSE(screen.is_gathering_rewards());
    EXPECT_THAT(reported_types("ec7wkm"),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::StrEq(GetParam().name))));

    game.tap("m_close");
    game.run(2);
    EXPECT_FALSE(screen.is_shown());
}

INSTANTIATE_TEST_SUITE_P(both, event_window, testing::ValuesIn(c_cases),
                         [](const testing::TestParamInfo<event_case>& each) { return std::string(each.param.name); });

} // namespace
} // namespace orvanta
