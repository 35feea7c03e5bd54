/*
 * Runs a game inside a test. A start writes the settings into the folder, makes a new driver and
 * calls the subclass's boot, which decides how much of the game comes up; quit and kill drop the
 * driver but keep the folder and the date for the next start. Waiting and tapping step the engine
 * until a condition holds and throw with a description of the screen when it takes too long. The
 * free functions prepare a player without tutorials and put into words what is wrong with a lesson
 * on the screen.
 */
#include "support/test_game.h"

#include "app/config/config.h"
#include "app/config/remote_config.h"
#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/session.h"
#include "screens/main/disasters_controller.h"
#include "services/ui/tutorial/overlays.h"
#include "startup/launch.h"
#include "startup/startup_screen.h"
#include "startup/wiring.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace support {
namespace {

using namespace orvanta;

// Each finish steps the engine until its task has ended, so the configuration is initialized only
// after the remote values, with the defaults under them, are done. It needs a running driver and
// an open session.
void load_documents(test_game& game) {
    application::instance().initialize_save_data();
    remote_config::defaults_map defaults;
    config::current().add_defaults(defaults);
    game.finish(remote_config::yield_initialize(std::move(defaults)));
    config::current().initialize();
    context::current().refresh_dual_purpose_purchases();
    game.finish(network_time::instance().sync_time());
}

} // namespace

std::string plain_rules(std::string_view remote_config) {
    // Text that is not JSON throws here, an empty one included. A value already given for the key
    // below is overwritten, so false comes out as true.
    nlohmann::ordered_json values = nlohmann::ordered_json::parse(remote_config);
    values["force_no_developer_build"] = true;
    return values.dump();
}

test_game::~test_game() {
    // The folder is a member and still exists in this body, so the game can use it while it reacts
    // to losing focus.
    quit();
}

void test_game::quit() {
    if (m_driver)
        m_driver->runtime().set_focus(false);
    kill();
}

void test_game::kill() {
    if (!m_driver)
        return;
    // Faults are collected once for each run: without a driver the function has already returned,
    // so a second kill or the destructor adds nothing. ADD_FAILURE marks the test as failed and
    // lets it go on.
    for (const std::string& fault : engine::log::take_faults())
        ADD_FAILURE() << fault;
    // Read while the driver is still there. A run that ends at 12:00:00 and is followed by
    // start(60) goes on at 12:01:00.
    setup.engine.date = engine::clock::utc_now();
    m_driver.reset();
}

void test_game::start(double seconds_later) {
    setup.engine.date += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds_later));
    // The driver has to exist before boot, because boot may step it, as load_documents does
    // through finish.
    m_driver.emplace(setup.engine);
    const auto as_file = [this](const char* name, const std::string& text) {
        // Empty text writes no file and passes on an empty path, while "{}" becomes a real file.
        return text.empty() ? text : folder.write(name, text);
    };
    boot({.data_dir = folder.path(),
          .settings_file = as_file("settings.json", setup.settings),
          .remote_config_file = as_file("remote.json", setup.remote_config),
          .offline = setup.offline});
}

void test_game::restart(double seconds_later) {
    quit();
    start(seconds_later);
}

void test_game::run_until(const std::function<bool()>& condition, double most_seconds) {
    // The condition is tried before each time check, so one that already holds takes no step, and
    // one that comes true in the last step still counts.
    for (const double end = engine::clock::real_time() + most_seconds; !condition(); driver().step())
        if (engine::clock::real_time() > end)
            throw std::runtime_error("waited in vain\n" + describe_screen());
}

void test_game::tap(std::string_view path) {
    constexpr double c_window_animation = 0.25;
    // Fifty waits of 0.2 seconds give the control 10 seconds to become reachable.
    for (int tries = 0; !can_tap(path); ++tries) {
        if (tries == 50)
            throw std::runtime_error("no tap reaches " + std::string(path) + "\n" + describe_screen());
        run(0.2);
    }
    run(c_window_animation);
    // Looked up again, since the control may have moved or been covered while its window settled.
    // The tap goes to this newer point.
    const auto control = playtest::driver::find(path);
    if (!control)
        throw std::runtime_error(std::string(path) + " was covered before it could be tapped\n" + describe_screen());
    driver().tap(control->point);
    run(c_window_animation + 0.05);
}

bool test_game::shows(std::string_view text) const {
    // A space that keeps a number with its name reads as any other.
    return std::ranges::any_of(engine::robot::texts(), [&](const std::string& shown) {
        // Only the shown text is changed, so the text looked for must be written with plain
        // spaces.
        return strings::replace_all(shown, "\u00A0", " ").find(text) != std::string::npos;
    });
}

std::string test_game::describe_screen() const {
    std::string description = "controls:";
    for (const auto& control : engine::robot::controls())
        description += " " + control.path;
    description += "\ntexts:";
    for (const std::string& text : engine::robot::texts())
        description += " [" + text + "]";
    return description;
}

bare_game::bare_game(game_setup chosen) : test_game(std::move(chosen)) {
    // Started here and not in the base constructor, where boot would still be pure virtual.
    start();
}

void bare_game::boot(const platform::options& options) {
    platform::open_session(options);
    connect_layers();
}

saved_game::saved_game(game_setup chosen) : test_game(std::move(chosen)) {
    start();
}

void saved_game::boot(const platform::options& options) {
    platform::open_session(options);
    connect_layers();
    engine::scenes::define("layers", "tests/layers", [](const engine::node& root) { root.add<popups2>(); });
    engine::scenes::load("layers");
    load_documents(*this);
}

// With a prepare the game starts twice on one folder: first with the documents alone, so that
// prepare can change them, then as a full launch. m_preparing is set before the first start
// because boot chooses its path by it.
played_game::played_game(game_setup chosen, const std::function<void()>& prepare, bool wait_for_boot)
    : test_game(std::move(chosen)), waits_for_boot(wait_for_boot), m_preparing(prepare != nullptr) {
    start();
    if (!m_preparing)
        return;
    prepare();
    application::instance().backup();
    // Lowered before the restart, or boot would load only the documents again.
    m_preparing = false;
    restart();
}

void played_game::boot(const platform::options& options) {
    if (m_preparing) {
        platform::open_session(options);
        connect_layers();
        return load_documents(*this);
    }
    launch(options);
    // The wait below ends at once when there is no startup screen, so the launch gets one step
    // first.
    driver().step();
    if (waits_for_boot)
        run_until([] { return !startup_screen::instance(); }, 60);
}

void played_game::arrive_in(int world_index) {
    // The index alone is not enough: it can match while the screen is missing, not yet initialized
    // or its scene still loading.
    run_until([&] {
        const auto screen = disasters_controller::instance();
        return application::common().world_index == world_index && screen && screen->m_game_initialized &&
               !application::instance().m_is_world_scene_loading;
    });
    run(0.5);
}

void skip_tutorials() {
    // The first game in a world would start the tutorial again.
    if (application::world().businesses.empty())
        logic::enter_world();
    common_data& common = application::common();
    common.tutorial = common.investors_tutorial = common.event_tutorial = common.social_tutorial = false;
    common.tutorial_name.clear();
    common.tutorial_step = 7;
    // Such a player is past the first session, in which no offer opens by itself.
    common.sessions_count = std::max<std::int64_t>(common.sessions_count, 1);
}

std::string hand_off_its_control() {
    // As far as the hand's template draws it back, and how far inside the fingertip should be.
    constexpr float c_draw_back = 30;
    constexpr float c_inside = 8;
    const auto pointer = orvanta::hand::instance();
    if (!pointer || !pointer->self().is_active_in_scene() || !pointer->control())
        return "no hand is shown";
    const engine::node& hand = pointer->self();
    // Measured in the space of the hand's parent, so that it can be compared with the hand's own
    // position.
    const engine::rect target = pointer->control().bounds_in(hand.parent());
    // A control at x 200 and 100 wide leaves 208 to 292. A tip at 250 that points right draws back
    // to 220 and passes; one at 230 draws back to 200 and is reported. A control less than 46 wide
    // or high can never pass.
    const engine::rect within{target.x + c_inside, target.y + c_inside, target.width - 2 * c_inside,
                              target.height - 2 * c_inside};
    const engine::vec2 tip = hand.position();
    const engine::vec2 drawn_back{tip.x + (hand.get_bool("pointsRight") ? -c_draw_back : c_draw_back),
                                  tip.y + (hand.get_bool("pointsDown") ? -c_draw_back : c_draw_back)};
    if (within.contains(tip) && within.contains(drawn_back))
        return {};
    return fmt::format(
        "the fingertip at {:.0f},{:.0f} (drawn back {:.0f},{:.0f}) is off {} at {:.0f},{:.0f} {:.0f}x{:.0f}", tip.x,
        tip.y, drawn_back.x, drawn_back.y, pointer->control().name(), target.x, target.y, target.width, target.height);
}

std::string tutorial_step_amiss(const test_game& game, std::string_view event, int step,
                                std::string_view hand_picture) {
    // Complaints add up, so one call reports everything that is wrong with the step.
    std::string amiss;
    // The name pads the step to two digits and the key below does not: step 3 of "dice" gives
    // dice_03 but DICE_TUTORIAL_3.
    const std::string name = fmt::format("{}_{:02}", event, step);
    if (const std::string& shown = orvanta::application::common().tutorial_name; shown != name)
        amiss += fmt::format("the tutorial is named '{}', not '{}'; ", shown, name);
    const std::string key = fmt::format("{}_TUTORIAL_{}", engine::to_upper(event), step);
    if (!game.shows(orvanta::localization::localize(key)))
        amiss += "the text of " + key + " is not shown; ";
    // Each matching entry replaces the one before, so the last one counts; "none" stays when
    // nothing matches and is then reported. The parameters are read as text, and a number among
    // them would throw.
    std::string reported = "none";
    std::istringstream lines(game.folder.read("journal.jsonl"));
    for (std::string line; std::getline(lines, line);)
        if (const auto entry = nlohmann::json::parse(line); entry.value("token", "") == "oz5bqv") {
            const auto& values = entry["parameters"];
            reported = fmt::format("{} {} {}", values.value("type", ""), values.value("step_num", ""),
                                   values.value("status", ""));
        }
    if (const std::string begun = fmt::format("{} {} start", event, step); reported != begun)
        amiss += fmt::format("the last step reported is '{}', not '{}'; ", reported, begun);
    const auto pointer = orvanta::hand::instance();
    // Any part of the image's source is enough for a match. Without a hand the source counts as
    // empty, which is amiss only when a picture was asked for.
    if (const std::string picture = pointer ? engine::image(pointer->self().child("m_image")).source() : "";
        !hand_picture.empty() && picture.find(hand_picture) == std::string::npos)
        amiss += fmt::format("the hand is '{}', not '{}'; ", picture, hand_picture);
    return amiss;
}

} // namespace support
