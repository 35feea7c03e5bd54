#pragma once

#include "engine/clock.h"
#include "engine/task.h"
#include "platform/services/remote_config_service.h"

#include <chrono>
#include <cstdint>

/// The start of the cloud suite: its analytics, its database and the remote configuration.
namespace orvanta::cloud_services {

/// Ends once the remote configuration is ready, fetched or not.
engine::task<> yield_initialize(std::chrono::seconds analytics_session_timeout, platform::remote_defaults defaults);
bool is_initialized();

engine::date_time database_timestamp_to_datetime(std::int64_t milliseconds);

} // namespace orvanta::cloud_services
