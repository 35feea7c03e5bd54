/*
 * Starts the program as a command line would and checks that whatever stands in its way ends in
 * status 2 with one line on stderr. Both tests go through start_with, which turns a list of words
 * into argv, opens a session inside platform::run_program and hands back the status with the
 * captured text. The second test first lets a start succeed to have real saves, then takes write
 * permission away and compares the saves byte for byte after each refusal.
 */
#include "platform/session.h"

#include "engine/runtime.h"
#include "platform/preferences.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct start_attempt {
    int status;
    std::string said;
};

// The list is taken by value because argv points into its strings. The program name goes in before
// the pointers are taken, since an insertion moves the strings and would leave earlier pointers
// dangling.
start_attempt start_with(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "orvanta");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());

    const engine::runtime runtime;
    testing::internal::CaptureStderr();
    const int status = platform::run_program(static_cast<int>(argv.size()), argv.data(), {}, [](const auto& chosen) {
        platform::open_session(chosen);
        return 0;
    });
    // GetCapturedStderr also ends the capture. GoogleTest allows one capture of stderr at a time,
    // so each start must get here before the next one begins.
    return {status, testing::internal::GetCapturedStderr()};
}

/// While it lives, this thread obeys file permissions even when it runs as root, as every player's game does.
class bound_by_permissions {
public:
    // Takes the rights out of the effective set alone. They stay in the permitted set, which is
    // what lets the destructor raise them again.
    bound_by_permissions() {
        syscall(SYS_capget, &m_header, m_before);
        __user_cap_data_struct bound[2] = {m_before[0], m_before[1]};
        // The sets are split into words of 32 bits: CAP_FOWNER, which is 3, is bit 3 of word 0.
        for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            bound[right / 32].effective &= ~(1u << (right % 32));
        syscall(SYS_capset, &m_header, bound);
    }
    ~bound_by_permissions() { syscall(SYS_capset, &m_header, m_before); }
    bound_by_permissions(const bound_by_permissions&) = delete;
    bound_by_permissions& operator=(const bound_by_permissions&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2]{};
};

TEST(program_start, what_stands_in_the_way_is_said_in_one_line_with_status_2) {
    const support::temp_folder folder;
    std::filesystem::create_directories(folder.file("taken"));
    // A flock lock belongs to the open file description, not to the process, so this one stands in
    // the way of another open of the same file even from within this process.
    const int other_copy = open(folder.file("taken/lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(other_copy, LOCK_EX), 0);
    // A folder sits where the database file belongs, so the path cannot be opened as a file.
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
        // These go in front so that a case's own --data-dir comes later and counts, and so that
        // the bare --settings stays last, with nothing after it to be taken for FILE.
        arguments.insert(arguments.begin(), {"--data-dir", folder.path()});
        const auto [status, said] = start_with(arguments);
        EXPECT_EQ(status, 2) << complaint;
        EXPECT_THAT(said, testing::AllOf(HasSubstr(complaint), EndsWith("\n")));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    close(other_copy);
}

TEST(program_start, a_read_only_data_folder_is_said_in_one_line_and_its_saves_stay_as_they_were) {
    namespace fs = std::filesystem;
    const support::temp_folder folder;
    const std::string saves = folder.file("saves");
    const auto played = start_with({"--data-dir", saves});
    ASSERT_EQ(played.status, 0) << played.said;
    {
        const engine::runtime runtime;
        platform::preferences().open(saves + "/preferences.db");
        platform::preferences().set_int("gold", 125);
        ASSERT_TRUE(platform::preferences().commit());
    }
    const std::string saved = folder.read("saves/preferences.db");
    ASSERT_FALSE(saved.empty());

    fs::create_directories(folder.file("new"));
    struct locked_case {
        const char* made_read_only;
        const char* data_dir;
        const char* complaint;
    };
    const locked_case cases[] = {
        {"saves", "saves", "cannot use"},
        {"saves/preferences.db", "saves", "cannot use"},
        {"new", "new", "cannot write to the data folder"},
    };
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const auto& [locked, data_dir, complaint] : cases) {
        fs::permissions(folder.file(locked), writable, fs::perm_options::remove);
        start_attempt attempt;
        {
            // Covers the start alone; the attempt is declared outside the block to outlive it.
            const bound_by_permissions as_a_player;
            attempt = start_with({"--data-dir", folder.file(data_dir)});
        }
        // The second case uses the same folder as the first, so the write permission must be back
        // before that case runs.
        fs::permissions(folder.file(locked), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(attempt.status, 2) << locked;
        EXPECT_THAT(attempt.said, testing::AllOf(HasSubstr(complaint), EndsWith("\n"))) << locked;
        EXPECT_EQ(std::ranges::count(attempt.said, '\n'), 1) << attempt.said;
        EXPECT_EQ(folder.read("saves/preferences.db"), saved) << locked;
    }
}

} // namespace
