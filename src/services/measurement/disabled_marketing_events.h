/*
 * Declares the records for the remote list of switched-off events, with its config key, a default
 * text and the helpers that parse and check it.
 */
#pragma once

#include "foundation/data/record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The remote list of attribution events that are not sent for installs from certain campaigns.
namespace orvanta::marketing_events {

struct disabled_marketing_events_source_data {
    // Each field is optional, so a missing value stays distinct from an empty one; `disables`
    // treats a missing one as no match.
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::vector<std::string>> disabled_events;

    RECORD_FIELDS(disabled_marketing_events_source_data, network, campaign, disabled_events)
};

struct disabled_marketing_events_data {
    std::optional<std::vector<std::optional<disabled_marketing_events_source_data>>> sources;

    bool disables(const std::string& token, const std::string& network, const std::string& campaign) const;

    RECORD_FIELDS(disabled_marketing_events_data, sources)
};

namespace disabled_marketing_events_config_defaults {
inline constexpr const char* disabled_marketing_events_key = "disabled_marketing_events";
// An empty `sources` rather than a missing one: it disables nothing and still passes the validity
// check.
inline constexpr const char* disabled_marketing_events_defaults = "\n{\n\"sources\" : []\n}";
} // namespace disabled_marketing_events_config_defaults

namespace marketing_json_helper {
std::optional<disabled_marketing_events_data> parse_disabled_marketing_events_data(std::string_view json);
bool is_valid_disabled_marketing_events_data(const std::optional<disabled_marketing_events_data>& data);
} // namespace marketing_json_helper

} // namespace orvanta::marketing_events
