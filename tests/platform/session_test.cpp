#include "platform/session.h"

#include "engine/runtime.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(program_start, what_stands_in_the_way_is_said_in_one_line_with_status_2) {
    const support::temp_folder folder;
    std::filesystem::create_directories(folder.file("taken"));
    const int other_copy = open(folder.file("taken/lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(other_copy, LOCK_EX), 0);
    std::filesystem::create_directories(folder.file("blocked/preferences.db"));

    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--settings"}, "--settings needs FILE"},
        {{"--settings", folder.file("absent.json")}, "cannot read"},
        {{"--remote-config", folder.write("list.json", "[]")}, "does not hold a JSON object"},
        {{"--settings", folder.write("typo.json", R"({"stand_ins": {"consnet": {}}})")},
         "no setting stand_ins/consnet"},
        {{"--settings", folder.write("type.json", R"({"device": {"id": 7}})")}, "device/id must be a JSON string"},
        {{"--data-dir", folder.write("plain", "") + "/saves"}, "cannot make the data folder"},
        {{"--data-dir", folder.file("blocked")}, "cannot use"},
        {{"--data-dir", folder.file("taken")}, "already running"},
    };
    for (auto [arguments, complaint] : cases) {
        arguments.insert(arguments.begin(), {"orvanta", "--data-dir", folder.path()});
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());

        const engine::runtime runtime;
        testing::internal::CaptureStderr();
        const int status =
            platform::run_program(static_cast<int>(argv.size()), argv.data(), {}, [](const auto& chosen) {
                platform::open_session(chosen);
                return 0;
            });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << complaint;
        EXPECT_THAT(said, testing::AllOf(HasSubstr(complaint), EndsWith("\n")));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    close(other_copy);
}

} // namespace
