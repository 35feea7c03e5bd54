#pragma once

#include "foundation/ui/window_controller.h"

#include <functional>
#include <string>

namespace orvanta {

/// The small window of the five gold packs, which opens wherever gold is short.
class shop_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/shop/gold_shop";

    /// Ends when the window is up; `on_close` runs when it has gone.
    engine::task<> show(std::function<void()> on_close = {});
    engine::task<> show_and_wait();
    engine::task<> hide(std::function<void()> on_close = {});

private:
    void on_create() override;
    engine::task<> on_buy_product(std::string product_id);

    engine::button m_close_button = bind("m_close");
    engine::node m_groups = bind("m_groups");
    /// Paused during a purchase.
    subscriptions m_buy_subscriptions;
};

} // namespace orvanta
