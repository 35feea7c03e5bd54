// Lets the random player loose on one game after another. A finding names its seed, which plays the same way again.

#include "engine/robot.h"
#include "foundation/util/debug.h"
#include "stress/random_player.h"
#include "stress/scenario.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using namespace stress;
using playtest::game_driver;

// With 1000 actions the player is brought back to the main screen 20 times. The last action is
// checked as well, so 120 actions give checks after 50, 100 and 120.
constexpr int c_actions_between_checks = 50;

using big_event_type = orvanta::big_events_api::big_event_type;

/// `aimed` is the event whose week it is and whose window the player enters often; none for any save.
void play(scenario& chosen, random_player& player, std::int64_t actions, big_event_type aimed) {
    // Comes before prepare(), which runs the game at the date set here to build the save.
    if (aimed != big_event_type::undefined)
        chosen.move_into_a_round(aimed);
    chosen.prepare();
    std::optional<game_driver> game(std::in_place, chosen.game_options, chosen.engine_options);
    try {
        for (std::int64_t action = 1; action <= actions; ++action) {
            if (player.one_in(150)) {
                orvanta::debug::log("player: quits and comes back");
                // The clock is read before the old game is torn down, and the time away is added
                // to it. The new game opens the same data folder at that later date, as after a
                // real absence.
                chosen.engine_options.date =
                    engine::clock::utc_now() + std::chrono::seconds(static_cast<int>(player.time_away()));
                game.reset();
                game.emplace(chosen.game_options, chosen.engine_options);
            }
            player.act(*game);
            // Comes on top of the ordinary action, so an aimed game still gets its full number of
            // those.
            if (aimed != big_event_type::undefined && player.one_in(8))
                player.play_event_window(*game, aimed, static_cast<int>(player.between(5, 40)));
            if (action % c_actions_between_checks == 0 || action == actions)
                player.return_to_main_screen(*game);
        }
    } catch (const finding&) {
        // The game is declared outside the try block, so it still exists here and its last screen
        // can be pictured.
        engine::robot::save_picture(chosen.game_options.data_dir + ".png");
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::int64_t first_seed = 0, games = 12, actions = 1000;
    big_event_type aimed = big_event_type::undefined;
    const std::vector<platform::option> options = {
        number_option("--seed", "of the first game; the next games count on from it", first_seed),
        number_option("--games", "how many to play", games),
        number_option("--actions", "in each game", actions),
        {"--slot", "", "only saves in a week of the slot event, whose window the player enters often",
         [&aimed](const std::string&) {
             aimed = big_event_type::slot;
             return true;
         }},
        {"--dice", "", "only saves in a week of the dice event, whose window the player enters often",
         [&aimed](const std::string&) {
             aimed = big_event_type::dice;
             return true;
         }},
    };
    return platform::run_program(argc, argv, options, [&](const platform::options&) {
        const std::string work = make_work_folder();
        std::set<std::string> kinds_tapped;
        int findings = 0, rounds_played = 0;
        fmt::print("logs, saves and pictures are in {} until all has passed\n", work);
        // Only games that are really played count towards the total, while the seed always moves
        // on. Aimed at an event from seed 0, seeds 0 and 1 are passed over for their saves, and
        // seed 2 is the first that can be played.
        for (std::int64_t seed = first_seed, played = 0; played < games; ++seed) {
            const std::string folder = fmt::format("{}/{}", work, seed);
            scenario chosen(seed, folder);
            if (aimed != big_event_type::undefined)
                chosen.switch_on_the_big_events();
            if (aimed != big_event_type::undefined && !chosen.plays_the_big_events())
                continue;
            ++played;
            random_player player(seed);
            log_to(folder + ".log");
            fmt::print("{}: ", chosen.describe());
            // The line has no line break yet, so without the flush the seed might stay unseen
            // while the game runs, or be lost in a crash.
            std::fflush(stdout);
            try {
                play(chosen, player, actions, aimed);
                // A week of an event whose window never showed its spin or roll has not proved the round.
                const bool played_the_round = std::ranges::any_of(player.taps(), [](const auto& each) {
                    // The path must end in the name, which keeps the "m_go_button" of the task
                    // rows from passing for a roll.
                    return each.first.ends_with("m_spin") || each.first.ends_with("m_go");
                });
                rounds_played += played_the_round;
                fmt::print("ok{}\n", aimed == big_event_type::undefined || played_the_round ? "" : ", no round played");
            } catch (const finding& found) {
                // Only a finding is caught, and the run goes on with the next seed. Any other
                // exception ends the whole run.
                fmt::print("FOUND {}\n", found.what());
                ++findings;
            }
            // The player's map also holds kinds that were drawn but never chosen. They stand at
            // zero and must not count as tapped.
            for (const auto& [kind, count] : player.taps())
                if (count > 0)
                    kinds_tapped.insert(kind);
        }
        log_to({});
        fmt::print("{} games of {} actions, {} kinds of control tapped, {} findings\n", games, actions,
                   kinds_tapped.size(), findings);
        if (aimed != big_event_type::undefined)
            fmt::print("{} of the games played their round\n", rounds_played);
        // After a finding the whole folder stays, with the logs of the games that passed too.
        if (findings == 0)
            std::filesystem::remove_all(work);
        return findings == 0 ? 0 : 1;
    });
}
