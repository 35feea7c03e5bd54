#pragma once

#include "balance/campaign.h"

#include <string>

namespace orvanta::balance {

/// An SVG picture of lifetime energy over the days, with a dot for each prestige.
std::string plot(const diary& played, const std::string& title);

} // namespace orvanta::balance
