/*
 * Loads the texts of one language from CSV tables into a dictionary, answers lookups by key, fills
 * in arguments and picks plural forms. The functions share one `loaded_language`: `set_language`
 * stores the language and has `load_language` replace the dictionary, after which `localize` reads
 * the texts, while the plural and spacing rules read the stored language. `counted` joins these
 * steps: it looks up the key, splits the text at '|', picks a form and fills in the count.
 */
#include "foundation/localization/localization.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/widgets.h"
#include "foundation/data/csv_data.h"
#include "foundation/data/record_mapping.h"
#include "foundation/localization/line_breaks.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"

#include <algorithm>

namespace orvanta::localization {
namespace {

struct loaded_language {
    dictionary m_dictionary;
    language_name m_current_language = language_name::english;
    std::vector<std::string> m_external_files;
};

loaded_language& loaded() {
    return engine::per_run<loaded_language>();
}

/// What has not been translated yet is shown in English.
const std::string& text_in(csv_row& row, std::string_view language) {
    const std::string& own = row[std::string(language)];
    return own.empty() ? row["english"] : own;
}

// Overwrites a text whose id is already there, so the table added last wins.
void add_table(dictionary& texts, std::string_view path, std::string_view language) {
    const std::string_view columns[] = {"id", "english", language};
    for (csv_row& row : CSVReader::ReadColumns(path, columns))
        texts[row["id"]] = text_in(row, language);
}

dictionary read_tables(std::string_view shared, std::string_view language, bool with_external_files) {
    dictionary texts;
    add_table(texts, shared, language);
    // These come after the shared table, so that their rows replace shared ones with the same id.
    if (with_external_files)
        for (const std::string& path : loaded().m_external_files)
            add_table(texts, path, language);
    return texts;
}

bool writes_no_spaces_in_numbers() {
    const language_name current = loaded().m_current_language;
    return current == language_name::japanese || current == language_name::korean;
}

} // namespace

std::string name_of(language_name language) {
    return record_mapping::enum_name(static_cast<int>(language), names_of(language));
}

std::string localize(std::string_view key) {
    const dictionary& texts = loaded().m_dictionary;
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    // An empty dictionary or an empty key gives the empty text without a fault.
    if (!texts.empty() && !key.empty())
        engine::log::fault("missing text " + std::string(key));
    return "";
}

bool has_key(std::string_view key) {
    return loaded().m_dictionary.contains(key);
}

std::string fill_in(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool is_braced = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}';
        // Only one character fits between the braces, so "{10}" stays as it is. A character below
        // '0' wraps round to a huge index and fails the range test, and text that is not braced
        // gets `arguments.size()`, which fails it too.
        if (const auto number = is_braced ? static_cast<std::size_t>(text[i + 1] - '0') : arguments.size();
            number < arguments.size()) {
            // The argument is appended without being scanned, so braces inside it are not filled
            // in.
            filled += arguments[number];
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

int plural_forms(language_name language) {
    using enum language_name;
    switch (language) {
    case russian: return 3;
    case korean:
    case japanese: return 1;
    default: return 2;
    }
}

int plural_form(language_name language, std::int64_t count) {
    using enum language_name;
    // Negating after the cast to unsigned keeps the lowest 64-bit value from overflowing.
    const std::uint64_t size = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    switch (language) {
    case russian: {
        const std::uint64_t last = size % 10;
        const bool teen = size % 100 >= 11 && size % 100 <= 14;
        // 21 ends in 1 and gives form 0, 22 gives 1, and 111 gives 2, because 111 % 100 is 11.
        return last == 1 && !teen ? 0 : last >= 2 && last <= 4 && !teen ? 1 : 2;
    }
    // Nought is singular there: "0 cristal".
    case french:
    case portuguese: return size < 2 ? 0 : 1;
    case korean:
    case japanese: return 0;
    default: return size == 1 ? 0 : 1;
    }
}

std::string counted(std::string_view key, std::int64_t count) {
    return counted(key, count, helpers::to_formated_money_text(count));
}

std::string counted(std::string_view key, std::int64_t count, std::string_view written_count) {
    // With two forms, a Russian count of 5 asks for form 2 and gets form 1, the last.
    const std::vector<std::string> forms = strings::split(localize(key), "|");
    // A text with too few forms gives its last.
    const auto form = std::min<std::size_t>(plural_form(language(), count), forms.size() - 1);
    return fill_in(forms[form], {std::string(written_count)});
}

std::string name_after_number(std::string_view forms, std::string_view number) {
    const std::vector<std::string> names = strings::split(forms, "|");
    // What cannot be read as a number counts as 0.
    const double value = strings::to_double(number).value_or(0);
    // A fraction cannot go through `plural_form`, which takes whole counts: cut to 1, "1.5" would
    // take the singular in English. It borrows the form of 2 instead, which is 1 in Russian and
    // English and 0 in Korean.
    int form = 0;
    if (number.find('.') == std::string_view::npos)
        form = plural_form(language(), static_cast<std::int64_t>(value));
    else if (language() == language_name::french || language() == language_name::portuguese)
        form = value < 2 ? 0 : 1;
    else
        form = plural_form(language(), 2);
    return names[std::min<std::size_t>(form, names.size() - 1)];
}

std::string_view space_before_unit() {
    return writes_no_spaces_in_numbers() ? "" : "\u00A0";
}

std::string_view space_between_times() {
    // Korean writes its number and unit together and the parts apart: "5일 22시간".
    return loaded().m_current_language == language_name::japanese ? "" : " ";
}

// Only stores the paths; the dictionary keeps its texts until `load_language` runs again.
void set_external_files(std::vector<std::string> paths) {
    loaded().m_external_files = std::move(paths);
}

void set_language(language_name language, bool refresh) {
    debug::log("SET LANGUAGE: {}", name_of(language));
    loaded().m_current_language = language;
    load_language(data_path(), name_of(language));
    // The dictionary is already replaced here, so whatever asks the translator from now on gets
    // the new texts. The line rules look up the current language at each call and so follow later
    // changes.
    if (refresh) {
        engine::set_line_rules([](std::string_view text) { return kept_together(text, loaded().m_current_language); });
        engine::set_translator(localize);
    }
}

// Leaves `m_current_language` alone, so a direct call with another language changes the texts but
// not the plural and spacing rules.
void load_language(std::string_view table_path, std::string_view language) {
    debug::log("LOAD LANGUAGE: {}", language);
    const double start = engine::clock::real_time();
    loaded().m_dictionary = read_tables(table_path, language, true);
    debug::log("load_language time {:.3f} sec", engine::clock::real_time() - start);
}

language_name language() {
    return loaded().m_current_language;
}

dictionary get_localization_dictionary(std::string_view language, bool with_external_files) {
    return read_tables(data_path(), language, with_external_files);
}

std::string get_localized_key_slow(std::string_view key, language_name language) {
    // The enum value serves as the index, which holds while `names_of` lists the languages in enum
    // order.
    return get_key_in_every_language(key).at(static_cast<int>(language));
}

std::vector<std::string> get_key_in_every_language(std::string_view key) {
    // The search covers the shared table only, without the external files, and runs to its end, so
    // the last row with the id wins.
    csv_row found;
    for (csv_row& row : CSVReader::Read(data_path(), false))
        if (row["id"] == key)
            found = std::move(row);
    std::vector<std::string> texts;
    for (const std::string& language : record_mapping::split_names(names_of(language_name())))
        texts.push_back(text_in(found, language));
    return texts;
}

} // namespace orvanta::localization
