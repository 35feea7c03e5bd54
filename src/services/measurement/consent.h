#pragma once

#include "engine/task.h"
#include "platform/services/consent_service.h"

#include <string_view>

/// Asks for the player's consent where the law wants it, and reads what they chose.
namespace orvanta::consent {

using status = platform::consent_status;

inline constexpr int mmp_vendor_id = 597;

// Both end whether or not the service answers well.
engine::task<status> check_current_consent_information_status();
engine::task<> show_consent_form_if_needed_and_wait();
bool is_consent_form_available();
void reset_consent_form_consent();

struct dma_parameters {
    bool ad_personalization = false;
    bool ad_user_data = false;
};
dma_parameters get_dma_parameters_from_consent_form();

// Purposes and vendors count from 1. Whatever is not stored reads as refused.
bool has_consent_for_purpose_by_number(int purpose);
bool has_purpose_legitimate_interests_by_number(int purpose);
bool has_vendor_consent(int vendor_id);
bool has_vendor_legitimate_interests(int vendor_id);
bool has_attribute(std::string_view marks, int index);
bool is_gdpr_applies();
void print_purpose_consents();

} // namespace orvanta::consent
