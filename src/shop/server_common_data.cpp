/*
 * Fills a new account's cloud entry with its starting values and prints an entry as one line for
 * the log.
 */
#include "shop/server_common_data.h"

#include "engine/random.h"
#include "foundation/util/debug.h"

#include <limits>

namespace orvanta {

server_common_data server_common_data::create() {
    server_common_data fresh;
    // One clock reading serves all three stamps, so they are equal in a new entry.
    fresh.act = fresh.lvt = fresh.lrt = network_time::now_seconds();
    fresh.r = engine::random::range(0, std::numeric_limits<int>::max());
    return fresh;
}

void server_common_data::log() const {
    // Placeholders are filled by position, so a new label needs its argument at the same place.
    debug::log("version: {},current_level: {},num_opened_actors: {},num_cards: {},num_oscars: {},num_shields: {}"
               ",free_cards_start_time: {},order index: {},random index: {},bet: {},money: {}"
               ",account_creation_time: {},last visit time: {},last robbed time: {},name: {}"
               "num purchases: {}purchases amount: {}tutorial_step: {}num_stars: {}",
               v, l, a, c, o, s, helpers::to_date_text(t), i, r, b, m, act, lvt, lrt, n, np, pa, tts, strs);
}

} // namespace orvanta
