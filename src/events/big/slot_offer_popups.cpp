/*
 * Runs the round's two timed offers as awaitable popups: each fills its views from the linked
 * provider, grows its rays in, waits for a click, and shrinks them again before it goes. Without a
 * linked provider neither one appears. The booster popup acts on the player's choice only after it
 * has gone, while the trigger offer buys in a separate flow that runs beside the waiting popup and
 * closes it on success.
 */
#include "events/big/slot_offer_popups.h"

#include "app/context/context.h"
#include "app/time/network_time.h"
#include "engine/tween.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/i_slots_holder.h"
#include "events/big/reward_set_popups.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/number_widgets.h"
#include "foundation/util/debug.h"
#include "shop/price_label.h"
#include "shop/purchasing.h"

#include <cmath>

namespace orvanta {
namespace {

constexpr auto c_trigger_source = "trigger";

/// "2" for 2, "1.5" for 1.5, at most two decimals.
std::string short_number(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // Two decimals are always written, so the stripping stops at the point at the latest: 1.5 goes
    // "1.50" to "1.5", and 10 goes "10.00" to "10." to "10", keeping its own zero.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

slot_offer_popup_base::slot_offer_popup_base() = default;
slot_offer_popup_base::~slot_offer_popup_base() = default;

void slot_offer_popup_base::count_down(std::int64_t seconds_left) {
    // The timer view is added at the first countdown and reused by later ones.
    if (!m_timer_view)
        m_timer_view = bind("m_timer_view").add<countdown_timer_view>();
    // The end is fixed once as an absolute time and captured by value, so the callback gives the
    // same moment whenever it is asked: 90 seconds left at 1000 stays 1090.
    const std::int64_t end_time = network_time::now_seconds() + seconds_left;
    m_timer_view->initialize([end_time] { return end_time; }, countdown_timer_view::format_type::padded);
}

engine::task<> slot_offer_popup_base::appear_with_rays() {
    const engine::node rays = m_rays_effect_root;
    // Back to nothing first, since an earlier showing may have left the rays in another state.
    rays.set_opacity(0);
    rays.set_scale(0.0f);
    // Neither tween is awaited, so both run alongside appear().
    engine::tween::fade(rays, 1, c_rays_show_duration);
    engine::tween::scale(rays, 1.0f, c_rays_show_duration);
    co_await appear();
}

engine::task<> slot_offer_popup_base::disappear_with_rays() {
    // Only the scale is awaited; the fade has the same duration and runs beside it.
    engine::tween::fade(m_rays_effect_root, 0, c_rays_hide_duration);
    co_await engine::tween::scale(m_rays_effect_root, 0.0f, c_rays_hide_duration);
    co_await disappear();
}

void slot_checkout_booster_popup::update_views() {
    count_down(m_data_provider->get_checkout_booster_time_left_sec());
    m_title_text.set_text(
        engine::to_upper(localization::format(m_data_provider->get_checkout_booster_offer_title_localization_id(),
                                              short_number(m_data_provider->get_checkout_booster_multiplier()))));
}

engine::task<> slot_checkout_booster_popup::show_and_wait() {
    const auto turn = co_await take_turn();
    if (!m_data_provider)
        co_return;
    update_views();
    co_await appear_with_rays();
    const engine::button chosen = co_await first_click(m_redeem_button, m_close_button, m_backdrop);
    co_await disappear_with_rays();
    // Closing by the button or the backdrop falls through here and leaves the offer unredeemed.
    if (chosen == m_redeem_button && m_slot_holder)
        m_slot_holder->redeem_checkout_booster_offer();
}

slot_trigger_offer_popup::slot_trigger_offer_popup() {
    // The flag ignores presses while a purchase is under way, so two never overlap.
    on_click(m_buy_button, [this] {
        if (!m_is_buying)
            start(buy());
    });
}

bool slot_trigger_offer_popup::update_views() {
    const slot_shop_pack* pack = m_data_provider ? m_data_provider->get_active_trigger_offer_pack() : nullptr;
    if (!pack)
        return false;
    count_down(m_data_provider->get_trigger_offer_time_left_sec());
    // Only the pack's first energy reward is displayed; its other rewards are passed over.
    for (const auto& [item_id, amount] : pack->rewards) {
        if (item_id != m_data_provider->get_energy_item_id())
            continue;
        m_reward_amount_text.set_text(fmt::format("{}", amount));
        m_reward_icon_image.set_source(m_data_provider->get_trigger_offer_reward_sprite());
        break;
    }
    const std::string& product_id = pack->iap_package();
    // Cleared first, so that a product the store does not list shows no price from an earlier
    // fill.
    m_buy_price.set_text("");
    const bool listed = !product_id.empty() && context::current().find_purchase(product_id);
    if (!product_id.empty() && !listed)
        debug::error("Cannot find iap {} in purchaser!", product_id);
    // Refilling the views during a purchase must not enable the button again.
    m_buy_button.set_interactable(listed && !m_is_buying);
    if (listed)
        show_price(m_buy_price, product_id);
    m_discount_container.set_active(pack->discount > 0);
    m_value_percentage_text.set_text(localization::format("PERCENT_X", pack->discount));
    return true;
}

engine::task<> slot_trigger_offer_popup::show_and_wait() {
    const auto turn = co_await take_turn();
    // Filled before anything appears, so without an offer the popup ends unseen.
    if (!update_views())
        co_return;
    co_await appear_with_rays();
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear_with_rays();
}

// The pack shown is the one paid for and shown afterwards, even if the offer changed meanwhile.
engine::task<> slot_trigger_offer_popup::buy() {
    const slot_shop_pack* active = m_data_provider && !m_data_provider->has_round_ended()
                                       ? m_data_provider->get_active_trigger_offer_pack()
                                       : nullptr;
    if (!active || active->iap_package().empty())
        co_return;
    // Copied, because the provider's pack may change or go while the purchase is awaited.
    const slot_shop_pack pack = *active;
    // Set before the await, and cleared after it whether or not the purchase succeeded.
    m_is_buying = true;
    m_buy_button.set_interactable(false);
    const bool bought = co_await purchasing::buy_product(pack.iap_package(), {}, c_trigger_source);
    m_is_buying = false;
    m_buy_button.set_interactable(true);
    if (!bought)
        co_return;
    debug::log("BOUGHT:{}", pack.iap_package());
    close();
    // Its popups outlast this one.
    if (m_slot_holder)
        coroutines::execute(m_slot_holder->gather_rewards(reward_sets::as_delivered(pack.iap_package()),
                                                          c_trigger_source, pack.description));
}

} // namespace orvanta
