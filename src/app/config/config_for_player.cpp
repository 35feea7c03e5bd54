/*
 * Sorts the current player into one of three kinds, through the hooks on the shared
 * `player_standing`, and returns the ad-upgrade settings of that kind.
 */
#include "app/config/config.h"

#include "app/config/feature_params.h"
#include "engine/per_run.h"

namespace orvanta {

player_standing& player_standing::instance() {
    return engine::per_run<player_standing>();
}

ads_upgrade_user_data config::get_ads_upgrade_user_data() const {
    const player_standing& player = player_standing::instance();
    // An unset hook counts as no, so without `is_payer` everyone is a non_payer.
    const char* kind = !(player.is_payer && player.is_payer())              ? "non_payer"
                       : player.has_no_ads_pass && player.has_no_ads_pass() ? "payer_with_no_ads"
                                                                            : "payer_without_no_ads";
    const auto& kinds = ads_upgrade_data().ads_upgrade;
    // A missing kind gives a default record, which is inactive.
    return kinds.contains(kind) ? kinds.at(kind) : ads_upgrade_user_data();
}

} // namespace orvanta
