#pragma once

#include "engine/task.h"
#include "events/big/big_event_params.h"

#include <string>

namespace orvanta {

class big_event_data_provider_base;
struct reward_set_outcome;
namespace slot {
class i_slots_holder;
}

/// Showing a reward set once it has been credited and saved: first a prize popup for each of the round's own items,
/// in the set's order, then the game's reward popup for everything else at once.
namespace reward_sets {

engine::task<> show(slot::i_slots_holder* holder, reward_set_outcome outcome, std::string action_name,
                    std::string object_name);

/// How a set that was credited elsewhere, such as a store pack in the commit of its payment, is shown.
reward_set_outcome as_given(const big_event_data_provider_base& provider, const reward_amounts& rewards);

} // namespace reward_sets
} // namespace orvanta
