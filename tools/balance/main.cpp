#include "balance/campaign.h"
#include "balance/plot.h"
#include "engine/lifetime.h"
#include "engine/runtime.h"
#include "foundation/text/strings.h"
#include "platform/session.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace orvanta::balance {
namespace {

constexpr const char* c_world_names[] = {"Neon City", "Liquid Depths", "Moonshot"};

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
diary play_afresh(int world_index, const habit& plays, platform::options chosen) {
    chosen.data_dir = std::filesystem::temp_directory_path() / "orvanta_balance_XXXXXX";
    if (!mkdtemp(chosen.data_dir.data()))
        throw platform::start_failure("cannot make a temporary folder");
    const engine::scope_guard clean_up([&] { std::filesystem::remove_all(chosen.data_dir); });
    const engine::runtime runtime;
    platform::open_session(chosen);
    return play_main_world(world_index, plays);
}

void print_table(const std::vector<int>& worlds, const std::vector<diary>& diaries) {
    const auto row = [&](const char* label, const auto& cell) {
        fmt::print("| {:<44} |", label);
        for (std::size_t column = 0; column < worlds.size(); ++column)
            fmt::print(" {:<13} |", cell(column));
        fmt::print("\n");
    };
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
    for (const diary::entry& visit : played.visits)
        fmt::print("day {:.2f}: 1e{:.1f}\n", visit.time / c_day, std::log10(visit.lifetime_energy));
}

int run(int argc, char** argv) {
    std::vector<int> worlds = {0, 1, 2};
    habit plays;
    std::string plot_folder;
    bool lists_visits = false;

    const std::vector<platform::option> options = {
        {"--world", "N", "play only world 0, 1 or 2",
         [&](const std::string& value) {
             const auto index = strings::to_integer(value).value_or(-1);
             worlds = {static_cast<int>(index)};
             return index >= 0 && index < std::ssize(c_world_names);
         }},
        {"--multiplier", "X", "give the player a permanent multiplier",
         [&](const std::string& value) { return (plays.multiplier = strings::to_double(value).value_or(0)) >= 1; }},
        {"--plots", "FOLDER", "draw each world's curve there",
         [&](const std::string& value) { return std::filesystem::is_directory(plot_folder = value); }},
        {"--visits", "", "list the lifetime energy after every visit",
         [&](const std::string&) { return lists_visits = true; }},
    };
    return platform::run_program(argc, argv, options, [&](const platform::options& chosen) {
        std::vector<diary> diaries;
        bool all_finished = true;
        for (const int index : worlds) {
            const diary& played = diaries.emplace_back(play_afresh(index, plays, chosen));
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

/// Sends a simulated player through the main worlds and prints when each landmark falls. See docs/balance.md.
int main(int argc, char** argv) {
    return orvanta::balance::run(argc, argv);
}
