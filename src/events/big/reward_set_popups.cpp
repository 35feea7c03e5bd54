#include "events/big/reward_set_popups.h"

#include "economy/rewards_mediator.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/i_slots_holder.h"
#include "events/big/wheel_controller.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/reward_receive_controller.h"
#include "foundation/util/math.h"

namespace orvanta {
namespace reward_sets {

engine::task<> show(slot::i_slots_holder* holder, reward_set_outcome outcome, std::string action_name,
                    std::string object_name) {
    for (const granted_item& item : outcome.event_items) {
        const int amount = math::saturating_cast<int>(item.amount);
        if (item.item_id == big_events_constants::c_energy_id) {
            holder->top_up_energy(amount, item_source::none);
            holder->on_energy_analytics("get", amount, action_name, object_name);
        } else {
            holder->top_up_bitchips(item.amount);
        }
        co_await window<slot_wheel_reward_popup>()->show_and_wait(item.item_id, amount, false, false);
    }
    if (outcome.game_items.has_any_reward())
        co_await window<reward_receive_controller>()->show_and_wait(outcome.game_items, false);
}

reward_set_outcome as_given(const big_event_data_provider_base& provider, const reward_amounts& rewards) {
    reward_set_outcome outcome{.granted = true};
    std::vector<data::reward_info> others;
    for (const auto& [item_id, amount] : rewards) {
        outcome.all_items.push_back({item_id, amount});
        if (item_id == provider.get_energy_item_id() || item_id == provider.event_chip_item_id())
            outcome.event_items.push_back({item_id, amount});
        else
            others.push_back({item_id, amount});
    }
    outcome.game_items = data::rewards_mediator::shown_in_popup(others);
    return outcome;
}

} // namespace reward_sets

namespace slot {

engine::task<> i_slots_holder::gather_rewards(reward_set_outcome outcome, std::string action_name,
                                              std::string object_name) {
    return reward_sets::show(this, std::move(outcome), std::move(action_name), std::move(object_name));
}

} // namespace slot
} // namespace orvanta
