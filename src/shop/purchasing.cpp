/*
 * Carries one real-money purchase from the request to the goods. buy_product turns away unknown
 * products and a second purchase at the same time, then awaits process as a detached flow. process
 * raises the purchasing flag, covers the screen, pays, reports the payment, uncovers the screen
 * and delivers. The flag is shared with the purchaser's own delivery loop, which rests while it is
 * up.
 */
#include "shop/purchasing.h"

#include "app/context/context.h"
#include "foundation/reactive/detached.h"
#include "foundation/util/debug.h"
#include "services/ads/ad_popups.h"
#include "services/measurement/analytics.h"
#include "shop/purchaser.h"

namespace orvanta {
namespace {

/// A flow of its own, so that the purchase outlives the popup if the scene changes.
engine::flow set_screen_covered(bool covered) {
    if (!popups2::instance())
        return {};
    const auto cover = window<ad_opening_message_controller>();
    if (covered)
        return engine::start(cover->show(false));
    return cover->is_shown() ? engine::start(cover->hide()) : engine::flow();
}

engine::task<bool> process(std::string product_id, std::function<void()> on_welcome, std::string purchase_source) {
    purchaser& store = purchaser::instance();
    store.set_purchasing(true);
    // Lowers the flag however the flow ends; left up, it would refuse all later purchases and
    // stall the delivery loop.
    const engine::scope_guard done([&store] { store.set_purchasing(false); });

    co_await set_screen_covered(true);
    const auto paid = co_await store.buy_product(product_id);
    debug::log("purchasing {}! {}", paid ? "successed" : "failed", product_id);
    if (paid) {
        // Not tested for null, because buy_product has already looked the id up.
        const purchase_item& priced = *context::current().find_purchase(product_id);
        analytics::on_purchase_for_mmp_and_cloud(product_id, paid->transaction_id, paid->purchase_token, paid->order_id,
                                                 priced.m_price_localized, priced.m_currency, purchase_source, true);
    }
    co_await set_screen_covered(false);

    // The flag is still up here, so the loop cannot grant the delivery first. If it cannot be
    // granted yet, the loop takes it over once the flag is down.
    if (paid)
        store.deliver(*paid, on_welcome);
    // Reports the payment, even if the goods have yet to be granted.
    co_return paid.has_value();
}

} // namespace

engine::task<bool> purchasing::buy_product(std::string product_id, std::function<void()> on_welcome,
                                           std::string purchase_source) {
    if (!context::current().find_purchase(product_id)) {
        debug::error("Could not find purchase with id: {}", product_id);
        co_return false;
    }
    if (purchaser::instance().is_purchasing()) {
        debug::warning("purchasing: {} is refused while another purchase runs", product_id);
        co_return false;
    }
    co_return co_await detached(process(product_id, std::move(on_welcome), purchase_source));
}

void purchase_availability::on_update() {
    m_blocker_image.set_active(!purchaser::instance().is_initialized());
}

} // namespace orvanta
