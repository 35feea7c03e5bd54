// A big event that the game does not ship, registered only here: a folder of its own (this file) and a row of the
// kinds' table are all that it takes for the shared round to make, credit, save, restore and end it.

#include "app/config/big_event_params.h"
#include "app/config/config.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_event_round.h"
#include "events/big/big_event_state.h"
#include "events/big/big_events_api.h"
#include "events/round_bench.h"
#include "platform/preferences.h"
#include "services/measurement/mmp.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace orvanta {
namespace {

constexpr auto c_name = "practice";
constexpr auto c_save_key = "practice_event_save_data";
constexpr auto c_chip_id = "practice_chip";
constexpr int c_start_energy = 3;
constexpr int c_chips_per_play = 7;

/// 2024-01-03 12:00 UTC, a day into the round that the built-in schedule starts on Tuesday at noon.
constexpr std::int64_t c_round_start = 1'704'196'800;
constexpr std::int64_t c_a_day_in = c_round_start + 86400;

/// The shared fields of a round, and its chips.
class practice_state : public big_event_state_base {
public:
    static constexpr auto c_type = static_cast<big_event_type>(100);

    int practice_chips = 0;

    std::string_view event_id() const override { return c_name; }
    int& chips() override { return practice_chips; }
    int chips() const override { return practice_chips; }

    BIG_EVENT_STATE_FIELDS(practice_state, practice_chips)
};

/// Its game is one play: a unit of energy for a handful of chips, charged, paid and saved at once. It borrows the slot
/// event's settings; the shared round does the rest.
class practice_provider final : public big_event_round<practice_state> {
public:
    static constexpr big_event_type c_type = practice_state::c_type;

    explicit practice_provider(std::int64_t start_time) : practice_provider(start_time, borrowed_sources()) {}
    practice_provider(std::int64_t start_time, big_event_round_sources sources) : big_event_round(std::move(sources)) {
        open_live(start_time);
    }
    practice_provider() : big_event_round(borrowed_sources()) { open_display_only(); }

    /// False, and nothing changed, without energy or round.
    bool play() {
        if (!is_live() || m_state.current_energy < 1)
            return false;
        const auto held = begin_transaction();
        add_energy(-1, item_source::none);
        add_event_chips(c_chips_per_play);
        advance_task(big_events_constants::c_task_make_spins_id, 1);
        save_state();
        return true;
    }

    const std::vector<slot_crypto_wheel_param>& get_wheel_mini_game_data() const override { return m_no_wheel; }
    std::string get_energy_sprite(int /*energy_value*/) const override { return ""; }
    std::string get_energy_sprite_for_pack(std::string_view /*pack_id*/) const override { return ""; }
    std::string get_item_icon(std::string_view /*item_id*/) const override { return ""; }
    std::string get_rank_background(int /*rank*/) const override { return ""; }
    std::string get_trigger_offer_reward_sprite() const override { return ""; }

private:
    static big_event_round_sources borrowed_sources() {
        big_event_round_sources sources = game_sources();
        sources.settings = [] { return config::current().big_event(c_name); };
        return sources;
    }
    practice_state new_round(std::int64_t start_time, std::int64_t duration_h) const override {
        practice_state round;
        round.start_time = start_time;
        round.duration_h = duration_h;
        round.current_energy = c_start_energy;
        return round;
    }
    std::int64_t energy_cap() const override { return 1000; }
    const std::vector<int>& scripted_wheel_cells() const override { return m_no_cells; }

    const std::vector<slot_crypto_wheel_param> m_no_wheel;
    const std::vector<int> m_no_cells;
};

std::unique_ptr<big_event_data_provider_base> make_live(std::int64_t start_time, bool /*allow_scripted_plays*/) {
    return std::make_unique<practice_provider>(start_time);
}

engine::task<> no_window() {
    co_return;
}

const big_event_kind c_practice_kind{
    .type = practice_provider::c_type,
    .name = c_name,
    .state_save_key = c_save_key,
    .leaderboard_template_id = "slot_event_leaderboard",
    .model_path = "",
    .names = {c_chip_id, "practice_pack_4_payer", "practice_pack_4", "practice_pack_", "practice_ads_pack",
              "event practice", "SLOT_", "", ""},
    .reports = mmp::slot,
    .energy_counted_key = "SLOT_SPINS_COUNTED",
    .side_button_name = nullptr,
    .reset_data_label = "Reset all practice event data",
    .round = {.make_live = make_live,
              .make_display_only =
                  [] { return std::unique_ptr<big_event_data_provider_base>(new practice_provider()); },
              .does_state_exist = practice_provider::does_state_exist,
              .try_capture_and_erase_expired_state = practice_provider::try_capture_and_erase_expired_state,
              .apply_schedule_duration_to_saved_state = practice_provider::apply_schedule_duration_to_saved_state},
    .screens = {.open_window = no_window,
                .is_window_open = [] { return false; },
                .show_entry = no_window,
                .is_entry_shown = [] { return false; },
                .reset_window = [] {}},
};

/// Its row, and the slot's settings under its name.
void register_practice_kind() {
    add_big_event_kind_for_tests(c_practice_kind, {.type = practice_provider::c_type,
                                                   .name = c_name,
                                                   .fallback = big_event_type::undefined,
                                                   .free_reward_energy = nullptr,
                                                   .store_product_prefix = nullptr});
    config::borrow_big_event_settings_for_tests(c_name, "slot");
}

TEST(third_kind_alone, is_made_played_saved_read_back_and_ended_over_what_it_is_handed) {
    register_practice_kind();
    support::round_bench bench(c_practice_kind, c_a_day_in);
    bench.schedule->start = c_round_start;
    {
        practice_provider made(c_round_start, bench.sources());
        EXPECT_TRUE(made.is_new());
        EXPECT_TRUE(bench.is_saved()) << "a new round is saved at once";
        ASSERT_TRUE(made.play());
        EXPECT_EQ(bench.schedule->task_changes, 1) << "the windows are told of the task";
    }
    // Nothing holds the round any more, as after a kill: the next provider reads it back.
    practice_provider read(c_round_start, bench.sources());
    EXPECT_FALSE(read.is_new());
    EXPECT_EQ(read.state().current_energy, c_start_energy - 1);
    EXPECT_EQ(read.current_chips(), c_chips_per_play);
    EXPECT_EQ(read.get_task_status(big_events_constants::c_task_make_spins_id).current_value, 1);

    bench.now = c_round_start + read.round_duration_sec() - 1;
    EXPECT_FALSE(practice_provider::try_capture_and_erase_expired_state(bench.sources()));
    EXPECT_TRUE(bench.is_saved());
    bench.now += 1;
    EXPECT_TRUE(practice_provider::try_capture_and_erase_expired_state(bench.sources()));
    EXPECT_EQ(bench.schedule->concluded, std::vector<std::int64_t>{c_round_start});
    EXPECT_FALSE(bench.is_saved());
}

/// A player past the tutorials, in the first world, a day into the practice round, which alone is scheduled.
class third_kind : public testing::Test {
protected:
    third_kind()
        : game({.remote_config = R"({"use_slot_event": true})",
                .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}) {
        register_practice_kind();
        prepare();
    }

    static void prepare() {
        support::skip_tutorials();
        logic::enter_world();
        for (event_schedule_data& entry : config::current().events_schedule.big_events_schedule)
            entry.world_names = {c_name};
        big_events_api::instance().set_event_tutor_finished(practice_provider::c_type);
    }
    void kill_and_start(double seconds_later) {
        game.kill();
        game.start(seconds_later);
        prepare();
    }
    static big_events_api& events() { return big_events_api::instance(); }
    static practice_provider& round() {
        practice_provider* live = events().data_provider<practice_provider>();
        if (!live)
            throw std::runtime_error("no practice round");
        return *live;
    }

    support::saved_game game;
};

TEST_F(third_kind, plays_a_round_through_the_shared_base_from_its_start_to_its_end) {
    // Made at the schedule's start, and counted once.
    ASSERT_EQ(events().current_event_type(), practice_provider::c_type);
    EXPECT_TRUE(round().is_new());
    EXPECT_EQ(round().state().start_time, c_round_start);
    EXPECT_EQ(events().get_event_play_count(practice_provider::c_type), 1);
    EXPECT_EQ(round().get_task_status(big_events_constants::c_task_enter_game_id).current_value, 1);

    // Credited by the rest of the game, and played: each saves in its own frame.
    EXPECT_TRUE(events().add_free_reward_energy(5));
    EXPECT_TRUE(events().inc_task_progress(big_events_constants::c_task_watch_ad_id, 2));
    ASSERT_TRUE(round().play());
    EXPECT_EQ(round().state().current_energy, c_start_energy + 5 - 1);
    EXPECT_FALSE(round().is_in_transaction());

    // A kill drops the provider; the next run reads the round back from the preferences, not anew.
    kill_and_start(60);
    EXPECT_FALSE(round().is_new());
    EXPECT_EQ(events().get_event_play_count(practice_provider::c_type), 1);
    EXPECT_EQ(round().state().current_energy, c_start_energy + 5 - 1);
    EXPECT_EQ(round().current_chips(), c_chips_per_play);
    EXPECT_EQ(round().get_task_status(big_events_constants::c_task_watch_ad_id).current_value, 2);
    EXPECT_EQ(round().get_task_status(big_events_constants::c_task_make_spins_id).current_value, 1);
    EXPECT_TRUE(events().has_saved_event(practice_provider::c_type));

    // Past its end, with no provider made yet in the run: the saved round is ended, its cycle concluded, and it is
    // deleted.
    const auto left = static_cast<double>(events().current_event_time_left_sec());
    ASSERT_GT(left, 0);
    kill_and_start(left + 60);
    EXPECT_EQ(events().current_event_type(), big_event_type::undefined);
    events().ensure_leaderboard_reward_captured(practice_provider::c_type);
    EXPECT_FALSE(platform::preferences().has_key(c_save_key));
    EXPECT_TRUE(events().is_cycle_marked_concluded(practice_provider::c_type, c_round_start));
    EXPECT_EQ(events().data_provider<practice_provider>(), nullptr);

    // A clock set back into the ended round plays none of it again.
    kill_and_start(-(left + 60) - 3600);
    EXPECT_EQ(events().current_event_type(), big_event_type::undefined);
    EXPECT_EQ(events().data_provider<practice_provider>(), nullptr);
    EXPECT_FALSE(platform::preferences().has_key(c_save_key));
}

TEST_F(third_kind, a_live_round_that_runs_out_is_ended_at_the_next_look_and_its_play_refused) {
    ASSERT_TRUE(round().play());
    practice_provider* live = &round();
    game.away(static_cast<double>(events().current_event_time_left_sec()) + 60);
    game.finish(network_time::instance().sync_time());
    events().ensure_leaderboard_reward_captured(practice_provider::c_type);
    EXPECT_FALSE(platform::preferences().has_key(c_save_key));
    EXPECT_TRUE(events().is_cycle_marked_concluded(practice_provider::c_type, c_round_start));
    // The retired provider stays readable for a window that still holds it, and changes nothing.
    EXPECT_FALSE(live->play());
    EXPECT_FALSE(platform::preferences().has_key(c_save_key));
}

} // namespace
} // namespace orvanta
