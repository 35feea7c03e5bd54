// Measures a late game of the first world beside a bare scene, on the software renderer at 540 x 960.
// Frames are timed on the stepped clock. What depends on real time is measured by a second process, on the real one.

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "balance/player.h"
#include "economy/logic.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/dice_event_controller.h"
#include "events/dice/dice_game_controller.h"
#include "events/dice/dice_pawn_controller.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slot_reward_panel.h"
#include "foundation/ui/base_controller.h"
#include "foundation/ui/controllers_holder.h"
#include "gallery/gallery.h"
#include "playtest/game_driver.h"
#include "startup/launch.h"
#include "startup/startup_screen.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace orvanta;
using playtest::driver;
using playtest::game_driver;

double milliseconds_now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double resident_megabytes() {
    std::size_t size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * getpagesize()) / (1 << 20);
}

void report(const std::string& measure, const std::string& result) {
    fmt::print("{:<54}{}\n", measure, result);
    std::fflush(stdout);
}

/// The milliseconds of a frame in one round of them. The first few are not counted: after a round of the other
/// process, the caches hold its data, not ours.
template <class Frame>
double milliseconds_per(Frame frame) {
    constexpr int c_warming = 10;
    constexpr int c_frames = 59;
    for (int i = 0; i < c_warming; ++i)
        frame();
    const double start = milliseconds_now();
    for (int i = 0; i < c_frames; ++i)
        frame();
    return (milliseconds_now() - start) / c_frames;
}

/// What the controllers do in a frame, without the animations, the layout and the drawing around them.
void step_the_game() {
    auto& components = engine::detail::component_list::instance();
    components.update();
    components.after_update();
}

/// What the bare scene is asked to time in a round: a frame not drawn, or drawn.
enum class bare_frame : char { undrawn = 'u', drawn = 'd' };

// The descriptors on which the bare scene's process hears what to time and answers.
constexpr int c_bare_asks = 3;
constexpr int c_bare_answers = 4;

/// The bare scene in a process of its own, which times a round of its frames whenever asked. Its rounds and the game's
/// take turns, so that other work on the machine, which can move a frame by half, falls on both alike.
class bare_scene {
public:
    bare_scene() {
        std::array<int, 2> asks{}, answers{};
        if (pipe(asks.data()) != 0 || pipe(answers.data()) != 0)
            throw platform::start_failure("cannot open pipes to the bare scene");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, asks[0], c_bare_asks);
        posix_spawn_file_actions_adddup2(&actions, answers[1], c_bare_answers);
        std::string flag = "--bare-rounds";
        std::array<char*, 3> arguments{flag.data(), flag.data(), nullptr};
        const int failed = posix_spawn(&m_process, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(asks[0]);
        close(answers[1]);
        m_asks = fdopen(asks[1], "w");
        m_answers = fdopen(answers[0], "r");
        if (failed != 0)
            throw platform::start_failure("cannot start the bare scene");
    }
    bare_scene(const bare_scene&) = delete;
    bare_scene& operator=(const bare_scene&) = delete;
    ~bare_scene() {
        std::fclose(m_asks);
        std::fclose(m_answers);
        waitpid(m_process, nullptr, 0);
    }

    /// Milliseconds a frame in one round.
    double round(bare_frame frame) {
        std::fputc(static_cast<char>(frame), m_asks);
        std::fflush(m_asks);
        double milliseconds = 0;
        if (std::fscanf(m_answers, "%lf", &milliseconds) != 1)
            throw platform::start_failure("the bare scene did not answer");
        return milliseconds;
    }

private:
    pid_t m_process = 0;
    FILE* m_asks = nullptr;
    FILE* m_answers = nullptr;
};

/// The process of `bare_scene`: a round of the frames asked for, until the benchmark is done.
int serve_bare_rounds() {
    driver hands;
    engine::instantiate("tests/bare_rows", engine::screen::canvas());
    hands.draw(60);
    FILE* answers = fdopen(c_bare_answers, "w");
    for (char asked = 0; read(c_bare_asks, &asked, 1) == 1;) {
        double milliseconds = 0;
        switch (static_cast<bare_frame>(asked)) {
        case bare_frame::undrawn: milliseconds = milliseconds_per([&] { hands.step(); }); break;
        case bare_frame::drawn: milliseconds = milliseconds_per([&] { hands.draw(1); }); break;
        }
        fmt::print(answers, "{}\n", milliseconds);
        std::fflush(answers);
    }
    return 0;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Rounds of `frame` taking turns with rounds of the bare scene's: the middle of each one's rounds, and the middle of
/// the ratios of the rounds side by side.
template <class Frame>
std::string beside_bare(bare_scene& bare, bare_frame yardstick, Frame frame) {
    constexpr int c_rounds = 40;
    std::vector<double> ours, theirs, ratios;
    for (int round = 0; round < c_rounds; ++round) {
        theirs.push_back(bare.round(yardstick));
        ours.push_back(milliseconds_per(frame));
        ratios.push_back(ours.back() / theirs.back());
    }
    return fmt::format("{:.3f} ms, bare {:.3f} ms: {:.1f} x", median(ours), median(theirs), median(ratios));
}

/// Every lesson over, and no request to rate the game.
common_data& finish_the_lessons() {
    common_data& common = application::common();
    common.tutorial = common.investors_tutorial = common.event_tutorial = common.social_tutorial =
        common.show_rate_app = false;
    common.tutorial_name.clear();
    common.tutorial_step = 7;
    return common;
}

/// A player who knows the events. The first entry to one, whose lesson has only the way in, would otherwise stay open
/// over the main screen, under the week's event, and hide every control that the benchmark taps.
void know_the_events() {
    for (const big_event_kind& kind : big_event_kinds())
        big_events_api::instance().set_event_tutor_finished(kind.type);
}

/// Every business far along and managed, most upgrades bought, and enough left for the next.
void become_a_tycoon() {
    common_data& common = finish_the_lessons();
    common.tutorial_basic_event_start_time = 1;
    common.unlocked_worlds = {0, 1, 2};
    know_the_events();
    balance::player player(logic::current());
    for (int round = 0; round < 40; ++round) {
        application::world().money = 1e140;
        player.shop();
    }
    application::world().money = 1e160;
    application::instance().save();
}

/// The control that closes whatever is open.
std::optional<engine::robot::control> way_out() {
    for (const char* name : {"m_close", "m_close_button", "m_continue_button", "m_ok", "m_no", "m_background"})
        if (auto control = driver::find(name))
            return control;
    return std::nullopt;
}

void reach_main_screen(driver& hands) {
    hands.run(3);
    for (int popups = 0; popups < 20 && background_controller::is_any_active(); ++popups) {
        if (const auto control = way_out())
            hands.tap(control->point);
        hands.run(1.5);
    }
}

/// The slot event's window with its reels turning and a stream of chips always on its way into the bar.
void measure_slot_reels(driver& game, bare_scene& bare) {
    using namespace orvanta::slot;
    big_events_api& events = big_events_api::instance();
    // A player who knows the event: its first entry, whose lesson has only the way in, would stay open beneath.
    events.set_event_tutor_finished(big_events_api::big_event_type::slot);
    // Between rounds, or in a week of the dice, the next slot round; and the popups that greet a player back must not
    // be what is timed.
    for (int weeks = 0; weeks < 3 && !events.data_provider<slot::slots_data_provider>(); ++weeks) {
        if (const std::int64_t left = events.current_event_time_left_sec(); left > 0)
            game.away(static_cast<double>(left + 60));
        game.away(static_cast<double>(events.current_event_time_to_start_sec() + 3600));
        reach_main_screen(game);
    }
    slots_data_provider* round = events.data_provider<slot::slots_data_provider>();
    if (!round) {
        report("a frame of the slot reels and chips, drawn", "no slot round is on today");
        return;
    }
    const auto screen = window<slot_event_controller>();
    engine::start(screen->show_and_wait());
    game.run(1.5);
    screen->machine().m_duration_scale = 1000;
    // A chip win each one and a half seconds, with the machine's lamps and sparks; or the big win, again and again.
    const auto spinning_with = [&](int combination) {
        int frame = 0;
        return beside_bare(bare, bare_frame::drawn, [&] {
            if (!screen->machine().is_spinning()) {
                round->state().current_energy = std::max(round->state().current_energy, 100);
                screen->machine().start_spin(false);
            }
            if (frame++ % 90 == 0) {
                screen->reward_panel().set_reward(slot_combination::add_bitchip, 1000, combination, {});
                screen->celebrate_chip_win(combination);
            }
            game.draw(1);
        });
    };
    report("a frame of the slot reels and chips, drawn", spinning_with(12));
    report("the same in big wins only, drawn", spinning_with(slot_reward_panel::c_bigwin_combination_id));
}

/// The dice board over the main screen, its pawn always hopping over rising tiles while the dice fall. Out of a dice
/// week the board plays a round of its own, which the benchmark's folder forgets.
void measure_dice_board(driver& game, bare_scene& bare) {
    using namespace orvanta::dice;
    constexpr auto c_measure = "a frame of the pawn hopping over rising tiles, drawn";
    dice_data_provider* round = big_events_api::instance().data_provider<dice::dice_data_provider>();
    std::unique_ptr<dice_data_provider> own;
    if (!round) {
        own = std::make_unique<dice_data_provider>(dice_model::load(), network_time::now_seconds());
        round = own.get();
    }
    round->set_allow_predefined_rolls(false);
    const engine::node layer = engine::scenes::current_root().child("m_layer_1");
    const engine::node node = engine::instantiate(dice_game_controller::c_template, layer);
    node.set("scenery", true);
    const auto board = node.add<dice_game_controller>();
    board->m_sounds = false;
    board->pawn().m_sounds = false;
    board->m_dice_roll_wait = 0;
    board->init(round);
    board->e_apply_reward_request.add([board, round](const roll_outcome&) {
        board->is_claiming_reward = false;
        round->mark_roll_resolved();
    });
    game.run(0.5);
    if (!board->start_move(false)) {
        report(c_measure, "the board does not roll");
        node.destroy();
        return;
    }
    report(c_measure, beside_bare(bare, bare_frame::drawn, [&] {
               if (!board->is_moving()) {
                   round->state().current_energy = std::max(round->state().current_energy, 100);
                   board->start_move(false);
               }
               game.draw(1);
           }));
    node.destroy();
    game.step();
}

engine::runtime_options an_hour_ago() {
    return {.date = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - std::chrono::hours(1))};
}

void prepare_late_game(const platform::options& options) {
    game_driver game(options, an_hour_ago());
    game.run(3);
    become_a_tycoon();
}

/// Kept apart so that a profiler can count these frames alone: `valgrind --tool=callgrind
/// --toggle-collect='*draw_late_frames*' build/release/benchmark --late-frames 600`.
[[gnu::noinline]] void draw_late_frames(driver& game, int frames) {
    game.draw(frames);
}

/// With `pictures`, the screen as those frames left it and then as it is drawn afresh, which should be the same.
int profile_late_frames(platform::options options, int frames, const std::string& pictures) {
    options.data_dir = std::filesystem::temp_directory_path() / fmt::format("orvanta-benchmark-{}", getpid());
    prepare_late_game(options);
    {
        game_driver game(options, an_hour_ago());
        reach_main_screen(game);
        draw_late_frames(game, frames);
        if (!pictures.empty() && !(engine::robot::save_screen(pictures + "_drawn.png") &&
                                   engine::robot::save_picture(pictures + "_afresh.png")))
            throw platform::start_failure("cannot write the pictures " + pictures + "_*.png");
    }
    std::filesystem::remove_all(options.data_dir);
    return 0;
}

/// Kept apart for a profiler, as `draw_late_frames` is; its milliseconds come after the frame, so that the frame is
/// not its last call, which the profiler would not see return.
[[gnu::noinline]] double come_back(driver& game) {
    const double start = milliseconds_now();
    game.runtime().set_focus(true);
    game.draw(1);
    return milliseconds_now() - start;
}

/// The longest of the 60 frames after `come_back`, and which of them it was; kept apart for a profiler as that is.
[[gnu::noinline]] std::pair<double, int> second_after_coming_back(driver& game) {
    std::pair<double, int> longest{0, 0};
    for (int frame = 1; frame <= 60; ++frame) {
        const double before = milliseconds_now();
        game.draw(1);
        longest = std::max(longest, {milliseconds_now() - before, frame});
    }
    return longest;
}

/// A fresh start of the late game, left for 30 days on its main screen: the frame in which the player is back, and the
/// longest in the second after it, while the welcome back comes up.
void measure_back_after_a_month(platform::options options) {
    options.data_dir += "-away";
    prepare_late_game(options);
    {
        game_driver game(options, an_hour_ago());
        reach_main_screen(game);
        // The player has seen the main screen before leaving.
        game.draw(2);
        game.runtime().set_focus(false);
        game.runtime().move_date(std::chrono::days(30));
        const double first = come_back(game);
        const auto [longest, which] = second_after_coming_back(game);
        report("first frame after 30 days away",
               fmt::format("{:.1f} ms; the longest of the second after it {:.1f} ms (frame {} of 60)", first, longest,
                           which));
    }
    std::filesystem::remove_all(options.data_dir);
}

/// With `slot_only`, the bare scene and the slot event's frame alone.
void measure_stepped(const platform::options& options, bool slot_only) {
    bare_scene bare;
    prepare_late_game(options);
    game_driver game(options, an_hour_ago());
    reach_main_screen(game);
    if (slot_only)
        return measure_slot_reels(game, bare);
    // With nothing in hand, the counter changes in every frame.
    const double savings = std::exchange(application::world().money, 0);
    report("a frame, not drawn", beside_bare(bare, bare_frame::undrawn, [&] { game.step(); }));
    report("a frame, drawn", beside_bare(bare, bare_frame::drawn, [&] { game.draw(1); }));
    report("scene nodes of the main screen", std::to_string(engine::robot::scene_nodes()));
    // The bare scene has no game of its own: its frame, not drawn, is the yardstick.
    report("the game's step in a frame", beside_bare(bare, bare_frame::undrawn, step_the_game));
    application::world().money = savings;
    measure_slot_reels(game, bare);
    measure_dice_board(game, bare);

    std::string memory;
    for (int change = 1; change <= 102; ++change) {
        engine::start(application::instance().change_world(change % 3, true));
        game.run(1.5);
        game.draw(1);
        if (change % 30 == 12)
            memory += fmt::format("{:.0f} MB after {}; ", resident_megabytes(), change);
    }
    report("memory over changes of world", memory);
}

constexpr auto c_fault = "fault: ";

/// In a process of its own, so that nothing of the tries before is warm: the window of that gallery exhibit, brought
/// up with every template compiled, as they are in the background soon after a start. Prints the longest frame in
/// milliseconds and the number of frames, or a fault.
int time_window(const std::string& name) {
    const auto& all = gallery::exhibits();
    const auto shown = std::ranges::find(all, name, &gallery::exhibit::name);
    if (shown == all.end())
        throw platform::start_failure("no window is called " + name);
    gallery::sitting game({});
    for (const std::string& flaw : gallery::present(game, *shown, [] { engine::scenes::compile("ui/"); }))
        if (!flaw.starts_with("does not fit: "))
            return fmt::print("{}{}\n", c_fault, flaw), 0;
    fmt::print("{} {}\n", game.longest_frame(), game.timed_frames());
    return 0;
}

struct opening {
    double milliseconds = INFINITY;
    int frames = 0;
    std::string fault;
};

opening time_window_apart(const std::string& name) {
    opening result{.fault = "the measuring process failed"};
    FILE* child = popen(fmt::format("/proc/{}/exe --window '{}' 2>/dev/null", getpid(), name).c_str(), "r");
    if (!child)
        return result;
    std::string answer;
    for (std::array<char, 512> part{}; std::fgets(part.data(), part.size(), child);)
        answer += part.data();
    if (pclose(child) != 0 || answer.empty())
        return result;
    if (answer.starts_with(c_fault))
        return {.fault = answer.substr(std::strlen(c_fault))};
    std::istringstream(answer) >> result.milliseconds >> result.frames;
    result.fault.clear();
    return result;
}

/// Every window and popup of the gallery, the best of `tries` for each.
void measure_windows(int tries, const std::string& only) {
    std::pair<double, std::string> slowest{0, "none"};
    for (const gallery::exhibit& shown : gallery::exhibits()) {
        if (!shown.name.starts_with(only))
            continue;
        opening best;
        for (int attempt = 0; attempt < tries && best.fault.empty(); ++attempt)
            if (const opening tried = time_window_apart(shown.name);
                tried.milliseconds < best.milliseconds || !tried.fault.empty())
                best = tried;
        if (!best.fault.empty())
            report("first opening of " + shown.name, "failed: " + best.fault);
        // The main screens of the worlds are scenes, not windows.
        if (!best.fault.empty() || best.frames == 0)
            continue;
        report("first opening of " + shown.name, fmt::format("{:.0f} ms", best.milliseconds));
        slowest = std::max(slowest, {best.milliseconds, shown.name});
    }
    report("slowest first opening", fmt::format("{:.0f} ms, {}", slowest.first, slowest.second));
}

struct frame_gaps {
    /// From the start of one frame to the start of the next: a frame that keeps within its time lets the next start
    /// on time, one that overruns makes it late.
    double between_starts = 0;
    /// From one turn of the tapping flow to its next, as measured before: it also counts what a frame does before
    /// that turn, such as the tap's own work, even in a frame that keeps within its time.
    double between_turns = 0;
    /// The most processor time that the main thread took from one turn to the next: a long gap with little work in it
    /// is a frame that the machine started late.
    double most_work = 0;
    /// How late the latest frame was drawn after the end of the period in which it was due: above zero, a display
    /// would have shown the frame before it once more.
    double most_late = -1e9;
};

double main_thread_milliseconds() {
    timespec worked{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &worked);
    return static_cast<double>(worked.tv_sec) * 1e3 + static_cast<double>(worked.tv_nsec) / 1e6;
}

/// Taps, and returns the longest gaps in the half second after it.
engine::task<frame_gaps> longest_frame_after_tap(engine::vec2 point) {
    engine::robot::press(point);
    engine::robot::release(point);
    frame_gaps longest;
    for (const double end = milliseconds_now() + 500; milliseconds_now() < end;) {
        const double before = milliseconds_now();
        const double worked_before = main_thread_milliseconds();
        co_await engine::next_frame();
        longest.between_starts = std::max(longest.between_starts, engine::clock::real_delta() * 1000.0);
        longest.between_turns = std::max(longest.between_turns, milliseconds_now() - before);
        longest.most_work = std::max(longest.most_work, main_thread_milliseconds() - worked_before);
        longest.most_late = std::max(longest.most_late, engine::last_frame_late_by() * 1000.0);
    }
    co_return longest;
}

std::string format_gaps(const frame_gaps& gaps) {
    const std::string drawn = gaps.most_late > 0
                                  ? fmt::format("a frame drawn {:.0f} ms late", gaps.most_late)
                                  : fmt::format("each drawn in time, {:.0f} ms to spare", -gaps.most_late);
    return fmt::format("{:.0f} ms ({:.0f} between turns, at most {:.0f} of work; {})", gaps.between_starts,
                       gaps.between_turns, gaps.most_work, drawn);
}

engine::task<> close_everything() {
    for (int popups = 0; popups < 20 && background_controller::is_any_active(); ++popups) {
        if (const auto control = way_out())
            co_await longest_frame_after_tap(control->point);
        co_await engine::wait_seconds(0.7);
    }
}

engine::task<> open_every_window() {
    for (const auto& opener : engine::robot::controls()) {
        const bool leaves_the_world = opener.path.find("event") != std::string::npos;
        if (opener.path.starts_with("m_businesses") || leaves_the_world || !driver::find(opener.path))
            continue;
        const frame_gaps longest = co_await longest_frame_after_tap(driver::find(opener.path)->point);
        if (background_controller::is_any_active())
            report("first opening by " + opener.name, format_gaps(longest));
        if (const auto buy = driver::find("m_buy_button"); buy && opener.name == "m_upgrades_button")
            report("buying an upgrade with its list open", format_gaps(co_await longest_frame_after_tap(buy->point)));
        co_await close_everything();
    }
}

/// The share of a core that the process takes over four seconds of real time, after one to settle.
engine::task<double> share_at_rest() {
    co_await engine::wait_seconds(1);
    const std::clock_t before = std::clock();
    co_await engine::wait_seconds(4);
    co_return 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 4;
}

/// The processor time that the main screen takes while the player only watches it.
engine::task<> measure_at_rest() {
    const double share = co_await share_at_rest();
    report("main screen at rest",
           fmt::format("{:.1f}% of a core; {} scene nodes", share, engine::robot::scene_nodes()));
}

/// The bare scene in real time, measured as the main screen at rest is. A share this small swings with what else
/// the machine runs, and the bare scene's share of the same hour shows by how much.
int serve_bare_real_time() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    engine::runtime runtime({.stepped = false});
    engine::instantiate("tests/bare_rows", engine::screen::canvas());
    engine::start([]() -> engine::task<> {
        report("bare scene in real time", fmt::format("{:.1f}% of a core", co_await share_at_rest()));
        engine::quit();
    }());
    runtime.run();
    return 0;
}

// At rest: a screen left alone in real time, in a process of its own, beside the plain scene of its own animations in
// another, both measured over the same seconds.

/// What a screen animates while it is left alone, counted in the game as the plain scene draws it.
struct own_animations {
    int sheens = 0;
    bool hand = false;
    int glows = 0;
    int rings = 0;
    int rays = 0;
    int pawns = 0;
    /// The seconds over which each growing bar in view fills: a running business's cycle.
    std::vector<double> bar_cycles;
};

/// Whether an item and every item above it that says whether it is in its list's view says so.
bool in_view(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (const QVariant seen = item->property("inView"); seen.isValid() && !seen.toBool())
            return false;
    return true;
}

/// Those of `root` and below it that a player sees.
own_animations count_own_animations(QQuickItem* root) {
    own_animations counted;
    engine::detail::visit_items(root, [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
        const QString name = item->objectName();
        counted.sheens += name == "m_progress_animated" && in_view(item);
        counted.hand |= name == "m_hand";
        counted.glows += name == "m_glow";
        counted.rings += name == "m_outline";
        counted.pawns += name == "m_pawn_body";
        counted.rays += item->property("source").toString() == "ui/Kit/rays";
        return true;
    });
    return counted;
}

/// The bars in view that grow, from their fill read twice a quarter of a second apart; a full bar or one that began
/// again in between is left out.
engine::task<std::vector<double>> growing_bar_cycles(QQuickItem* root) {
    std::vector<std::pair<QPointer<QQuickItem>, double>> bars;
    engine::detail::visit_items(root, [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
        if (item->objectName() == "m_progress_slider" && in_view(item))
            bars.emplace_back(item, item->property("fill").toDouble());
        return true;
    });
    constexpr double c_apart = 0.25;
    co_await engine::wait_seconds(c_apart);
    std::vector<double> cycles;
    for (const auto& [bar, before] : bars)
        if (const double grown = bar ? bar->property("fill").toDouble() - before : 0; grown > 1e-4)
            cycles.push_back(c_apart / grown);
    co_return cycles;
}

/// The screens measured at rest, and how each save is made for them.
struct rest_screen {
    const char* name;
    const char* save;
};

constexpr std::array<rest_screen, 6> c_rest_screens{{
    {"a new player's first lesson", "new"},
    {"the early main screen", "early"},
    {"the late main screen", "late"},
    {"the late main screen, every side button that animates", "side buttons"},
    {"the slot event's window", "slot"},
    {"the dice event's window", "dice"},
}};

/// The remote values under which the event of `type` runs this week, whatever the date: its round began yesterday.
std::string remote_values_with_event(const std::string& type) {
    const std::chrono::sys_days today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const unsigned yesterday = std::chrono::weekday(today - std::chrono::days(1)).c_encoding();
    nlohmann::json schedule =
        nlohmann::json::parse(std::ifstream(*engine::resources::find("data/config/events_schedule")));
    schedule["big_events_schedule"] = nlohmann::json::array(
        {{{"day_of_week", yesterday}, {"utc_hours", 0}, {"duration_h", 144}, {"world_names", {type}}}});
    return nlohmann::json{
        {"use_slot_event", type == "slot"}, {"use_dice_event", type == "dice"}, {"events_schedule", schedule.dump()}}
        .dump();
}

/// A player some minutes in: the lessons done, the first businesses bought, a manager or two.
void become_a_beginner() {
    finish_the_lessons();
    know_the_events();
    balance::player player(logic::current());
    for (int round = 0; round < 6; ++round) {
        application::world().money += 3000;
        player.shop();
    }
    application::instance().save();
}

/// The save for one of the screens at rest, in `options.data_dir`.
void prepare_rest_screen(const platform::options& options, std::string_view save) {
    if (save == "new")
        return;
    game_driver game(options, an_hour_ago());
    game.run(3);
    if (save == "early")
        return become_a_beginner();
    become_a_tycoon();
}

/// In the game's process: the screen reached and left alone; then what it animates, on one line, and nothing more.
engine::task<> settle_at_rest(std::string save) {
    co_await engine::wait_until([] { return engine::scenes::current_name() == "game" && !startup_screen::instance(); });
    co_await engine::wait_seconds(1.5);
    if (save != "new")
        co_await close_everything();
    // What is measured is the screen itself, never a window that the benchmark could not close over it.
    if (save != "new" && background_controller::is_any_active()) {
        fmt::print("not measured: a window stayed open over it\n");
        std::fflush(stdout);
        co_return;
    }
    if (save == "side buttons") {
        common_data& common = application::common();
        logic::current().m_is_free_reward_available = logic::current().m_is_ads_investors_bonus_available = true;
        common.free_reward_end_time_s = common.ads_investors_bonus_end_time_s = network_time::now_seconds() + 600;
        common.free_reward_amount = 5;
        application::world().num_investor_claims = 1;
    }
    // An event's window hides the main screen under it.
    QQuickItem* seen = engine::detail::stage::current().canvas();
    if (save == "slot") {
        engine::start(window<slot::slot_event_controller>()->show_and_wait());
        seen = engine::detail::item_of(window<slot::slot_event_controller>()->self());
    }
    if (save == "dice") {
        engine::start(window<dice::dice_event_controller>()->show_and_wait());
        seen = engine::detail::item_of(window<dice::dice_event_controller>()->self());
    }
    co_await engine::wait_seconds(2.5);
    own_animations own = count_own_animations(seen);
    own.bar_cycles = co_await growing_bar_cycles(seen);
    fmt::print("{} {} {} {} {} {} {} {:.2f}\n", own.sheens, own.hand ? 1 : 0, own.glows, own.rings, own.rays, own.pawns,
               own.bar_cycles.size(), fmt::join(own.bar_cycles, " "));
    std::fflush(stdout);
}

/// A real window where there is a display, or else the software renderer offscreen.
void choose_window() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_QUICK_BACKEND", "software", 1);
    }
}

int run_at_rest(const platform::options& options, const std::string& save) {
    choose_window();
    // The music is decoded as it plays, as a player hears it, also on a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::runtime runtime({.stepped = false});
    launch(options);
    engine::start(settle_at_rest(save));
    runtime.run();
    return 0;
}

int run_rest_floor(const std::string& counts) {
    choose_window();
    own_animations own;
    int hand = 0;
    std::istringstream read(counts);
    std::size_t bars = 0;
    read >> own.sheens >> hand >> own.glows >> own.rings >> own.rays >> own.pawns >> bars;
    for (double cycle = 0; own.bar_cycles.size() < bars && read >> cycle;)
        own.bar_cycles.push_back(cycle);
    engine::runtime runtime({.stepped = false});
    // Beside the game's window: one that covered it would find the game resting.
    QWindow& shown = engine::detail::stage::current().window();
    shown.setPosition(shown.screen()->availableGeometry().width() - shown.width(), 0);
    const engine::node scene = engine::instantiate("tests/at_rest", engine::screen::canvas());
    scene.set("sheens", own.sheens);
    scene.set("hand", hand != 0);
    scene.set("glows", own.glows);
    scene.set("handSource", "file://" + *engine::resources::find("art/icons/hand"));
    scene.set("rings", own.rings);
    scene.set("rays", own.rays);
    scene.set("raysSource", "file://" + *engine::resources::find("ui/Kit/rays"));
    scene.set("pawns", own.pawns);
    scene.set("pawnSource", "file://" + *engine::resources::find("art/dice/pawn"));
    scene.set("barCycles", fmt::format("{:.2f}", fmt::join(own.bar_cycles, " ")));
    fmt::print("ready\n");
    std::fflush(stdout);
    runtime.run();
    return 0;
}

/// A process of the benchmark's own whose first line of output tells that it is ready.
class rest_process {
public:
    explicit rest_process(std::vector<std::string> arguments) {
        std::array<int, 2> output{};
        if (pipe(output.data()) != 0)
            throw platform::start_failure("cannot open a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        arguments.insert(arguments.begin(), "benchmark");
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        const int failed = posix_spawn(&m_process, "/proc/self/exe", &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        m_output = fdopen(output[0], "r");
        if (failed != 0)
            throw platform::start_failure("cannot start " + arguments.at(1));
    }
    rest_process(const rest_process&) = delete;
    rest_process& operator=(const rest_process&) = delete;
    ~rest_process() {
        kill(m_process, SIGTERM);
        std::fclose(m_output);
        waitpid(m_process, nullptr, 0);
    }

    /// Its first line, once it is ready; empty if it ended first.
    std::string first_line() {
        std::array<char, 256> line{};
        return std::fgets(line.data(), line.size(), m_output) ? std::string(line.data()) : std::string();
    }

    /// The seconds of processor time that all its threads have taken, to the nanosecond.
    double processor_seconds() const {
        const std::string tasks = fmt::format("/proc/{}/task", m_process);
        double seconds = 0;
        DIR* folder = opendir(tasks.c_str());
        for (const dirent* entry = folder ? readdir(folder) : nullptr; entry; entry = readdir(folder)) {
            std::uint64_t nanoseconds = 0;
            if (entry->d_name[0] != '.' && std::ifstream(tasks + "/" + entry->d_name + "/schedstat") >> nanoseconds)
                seconds += static_cast<double>(nanoseconds) / 1e9;
        }
        if (folder)
            closedir(folder);
        return seconds;
    }

private:
    pid_t m_process = 0;
    FILE* m_output = nullptr;
};

/// Each screen at rest and its own animations alone, running side by side: their shares of a core in the same
/// seconds, each second one round, and the middle of the rounds.
void measure_at_rest_beside_own_animations(platform::options options) {
    const std::string folder = options.data_dir;
    for (const rest_screen& screen : c_rest_screens) {
        options.data_dir = folder + "-rest";
        std::filesystem::remove_all(options.data_dir);
        std::string remote;
        if (std::string_view(screen.save) == "slot" || std::string_view(screen.save) == "dice") {
            options.remote_config_file = options.data_dir + ".json";
            std::ofstream(options.remote_config_file) << remote_values_with_event(screen.save);
        }
        prepare_rest_screen(options, screen.save);
        std::vector<std::string> arguments{"--rest", screen.save, "--data-dir", options.data_dir};
        if (!options.remote_config_file.empty())
            arguments.insert(arguments.end(), {"--remote-config", options.remote_config_file});
        rest_process game(arguments);
        const std::string counts = game.first_line();
        if (counts.empty() || !std::isdigit(static_cast<unsigned char>(counts.front()))) {
            fmt::print("at rest, {}  {}", screen.name,
                       counts.empty() ? "the game ended before it was at rest\n" : counts);
            continue;
        }
        fmt::print(stderr, "at rest, {}: sheens, hand, glows, rings, rays, pawns, growing bars and their cycles {}",
                   screen.name, counts);
        rest_process alone({"--rest-floor", counts});
        alone.first_line();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        constexpr int c_rounds = 8;
        std::vector<double> ours, theirs, ratios;
        for (int round = 0; round < c_rounds; ++round) {
            const double start = milliseconds_now();
            const double game_before = game.processor_seconds(), alone_before = alone.processor_seconds();
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const double game_after = game.processor_seconds(), alone_after = alone.processor_seconds();
            const double seconds = (milliseconds_now() - start) / 1000;
            ours.push_back(100 * (game_after - game_before) / seconds);
            theirs.push_back(100 * (alone_after - alone_before) / seconds);
            ratios.push_back(ours.back() / theirs.back());
        }
        fmt::print("at rest, {}  {:.1f}% of a core, its animations alone {:.1f}%: {:.2f} x\n", screen.name,
                   median(ours), median(theirs), median(ratios));
        std::fflush(stdout);
        std::filesystem::remove_all(options.data_dir);
        if (!options.remote_config_file.empty())
            std::filesystem::remove(std::exchange(options.remote_config_file, {}));
    }
}

/// The real-time part in a process of its own, then the bare scene in real time in another.
int run_live_child(const platform::options& options) {
    const int result = std::system(
        fmt::format("/proc/{}/exe --data-dir '{}' --launched-at {}", getpid(), options.data_dir, milliseconds_now())
            .c_str());
    const int bare = std::system(fmt::format("/proc/{}/exe --bare-real-time", getpid()).c_str());
    return result == 0 && bare == 0 ? 0 : 1;
}

/// On a thread, since no frames run while the window is minimised.
void watch_minimised_then_quit() {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(std::chrono::seconds(4));
    report("minimised",
           fmt::format("{:.2f}% of a core", 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 4));
    std::raise(SIGTERM);
}

/// With `start_only`, the start alone.
engine::task<> measure_live(double launched_at, bool start_only, bool real_window, std::jthread* watcher) {
    co_await engine::wait_until([] { return engine::scenes::current_name() == "game" && !startup_screen::instance(); });
    // Drawn at the end of the frame that found it, or in the first frame that its window is there to draw in.
    const int drawn = engine::robot::drawings();
    co_await engine::wait_until([drawn] { return engine::robot::drawings() > drawn; });
    // How much of it the main thread worked, and so how much it waited for others.
    report(real_window ? "start to a drawn main screen, in a real window" : "start to playable main screen",
           fmt::format("{:.0f} ms, of which the main thread worked {:.0f} ms", milliseconds_now() - launched_at,
                       main_thread_milliseconds()));
    if (start_only) {
        std::raise(SIGTERM);
        co_return;
    }
    co_await engine::wait_seconds(4);
    co_await close_everything();
    co_await open_every_window();
    report("memory, with those windows built", fmt::format("{:.0f} MB", resident_megabytes()));
    co_await close_everything();
    co_await measure_at_rest();
    *watcher = std::jthread(watch_minimised_then_quit);
    engine::robot::minimise();
}

int run_live(const platform::options& options, double launched_at, bool start_only, bool real_window) {
    if (real_window) {
        choose_window();
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_QUICK_BACKEND", "software", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::jthread watcher;
    engine::runtime runtime({.stepped = false});
    launch(options);
    engine::start(measure_live(launched_at, start_only, real_window, &watcher));
    runtime.run();
    return 0;
}

/// The real-time part alone: a start, the windows tapped from the main screen, the screen at rest and minimised, and
/// the bare scene in real time.
int run_live_apart(platform::options options) {
    options.data_dir = std::filesystem::temp_directory_path() / fmt::format("orvanta-benchmark-{}", getpid());
    prepare_late_game(options);
    const int result = run_live_child(options);
    std::filesystem::remove_all(options.data_dir);
    return result;
}

/// Where there is a display: the second launch of the late game, to its main screen drawn in a real window.
int measure_start_in_real_window(const platform::options& options) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return 0;
    prepare_late_game(options);
    const int result =
        std::system(fmt::format("/proc/{}/exe --data-dir '{}' --only start --real-window --launched-at {}", getpid(),
                                options.data_dir, milliseconds_now())
                        .c_str());
    std::filesystem::remove_all(options.data_dir);
    return result == 0 ? 0 : 1;
}

int run_all(platform::options options, int tries, const std::string& only) {
    options.data_dir = std::filesystem::temp_directory_path() / fmt::format("orvanta-benchmark-{}", getpid());
    if (!only.empty()) {
        // The slot event's windows come with the frame of its reels.
        if (std::string_view("slot").starts_with(only) || only.starts_with("slot")) {
            measure_stepped(options, true);
            std::filesystem::remove_all(options.data_dir);
        }
        if (std::string_view("away").starts_with(only))
            measure_back_after_a_month(options);
        if (std::string_view("frames").starts_with(only)) {
            measure_stepped(options, false);
            std::filesystem::remove_all(options.data_dir);
        }
        if (only == "rest") {
            measure_at_rest_beside_own_animations(options);
            return measure_start_in_real_window(options);
        }
        // The second launch of a late game.
        if (std::string_view("start").starts_with(only)) {
            prepare_late_game(options);
            const int result = std::system(fmt::format("/proc/{}/exe --data-dir '{}' --only start --launched-at {}",
                                                       getpid(), options.data_dir, milliseconds_now())
                                               .c_str());
            std::filesystem::remove_all(options.data_dir);
            if (result != 0)
                return 1;
        }
        return measure_windows(tries, only), 0;
    }
    measure_stepped(options, false);
    measure_back_after_a_month(options);
    const int result = run_live_child(options);
    std::filesystem::remove_all(options.data_dir);
    measure_at_rest_beside_own_animations(options);
    measure_windows(tries, "");
    return std::max(result, measure_start_in_real_window(options));
}

} // namespace

int main(int argc, char** argv) {
    double launched_at = 0;
    int tries = 3;
    int late_frames = 0;
    std::string pictures;
    bool live = false;
    bool bare_rounds = false;
    bool bare_real_time = false;
    std::string only;
    std::string window;
    std::string rest;
    std::string rest_floor;
    bool real_window = false;
    std::vector<platform::option> options{
        {"--launched-at", "MS", "marks the benchmark's own second process",
         [&](const std::string& value) { return (launched_at = std::atof(value.c_str())) > 0; }},
        {"--tries", "N", "of each first opening, of which the best counts (default: 3)",
         [&](const std::string& value) { return (tries = std::atoi(value.c_str())) > 0; }},
        {"--only", "PREFIX",
         "times only the windows whose gallery names begin so, and nothing else; `away` the first frame after 30 days "
         "away, `start` the start to a playable main screen, `frames` the frames beside the bare scene, `rest` each "
         "screen at rest beside its own animations alone and, with a display, the start in a real window",
         [&](const std::string& value) { return !(only = value).empty(); }},
        {"--late-frames", "N", "only draws N frames of the late game, for a profiler",
         [&](const std::string& value) { return (late_frames = std::atoi(value.c_str())) > 0; }},
        {"--pictures", "PREFIX", "with --late-frames, saves PREFIX_drawn.png and PREFIX_afresh.png of the last frame",
         [&](const std::string& value) { return !(pictures = value).empty(); }},
        {"--live", "", "only times the start and the windows tapped from the main screen, in real time",
         [&](const std::string&) { return live = true; }},
        {"--bare-rounds", "", "marks the benchmark's own process of the bare scene",
         [&](const std::string&) { return bare_rounds = true; }},
        {"--bare-real-time", "", "marks the benchmark's own process of the bare scene in real time",
         [&](const std::string&) { return bare_real_time = true; }},
        {"--window", "NAME", "marks a process of the benchmark's own that times one window",
         [&](const std::string& value) { return !(window = value).empty(); }},
        {"--rest", "SAVE", "marks a process of the benchmark's own that leaves a screen at rest",
         [&](const std::string& value) { return !(rest = value).empty(); }},
        {"--rest-floor", "COUNTS", "marks a process of the benchmark's own that draws a screen's animations alone",
         [&](const std::string& value) { return !(rest_floor = value).empty(); }},
        {"--real-window", "", "marks the benchmark's own second process, in a real window",
         [&](const std::string&) { return real_window = true; }},
    };
    return platform::run_program(argc, argv, std::move(options), [&](const platform::options& options) {
        if (bare_rounds)
            return serve_bare_rounds();
        if (bare_real_time)
            return serve_bare_real_time();
        if (!window.empty())
            return time_window(window);
        if (!rest.empty())
            return run_at_rest(options, rest);
        if (!rest_floor.empty())
            return run_rest_floor(rest_floor);
        if (late_frames > 0)
            return profile_late_frames(options, late_frames, pictures);
        if (live && launched_at <= 0)
            return run_live_apart(options);
        return launched_at > 0 ? run_live(options, launched_at, only == "start", real_window)
                               : run_all(options, tries, only);
    });
}
