/*
 * Plays a drum and then a multiplier wheel, and returns the chips they add up to. The wheel's task
 * starts first, fills the cells and stays pending while the drum rolls and the wheel spins;
 * setting the ready flag lets it end. Both halves read their tables from the data provider, so
 * `init` must come before `set_rewards_and_wait`. The result is the drum's amount times the
 * multiplier, unless the roll being shown has a paid amount on record.
 */
#include "events/dice/dice_mini_slot_controller.h"

#include "events/big/wheel_controller.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/mini_slot_controller.h"
#include "foundation/text/number_text.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <vector>

namespace orvanta::dice {
namespace {

std::string times(std::int64_t value) {
    return "x" + NumberExtensions::ToSpaceSeparatedString(value);
}

} // namespace

void dice_mini_slot_controller::on_create() {
    m_mini_slot_controller = bind("m_drum").add<mini_slot_controller>();
    m_wheel_controller = bind("m_wheel").add<wheel_controller>();
}

void dice_mini_slot_controller::init(dice_data_provider* provider) {
    m_data_provider = provider;
    // The wheel takes a reference, so it is skipped for a null provider; the drum takes the
    // pointer as it is.
    if (provider)
        m_wheel_controller->init(*provider);
    m_mini_slot_controller->init(provider);
}

void dice_mini_slot_controller::on_enable() {
    m_mini_slot_controller->prepare();
}

void dice_mini_slot_controller::on_disable() {
    m_mini_slot_controller->dispose();
}

engine::task<std::pair<std::string, std::int64_t>> dice_mini_slot_controller::set_rewards_and_wait(int factor) {
    // Without a provider nothing is played and the prize is zero chips.
    if (!m_data_provider) {
        debug::error("dice_mini_slot_controller.set_rewards_and_wait - no data provider");
        co_return std::pair(std::string(dice_model::c_etherchip_id), std::int64_t{0});
    }
    const auto [reward_index, factor_index] = m_data_provider->get_mini_slot_reward_and_factor_indexes();
    if (reward_index < 0 || factor_index < 0)
        debug::error("dice_mini_slot_controller.set_rewards_and_wait - no mini slot was rolled ({}, {}); the first "
                     "amount and multiplier are shown",
                     reward_index, factor_index);
    // Started, not awaited: this task waits for the ready flag, which is set further down, so
    // awaiting it here would never end.
    const engine::flow wheel = engine::start(set_factor_wheel_rewards_and_wait(factor_index));
    const std::int64_t amount = co_await get_mini_slot_result(reward_index, factor);

    // A popup hidden in the middle gets no more turns: its wheel stands on the prize at once.
    if (self().is_active_in_scene()) {
        const engine::flow spin = engine::start(m_wheel_controller->rotate_and_generate_reward());
        // Hiding the popup ends the wait as well, and the spin is then stopped.
        co_await engine::wait_until([&spin, this] { return !spin.is_running() || !self().is_active_in_scene(); });
        spin.stop();
    }
    // Covers a popup hidden during the drum as well as one hidden during the spin. Target index 2
    // stands at two sector angles.
    if (!self().is_active_in_scene())
        m_wheel_controller->set_rotation(static_cast<float>(m_wheel_controller->m_target_reward_index) *
                                         wheel_controller::c_sector_angle);
    // Must be set on every way through, or the await of `wheel` below would hang.
    m_wheel_controller->m_is_reward_ready = true;

    const std::vector<reward_data>& multipliers = m_data_provider->get_dice_mini_slot_data().value_multiplier_data;
    // The cell that the wheel stands on: the cells repeat the table round the wheel.
    const int cell = std::clamp(factor_index, 0, c_factors_amount - 1);
    // With three multipliers, cell 4 reads entry 4 % 3 = 1. An empty table counts as a multiplier
    // of 1.
    const std::int64_t multiplier = multipliers.empty() ? 1 : multipliers[cell % multipliers.size()].award_value;
    co_await wheel;
    // The roll that is being shown has paid its chips already: that is the prize, whatever the tables say now (a
    // purchase in between can switch them) and whatever factor the caller gave.
    std::int64_t prize = amount * multiplier;
    // The paid chips count only if the type and both indexes match, so another roll's amount is
    // not shown. With 200 times 3 on display and 500 paid, the result is 500.
    if (const roll_outcome* paid = m_data_provider->unresolved_roll();
        paid && paid->type == dice_roll_type::run_mini_slot && paid->mini_slot_reward_index == reward_index &&
        paid->mini_slot_factor_index == factor_index)
        prize = paid->mini_slot_chips;
    co_return std::pair(std::string(dice_model::c_etherchip_id), prize);
}

engine::task<int> dice_mini_slot_controller::set_factor_wheel_rewards_and_wait(int target_factor_index) {
    const std::vector<reward_data>& multipliers = m_data_provider->get_dice_mini_slot_data().value_multiplier_data;
    std::vector<wheel_controller::wheel_item> items;
    // Three multipliers 2, 3, 5 fill the six cells as 2, 3, 5, 2, 3, 5. An empty table gives no
    // cells, which also avoids a modulo by zero.
    if (!multipliers.empty())
        for (int i = 0; i < c_factors_amount; ++i) {
            const int value = multipliers[i % multipliers.size()].award_value;
            items.push_back({"", value, times(value)});
        }
    // A negative index becomes cell 0, the same clamp that `set_rewards_and_wait` uses for the
    // multiplier.
    const int target = std::clamp(target_factor_index, 0, c_factors_amount - 1);
    const auto prize = co_await m_wheel_controller->set_rewards_and_wait(std::move(items), target, false, false, false);
    co_return static_cast<int>(prize.second);
}

engine::task<std::int64_t> dice_mini_slot_controller::get_mini_slot_result(int target_reward_index, int factor) {
    std::vector<mini_slot_controller::mini_slot_item> items;
    for (const reward_data& entry : m_data_provider->get_dice_mini_slot_data().value_reward_data) {
        // Widened before the multiplication, so a large award times the factor does not overflow
        // an int.
        const std::int64_t value = static_cast<std::int64_t>(entry.award_value) * factor;
        // An amount of chips beside their picture: the "x" belongs to the wheel's multipliers alone.
        items.push_back({dice_model::c_etherchip_id, value, NumberExtensions::ToSpaceSeparatedString(value)});
    }
    const auto prize = co_await m_mini_slot_controller->set_rewards_and_wait(std::move(items), target_reward_index,
                                                                             true, true, c_mini_slot_run_delay);
    co_return prize.second;
}

} // namespace orvanta::dice
