#pragma once

#include "engine/component.h"
#include "engine/task.h"

#include <functional>
#include <string>

namespace orvanta {

/// The one road of every purchase for real money.
namespace purchasing {

/// Covers the screen, takes the payment, grants and saves the goods, and starts their popups. Returns whether the
/// player paid; false at once while another purchase runs. The purchase goes on if the awaiting flow ends.
///
/// What else a purchase changes, such as an offer's counter, belongs in `on_welcome`: it runs just before the goods
/// are saved, perhaps when the caller is gone. `purchase_source` tells attribution where the purchase began.
engine::task<bool> buy_product(std::string product_id, std::function<void()> on_welcome = {},
                               std::string purchase_source = {});

} // namespace purchasing

/// Covers the purchase controls of the node that it is spawned into, for as long as the store has not answered.
class purchase_availability : public engine::component {
public:
    static constexpr auto c_template = "ui/shop/purchase_availability";

private:
    void on_enable() override { on_update(); }
    void on_update() override;

    engine::node m_blocker_image = bind("m_blocker_image");
};

} // namespace orvanta
