/*
 * Lets the player pick a number of power crystals and buy them with the world's money. The buttons
 * change the number through choose, which clamps it and redraws the page, so the price, the tint
 * and the buttons follow the same count. create checks the money again, pays, saves, and only then
 * starts the animation and the reward window.
 */
#include "screens/main/exchange_tab.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/ui/animation_popups.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/debug.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "services/ui/reward_receive_controller.h"

#include <algorithm>

namespace orvanta {
namespace {

// The price of the whole batch, not of one crystal: create charges it once for all of them.
double price_of(int count) {
    return logic::current().get_price_of_power_crystals_to_create(count);
}

// Only shows the result; the crystals have been credited and saved before it starts.
engine::task<> present_power_crystals(int count) {
    co_await window<create_power_crystals_animation>()->show_and_wait();
    co_await window<reward_receive_controller>()->show_and_wait({.power_crystals = count});
}

} // namespace

void exchange_tab::fill(subscriptions& bindings) {
    button_extensions::on_click(m_increase_button, bindings, [this] { choose(m_power_crystals_to_create_value + 1); });
    button_extensions::on_click(m_decrease_button, bindings, [this] { choose(m_power_crystals_to_create_value - 1); });
    button_extensions::on_click(m_create_power_crystals_button, bindings, [this] { create(); });
    m_money_tint->on_pointer_click.subscribe(bindings, [] { debug::error("NOT ENOUGH MONEY!"); });
    choose(1);
    set_active(true);
}

void exchange_tab::choose(int count) {
    // Never below one: decreasing from 1 asks for 0 and gets 1.
    m_power_crystals_to_create_value = std::max(count, 1);
    update_energy_concentrator_ui();
}

void exchange_tab::update_energy_concentrator_ui() const {
    const int count = m_power_crystals_to_create_value;
    const bool affordable = price_of(count) <= application::world().money;
    m_money_tint->set_active(!affordable);
    m_power_crystals_to_create.set_text(std::to_string(count));
    m_energy_required_for_power_crystals->set_big_number(price_of(count));
    m_decrease_button.set_interactable(count > 1);
    // Looks one step ahead: at 4 crystals the price of 5 must still be below the biggest number.
    m_increase_button.set_interactable(price_of(count + 1) < logic::current().m_biggest_number);
    m_create_power_crystals_button.set_interactable(affordable);
}

void exchange_tab::create() {
    const int count = m_power_crystals_to_create_value;
    const double price = price_of(count);
    world_data& world = application::world();
    // The button shows what was affordable at the last redraw, and the money may have changed
    // since.
    if (price > world.money)
        return;
    world.money -= price;
    world.cryptocoins_created += count;
    application::common().add_cryptocoin(count);
    application::instance().save();
    mmp::on_crypto_coin_event("get", "exchange", "exchange", "exchange", count);
    analytics::log_event("buy_pc");
    engine::start(present_power_crystals(count));
    // The popups got their own copy of the count, so going back to one doesn't alter what they
    // show.
    choose(1);
}

} // namespace orvanta
