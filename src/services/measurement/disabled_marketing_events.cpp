/*
 * Decodes the remote list of switched-off events, checks its shape and answers whether an event is
 * off for an install's network and campaign.
 */
#include "services/measurement/disabled_marketing_events.h"

#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"

#include <algorithm>

namespace orvanta::marketing_events {

bool disabled_marketing_events_data::disables(const std::string& token, const std::string& network,
                                              const std::string& campaign) const {
    // A source needs an exact match on both names; an absent network or campaign equals no text,
    // so such an entry disables nothing.
    return sources && std::ranges::any_of(*sources, [&](const auto& source) {
               return source && source->network == network && source->campaign == campaign &&
                      source->disabled_events && std::ranges::count(*source->disabled_events, token) > 0;
           });
}

namespace marketing_json_helper {

std::optional<disabled_marketing_events_data> parse_disabled_marketing_events_data(std::string_view json) {
    try {
        return serializer::from_string_json<disabled_marketing_events_data>(json);
    } catch (const format_error& failure) {
        debug::error("JSON parsing failed: {}", failure.what());
        return std::nullopt;
    }
}

bool is_valid_disabled_marketing_events_data(const std::optional<disabled_marketing_events_data>& data) {
    // An empty list passes, while one null source or one without `disabled_events` fails the whole
    // list.
    return data && data->sources &&
           std::ranges::all_of(*data->sources, [](const auto& source) { return source && source->disabled_events; });
}

} // namespace marketing_json_helper
} // namespace orvanta::marketing_events
