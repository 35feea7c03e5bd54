/*
 * Builds the pack list anew at each showing and ties each pack to the shared purchase flow. A tap
 * on the close button or the background starts the hiding, which runs the caller's callback and
 * then may show an interstitial.
 */
#include "shop/shop_controller.h"

#include "economy/logic.h"
#include "services/ads/ads.h"
#include "shop/purchasing.h"
#include "shop/window/shop_tiles.h"

namespace orvanta {

void shop_controller::on_create() {
    engine::spawn<purchase_availability>(purchase_availability::c_template, bind("m_packs"));
}

engine::task<> shop_controller::show(std::function<void()> on_close) {
    logic::current().m_changes_notifier.visited("shop");
    // The window can be shown again, so the handlers of the last showing go first; otherwise one
    // background tap would run old and new ones.
    m_subscriptions.cancel();
    m_buy_subscriptions.cancel();
    const auto leave = [this, on_close] { engine::start(hide(on_close)); };
    on_click(m_close_button, leave);
    m_background->subscribe(m_subscriptions, leave);

    for (const engine::node& group : m_groups.children())
        group.destroy();
    engine::ref<new_shop_group> group;
    for (std::size_t index = 0; index < c_gold_packs.size(); ++index) {
        // Packs stand in twos: indexes 0 and 1 share a group, 2 and 3 the next, and a fifth pack
        // gets one to itself.
        if (index % 2 == 0)
            group = engine::spawn<new_shop_group>(new_shop_group::c_template, m_groups);
        group->add_item(m_buy_subscriptions, c_gold_packs[index], false,
                        [this](const std::string& id) { engine::start(on_buy_product(id)); });
    }
    co_await appear();
}

engine::task<> shop_controller::show_and_wait() {
    co_await show();
    co_await engine::wait_while([this] { return is_shown(); });
}

engine::task<> shop_controller::hide(std::function<void()> on_close) {
    // Cancelled before the window starts to go, so no pack can be bought while it is leaving.
    m_buy_subscriptions.cancel();
    co_await disappear();
    if (on_close)
        on_close();
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-window");
}

engine::task<> shop_controller::on_buy_product(std::string product_id) {
    m_buy_subscriptions.pause();
    co_await purchasing::buy_product(std::move(product_id));
    m_buy_subscriptions.start();
}

} // namespace orvanta
