/*
 * Passes the name of each achievement the economy reports to Google Play Games; the listener
 * captures nothing, so it depends on no local state.
 */
#include "online/achievements.h"

#include "economy/facts.h"
#include "online/google_play_games.h"

namespace orvanta::achievements {

void listen_to_economy(subscriptions& set) {
    economy_facts::instance().on_achievement_reached.subscribe(set, [](const achievement_reached& achievement) {
        google_play_games::complete_basic_achievement(achievement.name);
    });
}

} // namespace orvanta::achievements
