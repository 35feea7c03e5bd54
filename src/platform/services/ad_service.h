#pragma once

#include "engine/event.h"
#include "platform/services/service.h"

#include <string>
#include <vector>

namespace platform {

enum class ad_format { rewarded, interstitial };

struct ad_unit {
    ad_format format = ad_format::rewarded;
    std::string id;
};

/// A request ends in `loaded` or `load_failed`; a showing ends in `hidden` or `display_failed`.
enum class ad_event { loaded, load_failed, displayed, display_failed, clicked, reward_received, hidden };

struct ad_impression {
    std::string network_name;
    std::string unit_id;
    std::string format;
    double revenue_usd = 0;
    /// All of it, in the service's own words.
    std::string text;
};

/// Ad mediation: loads and shows full-screen ads.
class ad_service : public service<ad_service> {
public:
    static std::unique_ptr<ad_service> make_stand_in();

    virtual void set_extra_parameter(const std::string& name, const std::string& value) = 0;
    virtual void set_unit_parameter(const ad_unit& unit, const std::string& name, const std::string& value) = 0;
    virtual void initialize(const std::string& sdk_key, const std::vector<std::string>& unit_ids) = 0;

    virtual void load(const ad_unit& unit) = 0;
    virtual bool is_ready(const ad_unit& unit) const = 0;
    virtual void show(const ad_unit& unit) = 0;
    /// The service's own screen of its networks and units, for developers.
    virtual void show_mediation_debugger() {}

    // None is sent from inside the call that causes it.
    engine::event<> on_initialized;
    engine::event<ad_event, const ad_unit&> on_event;
    engine::event<ad_format, const ad_impression&> on_revenue_paid;
};

} // namespace platform
