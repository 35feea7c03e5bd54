/*
 * Sells reality crystals in fixed packs. Filling the page binds a button to each pack, and a tap
 * starts one purchase flow that takes the price, credits megatokens, saves and only then plays the
 * popups. The flow is shared by the buttons, so a second tap is ignored until the last popup has
 * closed.
 */
#include "screens/main/megatoken_tab.h"

#include "app/save/application.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/ui/animation_popups.h"
#include "foundation/ui/click_handling.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "services/ui/reward_receive_controller.h"
#include "shop/gold_spending.h"

namespace orvanta {
namespace {

// After the button name come the count, the power crystal price and the gold price. A nonzero gold
// price makes it a gold offer, whatever the other price says.
constexpr megatoken_tab::pack c_packs[] = {
    {"m_buy_1rc_using_pc_button", 1, 10, 0},
    {"m_buy_10rc_using_pc_button", 10, 90, 0},
    {"m_buy_1rc_using_mc_button", 1, 0, 20},
    {"m_buy_10rc_using_mc_button", 10, 0, 180},
};

// True means the price has been taken, so the caller must grant the pack; false means nothing was
// granted and the purchase ends.
engine::task<bool> pay_for(megatoken_tab::pack offer) {
    const std::string object = "buy " + std::to_string(offer.count);
    if (offer.gold != 0) {
        if (!co_await try_spend_gold(offer.gold))
            co_return false;
        mmp::on_hard_event("spent", "mega token", "mega token", object, offer.gold);
        co_return true;
    }
    if (application::common().cryptocoins < offer.power_crystals) {
        // Started without waiting for it, so the purchase flow ends at once instead of lasting
        // until this window closes.
        engine::start(
            window<not_enough_controller>()->show_and_wait(not_enough_controller::enum_not_enough_element::cryptocoin));
        co_return false;
    }
    application::common().cryptocoins -= offer.power_crystals;
    mmp::on_crypto_coin_event("spent", "mega token", "mega token", object, offer.power_crystals);
    co_return true;
}

} // namespace

void megatoken_tab::fill(subscriptions& bindings) {
    for (const pack& offer : c_packs) {
        const engine::button button = bind(offer.button);
        engine::label(bind(std::string(offer.button) + "_count")).set_text("x" + std::to_string(offer.count));
        // One price is 0, so the sum is the other one: 90 + 0 shows 90, 0 + 180 shows 180.
        engine::label(button).set_text(std::to_string(offer.power_crystals + offer.gold));
        button.add<price_reach>([offer] {
            const common_data& common = application::common();
            return offer.gold != 0 ? common.gold >= offer.gold : common.cryptocoins >= offer.power_crystals;
        });
        button_extensions::on_click(button, bindings, [this, offer] {
            if (m_purchase.is_running())
                return;
            sounder2::instance().play_button_click();
            m_purchase = engine::start(buy_reality_crystals(offer));
        });
    }
    set_active(true);
}

engine::task<> megatoken_tab::buy_reality_crystals(pack offer) {
    if (!co_await pay_for(offer))
        co_return;
    application::common().megatokens += offer.count;
    // Saving before the popups keeps the tokens if the game is closed while they play.
    application::instance().save();
    analytics::log_event("buy_rc_" + std::to_string(offer.count));
    co_await window<create_reality_crystals_animation>()->show_and_wait();
    co_await window<reward_receive_controller>()->show_and_wait({.reality_crystals = offer.count});
}

} // namespace orvanta
