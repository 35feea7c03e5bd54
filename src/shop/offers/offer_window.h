#pragma once

#include "foundation/ui/window_controller.h"
#include "shop/offers/offer_rewards.h"

#include <string>

namespace orvanta {

/// Base of the popups that sell something for real money: their buy buttons, their rays and the steps of a showing.
class offer_window : public window_controller {
protected:
    /// Shows the product's price on a `BuyButton` and lets a tap buy it, for this showing.
    void sell(const engine::button& button, const std::string& product_id);
    /// Appears, stays until the player closes it or has bought something, and disappears.
    engine::task<> stay_open();
    static engine::task<> allow_interstitial();

    /// A window that does not override this stays open for another try.
    virtual void on_purchase_ended(bool bought);

private:
    /// Static, because a purchase has to go on when its window dies.
    static engine::task<> on_buy_product(engine::ref<offer_window> seller, std::string product_id);

    void fade_rays(float to, float seconds) const;

    engine::button m_close_button = bind("m_close");
    engine::node m_rays_effect_root = self().find("m_rays_effect_root");
    bool m_is_buying = false;
    bool m_takes_taps = false;
};

/// Strikes out another product's price above that of a `BuyButton`. An empty id takes it away.
void show_former_price(const engine::node& buy_button, const std::string& product_id);

} // namespace orvanta
