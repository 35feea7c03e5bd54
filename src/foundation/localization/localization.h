#pragma once

#include "foundation/data/record.h"

#include <fmt/core.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// The texts of the chosen language, by key: the shared table, and over it the table of the current world.
/// A label that a template or `engine::label::set_key` gives a key follows every change of language by itself.
namespace localization {

enum class language_name { english, russian, french, german, spanish_latin_dialect, portuguese, korean, japanese };

/// Also the headers of the table's columns.
constexpr std::string_view names_of(language_name) {
    return "english, russian, french, german, spanish_latin_dialect, portuguese, korean, japanese";
}
std::string name_of(language_name language);

using dictionary = std::map<std::string, std::string, std::less<>>;

/// A key that the loaded tables lack gives the empty text, and is a fault.
std::string localize(std::string_view key);
bool has_key(std::string_view key);

/// Puts the arguments in place of {0}, {1} and so on. Anything else in braces stays as it is.
std::string fill_in(std::string_view text, const std::vector<std::string>& arguments);
template <class... Args>
std::string format(std::string_view key, const Args&... arguments) {
    return fill_in(localize(key), {fmt::format("{}", arguments)...});
}

/// A noun after a count takes one of a few forms, by the rules of each language: Russian has one for 1, 21 and 101,
/// another for 2-4 and 22-24, and a third for the rest, 11-14 among them; English, German, French, Spanish and
/// Portuguese have one and many, and Korean and Japanese a single form. A counted text holds the forms in that order,
/// split by '|', each with {0} where the count goes: "{0} Mind Crystal|{0} Mind Crystals".
int plural_forms(language_name language);
int plural_form(language_name language, std::int64_t count);
/// The counted text of the key in the form that the count takes, with the count, its digits grouped, in place of {0}.
std::string counted(std::string_view key, std::int64_t count);
/// The same with the count written otherwise, as "1 500".
std::string counted(std::string_view key, std::int64_t count, std::string_view written_count);

/// A magnitude name may hold forms split by '|' as a counted text does; this is the one that the number before it,
/// as the game writes it ("1", "1.5", "21"), takes. A fraction reads as a few in Russian ("1.5 млрд" as "2 млрд"), as
/// one below two in French and Portuguese ("1,5 million") and as many elsewhere.
std::string name_after_number(std::string_view forms, std::string_view number);
/// What stands between a number and the name of its magnitude: a space that never breaks a line, and nothing in
/// Japanese and Korean, which write "1.5億".
std::string_view space_before_unit();
/// Between the parts of a time, "2d 3h": a space, and nothing in Japanese and Korean ("2日3時間").
std::string_view space_between_times();

/// Takes effect at the next load.
void set_external_files(std::vector<std::string> paths);
void set_language(language_name language, bool refresh = false);
void load_language(std::string_view table_path, std::string_view language);
language_name language();
constexpr std::string_view data_path() {
    return "localization/data";
}

// These read the tables anew and leave the loaded language alone.
dictionary get_localization_dictionary(std::string_view language, bool with_external_files);
std::string get_localized_key_slow(std::string_view key, language_name language);
/// In the order of `language_name`.
std::vector<std::string> get_key_in_every_language(std::string_view key);

} // namespace localization

/// A key inside a record.
struct localized_string {
    std::string m_id;

    std::string get_localized_text() const { return localization::localize(m_id); }
    RECORD_FIELDS(localized_string, m_id)
};

} // namespace orvanta
