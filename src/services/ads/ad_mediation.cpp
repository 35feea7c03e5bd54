/*
 * Keeps six ad slots, one for each pairing of rewarded or interstitial with the three price tiers,
 * and routes the ad service's events to them. Once the service reports that it has initialized,
 * the event handlers are attached, the first loads go out and the caller's callback runs. Showing
 * picks the dearest ready slot; when that ad is hidden or fails to display, its slot is loaded
 * again. Results leave through four streams, and through availability flags that are refreshed
 * every second and after each attempt to show.
 */
#include "services/ads/ad_mediation.h"

#include "app/config/config.h"
#include "engine/clock.h"
#include "engine/per_run.h"
#include "foundation/util/debug.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/ads/ad_revenue.h"
#include "services/ads/ads.h"
#include "services/measurement/mmp.h"

#include <algorithm>

namespace orvanta {
namespace {

using platform::ad_event;
using platform::ad_service;

// Indexed by the numeric value of ad_event, so the order must follow that enum.
constexpr const char* c_event_names[] = {"loaded",  "load failed",     "displayed", "display failed",
                                         "clicked", "reward received", "hidden"};

// Whatever is not rewarded counts as an interstitial, so banner never comes out of here.
ad_type type_of(platform::ad_format format) {
    return format == platform::ad_format::rewarded ? ad_type::rewarded : ad_type::interstitials;
}

} // namespace

ad_mediation& ad_mediation::instance() {
    return engine::per_run<ad_mediation>();
}

// Lookups go by type and tier, so the order matters only to the list of unit ids. All six pairs
// must be present, because slot() takes it for granted that it finds one.
ad_mediation::ad_mediation()
    : m_slots{{{ad_type::interstitials, ad_tier::standard},
               {ad_type::rewarded, ad_tier::standard},
               {ad_type::interstitials, ad_tier::high},
               {ad_type::rewarded, ad_tier::high},
               {ad_type::interstitials, ad_tier::medium},
               {ad_type::rewarded, ad_tier::medium}}} {}

void ad_mediation::initialize(std::function<void()> on_ready, bool use_interstitials) {
    debug::log("ad_mediation: initialize");
    m_use_interstitials = use_interstitials;
    ad_service& service = ad_service::instance();
    // Added before service.initialize is called, so the report is caught even if it comes during
    // that call.
    service.on_initialized.add([this, &service, on_ready = std::move(on_ready)] {
        service.on_event.add([this](ad_event event, const platform::ad_unit& unit) { on_event(event, unit); });
        service.on_revenue_paid.add([](platform::ad_format format, const platform::ad_impression& impression) {
            track_ad_revenue(impression, type_of(format));
        });
        mmp::finish_initialize();
        // Comes after the event handlers are added, so that the answers to these first requests
        // reach the slots.
        first_time_ad_load();
        if (on_ready)
            on_ready();
    });
    service.set_extra_parameter("disable_b2b_ad_unit_ids", get_unit_ids_list_as_string());
    service.initialize(platform::settings::text("ad_mediation/sdk_key"), get_list_of_unit_ids());
    engine::start(update_per_second());
}

bool ad_mediation::show_rewarded() {
    return show(ad_type::rewarded);
}

bool ad_mediation::show_interstitial() {
    return m_use_interstitials && show(ad_type::interstitials);
}

void ad_mediation::load_non_ready_ad_on_trigger(bool rewarded, bool interstitial) {
    // The frame is shared by both formats: after a call for rewarded ads, a call for interstitials
    // in the same frame does nothing.
    if (!config::current().ad_hcpm_use_triggers || m_last_trigger_frame == engine::clock::frame())
        return;
    m_last_trigger_frame = engine::clock::frame();
    if (rewarded)
        load_missing(ad_type::rewarded);
    // Interstitials are asked for only when a whole cooldown has passed since the first load or
    // the end of the last one. With a cooldown of 60 and a request time of 100, a trigger at 130
    // asks for nothing and one at 161 does.
    const double waited = engine::clock::time() - m_last_intersitial_no_trigger_request_time;
    if (interstitial && m_use_interstitials && waited > ads::instance().get_cooldown())
        load_missing(ad_type::interstitials);
}

// Touches the high tier alone. The new request goes through load, not load_if_allowed, so the
// attempt limits do not hold it back.
void ad_mediation::clear(bool request_ad_now) {
    for (const ad_type type : {ad_type::rewarded, ad_type::interstitials}) {
        slot(type, ad_tier::high).clear();
        if (request_ad_now && (type == ad_type::rewarded || m_use_interstitials))
            slot(type, ad_tier::high).load();
    }
}

std::vector<std::string> ad_mediation::get_list_of_unit_ids() const {
    std::vector<std::string> ids;
    for (const ad_slot& each : m_slots)
        ids.push_back(each.unit().id);
    return ids;
}

std::string ad_mediation::get_unit_ids_list_as_string() const {
    std::string text;
    // The comma goes in front of each id but the first: "a" and "b" give "a,b", and no ids give an
    // empty text.
    for (const std::string& id : get_list_of_unit_ids())
        text += (text.empty() ? "" : ",") + id;
    return text;
}

ad_slot& ad_mediation::slot(ad_type type, ad_tier tier) {
    // Expects a match to exist. There is no slot for banner, so it must not be asked for.
    return *std::ranges::find_if(m_slots,
                                 [&](const ad_slot& each) { return each.type() == type && each.tier() == tier; });
}

// Compares ids for the high and medium tiers only; a unit that matches neither is taken to be the
// standard one of its format.
ad_slot& ad_mediation::slot_of(const platform::ad_unit& unit) {
    const ad_type type = type_of(unit.format);
    for (const ad_tier tier : {ad_tier::high, ad_tier::medium})
        if (slot(type, tier).unit().id == unit.id)
            return slot(type, tier);
    return slot(type, ad_tier::standard);
}

std::vector<ad_slot*> ad_mediation::slots(ad_type type) {
    std::vector<ad_slot*> used;
    // best_ready relies on this order from cheapest to dearest. The medium tier drops out here
    // when the config does not use it, and so is neither loaded nor shown.
    for (const ad_tier tier : {ad_tier::standard, ad_tier::medium, ad_tier::high})
        if (tier != ad_tier::medium || config::current().ad_use_medium_cpm)
            used.push_back(&slot(type, tier));
    return used;
}

ad_slot* ad_mediation::best_ready(ad_type type) {
    ad_slot* best = nullptr;
    // Runs to the end on purpose, since a later slot is dearer: with standard and high both ready,
    // high wins. With none ready the result stays null.
    for (ad_slot* each : slots(type))
        if (each->is_ready())
            best = each;
    return best;
}

void ad_mediation::first_time_ad_load() {
    for (ad_slot* each : slots(ad_type::rewarded))
        each->load_if_allowed(ad_request::at_start);
    if (m_use_interstitials) {
        for (ad_slot* each : slots(ad_type::interstitials))
            each->load_if_allowed(ad_request::at_start);
        m_last_intersitial_no_trigger_request_time = engine::clock::time();
    }
    // A failed load is already followed up by ad_slot::on_load_failed, which decides whether and
    // when to ask again.
    for (const ad_slot* each : slots(ad_type::interstitials))
        ad_service::instance().set_unit_parameter(each->unit(), "disable_auto_retries", "true");
}

void ad_mediation::load_missing(ad_type type) {
    // A slot that is still loading is passed over, so repeated triggers do not send a second
    // request for it.
    for (ad_slot* each : slots(type))
        if (!each->is_loading() && !each->is_ready())
            each->load_if_allowed(ad_request::on_trigger);
}

bool ad_mediation::show(ad_type type) {
    const ad_slot* best = best_ready(type);
    if (best) {
        // Set before the call, so that a display failure reported during it can clear the flag;
        // set afterwards, the flag would stay on with no ad to end it.
        m_ad_is_on = true;
        ad_service::instance().show(best->unit());
    }
    // Runs whether or not an ad was found, so the flags need not wait for the next tick.
    update_avilability();
    return best != nullptr;
}

void ad_mediation::on_event(ad_event event, const platform::ad_unit& unit) {
    ad_slot& concerned = slot_of(unit);
    debug::log("ad_mediation: {}: {}", c_event_names[static_cast<int>(event)], unit.id);
    switch (event) {
    case ad_event::loaded: return concerned.on_loaded();
    case ad_event::load_failed: return concerned.on_load_failed();
    case ad_event::displayed: return on_video_displayed.send();
    case ad_event::clicked: return;
    case ad_event::reward_received: return on_video_do_reward.send();
    // The slot is dealt with before the stream is sent, so subscribers find is_ad_on() false and
    // the next ad already requested. A reward alone does not end the ad; that waits for hidden.
    case ad_event::display_failed: on_ad_ended(concerned); return on_video_failed.send();
    case ad_event::hidden: on_ad_ended(concerned); return on_video_hidden.send();
    }
}

void ad_mediation::on_ad_ended(ad_slot& shown) {
    m_ad_is_on = false;
    shown.load();
    // Restarts the wait that load_non_ready_ad_on_trigger measures for interstitials.
    if (shown.type() == ad_type::interstitials)
        m_last_intersitial_no_trigger_request_time = engine::clock::time();
}

engine::task<> ad_mediation::update_per_second() {
    while (true) {
        update_avilability();
        co_await engine::wait_seconds(1);
    }
}

void ad_mediation::update_avilability() {
    // Without a network even an ad that is loaded counts as unavailable.
    const bool online = platform::device::is_reachable();
    m_reward_available = online && best_ready(ad_type::rewarded);
    m_inter_available = online && best_ready(ad_type::interstitials);
}

} // namespace orvanta
