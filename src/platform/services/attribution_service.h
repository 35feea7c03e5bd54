#pragma once

#include "platform/services/service.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using text_parameters = std::vector<std::pair<std::string, std::string>>;

/// How the game came to be installed.
struct attribution {
    std::string network;
    std::string campaign;
    /// A JSON text, when the install came through the social network.
    std::string social_install_referrer;
    std::string click_label;
};

struct attribution_setup {
    std::string app_token;
    bool sandbox = false;
    bool delay_first_session = false;
    bool verbose_log = false;
    /// Called when the attribution is first known and whenever it changes.
    std::function<void(const std::optional<attribution>&)> on_attribution;
};

struct attribution_event {
    std::string token;
    text_parameters callback_parameters;
    text_parameters partner_parameters;
    // Of purchases only.
    double revenue = 0;
    std::string currency;
    std::string product_id;
    std::string purchase_token;
};

struct ad_revenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    int impressions = 1;
    std::string network;
    std::string unit;
    std::string placement;
};

struct data_sharing {
    /// Empty leaves sharing as it is.
    std::optional<bool> enabled;
    std::string partner;
    text_parameters options;
};

/// Install attribution.
class attribution_service : public service<attribution_service> {
public:
    static std::unique_ptr<attribution_service> make_stand_in();

    virtual void start(attribution_setup setup) = 0;
    /// Answers through the setup's `on_attribution`.
    virtual void request_attribution() = 0;
    virtual void end_first_session_delay() = 0;

    /// Goes with every later event.
    virtual void set_session_parameter(const std::string& name, const std::string& value) = 0;
    virtual void track_event(const attribution_event& event) = 0;
    virtual void track_ad_revenue(const ad_revenue& revenue) = 0;
    virtual void track_data_sharing(const data_sharing& sharing) = 0;
};

} // namespace platform
