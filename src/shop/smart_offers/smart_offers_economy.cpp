/*
 * Passes what happens in the economy on to the single smart_offers_api instance, and answers the
 * economy's question whether the offers are on.
 */
#include "shop/smart_offers/smart_offers_economy.h"

#include "app/save/application.h"
#include "economy/facts.h"
#include "economy/questions.h"
#include "shop/smart_offers/smart_offers_api.h"

namespace orvanta::smart_offers {
namespace {

void on_level_purchased() {
    // Levels bought in other worlds are ignored, since the unlock requirement looks at a main
    // world business.
    if (application::common().is_main_world())
        smart_offers_api::instance().on_business_level_purchased();
}

} // namespace

void listen_to_economy(subscriptions& set) {
    const economy_facts& facts = economy_facts::instance();
    facts.on_levels_bought.subscribe(set, on_level_purchased);
    facts.on_business_bought.subscribe(set, on_level_purchased);
    facts.on_time_passed.subscribe(set, [] {
        // During a game event the state is not updated, so changes that depend on time wait until
        // the event is left.
        if (!application::common().is_game_event())
            smart_offers_api::instance().update_state();
    });
    facts.on_purchase_applied.subscribe(set, [](const purchase_applied& purchase) {
        smart_offers_api::instance().on_purchase(purchase.item, purchase.is_restored);
    });
    // This is an assignment and not a subscription, so it does not end with `set`.
    economy_questions::instance().are_smart_offers_on = smart_offers_api::is_feature_enabled;
}

} // namespace orvanta::smart_offers
