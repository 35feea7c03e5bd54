/*
 * Fills the shop rows of the running offer each time they are enabled. A row fetches the offer
 * first, leaves early if there is none, and calls the base on_enable last, which starts the
 * countdown.
 */
#include "shop/smart_offers/smart_offers_items.h"

#include "shop/offers/offer_terms.h"
#include "shop/offers/offer_window.h"
#include "shop/price_label.h"
#include "shop/smart_offers/smart_offer_rewards.h"
#include "shop/smart_offers/smart_offers_api.h"

namespace orvanta::smart_offers {

void count_down_to_expiration(countdown_timer_view& countdown) {
    // The end time is read once, when the lambda is made, and returned unchanged from then on. A
    // later offer needs another call.
    countdown.initialize(
        [end = smart_offers_api::instance().data_provider().get_active_offer_expiration_time()] { return end; },
        countdown_timer_view::format_type::dhms);
}

void smart_offers_standard_item::on_enable() {
    // The product list is read with front() below without a check, which relies on the one product
    // asked for here.
    const smart_offer_model* offer = active_offer_with(1, "Active offer model is not valid");
    if (!offer)
        return;
    show_price(m_buy_button.child("m_price"), offer->products.front().product_id);
    show_former_price(m_buy_button, undercut_product_id(*offer));
    m_rewards->show_rows(compared_rewards(*offer, false));
    m_discount.set_active(offer->discount > 0);
    m_discount.set_text(discount_text(offer->discount));
    smart_offers_item::on_enable();
}

void smart_offers_one_plus_one_item::on_enable() {
    // Clearing comes before the check, so a row without a valid offer doesn't keep the rewards of
    // an earlier one.
    m_rewards->clear();
    const smart_offer_model* offer = active_offer_with(1, "No valid active offer available");
    if (!offer)
        return;
    m_rewards->show_tiles(summed_rewards(*offer, c_max_rewards));
    smart_offers_item::on_enable();
}

} // namespace orvanta::smart_offers
