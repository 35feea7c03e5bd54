/*
 * Hooks the ads to the economy's time-away payouts: one without a doubling offer resets the
 * interstitial cooldown, provided the starting tutorial is finished.
 */
#include "services/ads/ads_economy.h"

#include "economy/facts.h"
#include "economy/logic.h"
#include "services/ads/ads.h"

namespace orvanta::ad_service {

void listen_to_economy(subscriptions& set) {
    economy_facts::instance().on_time_away_paid.subscribe(set, [](const time_away_paid& paid) {
        if (!paid.doubling_offered && logic::is_starting_tutorial_finished())
            ads::instance().initialize_interstitial_ads_and_reset_cooldown(false);
    });
}

} // namespace orvanta::ad_service
