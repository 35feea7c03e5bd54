#pragma once

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "foundation/text/time_text.h"

#include <cstdint>

/// What nearly every rule of the economy reads. For the source files of this folder, and for tests.
namespace orvanta::shorthands {

inline world_data& world() {
    return application::world();
}
inline common_data& common() {
    return application::common();
}
inline config& settings() {
    return config::current();
}
inline engine::date_time date_now() {
    return network_time::instance().get_time();
}
inline std::int64_t now() {
    return network_time::now_seconds();
}
inline void save_all() {
    application::instance().save();
}

} // namespace orvanta::shorthands
