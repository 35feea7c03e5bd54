#pragma once

#include "platform/services/ad_service.h"
#include "services/ads/ad_type.h"

namespace orvanta {

/// Reports a paid impression to analytics, to attribution and, where configured, to the cloud database.
void track_ad_revenue(const platform::ad_impression& impression, ad_type type);

} // namespace orvanta
