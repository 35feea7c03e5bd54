#pragma once

#include "engine/task.h"
#include "platform/services/service.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace platform {

/// Each value as its text.
using remote_defaults = std::map<std::string, std::string>;

/// Values that the maker can change without a new version of the game.
class remote_config_service : public service<remote_config_service> {
public:
    static std::unique_ptr<remote_config_service> make_stand_in();
    /// The stand-in then fetches at the next start whatever its interval: for a harness that stages other values in
    /// its file, as if the interval had passed. The preferences must be open.
    static void let_stand_in_fetch_at_once();

    virtual engine::task<> configure(std::chrono::milliseconds fetch_timeout,
                                     std::chrono::milliseconds minimum_fetch_interval) = 0;
    virtual engine::task<> set_defaults(remote_defaults defaults) = 0;
    virtual engine::task<bool> fetch() = 0;
    /// Makes the fetched values the active ones, for later launches too.
    virtual engine::task<> activate() = 0;

    // The active value; the default when there is none or it is not of that type; else false, 0 or the empty text.
    virtual bool get_bool(const std::string& key) const = 0;
    virtual std::int64_t get_long(const std::string& key) const = 0;
    virtual double get_double(const std::string& key) const = 0;
    virtual std::string get_string(const std::string& key) const = 0;
};

} // namespace platform
