/*
 * Turns a seed into a starting point that can be made again: a save, a feature configuration, a
 * screen size and a week. The constructor only fills in the options; prepare() then runs the real
 * game with them to build the save, so any change to the date or the events has to come before it.
 * Save and features come from different parts of the seed, and twelve seeds in a row cover every
 * pairing of the two. The free functions at the end serve the whole tool, with the log
 * redirection, the number options and the turning of logged faults into findings.
 */
#include "stress/scenario.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "balance/player.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/text/strings.h"
#include "screens/main/disasters_controller.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace stress {
namespace {

using namespace orvanta;

// The order counts here and in feature_set: seeds are cast to these values, and describe() uses
// them as indexes into its names.
enum class save_kind { fresh, mid_game, late_game, event };
enum class feature_set { built_in, shipped, everything };

save_kind save_of(std::int64_t seed) {
    return static_cast<save_kind>(seed % 4);
}

feature_set features_of(std::int64_t seed) {
    // Seed 7 gives 7 / 4 = 1, the shipped features, and 7 % 4 = 3, the event save.
    return static_cast<feature_set>(seed / 4 % 3);
}

/// `big_events` switches the slot and dice events on where the configuration would leave them off, so that a week of
/// theirs plays on their built-in tables too.
std::string remote_config(feature_set features, bool big_events) {
    if (features == feature_set::built_in)
        return big_events ? R"({"use_slot_event": true, "use_dice_event": true})" : "{}";
    std::string shipped = engine::resources::text("data/remote_config").value();
    if (features == feature_set::shipped)
        return shipped;
    // The text goes in before the last closing brace and starts with a comma, so the shipped
    // object must have at least one entry.
    return shipped.insert(shipped.rfind('}'), R"(,
        "social_enable": true, "confirm_of_hard_expend": true, "use_disaster_boosts": true, "use_new_profit_boost": true,
        "show_reset_button": true, "anchor_ad_time_warp": true, "logic_ad_time_warp_1_9": true, "add_purchase_to_db": true,
        "use_slot_payer_configs": true, "use_dice_payer_configs": true,
        "system_offers": {"system_offers": {"active": true, "lifetime_offers": 7200, "offers_cd": 600}})");
}

void grow(double energy, int rounds) {
    balance::player player(logic::current());
    // Earning and shopping take turns, so each round buys on top of what the last one built.
    for (int round = 0; round < rounds; ++round) {
        logic::current().earn(energy);
        player.shop();
    }
}

void build_save(save_kind kind) {
    common_data& common = application::common();
    common.tutorial = false;
    common.tutorial_name.clear();
    common.tutorial_step = 6;
    common.gold = 60;
    // A mid-game save ends here, with its 60 gold and without the worlds and stocks handed out
    // below.
    if (kind == save_kind::mid_game)
        return grow(1e11, 5);

    common.investors_tutorial = common.social_tutorial = false;
    common.unlocked_worlds = {0, 1, 2};
    common.gold = common.cryptocoins = 2000;
    common.megatokens = common.quick_warps_available = common.available_free_investor_claims = 12;
    common.sessions_count = 23;
    grow(kind == save_kind::late_game ? 1e140 : 1e30, 30);

    // The first event is long over, so the weekly ones are on.
    common.event_tutorial = false;
    common.tutorial_basic_event_start_time = network_time::now_seconds() - 30 * helpers::c_day;
    if (kind != save_kind::event)
        return;
    // Stores the world grown so far before application::world() is emptied for the event's own.
    // The value() below throws if no event is running at this date.
    application::instance().save();
    common.world_index = logic::current().get_current_event().value().world_index;
    application::world() = {};
    logic::enter_world();
    grow(1e5, 2);
}

} // namespace

scenario::scenario(std::int64_t seed, std::string folder) : m_seed(seed) {
    constexpr std::pair<int, int> c_sizes[] = {{540, 960}, {600, 800}, {460, 1000}, {540, 960}, {540, 960}};
    game_options = {.data_dir = folder, .remote_config_file = folder + "/remote_config.json"};
    engine_options.seed = seed;
    // Five sizes against twelve pairings of save and features, so each pairing meets each size
    // within 60 seeds.
    std::tie(engine_options.width, engine_options.height) = c_sizes[seed % std::size(c_sizes)];
    // Other weeks have other events.
    engine_options.date += std::chrono::weeks(seed / 12 % 6);
}

void scenario::prepare() {
    // Leftovers of an earlier run with this folder would otherwise be loaded as the save.
    std::filesystem::remove_all(game_options.data_dir);
    std::filesystem::create_directories(game_options.data_dir);
    {
        // The driver is there only so that the shipped configuration can be read. The block ends
        // it before the game below starts.
        const playtest::driver for_the_resources;
        std::ofstream(game_options.remote_config_file) << remote_config(features_of(m_seed), m_big_events_on);
    }
    if (save_of(m_seed) == save_kind::fresh)
        return;
    playtest::game_driver game(game_options, engine_options);
    // build_save() changes the loaded world, so it has to wait until there is one.
    while (!is_world_ready())
        game.step();
    build_save(save_of(m_seed));
    application::instance().save();
    require_no_faults();
    // The building took game time. Play starts where it ended, so the clock does not run backwards
    // for the save.
    engine_options.date = engine::clock::utc_now();
}

bool scenario::plays_the_big_events() const {
    const save_kind save = save_of(m_seed);
    return (save == save_kind::late_game || save == save_kind::event) &&
           (features_of(m_seed) != feature_set::built_in || m_big_events_on);
}

void scenario::move_into_a_round(big_events_api::big_event_type type) {
    using namespace std::chrono;
    // The shipped schedule starts a round each Tuesday at noon, the slot's and the dice's by turns, counting the weeks
    // from Monday 2 October 2023, which had the slot.
    constexpr sys_days c_first_slot_week = 2023y / October / 2;
    engine_options.date += days(2);
    const auto since = engine_options.date - (c_first_slot_week + days(1) + hours(12));
    // Whole weeks since the first slot round: even ones have the slot, odd ones the dice. After 15
    // days the count is 2, a slot week; if the dice are wanted, a week more gives 22 days and 3.
    // floor also rounds down before the first round, where a cast would round towards zero.
    const bool slot_week = floor<weeks>(since).count() % 2 == 0;
    if (slot_week != (type == big_events_api::big_event_type::slot))
        engine_options.date += weeks(1);
}

std::string scenario::describe() const {
    constexpr const char* c_saves[] = {"new", "mid-game", "late-game", "event"};
    constexpr const char* c_features[] = {"built-in", "shipped", "all"};
    return fmt::format("seed {} ({} save, {} features)", m_seed, c_saves[static_cast<int>(save_of(m_seed))],
                       c_features[static_cast<int>(features_of(m_seed))]);
}

std::string make_work_folder() {
    // The process id keeps runs at the same time apart.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("orvanta-stress-{}", getpid());
    std::filesystem::create_directories(folder);
    return folder;
}

void log_to(const std::string& file) {
    // Made on the first call, before anything is redirected, so an empty name can bring the
    // terminal back later.
    static const int s_terminal = dup(STDERR_FILENO);
    const int target =
        file.empty() ? dup(s_terminal) : open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    if (target < 0)
        throw platform::start_failure("cannot write " + file);
    dup2(target, STDERR_FILENO);
    // Standard error keeps its own copy of the descriptor. Left open, each game would use up one
    // more.
    close(target);
}

platform::option number_option(std::string name, std::string help, std::int64_t& value) {
    return {std::move(name), "N", std::move(help),
            [&value](const std::string& text) { return (value = strings::to_integer(text).value_or(-1)) >= 0; }};
}

void require_no_faults() {
    // Only the first fault goes into the finding.
    if (const auto faults = engine::log::take_faults(); !faults.empty())
        throw finding(faults.front());
}

bool is_world_ready() {
    const auto screen = disasters_controller::instance();
    return screen && screen->m_game_initialized && !application::instance().m_is_world_scene_loading;
}

} // namespace stress
