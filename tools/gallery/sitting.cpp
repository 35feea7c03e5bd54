/*
 * Runs the game on saves in a temporary folder, brings it to a wanted screen and collects what is
 * wrong there. The constructor plays one player into shape and keeps the saves as `player`;
 * `reset` copies them to `run`, where each launch reads and writes. Every start goes through
 * `launch`, which replaces the driver, and `relaunch` adds the wait for the main screen. The
 * game's date travels from one driver to the next in `m_setup.engine.date`. Whether frames are
 * timed follows from `m_timing` and the counter `m_untimed`, which `follow_timing` passes on to
 * the driver. `present` ties this together for one exhibit.
 */
#include "gallery/gallery.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "foundation/text/strings.h"
#include "online/social_service.h"
#include "platform/services/remote_config_service.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/tutorial/tutorial.h"
#include "startup/launch.h"
#include "startup/loading_screen.h"
#include "startup/startup_screen.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace gallery {
namespace {

using namespace orvanta;
using json = nlohmann::json;
namespace fs = std::filesystem;

// Counted on the engine's real_time clock for a single `run_until`, not for a whole exhibit.
constexpr double c_patience_seconds = 60;
// What a player can read at any size.
constexpr double c_least_text_size = 26;
constexpr double c_least_contrast = 4.5;

// Takes the action by value, so that the coroutine owns it while it is suspended until the frame.
engine::task<> call_in_next_frame(std::function<void()> action) {
    co_await engine::next_frame();
    action();
}

// The changes are a JSON merge patch: objects merge key by key, arrays are replaced whole and a
// null removes its key. {"a":1,"b":2} changed by {"b":null} is written as {"a":1}; "{}" changes
// nothing. The stream is a temporary, closed at the end of its statement, so the file is complete
// when its path is returned.
std::string write_merged(const std::string& file, json base, std::string_view changes) {
    base.merge_patch(json::parse(changes));
    std::ofstream(file) << base;
    return file;
}

/// Seven businesses, most of them managed, and energy for a little more.
void build_up_world() {
    logic& rules = logic::current();
    // Leaves at least one business not yet bought, even in a world that has seven or fewer.
    const int owned = std::min(7, static_cast<int>(rules.m_disasters.size()) - 1);
    for (int index = 0; index < owned; ++index) {
        // Filled up again on each turn, so that what was spent on the business before does not
        // matter.
        application::world().money = rules.get_biggest_number();
        rules.activate(index);
        // Earlier businesses stand higher: with seven owned, the first gets 16 * 7 + 0 = 112 and
        // the last 16 * 1 + 6 = 22.
        rules.upgrade_num(index, 16 * (owned - index) + index, true);
        // The last two owned stay without a manager: of seven, those at 0 to 4 get one.
        if (index + 2 < owned)
            rules.hire_villain(rules.m_villains.at(index));
    }
    world_data& world = application::world();
    // Replaces the huge sum of the loop by the price of about four upgrades of the last business
    // but one.
    world.money = rules.get_price_of_upgrade(owned - 2, 1) * 4.2716;
    world.session_money = world.total_money = world.lifetime_money = world.money * 7351;
}

/// The words of a text between its blanks ({0}) and its tags, in lower case.
std::vector<std::string> fixed_pieces(std::string_view text) {
    // "Buy {0} <b>now</b>" gives "buy ", " ", "now" and an empty piece, of which "buy " and "now"
    // remain. Spaces at the edges of a piece are kept.
    std::vector<std::string> pieces(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char closing = text[at] == '{' ? '}' : text[at] == '<' ? '>' : '\0';
        // An opening sign without its closing one is ordinary text and stays in the piece.
        if (const std::size_t end = closing ? text.find(closing, at) : std::string_view::npos;
            end != std::string_view::npos) {
            pieces.emplace_back();
            at = end;
        } else {
            pieces.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        }
    }
    // An empty piece would be found in any text, and one of spaces in nearly any.
    std::erase_if(pieces, [](const std::string& piece) { return piece.find_first_not_of(' ') == std::string::npos; });
    return pieces;
}

// A word is three ASCII letters in a row within one piece. Texts such as "x{0}" or "OK" have none,
// and are too short to tell a language by.
bool has_a_word(const std::vector<std::string>& pieces) {
    return std::ranges::any_of(pieces, [](const std::string& piece) {
        int letters = 0;
        for (const char letter : piece)
            if ((letters = std::isalpha(static_cast<unsigned char>(letter)) ? letters + 1 : 0) >= 3)
                return true;
        return false;
    });
}

/// The English texts that the language says otherwise, as their fixed pieces.
const std::vector<std::vector<std::string>>& english_texts_replaced_in(localization::language_name language) {
    // Filled once for each language, as the question comes up for every text on the screen. The
    // references handed out stay valid, since a map does not move its entries when others are
    // added.
    static std::map<localization::language_name, std::vector<std::vector<std::string>>> s_found;
    if (const auto known = s_found.find(language); known != s_found.end())
        return known->second;
    std::vector<std::vector<std::string>>& found = s_found[language];
    const localization::dictionary own =
        localization::get_localization_dictionary(localization::name_of(language), true);
    // A word that the language itself uses somewhere, as German does "Deal", is its own.
    std::set<std::string> own_words;
    for (const auto& [key, text] : own)
        for (const std::string& form : strings::split(strings::ascii_lower(text), "|"))
            own_words.insert(form);
    for (const auto& [key, english] :
         localization::get_localization_dictionary(localization::name_of(localization::language_name::english), true)) {
        // The list of languages names each in its own words.
        if (key == "CURRENT_LANGUAGE" || !own.contains(key) || own_words.contains(strings::ascii_lower(english)))
            continue;
        if (std::vector<std::string> pieces = fixed_pieces(english); has_a_word(pieces))
            found.push_back(std::move(pieces));
    }
    return found;
}

// Every byte of a UTF-8 sign outside ASCII counts as a letter, so that a match right beside an "ö"
// is taken to be inside a word.
bool is_letter(char sign) {
    return std::isalnum(static_cast<unsigned char>(sign)) || sign == '_' || static_cast<unsigned char>(sign) >= 0x80;
}

/// Where the piece stands in the text from `at` on as words of their own, not inside longer ones ("Millionen").
std::size_t find_words(const std::string& text, const std::string& piece, std::size_t at) {
    for (; (at = text.find(piece, at)) != std::string::npos; ++at) {
        const std::size_t end = at + piece.size();
        // "million" stands in "2 millionen" from 2 to 9, where an "e" follows, so it is refused
        // and the search goes on one byte later. An edge of the piece that is itself no letter, as
        // the space in "buy ", needs no boundary on that side.
        if ((at == 0 || !is_letter(piece.front()) || !is_letter(text[at - 1])) &&
            (end == text.size() || !is_letter(piece.back()) || !is_letter(text[end])))
            return at;
    }
    return std::string::npos;
}

/// Whether most of the shown text is the English one: its pieces, in order.
bool reads_as(const std::string& shown, const std::vector<std::string>& pieces) {
    const std::string lower = strings::ascii_lower(shown);
    std::size_t at = 0;
    std::size_t covered = 0;
    // Each search starts behind the piece before it, which keeps the order and counts no byte
    // twice.
    for (const std::string& piece : pieces) {
        if ((at = find_words(lower, piece, at)) == std::string::npos)
            return false;
        at += piece.size();
        covered += piece.size();
    }
    // For "Buy 5 now" the pieces "buy " and "now" cover 7 of 9 bytes, and 14 > 9 says English.
    // "deal" alone in "deal of the day" covers 4 of 15, and 8 > 15 fails.
    return covered * 2 > lower.size();
}

/// Texts on the screen that were left in English where the language has its own words for them.
std::vector<std::string> english_texts(localization::language_name language) {
    std::vector<std::string> found;
    if (language == localization::language_name::english)
        return found;
    // A text that stands on the screen several times is reported once.
    for (const std::string& shown : engine::robot::texts())
        if (std::ranges::find(found, shown) == found.end() &&
            std::ranges::any_of(english_texts_replaced_in(language),
                                [&](const auto& pieces) { return reads_as(shown, pieces); }))
            found.push_back(shown);
    return found;
}

} // namespace

sitting::sitting(setup chosen)
    : m_setup(std::move(chosen)), m_folder(fs::temp_directory_path() / "orvanta_gallery_XXXXXX") {
    // mkdtemp writes the real name over the X signs, in the string itself, so `m_folder` is right
    // from here on.
    if (!mkdtemp(m_folder.data()))
        throw platform::start_failure("cannot make a temporary folder");
    make_player();
    // The game has to be gone before its folder is renamed, and it is `quit` that notes the date
    // which `m_saved_at` then takes.
    quit();
    m_saved_at = m_setup.engine.date;
    fs::rename(m_folder + "/run", m_folder + "/player");
}

sitting::~sitting() {
    // The game goes first, as it runs on the folder that is removed next.
    m_driver.reset();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

// Works on a running game: `forget_player` launches one with no saves, the state is set in place,
// and the `relaunch` at the end starts again from it.
void sitting::make_player() {
    forget_player();
    tutorial::instance()->stop();
    common_data& common = application::common();
    common.investors_tutorial = common.event_tutorial = common.social_tutorial = false;
    common.tutorial_step = tutorial::event_done;
    common.tutorial_basic_event_start_time = network_time::now_seconds() - 30 * helpers::c_day;
    common.unlocked_worlds = {0, 1};
    // The player knows the slot and dice events: an entry popup leads into its window, which closes as any other.
    big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::slot);
    big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::dice);
    build_up_world();
    common.gold = 1250;
    common.cryptocoins = 184;
    common.megatokens = 12;
    common.quick_warps_available = 3;
    common.time_warps_1d = 2;
    application::world().investors = 2340;
    application::world().num_investor_claims = common.num_investor_claims = 2;
    for (const char* manager : {"VN_0", "VN_1", "VN_3"})
        social_service::instance().notify_manager_bought(0, manager);

    // Every sitting then takes place during a core event.
    const engine::date_time now = network_time::instance().get_time();
    // Goes five hours past the start of the next event: if it starts in three hours, the player is
    // away for eight. Without a next event no time passes.
    if (const auto next = logic::get_future_event(now, logic::current().build_events_schedule_around_date(now)))
        away(std::chrono::duration<double>(next->start_time - now).count() + 5 * helpers::c_hour);
    relaunch();
}

// On the first call there is neither a driver nor a `run` folder, which both steps allow. The
// language is set only after the launch, because it belongs to the saved data just removed, and is
// saved at once for the launches to come.
void sitting::forget_player() {
    quit();
    fs::remove_all(m_folder + "/run");
    relaunch();
    application::system().language.set(m_setup.language);
    application::system().save();
}

void sitting::quit() {
    if (!m_driver)
        return;
    m_driver->runtime().set_focus(false);
    // Read while the driver still lives. The next one is made with this date, so the game's time
    // goes on where it stopped.
    m_setup.engine.date = engine::clock::utc_now();
    m_driver.reset();
}

void sitting::reset() {
    // Cleared before the relaunch, or `launch` would run the `prepare` of the exhibit before.
    m_timing = false;
    quit();
    fs::remove_all(m_folder + "/run");
    fs::copy(m_folder + "/player", m_folder + "/run");
    // Has to follow `quit`, which has just put the date of the ended run here. The saves and the
    // date belong together.
    m_setup.engine.date = m_saved_at;
    relaunch();
}

void sitting::launch(std::string_view remote_values, std::string_view settings, bool offline) {
    // Held to the end of the function, so `m_prepare` is untimed too. Its release also sets up the
    // timing on the new driver, which knows nothing of what the old one was told.
    const auto setting_up = untimed();
    quit();
    m_driver.emplace(m_setup.engine);
    const json shipped = json::parse(engine::resources::text("data/remote_config").value());
    orvanta::launch({.data_dir = m_folder + "/run",
                     .settings_file = write_merged(m_folder + "/settings.json", json::object(), settings),
                     .remote_config_file = write_merged(m_folder + "/remote.json", shipped, remote_values),
                     .offline = offline});
    // Each sitting stages its own remote values, which the service hands out at once.
    platform::remote_config_service::let_stand_in_fetch_at_once();
    m_driver->step();
    if (m_timing)
        m_prepare();
}

void sitting::relaunch(std::string_view remote_values, std::string_view settings) {
    // `launch` holds one of its own inside this one; the count goes 1, 2, 1, and the wait and the
    // popups stay untimed as well.
    const auto setting_up = untimed();
    launch(remote_values, settings);
    run_until([] { return !startup_screen::instance(); });
    close_popups();
}

void sitting::enter_world(int world_index) {
    const auto setting_up = untimed();
    open(application::instance().change_world(world_index, true), 0.1);
    // The world must be there before `build_up_world` asks for the current logic.
    run_until([] { return disasters_controller::instance() && !loading_screen::instance(); });
    close_popups();
    build_up_world();
    // Time for popups that the sudden riches bring up, which are then closed too.
    run(6);
    close_popups();
}

void sitting::in_a_frame(std::function<void()> action, double settle_seconds) {
    engine::start(call_in_next_frame(std::move(action)));
    run(settle_seconds);
}

void sitting::start_timing(std::function<void()> prepare) {
    m_prepare = std::move(prepare);
    // Runs before `m_timing` is set and so is not timed. It must not be empty, since it is called
    // here and again after each launch.
    m_prepare();
    m_timing = true;
    m_longest_frame = 0;
    m_timed_frames = 0;
    follow_timing();
}

// A shared_ptr calls its deleter even for a null pointer, which makes it a guard. Keep it in a
// named variable, as a dropped result ends at once, and do not let it outlive the sitting, which
// the deleter points to. Guards may nest: timing resumes when the last one is gone.
std::shared_ptr<void> sitting::untimed() {
    ++m_untimed;
    follow_timing();
    return {nullptr, [this](auto) {
                --m_untimed;
                follow_timing();
            }};
}

void sitting::follow_timing() {
    if (!m_driver)
        return;
    if (!m_timing || m_untimed > 0)
        return m_driver->time_frames({});
    // What the screen showed already is not part of the time.
    m_driver->runtime().draw();
    m_driver->time_frames([this](double milliseconds) {
        m_longest_frame = std::max(m_longest_frame, milliseconds);
        ++m_timed_frames;
    });
}

// The condition itself lets the game run, and taps at most one control a round before looking
// again. The order of the names is the order of preference, with the background as the last
// resort. It needs the main screen to exist already, as both callers see to.
void sitting::close_popups() {
    run_until([this] {
        run(1.5);
        for (const char* way_out : {"m_close", "m_continue_button", "m_ok", "m_go_to_button", "m_background"}) {
            if (const auto control = playtest::driver::find(way_out)) {
                m_driver->tap(control->point);
                return false;
            }
        }
        return disasters_controller::instance()->is_main_screen_only();
    });
}

template <class Look>
auto sitting::look(Look look) {
    // The robot's searching is no work of the game, so its duration is handed to the driver to be
    // left out.
    const auto since = std::chrono::steady_clock::now();
    auto result = look();
    m_driver->leave_out(since);
    return result;
}

void sitting::run_until(const std::function<bool()>& condition) {
    // The condition is checked before the first step, so one that already holds costs no frame.
    for (const double end = engine::clock::real_time() + c_patience_seconds; !look(condition); m_driver->step()) {
        if (engine::clock::real_time() < end)
            continue;
        std::string complaint = "waited in vain among:";
        for (const auto& control : engine::robot::controls())
            complaint += " " + control.name;
        throw std::runtime_error(complaint);
    }
}

void sitting::tap(std::string_view path) {
    run_until([&] { return playtest::driver::find(path).has_value(); });
    run(0.3);
    // Looked up a second time, because the control may have moved during the pause. If it has gone
    // meanwhile, `value` throws.
    m_driver->tap(look([&] { return playtest::driver::find(path).value().point; }));
    run(1);
}

void sitting::scroll(std::string_view path, float progress) {
    // Unlike `tap`, this does not wait for the list to appear.
    engine::scroll_view(engine::scenes::current_root().child(path)).set_progress(progress);
    run(0.5);
}

std::vector<std::string> present(sitting& game, const exhibit& shown, const std::function<void()>& prepare) {
    engine::log::guarded(shown.name, [&] {
        game.reset();
        // After the reset, which turns timing off, and before the arranging, which is what gets
        // timed.
        if (prepare)
            game.start_timing(prepare);
        shown.arrange(game);
    });
    std::vector<std::string> flaws = engine::log::take_faults();
    for (const std::string& text : engine::robot::cut_texts())
        flaws.push_back("does not fit: " + text);
    for (const std::string& text : engine::robot::texts_broken_inside_words())
        flaws.push_back("broken inside a word: " + text);
    for (const std::string& text : engine::robot::texts_lacking_letters())
        flaws.push_back("has a letter that no font of the game draws: " + text);
    for (const auto& [text, size] : engine::robot::small_texts(c_least_text_size))
        flaws.push_back(fmt::format("smaller than {} units ({:.0f}): {}", c_least_text_size, size, text));
    // For an exhibit in motion the list is empty and the contrast is not even measured.
    for (const auto& [text, ratio] :
         shown.in_motion ? std::vector<engine::robot::text_flaw>{} : engine::robot::faint_texts(c_least_contrast))
        flaws.push_back(fmt::format("contrast under {}:1 ({:.1f}): {}", c_least_contrast, ratio, text));
    // The stand-ins of outside services speak their own words, and the developer's tools English.
    for (const std::string& text : shown.name.ends_with("stand_in") || shown.for_developers
                                       ? std::vector<std::string>{}
                                       : english_texts(game.language()))
        flaws.push_back("in English: " + text);
    for (const std::string& path : engine::robot::controls_off_screen())
        flaws.push_back("leaves the screen: " + path);
    return flaws;
}

} // namespace gallery
