/*
 * Wraps the platform's consent service and reads the consent marks stored in the preferences. The
 * status check and the form refresh the service first, while the queries for purposes and vendors
 * read the stored strings as they are.
 */
#include "services/measurement/consent.h"

#include "foundation/util/debug.h"
#include "platform/preferences.h"

#include <utility>

namespace orvanta::consent {
namespace {

using platform::consent_service;
using namespace platform::consent_keys;

// Purposes and vendors count from 1, positions in the string from 0: number 3 in "1101" reads
// position 2, a '0', and gives false. Numbers below 1 are refused before the string is read.
bool is_marked(const char* key, int number) {
    return number >= 1 && has_attribute(platform::preferences().get_string(key), number - 1);
}

} // namespace

engine::task<status> check_current_consent_information_status() {
    if (!co_await consent_service::instance().update())
        debug::error("consent: the update failed");
    // After a failed update this is the status the service still holds.
    co_return consent_service::instance().status();
}

engine::task<> show_consent_form_if_needed_and_wait() {
    if (!co_await consent_service::instance().update())
        debug::error("consent: the update failed");
    else if (!co_await consent_service::instance().show_form_if_required())
        debug::error("consent: the form could not be shown");
}

bool is_consent_form_available() {
    const status current = consent_service::instance().status();
    return current == status::required || current == status::obtained;
}

void reset_consent_form_consent() {
    consent_service::instance().reset();
}

dma_parameters get_dma_parameters_from_consent_form() {
    const auto has = has_consent_for_purpose_by_number;
    // With only purposes 1 and 3 granted, user data is allowed and personalization is not.
    return {.ad_personalization = has(1) && has(2) && has(4), .ad_user_data = has(1) && has(3)};
}

bool has_consent_for_purpose_by_number(int purpose) {
    return is_marked(c_purpose_consents, purpose);
}

bool has_purpose_legitimate_interests_by_number(int purpose) {
    return is_marked(c_purpose_interests, purpose);
}

bool has_vendor_consent(int vendor_id) {
    return is_marked(c_vendor_consents, vendor_id);
}

bool has_vendor_legitimate_interests(int vendor_id) {
    return is_marked(c_vendor_interests, vendor_id);
}

bool has_attribute(std::string_view marks, int index) {
    // `cmp_less` compares the signed index with the unsigned size by value. An index past the end,
    // as with an empty string, counts as not granted.
    return index >= 0 && std::cmp_less(index, marks.size()) && marks[static_cast<std::size_t>(index)] == '1';
}

bool is_gdpr_applies() {
    const auto applies = platform::preferences().get_int(c_gdpr_applies);
    debug::log("{}: {}", c_gdpr_applies, applies);
    return applies == 1;
}

void print_purpose_consents() {
    const std::string purposes = platform::preferences().get_string(c_purpose_consents);
    debug::error("PURPOSE STRING: {}", purposes.empty() ? "NULL OR EMPTY" : purposes);
}

} // namespace orvanta::consent
