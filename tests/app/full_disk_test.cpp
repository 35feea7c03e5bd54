/*
 * Imitates a full disk by limiting the size of files to zero, then checks that a failed save is
 * announced, leaves the last good save readable, and is made up for once there is room.
 */
#include "app/save/application.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace orvanta {
namespace {

/// While it lives, no file of this process takes another byte.
class full_disk {
public:
    full_disk() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit drops. The hard one stays, as an ordinary process could not raise it
        // again in the destructor.
        const rlimit nothing{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~full_disk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    // Set up before the constructor's body runs, so the signal is already ignored when the limit
    // drops. By default it would end the process; ignored, it lets the write fail with an error.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

void save_gold(support::test_game& game, int gold) {
    application::common().gold = gold;
    application::instance().save();
    game.run(1.5);
}

TEST(a_full_disk, is_announced_and_leaves_the_earlier_save_whole) {
    support::played_game game({.remote_config = "{}"}, support::skip_tutorials);
    save_gold(game, 7);
    bool warned = false;
    {
        const full_disk no_room;
        save_gold(game, 8);
        warned = game.shows("cannot be saved");
        game.quit();
    }
    game.start();
    EXPECT_TRUE(warned);
    EXPECT_EQ(application::common().gold, 7);
}

TEST(a_full_disk, loses_nothing_once_there_is_room_again) {
    support::played_game game({.remote_config = "{}"}, support::skip_tutorials);
    {
        const full_disk no_room;
        save_gold(game, 8);
    }
    // No new save is asked for: the running game has to write what failed earlier by itself.
    game.run(1.5);
    EXPECT_FALSE(game.shows("cannot be saved"));
    game.kill();
    game.start();
    EXPECT_EQ(application::common().gold, 8);
}

} // namespace
} // namespace orvanta
