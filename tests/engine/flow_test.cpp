#include "engine/task.h"

#include <gtest/gtest.h>

TEST(flows, do_nothing_until_started) {
    EXPECT_FALSE(engine::flow().is_running());
}
