// Writes a picture of every window and popup, and lists what is wrong with them. docs/gallery.md says more.

#include "gallery/gallery.h"

#include <fmt/core.h>

#include <filesystem>

namespace {

namespace localization = orvanta::localization;

// Tries the languages by number from 0 to japanese, so an enumerator after japanese would not be
// found. Each try overwrites `chosen`: after a failed search it holds the last language tried, not
// the one it came with.
bool choose_language(const std::string& name, localization::language_name& chosen) {
    for (int number = 0; number <= static_cast<int>(localization::language_name::japanese); ++number) {
        chosen = static_cast<localization::language_name>(number);
        if (localization::name_of(chosen) == name)
            return true;
    }
    return false;
}

// One sitting serves all the pictures, as `present` resets it each time. Flaws do not stop the run
// but turn the result from 0 to 1; a picture that cannot be written ends it.
int paint(const gallery::setup& chosen, const std::string& folder, const std::string& only) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    gallery::sitting game(chosen);
    int pictures = 0;
    int flaws = 0;
    for (const gallery::exhibit& shown : gallery::exhibits()) {
        // An empty `only` begins every name, so without --only nothing is skipped.
        if (!shown.name.starts_with(only))
            continue;
        for (const std::string& flaw : gallery::present(game, shown)) {
            fmt::print("{}: {}\n", shown.name, flaw);
            ++flaws;
        }
        // The exhibit is still on the screen here; the next turn of the loop resets the game.
        if (const std::string file = folder + "/" + shown.name + ".png"; !engine::robot::save_picture(file))
            throw platform::start_failure("cannot write " + file);
        ++pictures;
    }
    fmt::print("{} pictures in {}, {} flaws\n", pictures, folder, flaws);
    return flaws == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    gallery::setup chosen;
    std::string folder = "gallery";
    std::string only;
    // The handlers written here return false for a value they do not take: an empty text or an
    // unknown language.
    std::vector<platform::option> options{
        {"--out", "DIR", "for the pictures (default: gallery)",
         [&](const std::string& value) { return !(folder = value).empty(); }},
        {"--language", "NAME", "a column of the text files, as german",
         [&](const std::string& value) { return choose_language(value, chosen.language); }},
        playtest::size_option(chosen.engine),
        {"--only", "PREFIX", "only the pictures whose names begin so",
         [&](const std::string& value) { return !(only = value).empty(); }},
    };
    return platform::run_program(argc, argv, std::move(options),
                                 [&](const platform::options&) { return paint(chosen, folder, only); });
}
