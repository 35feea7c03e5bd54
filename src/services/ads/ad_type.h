#pragma once

#include <string>

namespace orvanta {

enum class ad_type { rewarded, interstitials, banner };

/// As it stands in reports and in keys of the preferences.
inline std::string to_string(ad_type type) {
    constexpr const char* c_names[] = {"rewarded", "interstitials", "banner"};
    return c_names[static_cast<int>(type)];
}

/// The name of the ad network in every report.
inline constexpr const char* c_ad_network_name = "mediation";

} // namespace orvanta
