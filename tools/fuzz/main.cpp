/*
 * Runs one parser, picked by name on the command line, against the inputs that libFuzzer makes.
 * The start-up hook must set the chosen parser before the first input comes, since the input hook
 * uses it unchecked.
 */
#include "bad_input/parsers.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// libFuzzer's two entry points share nothing else.
const bad_input::parser* s_chosen = nullptr;

void write_examples(const std::filesystem::path& corpus) {
    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const std::string& example : s_chosen->examples())
        std::ofstream(corpus / ("example_" + std::to_string(++number)), std::ios::binary) << example;
}

} // namespace

/// `fuzz --PARSER CORPUS_FOLDER_OR_INPUT [libFuzzer's options]`. libFuzzer leaves options with two dashes to us.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const bad_input::parser& each : bad_input::parsers())
        if (*argc >= 3 && (*argv)[1] == "--" + std::string(each.name))
            s_chosen = &each;
    if (!s_chosen) {
        for (const bad_input::parser& each : bad_input::parsers())
            std::cout << each.name << '\n';
        // Plain `fuzz` asks for the list of names and ends with 0; a wrong or incomplete command
        // gets the same list and ends with 2.
        std::exit(*argc == 1 ? 0 : 2);
    }
    // A third argument surely exists here, because a parser is chosen only when argc is at least
    // 3. A regular file is an input, so no examples are written for it.
    if (!std::filesystem::is_regular_file((*argv)[2]))
        write_examples((*argv)[2]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    s_chosen->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
