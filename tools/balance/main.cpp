/*
 * Reads the options, plays either the main worlds or the events with simulated players, and prints
 * the results as tables. Each game runs in a temporary folder with its own engine runtime and
 * platform session, so no game sees the saves of another. Main worlds give one diary each, which
 * feeds the visit list, the plot and a column of the table. Events are played with several seeds
 * and reduced to medians and ranges.
 */
#include "app/startup/launch.h"
#include "balance/campaign.h"
#include "balance/event_campaign.h"
#include "balance/plot.h"
#include "engine/lifetime.h"
#include "engine/runtime.h"
#include "foundation/text/strings.h"
#include "platform/session.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace orvanta::balance {
namespace {

// The place in this list is the world index, and its length is the limit that --world checks
// against.
constexpr const char* c_world_names[] = {"Neon City", "Liquid Depths", "Moonshot"};
constexpr std::pair<int, const char*> c_events[] = {{100, "Tutorial"},  {10, "Bull Run"},    {11, "Pixel Quest"},
                                                    {12, "Yield Farm"}, {13, "Lucky Block"}, {14, "Mint Gallery"}};

// Units change late enough to keep the numbers telling: 90 s stays "90 s", 600 s is "10 min", 36
// hours are "36 h" and 60 hours are "2.5 days". A landmark that was not reached gives "-".
std::string duration_text(std::optional<double> seconds) {
    if (!seconds)
        return "-";
    if (*seconds < 2 * c_minute)
        return fmt::format("{:.0f} s", *seconds);
    if (*seconds < c_hour)
        return fmt::format("{:.0f} min", *seconds / c_minute);
    return *seconds < 2 * c_day ? fmt::format("{:.0f} h", *seconds / c_hour)
                                : fmt::format("{:.1f} days", *seconds / c_day);
}

/// On saves of its own, which it throws away.
auto in_fresh_run(platform::options chosen, std::uint64_t seed, const auto& play) {
    // The options are a copy, so the caller's folder stays as it was. mkdtemp writes the real name
    // over the six X's in place, and the lines below use that name.
    chosen.data_dir = std::filesystem::temp_directory_path() / "orvanta_balance_XXXXXX";
    if (!mkdtemp(chosen.data_dir.data()))
        throw platform::start_failure("cannot make a temporary folder");
    // Declared before the runtime, so it is destroyed after it: the folder goes only once the
    // engine has shut down, also when play() throws.
    const engine::scope_guard clean_up([&] { std::filesystem::remove_all(chosen.data_dir); });
    const engine::runtime runtime({.seed = seed});
    platform::open_session(chosen);
    wire_features();
    return play();
}

void print_table(const std::vector<int>& worlds, const std::vector<diary>& diaries) {
    // Prints one line, asking `cell` for the text of each column; a column is a place in both
    // `worlds` and `diaries`, which must have the same order.
    const auto row = [&](const char* label, const auto& cell) {
        fmt::print("| {:<44} |", label);
        for (std::size_t column = 0; column < worlds.size(); ++column)
            fmt::print(" {:<13} |", cell(column));
        fmt::print("\n");
    };
    // The member may be an optional or a plain double, since a double converts to the optional
    // that duration_text takes. A wait of zero therefore shows as "0 s", not "-".
    const auto landmark = [&](const char* label, auto diary::* time) {
        row(label, [&](std::size_t column) { return duration_text(diaries[column].*time); });
    };
    row("landmark", [&](std::size_t column) { return c_world_names[worlds[column]]; });
    row("---", [](std::size_t) { return "---"; });
    landmark("first manager", &diary::first_manager);
    landmark("longest wait for something new, first visit", &diary::longest_early_wait);
    landmark("first prestige that doubles the income", &diary::first_doubling_prestige);
    landmark("all ten businesses", &diary::all_businesses);
    landmark("Liquid Depths unlocked", &diary::second_world);
    landmark("first power crystal made from energy", &diary::first_power_crystal);
    landmark("Moonshot unlocked", &diary::third_world);
    landmark("longest wait for something new, ever", &diary::longest_wait);
    landmark("game over", &diary::game_over);
    row("prestiges", [&](std::size_t column) { return diaries[column].prestiges.size(); });
}

void print_visits(const diary& played) {
    // Lifetime energy is shown as a power of ten: 2e12 is printed as 1e12.3.
    for (const diary::entry& visit : played.visits)
        fmt::print("day {:.2f}: 1e{:.1f}\n", visit.time / c_day, std::log10(visit.lifetime_energy));
}

/// Goals and rivals are drawn at random, so each event is played several times.
void print_events(const platform::options& chosen) {
    // Odd, so that there is a true middle: place 4 of the sorted results has four below it and
    // four above.
    constexpr int c_runs = 9;
    fmt::print("| event | player | goals | points | rewards | rank | early goals left open | energy |\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    for (const auto& [index, name] : c_events) {
        for (const auto& [who, plays] : {std::pair("casual", event_habit::casual()), {"keen", event_habit::keen()}}) {
            std::vector<event_result> results;
            // The same seeds serve every event and both players, and each run gets its own folder
            // and runtime.
            for (int seed = 1; seed <= c_runs; ++seed)
                results.push_back(in_fresh_run(chosen, seed, [&] { return play_event(index, plays); }));
            const auto median = [&](auto figure) {
                // Sorts the shared list by the figure asked for, so each call leaves it in another
                // order.
                std::ranges::sort(results, {}, figure);
                return results[c_runs / 2].*figure;
            };
            const auto spread = [&](auto figure) {
                // This must come first, because it sorts the list by this very figure; only then
                // are front and back the least and the most. Results of 3 to 6 around 4 read "4
                // (3-6)".
                const auto middle = median(figure);
                const auto least = results.front().*figure;
                const auto most = results.back().*figure;
                return least == most ? fmt::format("{}", middle) : fmt::format("{} ({}-{})", middle, least, most);
            };
            fmt::print("| {} | {} | {} | {} | {} | {} | {} | 1e{:.0f} |\n", name, who, median(&event_result::goals),
                       spread(&event_result::points), spread(&event_result::rewards), spread(&event_result::rank),
                       spread(&event_result::stuck_goals), std::log10(median(&event_result::lifetime_energy)));
        }
    }
}

int run(int argc, char** argv) {
    std::vector<int> worlds = {0, 1, 2};
    habit plays;
    std::string plot_folder;
    bool lists_visits = false;
    bool plays_events = false;

    const std::vector<platform::option> options = {
        {"--world", "N", "play only world 0, 1 or 2",
         [&](const std::string& value) {
             // Text that is not a number becomes -1, which fails the range check below.
             const auto index = strings::to_integer(value).value_or(-1);
             worlds = {static_cast<int>(index)};
             return index >= 0 && index < std::ssize(c_world_names);
         }},
        {"--multiplier", "X", "give the player a permanent multiplier",
         [&](const std::string& value) { return (plays.multiplier = strings::to_double(value).value_or(0)) >= 1; }},
        {"--events", "", "play the events instead", [&](const std::string&) { return plays_events = true; }},
        {"--plots", "FOLDER", "draw each world's curve there",
         [&](const std::string& value) { return std::filesystem::is_directory(plot_folder = value); }},
        {"--visits", "", "list the lifetime energy after every visit",
         [&](const std::string&) { return lists_visits = true; }},
    };
    return platform::run_program(argc, argv, options, [&](const platform::options& chosen) {
        if (plays_events) {
            print_events(chosen);
            return EXIT_SUCCESS;
        }
        std::vector<diary> diaries;
        bool all_finished = true;
        for (const int index : worlds) {
            // The reference holds only until the next emplace_back may move the diaries, so it is
            // used within this turn of the loop and no longer.
            const diary& played =
                diaries.emplace_back(in_fresh_run(chosen, 1, [&] { return play_main_world(index, plays); }));
            // A world that was given up before its game over makes the whole program return
            // failure, though its diary is still printed.
            all_finished = all_finished && played.game_over;
            if (lists_visits)
                print_visits(played);
            if (!plot_folder.empty())
                std::ofstream(fmt::format("{}/world_{}.svg", plot_folder, index)) << plot(played, c_world_names[index]);
        }
        print_table(worlds, diaries);
        return all_finished ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

} // namespace
} // namespace orvanta::balance

/// Sends a simulated player through the main worlds or the events and prints how they fare. See docs/balance.md.
int main(int argc, char** argv) {
    return orvanta::balance::run(argc, argv);
}
