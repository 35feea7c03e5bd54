#pragma once

#include "app/config/config.h"
#include "app/save/application.h"
#include "foundation/ui/click_handling.h"
#include "foundation/ui/window_controller.h"

namespace orvanta {

/// Sells a pack of express time warps for gold, to a player who has run out of them.
class warps_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/offers/warps";

    engine::task<> show_and_wait();

private:
    /// Waits until a pack is bought or the player has had enough.
    engine::task<bool> sell_pack();

    engine::button m_buy_button = bind("m_buy_button");
    engine::ref<price_reach> m_buy_reach =
        m_buy_button.add<price_reach>([] { return application::common().gold >= config::current().quick_warps_price; });
    engine::button m_close_button = bind("m_close");
    engine::label m_message = bind("m_message");
    engine::label m_price = bind("m_buy_button/m_value");
};

} // namespace orvanta
