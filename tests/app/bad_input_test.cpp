/*
 * Feeds damaged data to the start of the game and checks that it still comes up in a playable
 * state. The damage comes in three ways: by seed through `bad_input::run_trial`, as spoilt bytes
 * handed straight to the parsers, and as impossible values planted by hand in the saves or in the
 * remote configuration. The cases with planted saves write them in the callback given to
 * `support::played_game`, then read the repaired documents back through `application`.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "bad_input/damage.h"
#include "bad_input/parsers.h"
#include "bad_input/trial.h"
#include "economy/logic.h"
#include "platform/preferences.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvanta {
namespace {

class spoilt_game : public testing::TestWithParam<int> {};

// Eleven seeds in a row cover every kind of damage. docs/testing.md has the long form.
TEST_P(spoilt_game, starts_and_plays) {
    const support::temp_folder folder;
    std::string story;
    // The trial returns its problems as a list, empty on success, and tells its story through the
    // callback. The story is kept so that a failing seed prints what was done to it.
    const auto problems =
        bad_input::run_trial(GetParam(), folder.path(), [&](const std::string& told) { story = told; });
    EXPECT_THAT(problems, testing::IsEmpty()) << story;
}
// `Range` leaves its end out, so the seeds run from 0 to 21: two full runs of eleven.
INSTANTIATE_TEST_SUITE_P(seeds, spoilt_game, testing::Range(0, 22));

TEST(spoilt_bytes, are_refused_by_every_parser_in_the_way_that_its_callers_expect) {
    bad_input::damage damage(1);
    for (const bad_input::parser& parser : bad_input::parsers()) {
        const std::vector<std::string> examples = parser.examples();
        for (int round = 0; round < 200; ++round) {
            // Every round spoils an intact example, so the damage of one round does not pile up in
            // the next.
            const std::string input = damage.spoil_bytes(damage.pick(examples));
            EXPECT_NO_THROW(parser.read(input)) << parser.name << ": " << input;
        }
    }
}

TEST(impossible_saves, are_repaired_and_keep_the_rest_of_the_progress) {
    support::played_game game({}, [] {
        support::skip_tutorials();
        world_data& world = application::world();
        world.money = 12345;
        world.businesses.resize(3);
        // NaN answers false to every ordered comparison, so a repair written only as "below the
        // minimum or above the maximum" would let it through.
        world.businesses[0].coefficient = world.businesses[0].duration = std::numeric_limits<double>::quiet_NaN();
        world.backup(0);

        common_data& common = application::common();
        common.world_index = 7;
        common.gold = -5;
        common.cryptocoins = 40;
        common.offer_end_time = std::numeric_limits<std::int64_t>::min();
        // One more session added to this value would overflow, hence the check below that the
        // count stays positive.
        common.sessions_count = std::numeric_limits<std::int64_t>::max();
    });
    EXPECT_EQ(application::common().world_index, 0);
    EXPECT_EQ(application::common().gold, 0);
    EXPECT_EQ(application::common().cryptocoins, 40);
    EXPECT_EQ(application::common().offer_end_time, std::numeric_limits<std::int64_t>::min());
    EXPECT_GT(application::common().sessions_count, 0);
    EXPECT_EQ(application::world().money, 12345);
    EXPECT_EQ(application::world().businesses.size(), 10u);
    EXPECT_EQ(application::world().businesses[0].duration, logic::current().m_disasters[0].duration);
    // The text from before the repair is kept under a key of its own; the negative gold proves
    // that it was copied before the zero was written.
    EXPECT_THAT(platform::preferences().get_string("common_data_json_before_repair"), testing::HasSubstr("-5"));
}

// A timer of 1e300 would otherwise pay 1e301 at the next start.
TEST(impossible_saves, are_bounded_by_what_the_game_itself_could_have_stored) {
    support::played_game game({}, [] {
        support::skip_tutorials();
        world_data& world = application::world();
        world.businesses.resize(3);
        world.businesses[1] = {.level = 1'000'000,
                               .max_level_reached = 1'000'000,
                               .timer = 1e300,
                               .duration = 1e300,
                               .active = true,
                               .has_manager = true,
                               .in_progress = true};
        world.speed_multipliers_available = 1'000'000;
        world.backup(0);
    });
    // The limit comes from the configuration, not from a number in the test, so tuning the game
    // does not break the case.
    EXPECT_EQ(application::world().speed_multipliers_available, config::current().speed_boost_max_periods);
    const world_data::business_desc& business = application::world().businesses.at(1);
    EXPECT_EQ(business.level, logic::current().get_max_level(1));
    EXPECT_EQ(business.max_level_reached, business.level);
    EXPECT_EQ(business.duration, logic::current().m_disasters[1].duration);
    EXPECT_LE(business.timer, business.duration);
}

TEST(impossible_remote_values, give_way_to_the_defaults) {
    // Nine quintillion still fits a signed 64-bit integer, so reading it succeeds; turned into
    // seconds, times 3600, it would overflow. The range has to be checked before the conversion.
    const support::saved_game game({.remote_config = R"({"profit_boost_h": 9000000000000000000, "speed_boost_h": 5,
        "events_schedule": {"looped_events_schedule": [{"duration_h": 9000000000000000000}]}})"});
    EXPECT_EQ(config::current().profit_boost_h, 4);
    EXPECT_EQ(config::current().speed_boost_h, 5);
    // The remote list has one entry, so a size of two shows that the built-in schedule took its
    // place.
    EXPECT_EQ(config::current().events_schedule.looped_events_schedule.size(), 2u);
}

} // namespace
} // namespace orvanta
