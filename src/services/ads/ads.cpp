/*
 * Runs an ad from the request to the reward as coroutines. The watch functions share m_flow, so a
 * second ad cannot begin while one is running. Each flow builds a showing, whose handlers turn the
 * streams of ad_mediation into flags, and then waits on those flags. The rewarded flow waits
 * behind a popup for an ad to load; the interstitial one starts only when an ad is ready and the
 * cooldown, the attribution and the player's passes allow it. An ad of either kind restarts the
 * interstitial cooldown, which a task started in the constructor counts down.
 */
#include "services/ads/ads.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/per_run.h"
#include "foundation/sound/sounder2.h"
#include "foundation/util/debug.h"
#include "platform/device.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ad_popups.h"
#include "services/big_event_link.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr double c_poll_seconds = 0.25;
constexpr int c_grace_steps = 10;

/// For as long as it lives the game is silent, the screen stays awake and the ad's events are noted.
class showing {
public:
    // Keeps a reference to the caller's flag, which must therefore outlive this object.
    explicit showing(bool& is_watching) : m_is_watching(is_watching) {
        m_is_watching = true;
        sounder2::instance().mute();
        platform::device::set_may_sleep(false);
        const ad_mediation& mediation = ad_mediation::instance();
        mediation.on_video_displayed.subscribe(m_subscriptions, [this] { displayed = true; });
        mediation.on_video_failed.subscribe(m_subscriptions, [this] { failed = true; });
        mediation.on_video_hidden.subscribe(m_subscriptions, [this] { closed = true; });
        mediation.on_video_do_reward.subscribe(m_subscriptions, [this] {
            rewarded = true;
            analytics::log_event("mediation_rewarded_end");
        });
    }
    // The handlers capture this, so a copy would not receive the events.
    showing(const showing&) = delete;
    showing& operator=(const showing&) = delete;
    // Runs on every way out of the flow, also when the coroutine is destroyed in the middle of a
    // wait, so the game does not stay mute.
    ~showing() {
        m_is_watching = false;
        platform::device::set_may_sleep(m_could_sleep);
        sounder2::instance().unmute();
    }

    // Being displayed is no end; only hidden or failed is.
    bool is_over() const { return closed || failed; }

    bool displayed = false;
    bool failed = false;
    bool closed = false;
    bool rewarded = false;

private:
    bool& m_is_watching;
    // Read before the constructor's body forbids sleep, so the destructor can put back what was
    // there.
    bool m_could_sleep = platform::device::may_sleep();
    subscriptions m_subscriptions;
};

/// Time without a network does not count.
engine::task<> wait_for_loaded_ad() {
    auto remaining = static_cast<double>(config::current().seconds_to_wait_ads);
    // A setting of 10 seconds allows up to 40 polls of a quarter second. The loop does not tell
    // why it ended, so the caller has to check for an ad itself.
    for (; !ad_mediation::instance().is_reward_available() && remaining > 0; remaining -= c_poll_seconds) {
        co_await logic::current().wait_internet();
        co_await engine::wait_seconds(c_poll_seconds);
    }
}

/// Some networks send the reward a moment after the ad has closed.
engine::task<> wait_for_late_reward(const showing* ad) {
    // The whole delay is cut into equal steps: 1500 ms makes ten steps of 0.15 s.
    const double step_seconds = static_cast<double>(config::current().delay_after_ad_close_ms) / 1000 / c_grace_steps;
    int steps = 0;
    for (; steps < c_grace_steps && !ad->rewarded; ++steps)
        co_await engine::wait_seconds(step_seconds);
    // A reward seen after three steps logs close_before_reward_3; none at all logs
    // close_before_reward_false.
    analytics::log_event("close_before_reward_" + (ad->rewarded ? std::to_string(steps) : "false"));
}

void count_watch_ad_task() {
    count_big_event_task(big_events_constants::c_task_watch_ad_id, 1);
}

} // namespace

ads& ads::instance() {
    return engine::per_run<ads>();
}

ads::ads() {
    engine::start(update_per_second());
}

void ads::initialize() {
    debug::log("ADS instance initialized");
}

bool ads::is_watching() const {
    // The first flag lasts as long as a showing, which includes the wait for a late reward after
    // the mediation has already noted the end of the ad.
    return m_is_watching || ad_mediation::instance().is_ad_on();
}

engine::task<bool> ads::watch_rewarded(std::string placement) {
    // Two callers would both be paid for the one ad.
    if (m_flow.is_running())
        co_return false;
    // Sent before the flow starts, so that under triggers there is a request for the flow to wait
    // on.
    ad_mediation::instance().load_non_ready_ad_on_trigger(true, false);
    // The flow writes its result here only at the end, so leaving early, for want of an ad or
    // after a scene change, reads as no reward.
    const auto rewarded = std::make_shared<bool>(false);
    m_flow = engine::start(mediation_watch_rewarded_impl(std::move(placement), rewarded));
    co_await m_flow;
    co_return *rewarded;
}

// With a pass the caller gets its reward at once; no ad is shown, yet the task of watching one
// still advances.
engine::task<bool> ads::watch_rewarded_unless_pass(std::string placement) {
    if (!is_covered_by_pass())
        co_return co_await watch_rewarded(std::move(placement));
    count_watch_ad_task();
    co_return true;
}

bool ads::is_covered_by_pass() {
    return logic::has_no_ads_pass();
}

bool ads::is_rewarded_ads_available() const {
    // Where ads are only loaded on request, the button must work before there is one.
    const config& rules = config::current();
    // With a setting of 30, the answer is yes from just after second 30 even if nothing is loaded;
    // watch_rewarded then does the waiting. Before that, only an ad that is ready counts.
    if ((rules.use_always_available_rewarded_ads || rules.ad_hcpm_use_triggers) &&
        application::instance().m_seconds_since_start > static_cast<float>(rules.seconds_to_wait_ads_after_load))
        return true;
    return ad_mediation::instance().is_reward_available();
}

engine::task<> ads::mediation_watch_rewarded_impl(std::string placement, std::shared_ptr<bool> rewarded) {
    ad_mediation& mediation = ad_mediation::instance();
    const auto opening = window<ad_opening_message_controller>();
    co_await opening->show(true);
    co_await wait_for_loaded_ad();
    // The scene has changed, and with it whoever asked has gone.
    if (!opening)
        co_return;
    if (!mediation.is_reward_available()) {
        co_await opening->hide();
        co_await window<ad_not_loaded_message_controller>()->show();
        co_return;
    }

    analytics::log_event("mediation_rewarded_start");
    showing ad(m_is_watching);
    // When nothing could be shown no event will follow, so the failure is noted by hand; otherwise
    // the waits below would never end.
    ad.failed = !mediation.show_rewarded();
    // The popup keeps the screen covered until the ad is visible or has already ended.
    co_await engine::wait_until([&] { return ad.displayed || ad.is_over(); });
    // As a flow of its own, so that this one outlives the popup's scene.
    if (opening)
        co_await engine::start(opening->hide());
    co_await engine::wait_until([&] { return ad.is_over(); });
    // Only for an ad that closed without a reward; one that failed is not waited for.
    if (config::current().use_reward_close_hack && ad.closed && !ad.rewarded)
        co_await wait_for_late_reward(&ad);

    *rewarded = ad.rewarded;
    ++application::world().event_all_ads_watched;
    // Reports and task progress need the reward, while the cooldown below restarts either way.
    if (ad.rewarded) {
        mmp::on_advertisement_finished(ad_type::rewarded, placement);
        count_watch_ad_task();
        analytics::on_ad_watched();
        if (const auto economy = application::instance().m_logic)
            economy->m_on_ad_wached_stream.send();
    }
    reset_interstitial_ads_cooldown(false);
}

engine::task<bool> ads::watch_interstitial_if_needed_and_wait(std::string placement) {
    const bool shown = co_await watch_interstitial_if_needed_and_wait_async(std::move(placement));
    // Lets one frame pass before the caller goes on, whether or not an ad was shown.
    co_await engine::next_frame();
    co_return shown;
}

engine::task<bool> ads::watch_interstitial_if_needed_and_wait_async(std::string placement) {
    if (m_flow.is_running() || !need_to_watch_interstitial())
        co_return false;
    // Comes after the check, so nothing is requested while no interstitial is due. The answer is
    // not awaited: an ad asked for here serves a later call.
    ad_mediation::instance().load_non_ready_ad_on_trigger(false, true);
    if (!is_interstitial_ads_available())
        co_return false;
    m_flow = engine::start(mediation_watch_interstitial_impl(std::move(placement)));
    co_await m_flow;
    // Means that the flow has run, which is also the case when the ad failed to display.
    co_return true;
}

engine::task<> ads::mediation_watch_interstitial_impl(std::string placement) {
    analytics::log_event("mediation_interstitial_start");
    showing ad(m_is_watching);
    // As in the rewarded flow, a refusal has to set the flag, or the wait below would not end.
    ad.failed = !ad_mediation::instance().show_interstitial();
    debug::log("inter ADS step 0");
    co_await engine::wait_until([&] { return ad.is_over(); });
    debug::log("inter ADS step 1");
    debug::log("inter ADS step 2 final");

    mmp::on_advertisement_finished(ad_type::interstitials, placement);
    analytics::on_ad_watched();
    ++application::world().event_all_ads_watched;
    analytics::log_event("mediation_interstitial_end");
    debug::log("inter ad wached");
    reset_interstitial_ads_cooldown(false);
}

bool ads::need_to_watch_interstitial() const {
    return m_enable_interstitials && m_inter_ads_initialized && m_is_attribution_allows_initerstitial_ads &&
           is_interstitial_ads_cooldown_passed() && !logic::are_interstitial_ads_disabled();
}

// Says only that an ad could be shown; whether one is due is for need_to_watch_interstitial.
bool ads::is_interstitial_ads_available() const {
    return m_enable_interstitials && m_inter_ads_initialized && ad_mediation::instance().is_interstitial_available();
}

void ads::initialize_interstitial_ads_and_reset_cooldown(bool first_open) {
    // Takes effect once. Attribution that arrives after the first full call no longer changes the
    // outcome.
    if (!m_enable_interstitials || m_inter_ads_initialized)
        return;
    const std::string network = mmp::get_network_name();
    const std::string campaign = mmp::get_campaign_name();
    debug::log("ads.initialize_interstitial_ads_and_reset_cooldown called");
    debug::log("current_network: {}", network);
    debug::log("current_campaign: {}", campaign);
    for (const auto& source : config::current().interstitials_attribution_filter.sources) {
        // Network and campaign must both match exactly, and the first such source decides. Without
        // a match neither the permission nor m_cooldown is touched.
        if (source.network == network && std::ranges::count(source.campaigns, campaign) > 0) {
            m_is_attribution_allows_initerstitial_ads = true;
            m_cooldown = static_cast<float>(source.cooldown);
            break;
        }
    }
    m_inter_ads_initialized = true;
    reset_interstitial_ads_cooldown(first_open);
}

void ads::reset_interstitial_ads_cooldown(bool first_open) {
    if (!m_enable_interstitials)
        return;
    // With an initial cooldown of 300 and one of 60 from the source, the first open waits 300
    // seconds, and every ad after that sets the wait to 60.
    m_inter_ads_cooldown =
        first_open ? static_cast<float>(config::current().interstitials_ad_initial_cooldown_s) : m_cooldown;
    debug::log("ads.reset_interstitial_ads_cooldown: {}", m_inter_ads_cooldown);
}

engine::task<> ads::update_per_second() {
    while (true) {
        // Keeps falling below zero until a reset; the task never restarts, so a reset merely
        // replaces the number.
        m_inter_ads_cooldown -= 1;
        co_await engine::wait_seconds(1);
    }
}

} // namespace orvanta
