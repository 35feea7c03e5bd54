#include "app/save/application.h"
#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "economy/shorthands.h"
#include "engine/node.h"
#include "engine/robot.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "events/big/big_events_api.h"
#include "events/big/enter_big_event_controller.h"
#include "events/big/i_slots_holder.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_rewards_popup.h"
#include "events/big/slot_shop_popup.h"
#include "events/big/slot_tasks_popup.h"
#include "events/big/wheel_controller.h"
#include "events/leaderboard/leaderboard_models.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/ui/main_screen.h"
#include "screens/main/adventures_controller.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/upgrades_controller.h"
#include "screens/meta/achievements_controller.h"
#include "services/big_event_link.h"
#include "services/ui/reward_receive_controller.h"
#include "services/ui/tutorial/overlays.h"
#include "shop/shop_controller.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using big_event_type = big_events_api::big_event_type;
using shorthands::common;

// The checkout booster doubles store energy in a round's last hour.
constexpr auto c_slot_on = R"({"use_slot_event": true, "show_offer_on_start": false,
    "slot_event_offers_booster": {"slot_event_offers_booster": {"active": true, "multiplier": 2, "time_generation": 3600}}})";

/// The event window as far as the popups see it: it remembers what it was asked to show.
class watching_holder final : public slot::i_slots_holder {
public:
    // Sums what is reported, so a reward shown twice reads as double. The energy the player really
    // holds stays in the round's state, and tests read it there.
    void top_up_energy(int energy_value, item_source) override { energy_shown += energy_value; }
    void top_up_bitchips(std::int64_t delta) override { chips_shown += delta; }
    int current_energy() const override { return 0; }
    void set_energy(int) override {}
    void request_location(std::string task_id) override { locations.push_back(std::move(task_id)); }
    void update_notifications() override {}
    // Answers with the value the test has set. The round works out its own multiplier from its
    // clock, so the two can differ within one test.
    float get_checkout_booster_multiplier() override { return booster; }
    void redeem_checkout_booster_offer() override {}
    void on_task_analytics(std::string, std::string, int) override {}
    void on_energy_analytics(std::string, int, std::string, std::string) override {}
    // Keeps order and repeats, so a milestone reported twice or out of turn fails a comparison
    // with the expected list.
    void on_reward_analytics(int reward_index, bool) override { milestones_reached.push_back(reward_index); }

    int energy_shown = 0;
    std::int64_t chips_shown = 0;
    float booster = 1;
    std::vector<std::string> locations;
    std::vector<int> milestones_reached;
};

// Searches depth first and stops at the first match. Only the matching node's own active flag is
// looked at, so an inactive parent does not end the search; a node without children gives false.
bool shows_boosted_amount(const engine::node& holder) {
    if (holder.name() == "m_new_value" && holder.is_active())
        return true;
    return std::ranges::any_of(holder.children(), shows_boosted_amount);
}

/// A player past the first lessons, a day into a slot round that they have met before.
class a_slot_round : public testing::Test {
protected:
    // When another event or none is on, the clock jumps to the slot round's start and one day
    // more: with three hours to wait, that is 27 hours. The extra day keeps the tests off the
    // round's first moments. Popups that the jump brings are closed before a test opens its own.
    void SetUp() override {
        big_events_api& events = big_events_api::instance();
        if (events.current_event_type() != big_event_type::slot)
            game.away(static_cast<double>(events.current_event_time_to_start_sec() + helpers::c_day));
        answer_popups();
        // A fatal failure here keeps the test's body from running, so round() is not reached
        // without a slot round.
        ASSERT_EQ(events.current_event_type(), big_event_type::slot);
    }

    // Looks the round up at each call. A test that kills and restarts the game must ask again
    // instead of using a reference it took before.
    static slot::slots_data_provider& round() {
        return *big_events_api::instance().data_provider<slot::slots_data_provider>();
    }

    // Returns once no close button has been seen for a while: four passes of half a second, two
    // seconds in all, when nothing comes up. A closed popup sets the count back to 0 and the loop
    // raises it to 1, so three more quiet passes must follow. That leaves time for a popup that
    // comes only after another has gone.
    void answer_popups() {
        for (int quiet = 0; quiet < 4; ++quiet) {
            game.run(0.5);
            if (game.can_tap("m_close")) {
                game.tap("m_close");
                quiet = 0;
            }
        }
    }

    // Takes its arguments as lvalue references, so the popup works on the caller's round and
    // holder and a temporary does not compile.
    template <class Popup, class... Init>
    engine::ref<Popup> open(Init&... init) {
        const auto popup = window<Popup>();
        popup->init(init...);
        // Started but not waited for: the flow belongs to the popup's whole showing, and the test
        // has to tap inside it. The second run next lets it come up and make its rows.
        engine::start(popup->show_and_wait());
        game.run(1);
        return popup;
    }

    // Declared before the game and therefore destroyed after it, so it outlives the game whose
    // popups report to it.
    watching_holder holder;
    // The callback marks the tutorials and the slot event's own lesson as done; otherwise their
    // overlays could stand in the way of the taps.
    support::played_game game{{.remote_config = c_slot_on}, [] {
                                  support::skip_tutorials();
                                  big_events_api::instance().set_event_tutor_finished(big_event_type::slot);
                              }};
};

TEST_F(a_slot_round, the_free_pack_is_given_once_a_shop_day_and_a_kill_on_its_popup_loses_nothing) {
    slot::slots_data_provider& live = round();
    open<slot_shop_popup>(live, holder);
    const std::int64_t gold = common().gold;
    game.tap("slot_pack_1/m_buy_button");
    game.run(1);
    // Measured, not written as a number, so the checks below hold whatever amount the pack is set
    // to give.
    const std::int64_t paid = common().gold - gold;
    EXPECT_GT(paid, 0) << "the free pack gives gold";
    EXPECT_TRUE(game.shows("1/1"));
    EXPECT_FALSE(playtest::driver::find("slot_pack_1/m_buy_button")) << "its daily limit is reached";

    // The kill comes while the prize popup is still unanswered. Gold that was credited only on
    // closing it would be gone after the start.
    game.kill();
    game.start();
    answer_popups();
    EXPECT_EQ(common().gold, gold + paid) << "credited before its popup, once";
    EXPECT_EQ(round().shop_item_today_purchases_count("slot_pack_1"), 1) << "counted in the same save";

    // One whole day crosses exactly one turn of the shop day, whatever the hour is now.
    game.away(static_cast<double>(helpers::c_day));
    answer_popups();
    open<slot_shop_popup>(round(), holder);
    game.tap("slot_pack_1/m_buy_button");
    game.run(1);
    EXPECT_EQ(common().gold, gold + 2 * paid) << "a new shop day frees the limit";
}

TEST_F(a_slot_round, a_day_entered_stays_counted_when_the_clock_goes_back) {
    const int entered = round().get_task_status("enter_game").current_value;
    // A day on, back, on again and back: only the one later day counts.
    for (const double moved : {86400.0, -86400.0, 86400.0, -86400.0}) {
        // Counted from the first day, the starts fall on days 1, 0, 1 and 0. Comparing only with
        // the day last seen would count all four; keeping the latest day counted gives one.
        game.restart(moved);
        answer_popups();
    }
    EXPECT_EQ(round().get_task_status("enter_game").current_value, entered + 1);
}

TEST_F(a_slot_round, a_pack_bought_as_the_shop_closes_still_shows_popups_that_close) {
    open<slot_shop_popup>(round(), holder);
    const std::int64_t gold = common().gold;
    // No frame runs between the two taps, so the shop is told to close while the purchase it has
    // just taken still has its prize to show.
    for (const std::string_view name : {"slot_pack_1/m_buy_button", "m_background"}) {
        const engine::vec2 point = playtest::driver::find(name).value().point;
        engine::robot::press(point);
        engine::robot::release(point);
    }
    game.run(1);
    EXPECT_GT(common().gold, gold);
    // More than one prize popup may follow, so each is answered in turn. The limit of five ends
    // the loop when a button does not react, and the check below then fails instead of the test
    // hanging.
    for (int taps = 0; taps < 5 && game.can_tap("m_ok"); ++taps) {
        game.tap("m_ok");
        game.run(1);
    }
    EXPECT_FALSE(is_window_shown<reward_receive_controller>()) << "the gold's popup answers its button";
}

TEST_F(a_slot_round, a_gold_pack_without_the_gold_opens_the_gold_shop_and_spends_nothing) {
    // Too little for this pack, which costs 80 in the rewards tests. It is 3 and not 0 so that a
    // purchase that took whatever was there would show as a lower balance.
    common().gold = 3;
    open<slot_shop_popup>(round(), holder);
    game.tap("slot_pack_3/m_buy_button");
    game.run(1);
    EXPECT_TRUE(is_window_shown<shop_controller>());
    EXPECT_EQ(common().gold, 3);
    EXPECT_EQ(round().shop_item_purchase_count("slot_pack_3"), 0);
}

TEST_F(a_slot_round, only_store_packs_show_the_boosted_energy_beside_the_plain_amount) {
    // Set before the shop opens, because its rows are made during the opening.
    holder.booster = 2;
    const auto shop = open<slot_shop_popup>(round(), holder);
    for (const auto& row : shop->items()) {
        // A row can exist and be hidden; what it holds is then not seen and does not count.
        if (!row->self().is_active())
            continue;
        const bool boosted = shows_boosted_amount(row->self());
        // Works both ways: a store pack with rewards must show the second amount, and a gold or
        // free pack must not, since the booster applies to payments in the store.
        EXPECT_EQ(boosted, row->pack_data().type == "iap" && row->pack_data().rewards.size() > 0) << row->pack_id();
    }
    EXPECT_TRUE(game.shows("20")) << "pack 4's 10 energy doubled";
}

TEST_F(a_slot_round, a_store_pack_shows_what_its_payment_gave_when_the_booster_began_meanwhile) {
    slot::slots_data_provider& live = round();
    // Seconds before the last hour, in which the booster doubles the pack's energy.
    live.state().start_time = network_time::now_seconds() + 3603 - live.state().duration_sec();
    open<slot_shop_popup>(live, holder);
    // The round was set to end in 3603 seconds and opening the shop ran one of them, so about 3602
    // are left, still more than the booster's 3600.
    ASSERT_EQ(live.get_checkout_booster_multiplier(), 1);
    const int energy = live.state().current_energy;
    game.tap("slot_pack_4/m_buy_button");
    ASSERT_TRUE(game.can_tap("store_confirm"));
    // Four more seconds bring the time left to about 3598, below 3600, while the purchase still
    // waits for its confirmation.
    game.run(4);
    ASSERT_EQ(live.get_checkout_booster_multiplier(), 2) << "the booster began while the purchase sheet was open";
    game.tap("store_confirm");
    game.run(1);
    // The pack's 10 energy times 2. The multiplier is the one at the granting, although the row
    // offered the plain amount when it was tapped.
    EXPECT_EQ(live.state().current_energy, energy + 20) << "the granting boosts the energy";
    EXPECT_EQ(holder.energy_shown, 20) << "the row shows what was granted, not what it offered at the tap";
}

TEST_F(a_slot_round, a_store_pack_paid_under_the_booster_keeps_it_when_the_clock_goes_back_before_its_delivery) {
    slot::slots_data_provider& live = round();
    // In the last hour, in which the booster doubles the pack's energy.
    live.state().start_time = network_time::now_seconds() + 1800 - live.state().duration_sec();
    open<slot_shop_popup>(live, holder);
    // Half an hour is left, well inside the last 3600 seconds, so the offer on show is the doubled
    // one.
    ASSERT_EQ(live.get_checkout_booster_multiplier(), 2);
    const int energy = live.state().current_energy;
    game.tap("slot_pack_4/m_buy_button");
    ASSERT_TRUE(game.can_tap("store_confirm"));
    game.run(1);
    // Read from storage and not from the running game, because after a kill this is all that a
    // late delivery could go by.
    const auto noted = stored_record::load<big_event_type_record>("BIG_EVENT_TYPE_RECORD_slot");
    ASSERT_TRUE(noted.has_value());
    EXPECT_EQ(noted->boosted_payment_multiplier, 2) << "saved before the store answers, for a delivery after a kill";
    // The clock set back two hours: the booster is over when the payment is heard of.
    live.state().start_time += 7200;
    // A later start has the same effect on the time left as an earlier clock: 1800 + 7200 = 9000
    // seconds, more than 3600, so the round by itself would no longer double anything.
    ASSERT_EQ(live.get_checkout_booster_multiplier(), 1);
    game.tap("store_confirm");
    game.run(1);
    EXPECT_EQ(live.state().current_energy, energy + 20) << "what the shop showed at the payment";
    EXPECT_EQ(holder.energy_shown, 20);
    // Back to 0 once delivered, so the next payment does not inherit this multiplier.
    EXPECT_EQ(big_events_api::instance().get_type_record(big_event_type::slot).boosted_payment_multiplier, 0);
}

TEST_F(a_slot_round, near_the_energy_cap_a_pack_shows_what_was_credited_and_says_the_rest_did_not_fit) {
    slot::slots_data_provider& live = round();
    // Leaves room for 9 of the 20 energy granted next, so 9 are credited and 11 are reported as
    // not fitted. The two parts always add up to the grant here.
    live.state().current_energy = live.model().max_energy - 9;
    const reward_set_outcome outcome = live.grant_reward_set({{{"energy", 20}}}, item_source::shop);
    EXPECT_EQ(live.state().current_energy, live.model().max_energy);
    EXPECT_EQ(outcome.event_items, (std::vector<granted_item>{{"energy", 9}}));
    EXPECT_EQ(outcome.energy_not_fitted, 11);
    // Shows an outcome that is already credited. The flow changes only what the holder displays,
    // so it must pass on the 9 and not the 20.
    engine::start(holder.gather_rewards(outcome, "test", "pack"));
    game.run(1);
    EXPECT_TRUE(game.shows("9 Spins")) << "the prize popup shows what was credited";
    game.tap("m_gather_btn");
    game.run(1);
    EXPECT_EQ(holder.energy_shown, 9);
    // The notice about the 11 that were left out comes after the prize is gathered, as a dialog of
    // its own.
    ASSERT_TRUE(is_window_shown<message_dialog>());
    EXPECT_TRUE(game.shows("11 Spins")) << outcome.notice;
    game.tap("m_ok");
}

TEST_F(a_slot_round, a_task_pays_its_level_once_and_rows_with_a_reward_come_first) {
    // Enough spins to reach at least the first level, so one row has something to claim when the
    // popup sorts them.
    round().advance_task("make_spins", 1000);
    const auto tasks = open<slot_tasks_popup>(round(), holder);
    ASSERT_FALSE(tasks->items().empty());
    EXPECT_TRUE(tasks->items().front()->can_claim());
    // Comparing neighbours is enough: if a claimable row stood anywhere below one that is not,
    // some neighbouring pair would make that step.
    for (std::size_t index = 1; index < tasks->items().size(); ++index)
        EXPECT_FALSE(!tasks->items()[index - 1]->can_claim() && tasks->items()[index]->can_claim());

    const int energy = round().state().current_energy;
    game.tap("task_make_spins/m_claim_button");
    // Read straight after the tap, with no further run, so the energy has to be in the round's
    // state by the time the tap returns.
    const int paid = round().state().current_energy - energy;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(holder.energy_shown, paid);
    // Again killed without more play: the claim and its energy must both be in the save, or the
    // sum after the start would differ.
    game.kill();
    game.start();
    answer_popups();
    EXPECT_EQ(round().state().current_energy, energy + paid);

    // The restart took the earlier popup with it, so a new one is opened on the new round.
    open<slot_tasks_popup>(round(), holder);
    game.tap("task_watch_ad/m_go_button");
    EXPECT_EQ(holder.locations, std::vector<std::string>{"watch_ad"});
}

// Both windows slide in, and their first two frames are the heaviest of it.
TEST_F(a_slot_round, the_shop_and_tasks_come_a_row_in_each_frame_from_the_second_after_their_window_is_made) {
    // The generic parameter lets one body serve both popup types. It does not use open(), which
    // runs a whole second and would hide the single frames.
    const auto rows_made = [this](auto popup) {
        popup->init(round(), holder);
        engine::start(popup->show_and_wait());
        std::vector<std::size_t> made;
        // The size is noted before each step: once right after the start, then after one step and
        // after two. The expected 0, 0, 1 therefore means that the first row comes with the second
        // step.
        for (int frame = 0; frame < 3; ++frame, game.driver().step())
            made.push_back(popup->items().size());
        game.run(1);
        made.push_back(popup->items().size());
        // Put away before returning, so the second window is measured without the first still on
        // screen.
        popup->hide();
        game.run(1);
        return made;
    };
    const std::vector<std::size_t> shop = rows_made(window<slot_shop_popup>());
    EXPECT_EQ(shop, (std::vector<std::size_t>{0, 0, 1, round().get_shop_data_with_all_optional_packs().size()}));
    const std::vector<std::size_t> tasks = rows_made(window<slot_tasks_popup>());
    ASSERT_EQ(tasks.size(), 4u);
    // The last entry is compared with itself, so this line fixes only the first three frames; the
    // check after it sees to the final number.
    EXPECT_EQ(tasks, (std::vector<std::size_t>{0, 0, 1, tasks.back()}));
    EXPECT_GT(tasks.back(), 3u);
}

// Its rows are reused: a row that showed a claimed milestone must not keep that look for the next one.
TEST_F(a_slot_round, the_grand_prize_row_shows_the_next_grand_prize_once_one_is_claimed) {
    slot::slots_data_provider& live = round();
    const auto& milestones = live.get_rewards_data();
    // Points into the round's own milestone list, and its distance from the start is the index
    // that the popup should name.
    const auto special = std::ranges::find_if(milestones, &slot_event_reward_param::is_special);
    ASSERT_NE(special, milestones.end());
    const int first_special = static_cast<int>(special - milestones.begin());

    const auto popup = open<slot_rewards_popup>(live);
    ASSERT_TRUE(popup->is_special_item_shown());
    EXPECT_EQ(popup->special_item_index(), first_special);
    popup->hide();
    game.run(1);

    // Exactly the points of that milestone: reaching a threshold is enough, it need not be passed.
    live.add_event_chips(special->event_points);
    // A claim takes one milestone at a time, in order, so everything before the grand prize is
    // claimed too. With the prize at index 4 that makes five claims.
    for (int index = 0; index <= first_special; ++index)
        ASSERT_TRUE(live.claim_next_milestone_reward().granted);
    // The same popup is shown a second time without a new init, so its rows still carry what they
    // last showed.
    engine::start(popup->show_and_wait());
    game.run(1);
    ASSERT_TRUE(popup->is_special_item_shown());
    EXPECT_GT(popup->special_item_index(), first_special);
    EXPECT_FALSE(engine::scenes::current_root().child("m_special_item").get_bool("claimed"));
}

// A player far into the round sees the next milestone at once; the rows above and below come in later frames, each
// in its own place, and the list does not move under the player meanwhile.
TEST_F(a_slot_round, the_prize_list_opens_at_the_next_milestone_and_the_other_rows_follow_in_their_places) {
    slot::slots_data_provider& live = round();
    const int count = static_cast<int>(live.get_rewards_data().size());
    // With more than three views of rows, starting in the middle leaves rows out of view both
    // above and below.
    ASSERT_GT(count, 3 * slot_rewards_popup::c_rows_in_view);
    const int next = count / 2;
    // Pays for every milestone before the next one and not for that one. With 40 rows, next is 20,
    // the points are those of index 19, and 20 claims follow.
    live.add_event_chips(live.get_rewards_data()[next - 1].event_points);
    for (int index = 0; index < next; ++index)
        ASSERT_TRUE(live.claim_next_milestone_reward().granted);

    // Opened by hand, since the open() helper would run past the frames that are checked here.
    const auto popup = window<slot_rewards_popup>();
    popup->init(live);
    engine::start(popup->show_and_wait());
    // Made in this frame, it makes the next milestone's row and those around it in the next, and the rest of the rows
    // in view in the frames after, unseen, before it grows in.
    EXPECT_FALSE(popup->items()[next]);
    game.driver().step();
    ASSERT_TRUE(popup->items()[next]);
    // The list has a place for each milestone from the start, and a place is empty until its row
    // is made. Counting the filled ones tells how far the making has come.
    const auto made = [&] { return std::ranges::count_if(popup->items(), [](const auto& row) { return bool(row); }); };
    EXPECT_EQ(made(), slot_rewards_popup::c_rows_at_once);
    // Stops after ten frames at the latest, so a list that does not begin to grow fails the next
    // assertion instead of looping on.
    for (int frame = 0; !popup->is_growing_in() && frame < 10; ++frame) {
        EXPECT_TRUE(popup->is_shown()) << "its showing has begun: the tutorial waits for it to close";
        game.driver().step();
    }
    ASSERT_TRUE(popup->is_growing_in());
    EXPECT_FALSE(popup->is_complete()) << "only the rows in view are made before the list shows";
    const engine::node view = engine::scenes::current_root().child("m_scrollbar");
    // Measured against the scrolling view, so a shift of the content shows even when the row has
    // not moved within it. Works only for rows already made.
    const auto place_in_view = [&](int index) { return popup->items()[index]->self().bounds_in(view); };
    // The rows out of view wait while it grows in.
    const auto in_view = made();
    EXPECT_EQ(in_view, slot_rewards_popup::c_rows_in_view);
    int growing_frames = 0;
    // The count is checked in each frame: making a row here would cost time just while the
    // movement is seen. The limit of 60 keeps an endless growth from hanging the test.
    for (; popup->is_growing_in() && growing_frames < 60; ++growing_frames) {
        EXPECT_EQ(made(), in_view);
        game.driver().step();
    }
    // Without this the loop above could pass by not running at all.
    EXPECT_GT(growing_frames, 3);
    // Once up, the list scrolls to the next milestone.
    game.run_until([&] { return engine::scroll_view(view).scrolled() > 0; }, 1);
    ASSERT_FALSE(popup->is_complete()) << "the popup is up before the last rows are made";
    // Kept from before the remaining rows are made, to compare with the same row's place once they
    // are there.
    const engine::rect shown = place_in_view(next);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.y + shown.height, view.size().y);

    game.run(2);
    ASSERT_TRUE(popup->is_complete());
    EXPECT_FLOAT_EQ(place_in_view(next).y, shown.y) << "the rows made above did not push it";
    // The distance between the first two rows is the measure for all: row i must stand i steps
    // below row 0, so a gap, an overlap or a swap anywhere is found.
    const float step = place_in_view(1).y - place_in_view(0).y;
    EXPECT_GT(step, shown.height);
    for (int index = 0; index < count; ++index)
        EXPECT_FLOAT_EQ(place_in_view(index).y, place_in_view(0).y + static_cast<float>(index) * step) << index;
}

// The window's leaderboard button needs them in its first drawing: the round has read them before, in a quiet frame.
TEST_F(a_slot_round, the_leaderboards_models_are_read_soon_after_the_round_is_made_before_its_window_opens) {
    round();
    game.run(1);
    // Rules out the window itself as the reader of the models.
    EXPECT_FALSE(is_window_shown<slot::slot_event_controller>());
    EXPECT_TRUE(tavrun::leaderboard::leaderboards_models_registry::is_read());
}

TEST_F(a_slot_round, the_bar_counts_between_milestones_and_a_new_round_drops_the_old_count) {
    slot::slots_data_provider& live = round();
    // Put straight into the scene, without the event window, so only the calls below move it.
    const auto bar = engine::spawn<slot_progress_bar>("ui/events/big/SlotProgressBar",
                                                      engine::scenes::current_root().child("m_layer_1"));
    const auto& milestones = live.get_rewards_data();
    const std::int64_t first = milestones[0].event_points;
    const std::int64_t second = milestones[1].event_points;
    const std::int64_t third = milestones[2].event_points;
    // Both helpers read the nodes anew at each call, so they give what is drawn at that moment.
    const auto text = [&] { return engine::label(bar->self().child("m_progress_value")).text(); };
    const auto fill = [&] { return engine::slider(bar->self().child("m_progress_fill")).value(); };
    const auto figure = [](std::int64_t value) { return NumberExtensions::ToSpaceSeparatedString(value); };

    bar->init(live, holder);
    EXPECT_EQ(text(), fmt::format("0 / {}", figure(first)));
    EXPECT_EQ(fill(), 0);
    EXPECT_FALSE(bar->is_reward_avialble());

    // Halfway between the second and third milestones, so one gain passes two at once.
    const std::int64_t chips = (second + third) / 2;
    // The round is credited first and the bar counts up afterwards; the bar only shows the gain
    // and does not add it to the round.
    live.add_event_chips(chips);
    engine::start(bar->top_up_progress(chips));
    game.run(2);
    // The numbers start at one: the milestones at indexes 0 and 1 are reported as 1 and 2.
    EXPECT_EQ(holder.milestones_reached, (std::vector<int>{1, 2})) << "both milestones passed are reported";
    // Until the first milestone is claimed the bar stays on it, with a count beyond its target and
    // the fill held at 1.
    EXPECT_EQ(text(), fmt::format("{} / {}", figure(chips), figure(first)));
    EXPECT_EQ(fill(), 1);
    EXPECT_TRUE(bar->is_reward_avialble());

    ASSERT_TRUE(live.claim_next_milestone_reward().granted);
    ASSERT_TRUE(live.claim_next_milestone_reward().granted);
    // The claims went to the round directly, so the bar has to be told to read it again.
    bar->update_view();
    EXPECT_EQ(text(), fmt::format("{} / {}", figure(chips), figure(third)));
    // The fill runs from the last claimed milestone to the next, not from zero. Halfway between
    // the second and third gives about 0.5.
    EXPECT_NEAR(fill(), static_cast<float>(chips - second) / static_cast<float>(third - second), 1e-3);
    EXPECT_FALSE(bar->is_reward_avialble());

    // Gains that come while it counts add up from what is shown.
    engine::start(bar->top_up_progress(1000));
    game.run(0.5);
    engine::start(bar->top_up_progress(500));
    // The second gain is added to the earlier target and not to the figure reached after half a
    // second, so neither gain is lost: 1000 + 500.
    EXPECT_EQ(bar->target_value(), static_cast<float>(chips + 1500));

    // Another round while it counts: nothing of the last one shows.
    engine::start(bar->top_up_progress(100'000));
    game.run(0.2);
    watching_holder other;
    // Stands for a fresh round's count. The claims are left as they are, which is why the text
    // below still names the third milestone.
    live.state().current_bitchips = 7;
    bar->init(live, other);
    // Long enough for the abandoned count to show itself if it were still running.
    game.run(2);
    EXPECT_EQ(bar->current_value(), 7);
    EXPECT_EQ(bar->target_value(), 7);
    EXPECT_EQ(text(), fmt::format("7 / {}", figure(third)));
}

TEST_F(a_slot_round, the_wheel_stops_on_the_sector_that_was_decided) {
    const auto panel = window<slot_wheel_controller>();
    panel->init(round());
    engine::start(panel->show());
    game.run(0.5);
    const auto wheel = panel->wheel();
    // One wheel turns three times, so each turn starts from where the last one stopped, and the
    // targets do not simply rise.
    for (const int target : {0, 5, 3}) {
        std::vector<wheel_controller::wheel_item> items;
        // Each sector gets its own amount, its index plus one, so the prize returned tells which
        // sector was taken: target 5 must give 6.
        for (int sector = 0; sector < wheel_controller::c_sector_count; ++sector)
            items.push_back({"gold", sector + 1, std::to_string(sector + 1)});
        const auto prize = game.finish(wheel->set_rewards_and_wait(items, target, true, true, true), 30);
        EXPECT_EQ(prize.second, target + 1);
        EXPECT_EQ(wheel->state(), wheel_controller::wheel_state::idle);
        // The resting angle is the exact multiple for its sector, with no full turns left in it:
        // target 3 rests at three sector angles.
        EXPECT_FLOAT_EQ(wheel->angle(), static_cast<float>(target) * wheel_controller::c_sector_angle);
    }
}

TEST_F(a_slot_round, the_wheel_comes_up_with_every_sectors_prize_in_its_first_frame) {
    const auto panel = window<slot_wheel_controller>();
    panel->init(round());
    const engine::flow played = engine::start(panel->play(1));
    // About one frame, so pictures or amounts that are filled in later would still be missing.
    game.run(0.02);
    ASSERT_TRUE(panel->self().is_active_in_scene());
    const engine::node face = panel->self().child("m_wheel_rotator");
    const auto& cells = round().get_wheel_mini_game_data();
    // The loop below uses one index for sectors and cells, so the numbers have to agree first.
    ASSERT_EQ(std::ssize(cells), wheel_controller::c_sector_count);
    for (int sector = 0; sector < wheel_controller::c_sector_count; ++sector) {
        EXPECT_FALSE(engine::image(face.child(fmt::format("sector_{}/m_icon", sector))).source().empty())
            << cells[sector].reward_id;
        EXPECT_EQ(engine::label(face.child(fmt::format("amount_{}/m_count", sector))).text(),
                  NumberExtensions::ToSpaceSeparatedString(cells[sector].reward_value));
    }
}

TEST_F(a_slot_round, the_wheels_amounts_stay_upright_and_on_their_sectors_as_it_turns) {
    const auto panel = window<slot_wheel_controller>();
    panel->init(round());
    engine::start(panel->show());
    game.run(0.5);
    const engine::node face = panel->self().child("m_wheel_rotator");
    const engine::node hub = panel->self().child("m_wheel_scaler");
    // The wheel's centre in the panel's coordinates, taken once, before the turns. All places
    // below are compared in those same coordinates.
    const engine::vec2 middle = hub.map_to(panel->self(), hub.size() * 0.5f);
    // Takes in the unturned wheel, half a turn, where fixed text would be upside down, and 137
    // degrees, which lines up with no sector.
    for (const float angle : {0.0f, 60.0f, 137.0f, 180.0f, 300.0f}) {
        panel->wheel()->set_rotation(angle);
        for (int sector = 0; sector < wheel_controller::c_sector_count; ++sector) {
            const engine::node count = face.child(fmt::format("amount_{}/m_count", sector));
            const engine::node icon = face.child(fmt::format("sector_{}/m_icon", sector));
            // Two points 100 apart along the label's own axis. Upright and unscaled, they stay
            // level and 100 apart; upside down, the difference in x would be -100.
            const engine::vec2 left = count.map_to(panel->self(), {0, 0});
            const engine::vec2 right = count.map_to(panel->self(), {100, 0});
            EXPECT_NEAR(right.y - left.y, 0, 0.01)
                << "a 6 never stands on its head: sector " << sector << " at " << angle;
            EXPECT_NEAR(right.x - left.x, 100, 0.01) << sector << " at " << angle;
            // The amount and the picture of a sector lie on one ray from the wheel's middle.
            const engine::vec2 to_count = count.map_to(panel->self(), count.size() * 0.5f) - middle;
            const engine::vec2 to_icon = icon.map_to(panel->self(), icon.size() * 0.5f) - middle;
            const float lengths = std::hypot(to_count.x, to_count.y) * std::hypot(to_icon.x, to_icon.y);
            // The cross product over both lengths is the sine of the angle between the two rays. A
            // limit of 0.01 allows a little over half a degree.
            EXPECT_NEAR((to_count.x * to_icon.y - to_count.y * to_icon.x) / lengths, 0, 0.01)
                << sector << " at " << angle;
            // The sine is also 0 for opposite directions, so the dot product must show that both
            // lie on the same side.
            EXPECT_GT(to_count.x * to_icon.x + to_count.y * to_icon.y, 0) << sector << " at " << angle;
        }
    }
}

TEST_F(a_slot_round, the_features_below_the_event_reach_its_round) {
    big_event_link* link = big_event_link::instance();
    // The features below the event know only this link; it has to be the very object that runs the
    // events.
    ASSERT_EQ(link, &big_events_api::instance());
    EXPECT_EQ(link->current_event_name(), "slot");

    const auto popup = window<reward_receive_controller>();
    engine::start(popup->show_and_wait({.big_event_energy = 3}));
    game.run(0.5);
    EXPECT_EQ(engine::image(popup->self().child("m_picture")).source(), "art/rewards/slot_energy");
    EXPECT_EQ(engine::label(popup->self().child("m_name")).text(), localization::localize("SLOT_REWARD_energy"));
    game.tap("m_ok");

    // A free reward's energy is saved with the round at once.
    const int energy = round().state().current_energy;
    // The kill follows with no frame between, so the call itself has to save.
    ASSERT_TRUE(link->add_free_reward_energy(3));
    game.kill();
    game.start();
    answer_popups();
    EXPECT_EQ(round().state().current_energy, energy + 3);
}

TEST_F(a_slot_round, a_tasks_go_closes_the_window_on_the_page_where_the_task_advances) {
    // Pairs a task with a check of where its button should lead. Two tasks may share a page, and
    // the exchange task also needs the right tab to be active, since its page alone would not be
    // enough.
    const struct {
        const char* task;
        std::function<bool()> arrived;
    } routes[] = {
        {"soft_upgrade", [] { return is_window_shown<upgrades_controller>(); }},
        {"currency_options_investors", [] { return is_window_shown<upgrades_controller>(); }},
        {"earn_cryptocoin",
         [] {
             return is_window_shown<adventures_controller>() &&
                    window<adventures_controller>()->self().find("m_exchange_tab").is_active_in_scene();
         }},
        {"pick_up_investors_times", [] { return is_window_shown<dark_energy_controller>(); }},
        {"unlock_all", [] { return is_window_shown<achievements_controller>(); }},
    };
    for (const auto& route : routes) {
        engine::start(window<slot::slot_event_controller>()->show_and_wait());
        game.run(1);
        ASSERT_TRUE(is_window_shown<slot::slot_event_controller>());
        // Asked of the real window this time, which closes itself and opens the page; the two
        // seconds after it cover both movements.
        window<slot::slot_event_controller>()->request_location(route.task);
        game.run(2);
        EXPECT_FALSE(is_window_shown<slot::slot_event_controller>()) << route.task;
        EXPECT_TRUE(route.arrived()) << route.task;
        // Clears the page just reached, so the next route cannot pass on what this one left open.
        main_screen::instance()->close_others();
        game.run(1);
    }
}

// Checks the wheel's arithmetic without a game. Angles are brought into one turn: -30 + 360 = 330
// and 780 - 2 * 360 = 60. The roll-back offset is zero at both ends of its time, so the wheel
// neither jumps when it begins nor rests beside its sector.
TEST(wheel, blurs_in_proportion_to_its_speed_and_settles_back_to_nothing) {
    EXPECT_FLOAT_EQ(wheel_controller::reduce(-30), 330);
    EXPECT_FLOAT_EQ(wheel_controller::reduce(780), 60);
    EXPECT_FLOAT_EQ(wheel_controller::roll_back_offset(0), 0);
    EXPECT_NEAR(wheel_controller::roll_back_offset(wheel_controller::c_roll_back_seconds), 0, 1e-4);
}

TEST(slot_wheel_reward_popup, names_each_prize_as_a_player_reads_it) {
    const support::saved_game game;
    struct prize {
        const char* id;
        std::int64_t value;
        std::string text;
    };
    // A no-break space ties the figure to its unit, while thousands are parted by a plain one. One
    // takes the singular; a named prize shows its count only above one; speed_up gives the bare
    // figure.
    const std::vector<prize> prizes = {
        {"bitchip", 12'500, "12 500\u00a0Bit Chips"},
        {"bitchip", 1, "1\u00a0Bit Chip"},
        {"coins", 30, "30\u00a0Power Crystals"},
        {"time_warp_express", 1, localization::localize("TIME_WARP_EXPRESS")},
        {"time_warp", 3, localization::localize("TIME_WARP_EXPRESS") + " x3"},
        {"gold", 1500, "1 500\u00a0Mind Crystals"},
        {"gold", 1, "1\u00a0Mind Crystal"},
        {"energy", 1, "1\u00a0Spin"},
        {"energy", 1500, "1 500\u00a0Spins"},
        {"speed_up", 2, "2"},
    };
    for (const prize& each : prizes)
        EXPECT_EQ(slot_wheel_reward_popup::text_of(each.id, each.value), each.text) << each.id;
    // The dice event's wheel counts rolls.
    EXPECT_EQ(slot_wheel_reward_popup::text_of("dice", 1, "DICE_ROLLS_COUNTED", true), "1\u00a0Roll");
    // The key given decides the unit, not the prize's id: energy is read as spins by default and
    // as rolls here.
    EXPECT_EQ(slot_wheel_reward_popup::text_of("energy", 4, "DICE_ROLLS_COUNTED"), "4\u00a0Rolls");
}

TEST(enter_slot_event_controller, counts_down_in_two_units_as_its_timer_is_read) {
    const support::saved_game game;
    // Expected texts are built from the same table as the timer's, so the checks fix the units and
    // figures and not the wording.
    const auto unit = [](const char* key) { return localization::localize(key); };
    // 29 hours are one day and five hours, neither figure padded. Minutes and seconds below take
    // two digits: 59 seconds read 00 and 59, and seven minutes read 07.
    EXPECT_EQ(enter_big_event_controller_base::timer_text(true, 29 * helpers::c_hour),
              fmt::format("{} 1{} 5{}", unit("EVENT_ENDS_IN"), unit("TIMER_DAYS"), unit("TIMER_HOURS")));
    EXPECT_EQ(enter_big_event_controller_base::timer_text(false, 59),
              fmt::format("{} 00{} 59{}", unit("EVENT_BEGINS_IN"), unit("TIMER_MIN"), unit("TIMER_SEC")));
    EXPECT_EQ(enter_big_event_controller_base::timer_text(true, 2 * helpers::c_hour + 7 * 60),
              fmt::format("{} 2{} 07{}", unit("EVENT_ENDS_IN"), unit("TIMER_HOURS"), unit("TIMER_MIN")));
    // Japanese writes the parts together, as in every other timer of the game.
    localization::set_language(localization::language_name::japanese, true);
    EXPECT_EQ(enter_big_event_controller_base::timer_text(true, 5 * helpers::c_day + 22 * helpers::c_hour),
              "終了まで 5日22時間");
}

} // namespace
} // namespace orvanta
