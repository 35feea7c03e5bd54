/*
 * Checks the localization tables against the rest of the project and against themselves. Text keys
 * are captured from sources, screens and data files with regular expressions, then looked up in
 * the shared table and the tables of the listed worlds. Further tests go through the rows and look
 * for empty cells, for placeholders or tags that differ from the English, and for a wrong number
 * of plural forms. The fixture reads the tables afresh on each call, so a test may alter its rows
 * without touching another's.
 */
#include "app/save/application.h"
#include "economy/world_tables.h"
#include "foundation/data/csv_data.h"
#include "foundation/data/record_mapping.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace orvanta {
namespace {

using testing::IsEmpty;

// The table of a world missing here is not loaded, so a key that stands only there counts as
// unknown as soon as a scanned file uses it.
constexpr int c_worlds[] = {0, 1, 2, 10, 11, 12, 13, 14, 100};

/// Where keys are written down: on the lines of those files that hold the marker, whatever the pattern captures.
struct key_source {
    // Relative to PROJECT_FOLDER and searched with its subfolders.
    const char* folder;
    const char* marker;
    // The first capture group must be the key, since matches() returns that group alone.
    const char* pattern;
};

// A trailing underscore is refused: "OK" and "MENU_PLAY" are captured, but "MENU_" is not, so a
// prefix completed at run time is not taken for a key.
constexpr const char* c_any_key = R"re("([A-Z][A-Z0-9]+(_\w*[^_"])?)")re";
/// In code that is all about windows, any such text with an underscore is a key, even in a table.
constexpr const char* c_compound_key = R"re("([A-Z][A-Z0-9]*_\w*[^_"])")re";

// The first pattern wants a comma or closing bracket right after the literal, so a call that joins
// its key from parts is passed over.
constexpr key_source c_key_sources[] = {
    {"src", "localization::", R"re((?:localize|format|counted)\("(\w+)"[,)])re"},
    {"src/screens", "\"", c_compound_key},
    {"src/shop", "\"", c_compound_key},
    {"src/foundation/ui", "\"", c_compound_key},
    {"assets/ui", "ey:", c_any_key},
    {"assets/data", "hint_key", c_any_key},
    {"assets/data", "localization_id", c_any_key},
    {"assets/worlds", "\"m_id\"", c_any_key},
};

// A multiset keeps repeats but not order: a text with {0} twice differs from one with it once,
// while "{1} {0}" equals "{0} {1}".
std::multiset<std::string> matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

std::set<std::string> keys_in(const key_source& source) {
    const std::regex pattern(source.pattern);
    std::set<std::string> keys;
    // A folder that does not exist throws here and fails the test, rather than giving an empty
    // set.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(PROJECT_FOLDER) / source.folder)) {
        if (!std::set<std::string>{".h", ".cpp", ".qml", ".json"}.contains(entry.path().extension()))
            continue;
        std::ifstream file(entry.path());
        // Marker and key must share a line, so a call broken across two lines goes unnoticed.
        for (std::string line; std::getline(file, line);)
            if (line.find(source.marker) != std::string::npos)
                keys.merge(matches(line, pattern));
    }
    return keys;
}

class translations : public testing::Test {
protected:
    static csv_table shared_texts() { return CSVReader::Read(localization::data_path(), false); }
    static csv_table world_texts(int world) {
        return CSVReader::Read(data_helper::world_path(world, "localization"), false);
    }

    // Rows are appended without merging, so an id found in two tables keeps both rows and the cell
    // checks see each.
    static csv_table all_texts() {
        csv_table rows = shared_texts();
        for (const int world : c_worlds)
            for (const csv_row& row : world_texts(world))
                rows.push_back(row);
        return rows;
    }

    static std::set<std::string> keys_of(const csv_table& rows) {
        std::set<std::string> keys;
        for (const csv_row& row : rows)
            keys.insert(row.at("id"));
        return keys;
    }

    // These names serve as column names, and the plural test casts their positions to
    // localization::language_name, so their order must follow the enumerators from zero.
    const std::vector<std::string> m_languages = record_mapping::split_names(names_of(localization::language_name()));
    support::bare_game m_game;
};

TEST_F(translations, have_every_key_that_the_game_asks_for) {
    const std::set<std::string> known = keys_of(all_texts());
    for (const key_source& source : c_key_sources) {
        const std::set<std::string> used = keys_in(source);
        // Without this check a pattern that matches nothing would pass, as the loop below would
        // have no key to look up.
        EXPECT_FALSE(used.empty()) << "the pattern for " << source.folder << " no longer finds anything";
        for (const std::string& key : used)
            EXPECT_TRUE(known.contains(key)) << key << " is used in " << source.folder;
    }
    // Looks up 104 numbered keys, NN_3, NN_6 and so on to NN_312, whether or not a scan finds
    // them.
    for (int power = 3; power <= 312; power += 3)
        EXPECT_TRUE(known.contains("NN_" + std::to_string(power))) << power;
}

TEST_F(translations, name_every_business_and_manager_of_every_world) {
    for (const int world : c_worlds) {
        // Uses the world's own table alone, so a name that stands only in the shared table does
        // not count.
        const std::set<std::string> known = keys_of(world_texts(world));
        const world_tables tables = data_helper::load_world_tables(world, world < application::events_start_index);
        for (const auto& business : tables.m_disasters)
            EXPECT_TRUE(known.contains(business.localization_id)) << business.localization_id << " of world " << world;
        for (const auto& managers :
             {tables.m_villains, tables.m_mega_discount_villains, tables.m_small_discount_villains})
            for (const auto& manager : managers)
                EXPECT_TRUE(known.contains(manager.localization_id))
                    << manager.localization_id << " of world " << world;
    }
}

TEST_F(translations, leave_no_cell_empty) {
    // Gathers the ids first, so that one failure names every incomplete text once.
    std::set<std::string> incomplete;
    for (csv_row& row : all_texts())
        for (const std::string& language : m_languages)
            if (row[language].empty())
                incomplete.insert(row["id"]);
    EXPECT_THAT(incomplete, IsEmpty());
}

TEST_F(translations, keep_the_placeholders_and_tags_of_the_english) {
    // Captures numbered placeholders and whole tags with their attributes, so a translation that
    // changes an attribute fails as well.
    const std::regex mark(R"((\{\d+\}|</?\w[^>]*>))");
    // Each form of a counted text stands for the whole.
    const auto forms_of = [](const std::string& text) { return strings::split(text, "|"); };
    for (csv_row& row : all_texts())
        for (const std::string& language : m_languages)
            for (const std::string& form : forms_of(row[language]))
                EXPECT_EQ(matches(form, mark), matches(forms_of(row["english"]).front(), mark))
                    << row["id"] << " in " << language;
}

TEST_F(translations, give_a_counted_text_one_form_for_each_plural_of_its_language) {
    int counted = 0;
    for (csv_row& row : all_texts()) {
        if (row["english"].find('|') == std::string::npos)
            continue;
        ++counted;
        // Bars separate the forms, so two bars mean three forms, which must equal the count for
        // the language at this index.
        for (std::size_t index = 0; index < m_languages.size(); ++index)
            EXPECT_EQ(std::ranges::count(row[m_languages[index]], '|') + 1,
                      localization::plural_forms(static_cast<localization::language_name>(index)))
                << row["id"] << " in " << m_languages[index];
    }
    // Fails if no English text holds a bar, as the loop would then have checked nothing.
    EXPECT_GT(counted, 0);
}

} // namespace
} // namespace orvanta
