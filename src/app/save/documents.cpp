/*
 * Finds, reads and writes the three documents, and holds the rules for gold, event time and
 * manager prices. Common and world data share one search, load_document: stored text first, then
 * the file of an older version, then that file's backup, with flags in application recording how
 * far it had to go. System data reads only its stored record and otherwise starts fresh in the
 * device's language. Each load ends with a usable document, and a fresh one is stored at once.
 * Saving a world may also stamp the time from which the player counts as away.
 */
#include "app/save/application.h"
#include "app/save/document_facts.h"
#include "app/save/repair.h"
#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "foundation/sound/sounder.h"
#include "foundation/sound/sounder2.h"
#include "foundation/util/debug.h"
#include "platform/device.h"

#include <algorithm>
#include <filesystem>
#include <variant>

// How the three save documents are stored, and the few rules that they carry themselves.
namespace orvanta {
namespace {

using localization::language_name;

constexpr auto c_system_key = "system_data_json";
// application::convert_combined_legacy_file spells out the same key to see whether a save exists,
// so the two have to change together.
constexpr auto c_common_key = "common_data_json";

// Codes are compared as whole strings. Three of them lead to Russian, and a code that is not
// listed leaves the document's default language in place.
constexpr std::pair<std::string_view, language_name> c_device_languages[] = {
    {"be", language_name::russian}, {"ru", language_name::russian},    {"uk", language_name::russian},
    {"fr", language_name::french},  {"de", language_name::german},     {"ja", language_name::japanese},
    {"ko", language_name::korean},  {"pt", language_name::portuguese}, {"es", language_name::spanish_latin_dialect}};

std::string world_key(int world_index) {
    return "world_data_json_" + std::to_string(world_index);
}

// For example, "common_data" with prev set gives common_data_backup.xml in the data folder.
std::string legacy_path(const std::string& name, bool prev) {
    return platform::device::data_folder() + "/" + name + (prev ? "_backup" : "") + ".xml";
}

void remove_file(const std::string& path) {
    std::error_code ignored;
    // The overload with an error code does not throw, so a file that is already gone is no
    // problem.
    std::filesystem::remove(path, ignored);
}

template <class Document>
std::optional<Document> read_legacy(const std::string& path, record_mapping::mends* noted) {
    // Turns a failed parse into an empty result, so that load_document can test both kinds of
    // source in the same way.
    try {
        return serializer::from_file<Document>(path, true, noted);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A stored text that needed repair is kept under a side key, as it was.
template <class Document>
Document repaired(Document document, const std::string& key, const record_mapping::mends& noted = {}) {
    return stored_record::mended(std::move(document), key, noted, [](Document& read) { return repair(read); });
}

/// Where a document may be found, and the flags that tell how hard it was.
struct document_sources {
    const char* name;
    std::string key;
    std::string legacy_file;
    std::string legacy_backup;
    // References to flags in application, written directly during the search. They are only ever
    // raised here, and corrupted never without tried_backup.
    bool& tried_backup;
    bool& corrupted;
};

struct load_failure {
    // False means that nothing was found, as for a new player; true means that a save was there
    // but no source could be read.
    bool had_a_save = false;
};

/// The stored text; without one the legacy file; and when either is unreadable, the legacy backup.
template <class Document>
std::variant<Document, load_failure> load_document(const document_sources& from) {
    // Decides the source once. When a stored text exists but is unreadable, the main legacy file
    // is skipped and the search goes straight to the backup.
    const bool is_stored = stored_record::exists(from.key);
    std::error_code ignored;
    // A legacy backup without its main file does not count as a save.
    if (!is_stored && !std::filesystem::exists(from.legacy_file, ignored))
        return load_failure{};
    record_mapping::mends noted;
    if (auto document = is_stored ? stored_record::load<Document>(from.key, &noted)
                                  : read_legacy<Document>(from.legacy_file, &noted))
        return repaired(std::move(*document), from.key, noted);

    debug::error("{}_corrupted0", from.name);
    from.tried_backup = true;
    // Drops the notes from the failed read, so that they are not taken for mends made to the
    // backup.
    noted = {};
    if (auto document = read_legacy<Document>(from.legacy_backup, &noted))
        return repaired(std::move(*document), from.key, noted);
    debug::error("{}_corrupted1", from.name);
    from.corrupted = true;
    return load_failure{.had_a_save = true};
}

} // namespace

system_data system_data::load() {
    record_mapping::mends noted;
    if (auto stored = stored_record::load<system_data>(c_system_key, &noted))
        return repaired(std::move(*stored), c_system_key, noted);
    system_data fresh;
    // The codes in the table differ from each other, so at most one matches and the loop needs no
    // early exit.
    for (const auto& [code, language] : c_device_languages)
        if (code == platform::device::language())
            fresh.language.set(language);
    debug::log("setup language:{}", localization::name_of(fresh.language.data()));
    fresh.save();
    return fresh;
}

void system_data::save() const {
    stored_record::save(c_system_key, *this);
}

void system_data::initialize() {
    // Drops the handlers of an earlier call, so that repeated initialization does not make each
    // change run twice.
    m_subscriptions.cancel();
    language.subscribe(m_subscriptions, [](language_name chosen) {
        // The index is looked up when the handler runs, not when it is added, so the texts belong
        // to the world that is current then; world 2 gives worlds/2/localization.
        localization::set_external_files({fmt::format("worlds/{}/localization", application::common().world_index)});
        localization::set_language(chosen, true);
    });
    music.subscribe(m_subscriptions, [](bool on) {
        // Two sound players are in use, and both have to follow the one setting.
        sounder2::instance().enable_music(on);
        sounder::instance().enable_music(on);
    });
}

std::string system_data::path(bool prev) {
    return legacy_path("system_data", prev);
}
void system_data::erase() {
    remove_file(path(false));
}

common_data common_data::load(const std::string& legacy_file) {
    application& app = application::instance();
    auto loaded = load_document<common_data>(
        {"common", c_common_key, legacy_file, path(true), app.m_prev_loading_common, app.m_prev_corrupted_common});
    if (auto* document = std::get_if<common_data>(&loaded))
        return std::move(*document);
    common_data fresh;
    // Whoever had a save knows how to play.
    if (std::get<load_failure>(loaded).had_a_save) {
        fresh.tutorial = fresh.investors_tutorial = false;
        // initialize_save_data then finds the tutorial down and the step below 6 and raises it to
        // 6, which opens the profile. A player without any earlier save keeps the defaults and
        // starts the lessons.
        fresh.tutorial_step = 5;
    }
    fresh.save();
    return fresh;
}

void common_data::save() const {
    stored_record::save(c_common_key, *this);
}

std::string common_data::path(bool prev) {
    return legacy_path("common_data", prev);
}
void common_data::erase() {
    remove_file(path(false));
}

bool common_data::spend_gold(std::int64_t value) {
    // A negative price is refused because subtracting it would add gold. A price of 0 passes. With
    // 50 gold, 80 returns false and changes nothing, while 30 leaves 20.
    if (value < 0 || gold < value)
        return false;
    gold -= value;
    // Stored before the signal, since listeners of on_gold_spent may rely on the payment being
    // saved. The request below covers the goods, which the caller grants only after this returns.
    save();
    application::instance().save_at_end_of_frame();
    document_facts::instance().on_gold_spent.send(value);
    return true;
}

void common_data::add_gold(std::int64_t value) {
    gold += value;
    lifetime_gold += value;
}

void common_data::add_cryptocoin(std::int64_t value) {
    cryptocoins += value;
    document_facts::instance().on_cryptocoin_earned.send(value);
}

bool common_data::is_game_event() const {
    return world_index >= application::events_start_index;
}

bool common_data::has_game_event_finished() const {
    const std::int64_t end = application::world().event_end_time;
    // The end second itself counts as finished: with an end of 1000, 999 is still running and 1000
    // is over.
    return end != 0 && network_time::now_seconds() >= end;
}

world_data world_data::load(const std::string& legacy_file, int world_index) {
    application& app = application::instance();
    auto loaded = load_document<world_data>({"world", world_key(world_index), legacy_file, path(world_index, true),
                                             app.m_prev_loading_world, app.m_prev_corrupted_world});
    if (auto* document = std::get_if<world_data>(&loaded))
        return std::move(*document);
    // Both kinds of failure end the same way here: the world starts over, and only the flags in
    // application tell a damaged save from a new world.
    const world_data fresh;
    fresh.save(world_index);
    return fresh;
}

void world_data::save(int world_index) const {
    // A time away that is already set must not be moved forward, and without network time there is
    // nothing to stamp with. In both cases the document is stored as it is.
    if (lost_focus_time != 0 || !network_time::instance().is_set())
        return backup(world_index);
    // Only the copy gets the stamp. The live document keeps 0, so the next save during play takes
    // a fresh time.
    world_data stamped = ObjectCopier::Clone(*this);
    stamped.lost_focus_time = away_since_now();
    stored_record::save(world_key(world_index), std::move(stamped));
}

std::int64_t world_data::away_since_now() const {
    // The stamp never lies before paid_until. With now at 1000, a paid_until of 1500 gives 1500,
    // and one of 800 gives 1000.
    return std::max(network_time::now_seconds(), paid_until);
}

void world_data::backup(int world_index) const {
    stored_record::save(world_key(world_index), *this);
}

bool world_data::is_world_exists(int world_index) {
    return stored_record::exists(world_key(world_index));
}

// The legacy files go too, or the next load would bring the world back from them.
void world_data::delete_world(int world_index) {
    debug::error("DELETE WORLD:{}", world_index);
    platform::preferences().set_string(world_key(world_index), "");
    // Removes both the main file and its backup.
    remove_file(path(world_index, false));
    remove_file(path(world_index, true));
}

std::string world_data::path(int world_index, bool prev) {
    return legacy_path("world_data_" + std::to_string(world_index), prev);
}
void world_data::erase(int world_index) {
    remove_file(path(world_index, false));
}

double world_data::business_desc::mega_discount(int world_index) {
    // A factor that is multiplied in, not the part taken off: in world 0 a cost of 1,000,000
    // becomes 10, in world 1 a cost of 1,000 becomes 750, and elsewhere it stays the same.
    return world_index == 0 ? 0.00001 : world_index == 1 ? 0.75 : 1;
}

double world_data::business_desc::get_initial_cost(int world_index) const {
    // The two reductions multiply. With both flags in world 1, 1,000 becomes 1,000 * 0.75 * 0.9 =
    // 675; with only the small one it is 900 in any world.
    return initial_cost * (has_cheaper_manager ? mega_discount(world_index) : 1) *
           (has_small_cheaper_manager ? 0.9 : 1);
}

} // namespace orvanta
