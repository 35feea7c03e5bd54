#include "gallery/gallery.h"

#include "app/config/config.h"
#include "economy/world_tables.h"
#include "engine/robot.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "foundation/data/csv_data.h"
#include "foundation/data/record_mapping.h"
#include "foundation/localization/localization.h"

#include <gmock/gmock.h>

#include <algorithm>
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
    // The developer's windows are in the gallery of a developer build only, as in the game.
    if (!orvanta::is_built_for_developers())
        std::erase_if(never_shown, [](const std::string& path) { return path.starts_with("ui/devtools/"); });
    gallery::sitting game({.engine = {.width = 442, .height = 960}, .language = language_name::german});
    for (const gallery::exhibit& shown : gallery::exhibits()) {
        EXPECT_THAT(gallery::present(game, shown), testing::IsEmpty()) << shown.name;
        for (const std::string& path : engine::robot::templates())
            never_shown.erase(path);
    }
    EXPECT_THAT(never_shown, testing::IsEmpty()) << "add these to tools/gallery/exhibits.cpp";
}

// Japanese task labels and German amounts and timers in the events' rows are the texts most likely to shrink or be
// cut: in both, on a phone's usual shape, every text of the events' tasks, shops, goals and rewards stays whole and at
// least the size that reads.
TEST(gallery, the_events_rows_read_whole_and_large_enough_in_japanese_and_german) {
    const std::vector<std::string> prefixes = {"slot_tasks",   "dice_tasks",   "slot_shop",   "dice_shop",
                                               "slot_rewards", "dice_rewards", "event_goals", "event_shop"};
    for (const language_name language : {language_name::japanese, language_name::german}) {
        gallery::sitting game({.engine = {.width = 540, .height = 960}, .language = language});
        int shown_count = 0;
        for (const gallery::exhibit& shown : gallery::exhibits()) {
            if (std::ranges::none_of(prefixes,
                                     [&](const std::string& prefix) { return shown.name.starts_with(prefix); }))
                continue;
            ++shown_count;
            EXPECT_THAT(gallery::present(game, shown), testing::IsEmpty())
                << shown.name << " in " << orvanta::localization::name_of(language);
        }
        EXPECT_GE(shown_count, static_cast<int>(prefixes.size()));
    }
}

/// Spaces, hyphens and soft hyphens.
std::ptrdiff_t break_chances(const std::string& text) {
    std::ptrdiff_t chances = std::ranges::count(text, ' ') + std::ranges::count(text, '-');
    for (std::size_t at = text.find("\u00ad"); at != std::string::npos; at = text.find("\u00ad", at + 1))
        ++chances;
    return chances;
}

// The run-all button names the next business in two short lines, and a long word may break only where it has a hyphen.
TEST(gallery, the_run_all_button_fits_the_name_of_every_business_in_every_language) {
    const std::vector<std::string> languages =
        orvanta::record_mapping::split_names(orvanta::localization::names_of(language_name()));
    for (std::size_t language = 0; language < languages.size(); ++language) {
        gallery::sitting game(
            {.engine = {.width = 442, .height = 960}, .language = static_cast<language_name>(language)});
        game.reset();
        const engine::label caption(engine::scenes::current_root().child("m_run_all/m_active_lable"));
        ASSERT_TRUE(caption.is_active_in_scene());
        // Korean breaks at its spaces, and a Japanese name between its parts, or inside a word wider than the button.
        const bool breaks_anywhere = language >= static_cast<std::size_t>(language_name::korean);
        std::set<std::string> cut;
        for (const int world : {0, 1, 2, 10, 11, 12, 13, 14})
            for (orvanta::csv_row& row :
                 orvanta::CSVReader::Read(orvanta::data_helper::world_path(world, "localization"), false))
                if (const std::string& name = row[languages[language]]; row["id"].starts_with("DN_")) {
                    caption.set_text(name);
                    engine::force_layout();
                    for (const std::string& text : engine::robot::cut_texts())
                        cut.insert(text);
                    if (!breaks_anywhere && caption.get_number("lineCount") > 1 + break_chances(name))
                        cut.insert("broken inside a word: " + name);
                }
        EXPECT_THAT(cut, testing::IsEmpty()) << languages[language];
    }
}

} // namespace
