#pragma once

#include "engine/task.h"
#include "foundation/reactive/stream.h"
#include "platform/services/ad_service.h"
#include "services/ads/ad_slot.h"
#include "services/ads/ad_type.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvanta {

/// Keeps ads loaded, in three price tiers for each format, and shows the most valuable one that is ready.
class ad_mediation {
public:
    static ad_mediation& instance();
    ad_mediation();

    /// Returns at once; `on_ready` may be empty.
    void initialize(std::function<void()> on_ready, bool use_interstitials);

    // Both return false, and send nothing, when no unit is ready.
    bool show_rewarded();
    bool show_interstitial();
    bool is_ad_on() const { return m_ad_is_on; }

    // As of the last second, since windows ask in every frame.
    bool is_reward_available() const { return m_reward_available; }
    bool is_interstitial_available() const { return m_use_interstitials && m_inter_available; }

    /// In trigger mode, asks for the units that are neither ready nor on their way; at most once a frame.
    void load_non_ready_ad_on_trigger(bool rewarded, bool interstitial);
    /// Forgets how the high-price units have fared.
    void clear(bool request_ad_now);

    std::vector<std::string> get_list_of_unit_ids() const;
    std::string get_unit_ids_list_as_string() const;

    empty_stream on_video_displayed;
    empty_stream on_video_hidden;
    empty_stream on_video_do_reward;
    empty_stream on_video_failed;

private:
    ad_slot& slot(ad_type type, ad_tier tier);
    ad_slot& slot_of(const platform::ad_unit& unit);
    /// The tiers in use, cheapest first.
    std::vector<ad_slot*> slots(ad_type type);
    /// The dearest one that is ready.
    ad_slot* best_ready(ad_type type);

    void first_time_ad_load();
    void load_missing(ad_type type);
    bool show(ad_type type);
    void on_event(platform::ad_event event, const platform::ad_unit& unit);
    void on_ad_ended(ad_slot& shown);
    engine::task<> update_per_second();
    void update_avilability();

    std::array<ad_slot, 6> m_slots;
    bool m_use_interstitials = true;
    bool m_ad_is_on = false;
    bool m_reward_available = false;
    bool m_inter_available = false;
    double m_last_intersitial_no_trigger_request_time = 0;
    std::int64_t m_last_trigger_frame = 0;
};

} // namespace orvanta
