#include "app/config/config.h"

#include "app/config/feature_params.h"
#include "economy/logic.h"
#include "services/ads/ads.h"

namespace orvanta {

ads_upgrade_user_data config::get_ads_upgrade_user_data() const {
    const char* kind = !logic::is_user_payer()     ? "non_payer"
                       : ads::is_covered_by_pass() ? "payer_with_no_ads"
                                                   : "payer_without_no_ads";
    const auto& kinds = ads_upgrade_data().ads_upgrade;
    return kinds.contains(kind) ? kinds.at(kind) : ads_upgrade_user_data();
}

} // namespace orvanta
