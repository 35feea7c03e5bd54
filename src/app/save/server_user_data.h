#pragma once

#include "app/save/common_data.h"
#include "app/save/system_data.h"
#include "app/save/world_data.h"

#include <array>
#include <cstdint>
#include <optional>

namespace orvanta {

/// The documents of a cloud save. Any of them may be missing.
struct server_user_data {
    static constexpr int m_num_worlds = 3;

    std::optional<system_data> m_system_data;
    std::optional<common_data> m_common_data;
    std::array<std::optional<world_data>, m_num_worlds> m_worlds;
    std::int64_t m_last_update_time = 0;
};

} // namespace orvanta
