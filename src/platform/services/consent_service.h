#pragma once

#include "engine/task.h"
#include "platform/services/service.h"

namespace platform {

enum class consent_status { unknown, not_required, required, obtained };

/// Where the consent form leaves the player's choices in the preferences (IAB TCF v2).
namespace consent_keys {
inline constexpr const char* c_purpose_consents = "IABTCF_PurposeConsents";
inline constexpr const char* c_purpose_interests = "IABTCF_PurposeLegitimateInterests";
inline constexpr const char* c_vendor_consents = "IABTCF_VendorConsents";
inline constexpr const char* c_vendor_interests = "IABTCF_VendorLegitimateInterests";
inline constexpr const char* c_gdpr_applies = "IABTCF_gdprApplies";
} // namespace consent_keys

/// Knows whether the player must be asked for consent, and asks.
class consent_service : public service<consent_service> {
public:
    static std::unique_ptr<consent_service> make_stand_in();

    virtual consent_status status() const = 0;
    // Both return whether they worked.
    virtual engine::task<bool> update() = 0;
    virtual engine::task<bool> show_form_if_required() = 0;
    virtual void reset() = 0;
};

} // namespace platform
