#pragma once

#include <functional>

namespace orvanta {

/// The windows of the developer tools that the menus open. The tools fill them in at start; while one is empty, its
/// button does nothing.
struct developer_windows {
    std::function<void()> open_cheats;
    std::function<void()> open_log;

    static developer_windows& instance();
};

} // namespace orvanta
