#pragma once

#include "engine/per_run.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// Base of the interface of an outside service. The game talks to `Service::instance()`: whatever was installed for
/// this run, or else what `Service::make_stand_in()` gives. All answers come on the main thread.
template <class Service>
class service {
public:
    service() = default;
    service(const service&) = delete;
    service& operator=(const service&) = delete;
    virtual ~service() = default;

    static Service& instance() {
        auto& chosen = engine::per_run<slot>().chosen;
        if (!chosen)
            chosen = Service::make_stand_in();
        return *chosen;
    }

    /// Call it before the game starts.
    static void install(std::unique_ptr<Service> chosen) { engine::per_run<slot>().chosen = std::move(chosen); }

private:
    struct slot {
        std::unique_ptr<Service> chosen;
    };
};

using plain_value = std::variant<bool, std::int64_t, double, std::string>;

/// Named values, in the order in which they are sent.
using parameters = std::vector<std::pair<std::string, plain_value>>;

} // namespace platform
