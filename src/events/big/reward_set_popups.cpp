/*
 * Walks a credited reward set through its popups, reports its items to analytics and fetches the
 * outcome of a paid store pack. The holder's gather_rewards ends in show, which moves the window's
 * counters and opens one popup after another, each awaited before the next. Energy is reported on
 * the way; the game items are not, so whoever shows a set calls report_game_items for them
 * separately.
 */
#include "events/big/reward_set_popups.h"

#include "economy/rewards_mediator.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_events_api.h"
#include "events/big/i_slots_holder.h"
#include "events/big/wheel_controller.h"
#include "foundation/text/strings.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"
#include "services/measurement/mmp.h"
#include "services/ui/reward_receive_controller.h"

namespace orvanta {
namespace reward_sets {

engine::task<> show(slot::i_slots_holder* holder, reward_set_outcome outcome, std::string action_name,
                    std::string object_name) {
    // The popup's last argument tells it whether another prize follows: a set of three items
    // passes true, true, false.
    for (std::size_t index = 0; index < outcome.event_items.size(); ++index) {
        const granted_item& item = outcome.event_items[index];
        // Energy and the prize popup take an int, so an amount beyond its range is held at the
        // limit instead of wrapping round. The chips below get the full 64-bit amount.
        const int amount = math::saturating_cast<int>(item.amount);
        if (item.item_id == big_events_constants::c_energy_id) {
            holder->top_up_energy(amount, item_source::none);
            holder->on_energy_analytics("get", amount, action_name, object_name);
        } else {
            holder->top_up_bitchips(item.amount);
        }
        // The prizes of a set follow one another in the same popup, each at once.
        co_await window<slot_wheel_reward_popup>()->show_and_wait(item.item_id, amount, false, false,
                                                                  index + 1 < outcome.event_items.size());
    }
    if (outcome.game_items.has_any_reward())
        co_await window<reward_receive_controller>()->show_and_wait(outcome.game_items, false);
    if (!outcome.notice.empty())
        co_await window<message_dialog>()->show_and_wait(outcome.notice);
}

void report_game_items(const std::string& action_group, const std::vector<granted_item>& items,
                       const std::string& action_name, const std::string& object_name) {
    using ids = data::rewards_mediator;
    // An item that matches none of the branches is passed over without a report, so a new kind of
    // game item needs a branch of its own here.
    for (const granted_item& item : items) {
        const std::string& id = item.item_id;
        if (id == ids::c_gold_id)
            mmp::on_hard_event("get", action_group, action_name, object_name, item.amount);
        else if (id == ids::c_crypto_coin_id)
            mmp::on_crypto_coin_event("get", action_group, action_name, object_name, item.amount);
        else if (id == "time_warp" || id == ids::c_time_warp_1_day_id || id == ids::c_time_warp_7_day_id ||
                 id == ids::c_time_warp_14_day_id || id == ids::c_time_warp_express_id || id == ids::c_time_warp_ad_id)
            mmp::on_boosters_event("get", action_group, action_name, object_name, id, item.amount);
    }
}

reward_set_outcome as_delivered(std::string_view product_id) {
    reward_set_outcome outcome;
    // The delivery is looked up by the bare product name, so the id may be passed in its full
    // form. When none is waiting, the caller gets an empty outcome, not an error.
    if (!big_events_api::instance().take_store_delivery(helpers::get_product_name_only(product_id), outcome)) {
        debug::error("reward sets: {} was paid, but no delivery of it is waiting to be shown", product_id);
        return {};
    }
    return outcome;
}

} // namespace reward_sets

namespace slot {

void i_slots_holder::fly_task_energy(std::string /*icon*/, int energy) {
    top_up_energy(energy, item_source::none);
}

engine::task<> i_slots_holder::gather_rewards(reward_set_outcome outcome, std::string action_name,
                                              std::string object_name) {
    // The task works on this holder through a plain pointer, so the holder has to live until the
    // last popup has closed.
    return reward_sets::show(this, std::move(outcome), std::move(action_name), std::move(object_name));
}

} // namespace slot
} // namespace orvanta
