#pragma once

#include "engine/task.h"
#include "platform/services/ad_service.h"
#include "services/ads/ad_type.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

enum class ad_tier { standard, medium, high };
/// Why a unit is asked for, for the developer's log.
enum class ad_request { at_start, on_trigger };

/// One ad unit, and the rules for asking for it again. Dear units seldom fill, so a slot remembers in how many
/// sessions it went without, asks less in each, and at last stops.
class ad_slot {
public:
    ad_slot(ad_type type, ad_tier tier);

    ad_type type() const { return m_type; }
    ad_tier tier() const { return m_tier; }
    platform::ad_unit unit() const;
    bool is_ready() const;
    bool is_loading() const { return m_is_loading; }

    void load();
    /// Unless the slot is out of attempts.
    void load_if_allowed(ad_request occasion);
    void on_loaded();
    void on_load_failed();

    /// Forgets the sessions without a fill, and that there ever was one.
    void clear();

private:
    bool is_adaptive() const;
    bool waits_for_triggers() const;
    bool is_limited() const;
    std::int64_t no_fill_limit() const;
    std::int64_t attempt_limit() const;
    std::int64_t session_limit() const;
    bool can_try_load() const;
    bool is_no_fill_session() const;
    /// A medium unit that is not adaptive is not followed in the developer's log.
    bool is_followed() const;
    double base_delay() const;
    double get_delay() const;
    engine::task<> load_after(double seconds);

    std::string session_key() const;
    std::string filled_key() const;
    void log_diagnostics(std::string_view header) const;

    ad_type m_type;
    ad_tier m_tier;
    bool m_is_loading = false;
    /// Failed requests since the last fill.
    int m_retry_attempt = 0;
    /// 1, and one more for each earlier session without a fill.
    std::int64_t m_session_number = 1;
    bool m_is_filled = false;
};

} // namespace orvanta
