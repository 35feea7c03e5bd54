// The real game without a window, on the stepped clock. It reads one command a line from standard input and answers
// each with one line of JSON; docs/playtest.md lists the commands.

#include "engine/log.h"
#include "foundation/text/strings.h"
#include "platform/device.h"
#include "playtest/game_driver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>
#include <sstream>

namespace {

using json = nlohmann::ordered_json;
using playtest::game_driver;
namespace strings = orvanta::strings;

/// What follows a command on its line.
class arguments {
public:
    // The methods below consume the line from left to right, so the order of their calls is the
    // order of the words.
    explicit arguments(const std::string& line) : m_words(line) {}

    std::string word() {
        std::string next;
        m_words >> next;
        return next;
    }
    double number(double least = 0) {
        const auto value = strings::to_double(word());
        // The negated comparison also refuses NaN, which would pass a plain test for being too
        // small or too large.
        if (!value || !(*value >= least && *value <= 1e10))
            throw std::invalid_argument("a number is missing or out of range");
        return *value;
    }
    // Braces evaluate from left to right, so x is read before y.
    engine::vec2 point() { return {static_cast<float>(number()), static_cast<float>(number())}; }
    // Takes all that is left, blanks inside it included, and skips only those in front. Control
    // paths, typed text and file names may therefore hold blanks.
    std::string rest() {
        std::string text;
        std::getline(m_words >> std::ws, text);
        return text;
    }

private:
    std::istringstream m_words;
};

// Positions are rounded to whole window pixels, the unit that `tap`, `hold` and `drag` read.
void look(json& answer) {
    answer["buttons"] = json::array();
    for (const auto& control : engine::robot::controls())
        answer["buttons"].push_back({{"name", control.name},
                                     {"text", control.text},
                                     {"x", std::lround(control.point.x)},
                                     {"y", std::lround(control.point.y)},
                                     {"path", control.path}});
    answer["texts"] = engine::robot::texts();
}

// The exception ends the command, and serve() turns its text into the answer's reason.
void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

void obey(game_driver& game, const std::string& command, arguments& given, json& answer) {
    if (command == "run") {
        game.run(given.number());
    } else if (command == "draw") {
        // number() lets through up to 1e10, more than an int holds, so the count is capped before
        // the cast.
        game.draw(static_cast<int>(std::min(given.number(), 1e9)));
    } else if (command == "away") {
        // A negative number is allowed here alone: it moves the date back.
        game.away(given.number(-1e10));
    } else if (command == "network") {
        const std::string state = given.word();
        require(state == "on" || state == "off", "network is on or off");
        platform::device::set_reachable(state == "on");
    } else if (command == "look") {
        look(answer);
    } else if (command == "tap") {
        game.tap(given.point());
    } else if (command == "press") {
        const std::string path = given.rest();
        const auto control = game_driver::find(path);
        require(control.has_value(), "no tap reaches " + path);
        game.tap(control->point);
    } else if (command == "hold") {
        // The point is read in a statement of its own, because C++ does not fix the order in which
        // a call's arguments are evaluated. In one call the seconds could be read first.
        const engine::vec2 point = given.point();
        game.hold(point, given.number());
    } else if (command == "drag") {
        const engine::vec2 from = given.point();
        game.drag(from, given.point());
    } else if (command == "type") {
        game.type(given.rest());
    } else if (command == "shot") {
        const std::string file = given.rest();
        require(engine::robot::save_picture(file), "cannot write " + file);
    } else {
        // `quit` passes without doing anything here; serve() acts on it afterwards. An empty line
        // counts as an unknown command.
        require(command == "quit", "unknown command " + command);
    }
}

void serve(game_driver& game) {
    // Quitting is tested before reading, so that the loop does not wait for another line once the
    // engine is leaving.
    for (std::string line; !engine::is_quitting() && std::getline(std::cin, line);) {
        arguments given(line);
        const std::string command = given.word();
        json answer = {{"ok", true}};
        try {
            obey(game, command, given, answer);
        } catch (const std::invalid_argument& complaint) {
            // Replaces the whole answer, so that nothing a failed command had filled in remains.
            // Other exceptions are not caught here and end the loop.
            answer = {{"ok", false}, {"reason", complaint.what()}};
        }
        // Done before the faults are taken, so that those logged while losing focus still reach
        // this last answer.
        if (command == "quit") {
            game.runtime().set_focus(false);
            engine::quit();
        }
        answer["errors"] = engine::log::take_faults();
        // An indent of -1 keeps the JSON on one line, and `replace` substitutes invalid UTF-8
        // where dump() would otherwise throw. std::endl flushes, so a caller waiting on a pipe
        // gets its answer at once.
        std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
}

// The options write into `chosen` through references, so it must outlive them.
std::vector<platform::option> own_options(engine::runtime_options& chosen) {
    return {
        {"--time", "DATE", "where the clock starts, as 2024-01-01T12:00:00Z",
         [&](const std::string& value) {
             std::tm parts{};
             const char* end = strptime(value.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
             // timegm reads the parts as UTC, whatever the machine's time zone.
             chosen.date = engine::date_time(std::chrono::seconds(timegm(&parts)));
             // strptime gives null on a mismatch, else the first unread character. Text after the
             // final Z is therefore refused as well.
             return end && !*end;
         }},
        {"--seed", "N", "of the random source",
         [&](const std::string& value) { return (chosen.seed = strings::to_integer(value)).has_value(); }},
        playtest::size_option(chosen),
    };
}

} // namespace

int main(int argc, char** argv) {
    engine::runtime_options engine_options;
    // The callback takes engine_options by reference, so the game starts with what the parsed
    // options wrote there.
    return platform::run_program(argc, argv, own_options(engine_options), [&](const platform::options& options) {
        game_driver game(options, engine_options);
        serve(game);
        return 0;
    });
}
