#pragma once

#include "engine/task.h"
#include "platform/services/service.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The steps from the root, such as {"users", id}. A request whose path has an empty step fails.
using cloud_path = std::vector<std::string>;

struct cloud_reply {
    bool succeeded = false;
    /// Empty when no value is there.
    std::optional<std::string> json;
};

/// A tree of JSON values in the cloud, and the start of the suite that it belongs to.
class cloud_database : public service<cloud_database> {
public:
    using change = std::function<std::string(const std::optional<std::string>& json)>;

    static std::unique_ptr<cloud_database> make_stand_in();

    virtual engine::task<bool> check_dependencies() = 0;
    virtual void set_verbose_log(bool verbose) = 0;

    virtual engine::task<cloud_reply> read(cloud_path path) = 0;
    /// Writing "null" removes the value.
    virtual engine::task<bool> write(cloud_path path, std::string json) = 0;
    /// Writes the server's time, in milliseconds since 1970.
    virtual engine::task<bool> write_server_time(cloud_path path) = 0;
    /// Replaces the value in one step, and replies with the new one.
    virtual engine::task<cloud_reply> transact(cloud_path path, change make) = 0;
    /// Adds a child with a new key, and tells nobody how it went.
    virtual void push(cloud_path path, std::string json) = 0;
};

} // namespace platform
