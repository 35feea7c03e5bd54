/*
 * Holds one weighted chooser for each draw, all empty of odds from the configuration until
 * `initialize` has run.
 */
#pragma once

#include "app/config/remote_config.h"
#include "foundation/reactive/variable.h"
#include "foundation/util/random_choice.h"

#include <string>

namespace orvanta {

/// The remotely tuned odds of an earlier minigame.
class probabilities {
public:
    static void add_defaults(remote_config::defaults_map& defaults);
    void initialize();

    variable<int> version;
    probability_random<std::string> m_category2{"money"};
    probability_random<int> m_money;
    // Equal odds fixed in the code; no remote key changes them.
    probability_random<int> m_lose_money;
    probability_random<int> m_game;
};

} // namespace orvanta
