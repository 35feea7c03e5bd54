/*
 * Decides when one ad unit may be requested, retried or given up. load marks the slot as loading;
 * on_loaded clears the count of failures and notes the fill; on_load_failed adds to the count, may
 * store a session without a fill, and may start a delayed retry. High and medium slots read their
 * session number and fill mark from the preferences when built, which carries the limits over from
 * one run to the next. The limits themselves are read from the config at each call, under adaptive
 * or trigger rules.
 */
#include "services/ads/ad_slot.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/clock.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

// These texts are keys of data kept between runs. If one changes, the slots that use it no longer
// find their history and start again at session 1 or as never filled.
constexpr const char* c_ads_sessions_count_key_prefix = "mediation_ads_sessions_count_";
constexpr const char* c_ads_filled_key_prefix = "c_ads_filled_";
constexpr const char* c_ads_mcpm_sessions_count_key_prefix = "mediation_ads_mcpm_sessions_count_";
constexpr const char* c_ads_mcpm_filled_key_prefix = "c_ads_mcpm_filled_";
constexpr int c_max_ads_progression_steps_per_session = 6;

const char* setting_of(ad_tier tier) {
    // The high tier has a second unit for when the medium tier is off, so its unit id depends on
    // the current config.
    if (tier == ad_tier::high)
        return config::current().ad_use_medium_cpm ? "high" : "high_without_medium";
    return tier == ad_tier::medium ? "medium" : "standard";
}

} // namespace

ad_slot::ad_slot(ad_type type, ad_tier tier) : m_type(type), m_tier(tier) {
    // The key functions tell only high from the rest, so a standard slot that read on would pick
    // up the medium slot's history.
    if (tier == ad_tier::standard)
        return;
    m_session_number = platform::preferences().get_int(session_key(), 1);
    // Only the presence of the key counts, not the value stored under it.
    m_is_filled = platform::preferences().has_key(filled_key());
}

platform::ad_unit ad_slot::unit() const {
    return {m_type == ad_type::rewarded ? platform::ad_format::rewarded : platform::ad_format::interstitial,
            platform::settings::text("ad_mediation/units/" + to_string(m_type) + "/" + setting_of(m_tier))};
}

bool ad_slot::is_ready() const {
    return platform::ad_service::instance().is_ready(unit());
}

void ad_slot::load() {
    // Set before the request, so that an answer given during the call is not overwritten.
    m_is_loading = true;
    platform::ad_service::instance().load(unit());
    log_diagnostics("REQUEST");
}

void ad_slot::load_if_allowed(ad_request occasion) {
    // A standard slot gets the MCPM label too, but it never shows, since log_diagnostics skips
    // that tier.
    const char* tier = m_tier == ad_tier::high ? "HCPM" : "MCPM";
    if (!can_try_load()) {
        // The misspelling is the one that the developers search their logs for.
        log_diagnostics(occasion == ad_request::at_start
                            ? fmt::format("START {} AD REQUEST IS NOT ALLOWED", m_tier == ad_tier::high ? "HCMP" : tier)
                            : fmt::format("OUT OF ATTEMPTS {} ON TRIGGER", tier));
        return;
    }
    if (occasion == ad_request::on_trigger)
        log_diagnostics(fmt::format("REQUEST {} ON TRIGGER", tier));
    load();
}

void ad_slot::on_loaded() {
    m_is_loading = false;
    if (is_adaptive() && !m_is_filled) {
        platform::preferences().set_int(filled_key(), 1);
        // Stores the number in memory again, which takes back the increase that on_load_failed may
        // have stored earlier in this session.
        platform::preferences().set_int(session_key(), m_session_number);
    }
    // Outside the adaptive rules the fill is remembered only in memory, so the next run starts as
    // unfilled.
    m_is_filled = true;
    // Under triggers each fill of a high slot starts the count of sessions over, both now and for
    // the next run.
    if (m_tier == ad_tier::high && waits_for_triggers()) {
        m_session_number = 1;
        platform::preferences().set_int(session_key(), m_session_number);
    }
    if (is_followed())
        log_diagnostics("LOADED");
    // Cleared after the log, which still has to show the attempt that succeeded.
    m_retry_attempt = 0;
}

void ad_slot::on_load_failed() {
    m_is_loading = false;
    if (is_followed())
        log_diagnostics("LOAD FAILED");
    // Must come before the checks below: they and get_delay count the failure that has just
    // happened.
    ++m_retry_attempt;
    if (is_no_fill_session()) {
        // The number in memory stays, so a session counts once however often this happens.
        platform::preferences().set_int(session_key(), m_session_number + 1);
        log_diagnostics("NO FILL COUNTER INCREASE");
    }
    // No timed retry under triggers; the next request comes from ad_mediation::load_missing.
    if (waits_for_triggers())
        return;
    if (can_try_load())
        engine::start(load_after(get_delay()));
    else
        log_diagnostics("OUT OF ATTEMPTS");
}

void ad_slot::clear() {
    platform::preferences().delete_key(filled_key());
    platform::preferences().delete_key(session_key());
    m_is_filled = false;
    // Zero still passes for a first session, since attempt_limit and is_no_fill_session test for
    // at most 1. The next run finds no key and starts at 1.
    m_session_number = 0;
    log_diagnostics("CLEAR HCMP STATE DATA!");
}

// For the high tier, triggers switch the adaptive rules off; the medium tier ignores triggers, and
// a standard slot is never adaptive.
bool ad_slot::is_adaptive() const {
    const config& rules = config::current();
    if (m_tier == ad_tier::high)
        return rules.ad_hcpm_use_adaptive && !rules.ad_hcpm_use_triggers;
    return m_tier == ad_tier::medium && rules.ad_mcpm_use_adaptive;
}

// Includes the standard tier, which thereby loses its timed retries, although is_limited never
// restricts how often it may ask.
bool ad_slot::waits_for_triggers() const {
    return m_tier != ad_tier::medium && config::current().ad_hcpm_use_triggers;
}

// Under triggers a high slot is limited only until its first fill.
bool ad_slot::is_limited() const {
    return is_adaptive() || (m_tier == ad_tier::high && waits_for_triggers() && !m_is_filled);
}

std::int64_t ad_slot::no_fill_limit() const {
    const config& rules = config::current();
    return m_tier == ad_tier::medium ? rules.ad_mcpm_no_fill_limit_per_session
                                     : rules.ad_hcpm_no_fill_limit_per_session;
}

// The medium tier shares the first-session limit with the high one and has a limit of its own only
// from session 2 on.
std::int64_t ad_slot::attempt_limit() const {
    const config& rules = config::current();
    const bool first = m_session_number <= 1;
    if (waits_for_triggers())
        return first ? rules.ad_hcpm_triggers_ecpm_request_limit_session_1
                     : rules.ad_hcpm_triggers_ecpm_request_limit_session_default;
    return first ? rules.ad_hcpm_first_session_no_fill_limit : no_fill_limit();
}

std::int64_t ad_slot::session_limit() const {
    const config& rules = config::current();
    return waits_for_triggers() ? rules.ad_hcpm_triggers_ecpm_disable_after_no_fill_sessions
                                : rules.ad_hcpm_max_sessions_without_fill;
}

// With a session limit of 3 and an attempt limit of 5, an unfilled slot in session 4 may not ask
// at all. Once filled it may, whatever the session, until 5 failures in a row; only a fill sets
// that count back.
bool ad_slot::can_try_load() const {
    return !is_limited() || ((m_is_filled || m_session_number <= session_limit()) && m_retry_attempt < attempt_limit());
}

// Under triggers this holds at exactly one count of failures. Otherwise it holds from the limit
// onwards and, in the first session, also at the threshold: with a limit of 5 and a threshold of
// 3, the third failure qualifies, the fourth does not and the fifth does again.
bool ad_slot::is_no_fill_session() const {
    if (m_is_filled || !is_limited())
        return false;
    if (waits_for_triggers())
        return m_retry_attempt == attempt_limit();
    return m_retry_attempt >= no_fill_limit() ||
           (m_session_number <= 1 && m_retry_attempt == config::current().ad_hcpm_first_session_no_fill_threshold);
}

bool ad_slot::is_followed() const {
    return m_tier != ad_tier::medium || is_adaptive();
}

// Grows with each session without a fill, up to a ceiling. With a start of 10, an increment of 5
// and a maximum of 30, session 3 gives 20, and session 6 gives 35, cut to 30.
double ad_slot::base_delay() const {
    if (!is_adaptive())
        return 2;
    const config& rules = config::current();
    return std::min(rules.ad_hcpm_start_initial_delay_sec +
                        rules.ad_hcpm_delay_increment_per_session * static_cast<double>(m_session_number - 1),
                    rules.ad_hcpm_max_initial_delay_sec);
}

double ad_slot::get_delay() const {
    // Needs at least one failure. A base of 2 gives 2, 4, 8, 16, 32 and 64 seconds for the first
    // six failures, then stays at 64.
    return std::ldexp(base_delay(), std::min(m_retry_attempt, c_max_ads_progression_steps_per_session) - 1);
}

engine::task<> ad_slot::load_after(double seconds) {
    co_await engine::wait_seconds(seconds);
    // Whether a retry is allowed was settled before the wait and is not asked again here.
    load();
}

std::string ad_slot::session_key() const {
    return (m_tier == ad_tier::high ? c_ads_sessions_count_key_prefix : c_ads_mcpm_sessions_count_key_prefix) +
           to_string(m_type);
}

std::string ad_slot::filled_key() const {
    return (m_tier == ad_tier::high ? c_ads_filled_key_prefix : c_ads_mcpm_filled_key_prefix) + to_string(m_type);
}

void ad_slot::log_diagnostics(std::string_view header) const {
    const config& rules = config::current();
    if (!rules.developer_build || m_tier == ad_tier::standard)
        return;
    using strings::title_case;
    std::string text = fmt::format(
        "{} {} AD {} at {:.2f}\nAD Unit: {}\nUse adaptive: {}\nUse triggers: {}\nGlobal session #: {}\nWas filled: {}\n"
        "No fill session: {}; limit = {}",
        m_tier == ad_tier::high ? "HCPM" : "MCPM", m_type == ad_type::rewarded ? "REWARDED" : "INTERSTITIALS", header,
        engine::clock::time(), unit().id, title_case(is_adaptive()), title_case(waits_for_triggers()),
        application::common().sessions_count, title_case(m_is_filled), m_session_number, session_limit());
    // The count holds past failures, so one is added to name the current attempt: after two
    // failures it reads 3.
    if (is_adaptive() || waits_for_triggers())
        text += fmt::format("\nCurrent session attempt: {}; limit = {}", m_retry_attempt + 1, attempt_limit());
    if (is_adaptive()) {
        if (m_session_number == 1)
            text += fmt::format("; first session threshold = {}", rules.ad_hcpm_first_session_no_fill_threshold);
        text += fmt::format("\nDelay start {} current base (base * 2^x): {}; limit = {};  actual = {}",
                            rules.ad_hcpm_start_initial_delay_sec, base_delay(), rules.ad_hcpm_max_initial_delay_sec,
                            m_retry_attempt > 0 ? get_delay() : 0);
    }
    engine::log::info(text);
}

} // namespace orvanta
