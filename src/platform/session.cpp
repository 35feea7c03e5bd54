/*
 * Brings the platform up for a run and holds the chosen options and the folder lock that live as
 * long as it. `open_session` settles the folder and loads the settings, then takes the lock before
 * it opens the preferences, so a second copy of the game stops short of that database.
 */
#include "platform/session.h"

#include "engine/per_run.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

struct session_state {
    // Closing the descriptor gives the lock up, so a later run in the same process can take it
    // again.
    ~session_state() {
        if (lock >= 0)
            close(lock);
    }

    options chosen;
    int lock = -1;
};

std::string default_data_dir() {
    // A relative path here is passed over, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/orvanta";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/orvanta";
    throw start_failure("there is no home folder for the saves; name one with --data-dir");
}

// The kernel drops the lock with the process, so a crash leaves nothing to clear away.
void lock_folder(session_state& session) {
    const std::string& folder = session.chosen.data_dir;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        throw start_failure("cannot make the data folder " + folder + ": " + failure.message());
    session.lock = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (session.lock < 0)
        throw start_failure("cannot write to the data folder " + folder + ": " + std::strerror(errno));
    // Without LOCK_NB a second copy would wait here instead of failing.
    if (flock(session.lock, LOCK_EX | LOCK_NB) != 0)
        throw start_failure("the game is already running with the saves in " + folder);
}

} // namespace

void open_session(const options& chosen) {
    auto& session = engine::per_run<session_state>();
    session.chosen = chosen;
    // From here on the folder must come from the session's copy, as `chosen.data_dir` may still be
    // empty.
    if (chosen.data_dir.empty())
        session.chosen.data_dir = default_data_dir();
    settings::load(chosen);
    lock_folder(session);
    device::set_reachable(!chosen.offline);
    preferences().open(session.chosen.data_dir + "/preferences.db");
    engine::on_commit().add(
        [] { engine::has_focus() ? preferences().commit_when_due() : preferences().commit_to_disk(); });
}

const options& session_options() {
    return engine::per_run<session_state>().chosen;
}

} // namespace platform
