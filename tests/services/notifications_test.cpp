/*
 * Runs the notification service in a simulated game and reads back from its journal what was
 * scheduled, cancelled or asked for. Each launch waits for initialize to finish before reminders
 * are pushed.
 */
#include "services/notifications.h"

#include "app/save/application.h"
#include "support/service_run.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

using reminders = support::service_run<support::saved_game>;

TEST_F(reminders, are_scheduled_from_one_second_on_unless_switched_off) {
    launch();
    notifications& centre = notifications::instance();
    finish(centre.initialize());
    subscriptions listeners;
    centre.on_gather.subscribe(listeners, [&] {
        centre.push(0.5s, "too soon");
        centre.push(1s, "boost over");
    });
    for (const bool enabled : {true, false}) {
        application::system().notifications.set(enabled);
        centre.on_enabled_or_disabled();
    }
    centre.push(1h, "switched off");
    // Of the reminders pushed, 0.5s is too near and 1h comes after the switch-off, so just the one
    // of 1s is left.
    EXPECT_THAT(journal("notifications", "schedule", "body"), testing::ElementsAre("boost over"));
    EXPECT_EQ(journal("notifications", "schedule")[0]["fire_time"], 1'704'110'401);
    EXPECT_EQ(journal("notifications", "cancel_all").size(), 2u);
}

TEST_F(reminders, a_refusal_is_remembered_and_a_failure_is_not) {
    // The order matters: the failed launch leaves no answer behind, so the second one still asks
    // and is refused, and the third does not ask again although nothing would refuse it now.
    for (const auto& [settings, requests] :
         {std::pair{R"({"fail": true})", 0u}, {R"({"deny": true})", 1u}, {"{}", 0u}}) {
        launch(stand_in("notifications", settings));
        finish(notifications::instance().initialize());
        notifications::instance().push(1h, "boost over");
        EXPECT_EQ(journal("notifications", "request_permission").size(), requests) << settings;
        EXPECT_THAT(journal("notifications", "schedule"), testing::IsEmpty());
    }
}

} // namespace
} // namespace orvanta
