/*
 * Runs one showing of a popup that sells for real money. stay_open brings in the rays and the
 * window, opens it to taps, and takes both away again after the close. sell ties a button to
 * on_buy_product, which sees the purchase through and reports back if the window still exists. A
 * tap counts only while m_takes_taps is up and m_is_buying is down.
 */
#include "shop/offers/offer_window.h"

#include "app/context/context.h"
#include "engine/tween.h"
#include "foundation/util/debug.h"
#include "services/ads/ads.h"
#include "shop/price_label.h"
#include "shop/purchasing.h"

namespace orvanta {
namespace {

constexpr float c_rays_in_seconds = 1;
constexpr float c_rays_out_seconds = 0.25f;
constexpr float c_tap_guard_seconds = 0.25f;

} // namespace

void offer_window::sell(const engine::button& button, const std::string& product_id) {
    if (!context::current().find_purchase(product_id))
        debug::error("Could not find purchase with id: {}", product_id);
    show_price(button.child("m_price"), product_id);
    on_click(button, [this, product_id] {
        if (!m_takes_taps || m_is_buying)
            return;
        m_subscriptions.pause_for_seconds(c_tap_guard_seconds);
        engine::start(on_buy_product(this, product_id));
    });
}

engine::task<> offer_window::on_buy_product(engine::ref<offer_window> seller, std::string product_id) {
    debug::log("BUYING:{}", product_id);
    seller->m_is_buying = true;
    const bool bought = co_await purchasing::buy_product(product_id);
    if (bought)
        debug::log("BOUGHT:{}", product_id);
    // The window may have died during the purchase; its members must not be touched then.
    if (!seller)
        co_return;
    // Lowered before the hook, so a window that stays open after a failed purchase takes taps
    // again.
    seller->m_is_buying = false;
    seller->on_purchase_ended(bought);
}

void offer_window::on_purchase_ended(bool bought) {
    if (!bought)
        return;
    // Without this, a tap during the disappearance could buy the product a second time.
    m_takes_taps = false;
    close();
}

engine::task<> offer_window::stay_open() {
    m_rays_effect_root.set_opacity(0);
    m_rays_effect_root.set_scale(0);
    fade_rays(1, c_rays_in_seconds);
    // An offer may come up by itself under a tapping finger, so it sells nothing until it is all there.
    m_takes_taps = false;
    co_await appear();
    m_takes_taps = true;
    co_await wait_for_close(m_close_button, m_backdrop);
    fade_rays(0, c_rays_out_seconds);
    co_await disappear();
}

engine::task<> offer_window::allow_interstitial() {
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-popup");
}

void offer_window::fade_rays(float to, float seconds) const {
    if (!m_rays_effect_root)
        return;
    // A close within the first second would otherwise leave the old fade to 1 running against the
    // new one to 0.
    engine::tween::kill_all(m_rays_effect_root);
    engine::tween::fade(m_rays_effect_root, to, seconds);
    engine::tween::scale(m_rays_effect_root, to, seconds);
}

void show_former_price(const engine::node& buy_button, const std::string& product_id) {
    show_price(buy_button.child("m_former_price"), product_id);
}

} // namespace orvanta
