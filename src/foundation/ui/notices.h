#pragma once

#include "engine/node.h"

#include <string_view>

/// Short messages that fade in and go away by themselves.
namespace orvanta::notices {

/// Each takes the place of whatever the panel was doing.
void show_for(const engine::node& panel, float seconds);
void fade_out(const engine::node& panel);

/// For the kit's Notice.
void tell(const engine::node& notice, std::string_view key, bool is_good_news = true);

} // namespace orvanta::notices
