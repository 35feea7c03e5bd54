#include "gallery/gallery.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

using orvanta::localization::language_name;

/// Every template that a class names as its own.
std::set<std::string> templates_of_classes() {
    const std::regex named(R"re(c_template = "([^"]+)")re");
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PROJECT_FOLDER "/src")) {
        std::ifstream header(entry.path().extension() == ".h" ? entry.path() : "");
        std::smatch match;
        for (std::string line; std::getline(header, line);)
            if (line.find("c_template") != std::string::npos && std::regex_search(line, match, named))
                found.insert(match[1]);
    }
    return found;
}

// German has the longest words, and a tall window is the narrowest.
TEST(gallery, every_window_opens_and_fits_in_german_on_a_tall_screen) {
    std::set<std::string> never_shown = templates_of_classes();
    ASSERT_FALSE(never_shown.empty());
    gallery::sitting game({.engine = {.width = 442, .height = 960}, .language = language_name::german});
    for (const gallery::exhibit& shown : gallery::exhibits()) {
        EXPECT_THAT(gallery::present(game, shown), testing::IsEmpty()) << shown.name;
        for (const std::string& path : engine::robot::templates())
            never_shown.erase(path);
    }
    EXPECT_THAT(never_shown, testing::IsEmpty()) << "add these to tools/gallery/exhibits.cpp";
}

} // namespace
