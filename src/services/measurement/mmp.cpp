/*
 * Starts the attribution service with the player's consent, holds what it answers about the
 * install, and keeps the session parameters. `initialize` reads the consent, starts the service,
 * asks for the attribution and then passes on the sharing choices; `finish_initialize` later
 * releases the first session. The answer arrives through a callback into the shared `mmp_state`,
 * from which the network and campaign names are worked out. Those names decide in `track_event`
 * whether an event is sent or just logged.
 */
#include "services/measurement/mmp.h"

#include "app/config/config.h"
#include "app/config/feature_params.h"
#include "app/save/application.h"
#include "engine/per_run.h"
#include "foundation/data/data_tree.h"
#include "foundation/util/debug.h"
#include "platform/services/attribution_service.h"
#include "platform/settings.h"
#include "services/ads/ads.h"
#include "services/measurement/consent.h"

#include <algorithm>

namespace orvanta::mmp {
namespace {

using platform::attribution_service;

constexpr const char* c_unknown = "unknown";
constexpr const char* c_dma_partner = "dma";
constexpr std::int64_t c_event_world_location = 100;

// Item and location are counted from 1 and prestige from 0, so the defaults describe a player at
// the first business of the first world with no claims.
struct last_session_parameters {
    std::int64_t item = 1;
    std::int64_t prestige = 0;
    std::int64_t location = 1;
};

struct mmp_state {
    bool is_initialized = false;
    empty_stream on_initialized;
    bool has_attribution = false;
    platform::attribution install;
    last_session_parameters current;
    last_session_parameters previous;
};

mmp_state& state() {
    return engine::per_run<mmp_state>();
}

bool is_on() {
    return config::current().use_mmp;
}

const char* bit(bool value) {
    return value ? "1" : "0";
}

std::string or_none(const std::string& text) {
    return text.empty() ? "none" : text;
}

// An empty answer clears the flag but leaves the last install in place, so the name getters test
// the flag before they read it.
void attribution_changed_callback(const std::optional<platform::attribution>& found) {
    state().has_attribution = found.has_value();
    if (found)
        state().install = *found;
}

void track_third_party_sharing(bool eea, consent::dma_parameters allowed, bool reset_previous_consent) {
    const platform::text_parameters options{{"eea", bit(eea)},
                                            {"ad_personalization", bit(allowed.ad_personalization)},
                                            {"ad_user_data", bit(allowed.ad_user_data)}};
    // A reset sends an explicit `true` first; the second call, with no such value, carries the
    // same options and goes out either way.
    if (reset_previous_consent)
        attribution_service::instance().track_data_sharing({true, c_dma_partner, options});
    attribution_service::instance().track_data_sharing({std::nullopt, c_dma_partner, options});
}

void set_session_parameter(const std::string& name, const std::string& value) {
    if (is_on())
        attribution_service::instance().set_session_parameter(name, value);
}

// Keeps the value being replaced so that `set_previous_session_parameters` can send it again.
// Moving the location from 1 to 3 leaves previous 1 and current 3; a second call with 3 makes both
// 3, so one step back is all there is.
void advance(std::int64_t last_session_parameters::* parameter, const char* name, std::int64_t value) {
    if (!is_on())
        return;
    state().previous.*parameter = std::exchange(state().current.*parameter, value);
    set_session_parameter(name, std::to_string(value));
}

} // namespace

void initialize(bool reset_previous_consent) {
    // Indexed by the numeric value of the consent status, so the order must follow that enum.
    constexpr const char* c_status_names[] = {"unknown", "not required", "required", "obtained"};
    const bool eea = consent::is_consent_form_available();
    debug::log("mmp: consent form available: {}", eea);
    debug::log("mmp: consent status: {}",
               c_status_names[static_cast<int>(platform::consent_service::instance().status())]);
    consent::print_purpose_consents();
    // Where no form is available both uses are allowed; otherwise the player's stored choices
    // decide.
    const auto allowed = eea ? consent::get_dma_parameters_from_consent_form() : consent::dma_parameters{true, true};

    attribution_service::instance().start({.app_token = platform::settings::text("attribution/app_token"),
                                           .sandbox = config::current().developer_build,
                                           .delay_first_session = true,
                                           .verbose_log = true,
                                           .on_attribution = attribution_changed_callback});
    attribution_service::instance().request_attribution();
    state().on_initialized.send();
    state().is_initialized = true;
    track_third_party_sharing(eea, allowed, reset_previous_consent);
    debug::log("mmp: started; eea: {}, ad_personalization: {}, ad_user_data: {}", eea, allowed.ad_personalization,
               allowed.ad_user_data);
}

void finish_initialize() {
    attribution_service::instance().end_first_session_delay();
}

bool is_initialized() {
    return is_on() && state().is_initialized;
}

const empty_stream& on_initialized_event() {
    return state().on_initialized;
}

// Does not look at `use_mmp`; callers that should stay silent when it is off must test it first.
void track_event(const platform::attribution_event& event) {
    if (is_event_disabled_for_attribution(event.token))
        debug::log("mmp: event {} is disabled for network: {}, campaign: {}", event.token, get_network_name(),
                   get_campaign_name());
    else
        attribution_service::instance().track_event(event);
}

// The names compared are the ones the getters return, so an entry for network `none` covers
// installs whose network is blank.
bool is_event_disabled_for_attribution(const std::string& token) {
    const auto& sources = config::current().disabled_marketing_events_data().sources;
    return sources && std::ranges::any_of(*sources, [&](const auto& source) {
               return source.disabled_events && std::ranges::count(*source.disabled_events, token) > 0 &&
                      source.network == get_network_name() && source.campaign == get_campaign_name();
           });
}

float get_revenue_multiplier() {
    return 0.7f;
}

bool has_attribution() {
    return state().has_attribution;
}

std::string get_network_name() {
    if (!is_on() || !has_attribution())
        return c_unknown;
    return state().install.social_install_referrer.empty() ? or_none(state().install.network) : c_social_network_name;
}

std::string get_campaign_name() {
    if (!is_on() || !has_attribution())
        return c_unknown;
    const platform::attribution& install = state().install;
    // A referrer that cannot be parsed gives `unknown`, which is not empty and is therefore
    // returned; just an empty group name falls through to the install's own campaign.
    if (!install.social_install_referrer.empty())
        if (std::string name = get_parse_social_campaign_name(install.social_install_referrer); !name.empty())
            return name;
    return or_none(install.campaign);
}

std::string get_parse_social_campaign_name(const std::string& referrer_json) {
    try {
        const data_tree parsed = data_tree::from_json(referrer_json);
        const data_tree* data = parsed.find("referrer_data");
        const data_tree* name = data ? data->find("campaign_group_name") : nullptr;
        return name ? name->as_text() : c_unknown;
    } catch (const format_error&) {
        return c_unknown;
    }
}

const std::string& referrer() {
    return state().install.click_label;
}

void on_business_bought_session_parameter(int business_index) {
    advance(&last_session_parameters::item, "item", business_index + 1);
}

void on_world_open_session_parameter(int world_index) {
    // An event world reports 100 whatever its index; otherwise world 2 is sent as 3.
    advance(&last_session_parameters::location, "location",
            application::common().is_game_event() ? c_event_world_location : world_index + 1);
}

void on_investors_session_parameter(std::int64_t total_claims) {
    advance(&last_session_parameters::prestige, "prestige", total_claims);
}

void set_previous_session_parameters() {
    // Sends the older values without touching `current` or `previous`, so the next change still
    // starts from the newest value.
    const last_session_parameters& previous = state().previous;
    set_session_parameter("item", std::to_string(previous.item));
    set_session_parameter("location", std::to_string(previous.location));
    set_session_parameter("prestige", std::to_string(previous.prestige));
}

void update_session_ad_removal_pass_parameter() {
    set_session_parameter("status_ad_removal", bit(ads::is_covered_by_pass()));
}

void update_session_vip_pass_parameter(bool active) {
    set_session_parameter("status_vip", bit(active));
}

void update_session_ab_test(const std::string& name, const std::string& group) {
    set_session_parameter("ab_name", or_none(name));
    set_session_parameter("ab_group", or_none(group));
    // Blank parts become `none`: name `shop` with no group gives `shop_none` as the combined
    // value.
    set_session_parameter("ab_cfg", or_none(name) + "_" + or_none(group));
}

} // namespace orvanta::mmp
