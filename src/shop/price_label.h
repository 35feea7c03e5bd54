#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <functional>
#include <string>

namespace orvanta {

/// Shows the store's price of a product on a label: nothing until the store has answered, or for an unknown product.
void show_price(const engine::node& label, std::string product_id);

/// On a button that sells one product for real money. It shows the price, and takes taps once there is one.
class iap_button : public engine::component {
public:
    /// A tap runs the whole purchase, and `on_done` hears whether it went through.
    void set_product_id(subscriptions& set, const std::string& product_id, std::function<void(bool)> on_done = {},
                        std::string source = {});
    /// For a window that runs the purchase itself.
    void sell(subscriptions& set, const std::string& product_id, std::function<void()> on_tap);

private:
    void on_update() override;

    engine::button m_button = self();
    std::string m_product_id;
};

} // namespace orvanta
