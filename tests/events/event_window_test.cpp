/*
 * Runs one set of checks on every event window in a shared table, working through the common bases
 * of the windows and their rounds. Each case supplies the event's type, name, remote config and
 * window, and the fixture starts a game in which that event is live. The tests tap the milestone
 * bar, the shop and the close button, then look at the round, the saved preferences and the
 * journal of reports. What must hold is that each window acts for its own event and follows its
 * round, also when the round ends.
 */
#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_event_controller_base.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/big/slot_shop_popup.h"
#include "events/dice/dice_event_controller.h"
#include "events/slot/slot_event_controller.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/preferences.h"
#include "shop/purchaser.h"
#include "support/event_windows.h"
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

// The first number is 2024-01-02 12:00 UTC, so the games start at the same hour on the next day.
constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

using event_case = support::event_window_case;

class event_window : public testing::TestWithParam<event_case> {
protected:
    event_window() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(GetParam().type);
        game.run(1);
    }
    void open() {
        coroutines::execute(GetParam().screen().show_and_wait());
        game.run(1);
        ASSERT_TRUE(GetParam().screen().is_shown());
    }
    /// The control of the event's shop pack with that number: "slot_pack_1/m_buy_button".
    static std::string buy_button(int pack) {
        // The pack id is the event's own prefix followed by the number, so the same test finds the
        // right button in either shop.
        return fmt::format("{}{}/m_buy_button", big_event_kind_of(GetParam().type).names.shop_pack_id_prefix, pack);
    }
    /// Takes every prize popup that comes, until none has come for a while.
    void collect_popups() {
        // Without popups this ends after five passes, 2.5 seconds. A tap sets the count back to 0
        // and the loop raises it to 1, so four more quiet passes must follow the last popup.
        for (int quiet = 0; quiet < 5; ++quiet) {
            game.run(0.5);
            for (const char* control : {"m_gather_btn", "m_ok"})
                if (game.can_tap(control)) {
                    game.tap(control);
                    quiet = 0;
                }
        }
    }
    static big_event_data_provider_base& round() {
        // Also compares the type, so a live round of a different event stops the test instead of
        // being checked by mistake.
        big_event_data_provider_base* live = big_events_api::instance().get_current_data_provider();
        if (!live || live->event_type() != GetParam().type)
            throw std::runtime_error("no round of the event");
        return *live;
    }
    /// The types of the reports with this token, and this stage unless it is empty, in the order they were sent.
    std::vector<std::string> reported_types(const std::string& token, const std::string& stage = "") const {
        std::vector<std::string> types;
        // The journal holds one JSON object a line. Missing fields read as empty text, so an entry
        // without a token is passed over when a token is asked for.
        std::istringstream lines(game.folder.read("journal.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (const auto entry = nlohmann::json::parse(line);
                entry.value("token", "") == token && (stage.empty() || entry["parameters"].value("stage", "") == stage))
                types.push_back(entry["parameters"].value("type", ""));
        return types;
    }

    // The test parameter is set before the fixture is built, so the game can already start with
    // the config of its event.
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

    // The chips go to the round and to the window separately: one call changes what can be
    // claimed, the other what the bar shows.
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
    // The check for a non-empty list is needed because a condition on each element also holds when
    // there are none.
    EXPECT_THAT(reported_types("ec7wkm"),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::StrEq(GetParam().name))));

    game.tap("m_close");
    game.run(2);
    EXPECT_FALSE(screen.is_shown());
}

// The first opening is saved in the round, and reported once, under the event's name.
TEST_P(event_window, its_first_opening_is_saved_in_its_round_and_reported_once) {
    ASSERT_FALSE(round().event_window_opened());
    open();
    EXPECT_TRUE(round().event_window_opened());
    // Read straight from the preferences, so the flag is shown to be stored and not just set in
    // memory.
    const auto saved =
        nlohmann::json::parse(platform::preferences().get_string(big_event_kind_of(GetParam().type).state_save_key));
    EXPECT_TRUE(saved.value("event_window_opened", false));

    game.tap("m_close");
    game.run(2);
    open();
    // Exactly one element after two openings: the second one sent no report.
    EXPECT_THAT(reported_types("ug3hpz", "open"), testing::ElementsAre(GetParam().name));
}

TEST_P(event_window, the_open_shop_frees_a_daily_limit_when_the_shop_day_turns) {
    open();
    game.tap("m_shop");
    game.tap(buy_button(1));
    collect_popups();
    ASSERT_TRUE(is_window_shown<slot_shop_popup>());
    ASSERT_FALSE(game.can_tap(buy_button(1))) << "one a shop day";
    const std::int64_t now = network_time::now_seconds();
    // The time left until the next reset: if the last one was 12 hours ago, the game is away for
    // the other 12.
    game.away(static_cast<double>(big_event_data_provider_base::get_last_shop_reset_time(now) + helpers::c_day - now));
    // The clock is synced after the absence and before the frames run, so the shop's tick sees the
    // new day.
    game.finish(network_time::instance().sync_time());
    game.run(1.5);
    EXPECT_TRUE(game.can_tap(buy_button(1))) << "the window's tick refreshes the shop that stays open";
}

TEST_P(event_window, a_round_that_ends_closes_its_open_shop_and_sells_nothing_more) {
    context::current().refresh_dual_purpose_purchases();
    purchaser::instance().initialize();
    open();
    game.tap("m_shop");
    game.run(1);
    ASSERT_TRUE(is_window_shown<slot_shop_popup>());
    // Kept as a reference because the round is still asked for a pack after it has ended, when
    // round() could throw.
    big_event_data_provider_base& shown = round();
    const std::int64_t gold = application::common().gold;
    const auto purchases = application::common().purchases;
    game.tap(buy_button(4));
    ASSERT_TRUE(game.can_tap("store_confirm"));
    // Ends the round while the store sheet for pack 4 is still open and unconfirmed.
    shown.base_state().start_time -= shown.base_state().duration_sec();
    game.run(2);
    EXPECT_FALSE(is_window_shown<slot_shop_popup>()) << "the shop closes with its round";
    EXPECT_FALSE(game.can_tap("store_confirm")) << "and the store sheet that was up for its pack";
    EXPECT_EQ(application::common().purchases, purchases);
    // A direct purchase on the ended round must be refused too, not only the button taken away.
    EXPECT_FALSE(
        shown.buy_shop_pack(fmt::format("{}1", big_event_kind_of(GetParam().type).names.shop_pack_id_prefix)).granted);
    EXPECT_EQ(application::common().gold, gold);
}

TEST_P(event_window, its_tasks_badge_follows_a_task_counted_while_the_window_is_open) {
    // Starts from no task progress, so that no reward waiting from the start of the game lights
    // the badge early.
    round().base_state().task_states.clear();
    open();
    const engine::node badge = GetParam().screen().self().find("m_tasks_badge");
    ASSERT_FALSE(badge.is_active());
    big_events_api::instance().inc_task_progress("watch_ad", 5);
    game.run(0.1);
    EXPECT_TRUE(badge.is_active()) << "the first level of the task can be claimed";
}

// Every test above runs once for each entry of the table, so a window added there is covered
// without further code here.
INSTANTIATE_TEST_SUITE_P(both, event_window, testing::ValuesIn(support::c_event_windows), support::event_window_name);

} // namespace
} // namespace orvanta
