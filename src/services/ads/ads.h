#pragma once

#include "engine/task.h"
#include "services/ads/ad_type.h"

#include <limits>
#include <memory>
#include <string>

namespace orvanta {

/// The one door through which the game shows ads. It shows one at a time, and sees an ad through to its end even when
/// the window that asked for it is gone.
class ads {
public:
    using ad_type = orvanta::ad_type;

    static ads& instance();
    ads();
    void initialize();

    // Rewarded ads. Each call answers once, after the ad has closed or failed, with whether the reward was earned.
    /// An earned reward advances the task "watch_ad" and is reported to attribution under `placement`.
    engine::task<bool> watch_rewarded(std::string placement);
    /// For the owner of a pass the reward is earned at once: the task advances, and no ad is shown or reported.
    engine::task<bool> watch_rewarded_unless_pass(std::string placement);
    /// The ad-removal pass runs, or the permanent one is owned.
    static bool is_covered_by_pass();
    /// Whether a button that offers an ad should be active.
    bool is_rewarded_ads_available() const;

    // Interstitials
    /// For a closing window: shows one if it is due and loaded, reports it under `placement` ("close-window",
    /// "close-popup", ...) and returns whether it did. Either way it ends with one more frame.
    engine::task<bool> watch_interstitial_if_needed_and_wait(std::string placement);
    /// The same without that frame.
    engine::task<bool> watch_interstitial_if_needed_and_wait_async(std::string placement);
    bool need_to_watch_interstitial() const;
    bool is_interstitial_ads_available() const;
    /// None is due before this call, and only the first call of a run counts.
    void initialize_interstitial_ads_and_reset_cooldown(bool first_open);
    void reset_interstitial_ads_cooldown(bool first_open);
    bool is_interstitials_enabled() const { return m_enable_interstitials; }
    bool is_interstitial_ads_cooldown_passed() const { return m_inter_ads_cooldown <= 0; }
    float get_cooldown() const { return m_cooldown; }

    bool is_watching() const;

    const bool m_enable_interstitials = true;

private:
    static constexpr float c_default_cooldown = 120;

    engine::task<> update_per_second();
    engine::task<> mediation_watch_rewarded_impl(std::string placement, std::shared_ptr<bool> rewarded);
    engine::task<> mediation_watch_interstitial_impl(std::string placement);

    /// The running ad, from the tap on.
    engine::flow m_flow;
    bool m_is_watching = false;
    float m_inter_ads_cooldown = std::numeric_limits<float>::max();
    bool m_inter_ads_initialized = false;
    bool m_is_attribution_allows_initerstitial_ads = false;
    float m_cooldown = c_default_cooldown;
};

} // namespace orvanta
