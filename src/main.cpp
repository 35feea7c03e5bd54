/*
 * Builds the engine runtime, launches the game with the program's options, then runs the runtime
 * until it returns.
 */
#include "engine/runtime.h"
#include "platform/options.h"
#include "startup/launch.h"

int main(int argc, char** argv) {
    return platform::run_program(argc, argv, {}, [](const platform::options& options) {
        engine::runtime runtime({.title = "Orvanta", .stepped = false});
        orvanta::launch(options);
        runtime.run();
        return 0;
    });
}
