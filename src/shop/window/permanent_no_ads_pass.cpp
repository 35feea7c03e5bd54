/*
 * Shows the permanent pass at the price of its current stage and runs its purchase in a popup. The
 * popup, the shop row and the strip share one stage view, which redraws when enabled and on every
 * stage change. A tap on the strip starts show_and_wait, which waits for clicks and calls buy. The
 * product is looked up only at that moment, so a stage that changed while the popup was open is
 * taken into account.
 */
#include "shop/window/permanent_no_ads_pass.h"

#include "app/config/feature_params.h"
#include "app/context/context.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/guarded_click.h"
#include "services/ads/ads.h"
#include "shop/price_label.h"
#include "shop/purchaser.h"
#include "shop/purchasing.h"

namespace orvanta {
namespace {

/// A stage that names no product of the catalogue is shown at the full price.
std::string priced_product(const no_ads_pass_perm_stage_data& stage) {
    return context::current().find_purchase(stage.iap_package()) ? stage.iap_package()
                                                                 : std::string(context::c_base_perm_no_ads_pass_iap_id);
}

} // namespace

std::optional<std::string> permanent_no_ads_pass_to_buy() {
    // Has to come before the check: the other way round, a pass that the receipts show as owned
    // could still be offered for purchase.
    purchaser::instance().sync_non_consumable_entitlements_from_receipts();
    if (!logic::current().is_permanent_no_ads_pass_available())
        return {};
    return logic::current().get_current_permanent_no_ads_pass_stage().iap_package();
}

void no_ads_pass_stage_view::on_enable() {
    logic::current().m_on_permanent_no_ads_pass_stage_changed.subscribe(m_subscriptions, [this] { update_view(); });
    // The signal tells only of changes, and on_disable cancels the subscription, so this call
    // catches up on a stage that changed in between.
    update_view();
}

void no_ads_pass_stage_view::update_view() const {
    const no_ads_pass_perm_data& pass = config::current().permanent_no_ads_pass_data().no_ads_pass_perm_data;
    const no_ads_pass_perm_stage_data& stage = logic::current().get_current_permanent_no_ads_pass_stage();
    const bool discounted = stage.discount_percentage > 0;

    if (m_current_price_text)
        show_price(m_current_price_text, priced_product(stage));
    // The first stage supplies the former price, so stages must not be empty: front() of an empty
    // container is undefined.
    if (m_previous_price_text)
        show_price(m_previous_price_text, priced_product(pass.stages.front()));
    m_previous_price_text.set_active(discounted);
    m_discount.set_active(discounted);
    m_discount.set_text(engine::to_upper(localization::format("PERCENT_OFF_X", stage.discount_percentage)));
    m_gold_reward_container.set_active(pass.gold_bonus > 0);
    engine::label(m_gold_reward_container.find("m_value")).set_text(std::to_string(pass.gold_bonus));
    engine::label(m_gold_reward_container.find("m_value_name"))
        .set_text(localization::counted("NO_ADS_PASS_BENEFIT_GOLD", pass.gold_bonus));
    m_timer_view->initialize([] { return logic::current().get_current_permanent_no_ads_pass_stage_end_time(); },
                             countdown_timer_view::format_type::dhms);
}

engine::task<> permanent_no_ads_pass_controller::show_and_wait() {
    // A second call while the popup is open returns at once and does not wait for it to close.
    if (is_shown())
        co_return;
    co_await appear();
    // A click on close or the backdrop ends the loop. If buy returns false, the popup stays open
    // for another try.
    while (co_await first_click(m_buy_button, m_close_button, m_backdrop) == m_buy_button)
        if (co_await buy())
            break;
    co_await disappear();
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-popup");
}

engine::task<bool> permanent_no_ads_pass_controller::buy() {
    const auto product_id = permanent_no_ads_pass_to_buy();
    // Having nothing to buy counts as done, so the popup closes. The test must stand first, since
    // an empty optional may not be dereferenced.
    co_return !product_id || co_await purchasing::buy_product(*product_id);
}

permanent_no_ads_pass_popup_bottom_controller::permanent_no_ads_pass_popup_bottom_controller() {
    // Uses a set of its own because the base cancels its set in on_disable. The button is bound
    // only once, here, and would stay dead after the strip was first hidden.
    on_guarded_click(m_unlock_button, m_button_subscriptions,
                     [] { engine::start(window<permanent_no_ads_pass_controller>()->show_and_wait()); });
}

void permanent_no_ads_pass_popup_bottom_controller::update_visibility() const {
    set_active(logic::current().is_permanent_no_ads_pass_offer_visible());
}

} // namespace orvanta
