/*
 * Turns one paid impression into reports. Two steps are optional, each behind its own config flag:
 * a JSON entry pushed to the cloud database under the user's id, and an event picked from a table
 * by the network's name. After them come three analytics events with the same values and one
 * attribution record, whatever the config says.
 */
#include "services/ads/ad_revenue.h"

#include "app/config/config.h"
#include "app/identity/user_id.h"
#include "app/time/network_time.h"
#include "foundation/data/serializer.h"
#include "foundation/text/strings.h"
#include "foundation/text/time_text.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/cloud_database.h"
#include "services/measurement/analytics.h"

namespace orvanta {
namespace {

struct mediation_log {
    std::string text;
    std::string time;

    RECORD_FIELDS(mediation_log, text, time)
};

struct network_event {
    // Must be in lower case, because it is searched for in a name that has been lowered.
    const char* name_part;
    const char* event;
};

// The first row that matches counts.
constexpr network_event c_network_events[] = {
    {"search", "rewarded_by_search"},
    {"engine", "rewarded_by_engine"},
    {"ironsource", "rewarded_by_ironsource"},
    {"iron_source", "rewarded_by_ironsource"},
    {"tapjoy", "rewarded_by_tapjoy"},
    {"vungle", "rewarded_by_vungle"},
    {"adcolony", "rewarded_by_adcolony"},
    {"fyber", "rewarded_by_fyber"},
    {c_ad_network_name, "rewarded_by_mediation"},
    {"digital", "rewarded_by_fyber"},
    {"turbine", "rewarded_by_fyber"},
    {"social", "rewarded_by_social"},
};

// Matches by substring: "Tapjoy Network" is lowered, contains "tapjoy" and logs
// rewarded_by_tapjoy. A name that contains several parts logs only the event of the earliest row,
// and one that contains none logs nothing.
void log_network_event(const std::string& network_name) {
    const std::string name = strings::ascii_lower(network_name);
    for (const auto& [name_part, event] : c_network_events)
        if (name.find(name_part) != std::string::npos)
            return analytics::log_event(event);
}

void log_to_database(const platform::ad_impression& impression) {
    // The time is that of this report, taken from network_time; the impression itself supplies
    // only its text.
    const mediation_log entry{impression.text, helpers::to_date_text(network_time::instance().get_time())};
    platform::cloud_database::instance().push({"logs", user_id::instance().m_value},
                                              serializer::to_string_json(entry, true));
}

} // namespace

void track_ad_revenue(const platform::ad_impression& impression, ad_type type) {
    if (config::current().send_ad_impression_to_database)
        log_to_database(impression);
    if (config::current().send_ad_network_name_event)
        log_network_event(impression.network_name);

    const platform::parameters values{{"ad_platform", c_ad_network_name},
                                      {"ad_source", impression.network_name},
                                      {"ad_unit_name", impression.unit_id},
                                      {"ad_format", impression.format},
                                      {"currency", "USD"},
                                      {"value", impression.revenue_usd}};
    // The full revenue goes out under each name, so the three must not be added up: an impression
    // worth 0.01 would come to 0.03.
    for (const char* event : {"RevenueAdv", "RevenueAll", "ad_impression"})
        platform::analytics_service::instance().log_event(event, values);

    // One call stands for one impression. The placement is the name of the ad type, "rewarded" or
    // "interstitials", while the analytics events above carry the format text of the impression
    // itself.
    platform::attribution_service::instance().track_ad_revenue({.source = c_ad_network_name,
                                                                .revenue = impression.revenue_usd,
                                                                .currency = "USD",
                                                                .impressions = 1,
                                                                .network = impression.network_name,
                                                                .unit = impression.unit_id,
                                                                .placement = to_string(type)});
}

} // namespace orvanta
