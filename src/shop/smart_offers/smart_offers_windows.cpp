/*
 * Shows the running offer in the window for its type and suspends the caller until that window is
 * closed. All three windows share show_and_wait: the subclass names the offer, expiration is held
 * off, update_views fills the window, and on_hidden runs after closing. The offer passed to
 * update_views belongs to the model, which is why callbacks may keep a reference to it.
 */
#include "shop/smart_offers/smart_offers_windows.h"

#include "app/context/context.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "shop/granting.h"
#include "shop/offers/offer_terms.h"
#include "shop/purchaser.h"
#include "shop/smart_offers/smart_offer_rewards.h"
#include "shop/smart_offers/smart_offers_api.h"
#include "shop/smart_offers/smart_offers_items.h"

namespace orvanta::smart_offers {
namespace {

/// In the basic, the standard and the premium pack.
constexpr std::size_t c_most_rewards_in_pack[] = {2, 3, 4};

/// What the packs of a triple offer cost one by one, in the player's currency.
std::string summed_price_of(const smart_offer_model& offer) {
    float sum = 0;
    std::string currency;
    // Starts at 1 because product 0 is the bundle of all packs. Packs priced 1.99, 2.99 and 4.99
    // add up to 9.97.
    for (std::size_t index = 1; index < offer.products.size(); ++index) {
        // A pack that is not found adds nothing to the sum. The currency comes from the last pack
        // found, and stays empty if there was none.
        if (const purchase_item* pack = context::current().find_purchase(offer.products[index].product_id)) {
            sum += pack->m_price_localized;
            currency = pack->m_currency;
        }
    }
    return helpers::to_decimal_text(sum, 2) + " " + currency;
}

} // namespace

engine::task<> show_active_offer_and_wait() {
    switch (smart_offers_api::instance().active_smart_offer_type()) {
    case smart_offer_type::standard:
        co_return co_await window<smart_offers_standard_offer_controller>()->show_and_wait();
    case smart_offer_type::one_plus_one:
        co_return co_await window<smart_offers_one_plus_one_offer_controller>()->show_and_wait();
    case smart_offer_type::tripple: co_return co_await window<smart_offers_tripple_offer_controller>()->show_and_wait();
    // With no offer running the task finishes at once, without a window.
    case smart_offer_type::none: break;
    }
}

engine::task<> smart_offers_window::show_and_wait() {
    const smart_offer_model* offer = offer_to_show();
    // A second call while the window is open returns at once, leaving the views and subscriptions
    // of the first call alone.
    if (!offer || is_shown())
        co_return;
    {
        smart_offers_api& offers = smart_offers_api::instance();
        offers.block_active_offer_expiration();
        // The guard pairs each block with one unblock, even if the coroutine is destroyed while it
        // waits. The surrounding braces end it before the interstitial, so expiration is not held
        // off during that.
        const engine::scope_guard unblock([&offers] { offers.unblock_active_offer_expiration(); });
        // Subscriptions from an earlier showing are dropped before update_views makes new ones;
        // otherwise they would pile up on a window that is shown again.
        m_subscriptions.cancel();
        update_views(*offer);
        co_await stay_open();
        // Still under the block, so the offer can't expire between the closing of the window and
        // what on_hidden does with it.
        on_hidden();
    }
    co_await allow_interstitial();
}

const smart_offer_model* smart_offers_standard_offer_controller::offer_to_show() const {
    return active_offer_with(1, "Active offer model is not valid");
}

void smart_offers_standard_offer_controller::update_views(const smart_offer_model& offer) {
    smart_offers_api& offers = smart_offers_api::instance();
    // The mark is set as soon as the animation is chosen, so closing the window halfway through
    // doesn't bring it back the next time.
    const bool animated = offer.play_special_reward_animation && offers.should_play_active_offer_reward_animation();
    if (animated)
        offers.mark_active_offer_reward_animation_played();
    m_rewards->show_rows(compared_rewards(offer, true), animated);
    sell(m_buy_button, offer.products[0].product_id);
    show_former_price(m_buy_button, undercut_product_id(offer));
    m_discount.set_active(offer.discount > 0);
    m_discount.set_text(discount_text(offer.discount));
    m_title.set_key(offer.header_title_localization_id.empty() ? "SPECIAL_OFFER" : offer.header_title_localization_id);
    self().set("highlighted", offer.use_special_title_visuals);
    // Kept in a member for on_update, which is called right away so that the label doesn't show an
    // old time until its next update.
    m_expiration_time = offers.data_provider().get_active_offer_expiration_time();
    on_update();
}

void smart_offers_standard_offer_controller::on_update() {
    // A time of 0 means that no offer is running, and leaves the label empty.
    m_time_remain.set_text(m_expiration_time > 0 ? time_remaining_text(m_expiration_time, "") : "");
}

const smart_offer_model* smart_offers_one_plus_one_offer_controller::offer_to_show() const {
    // Asks for two products because update_views reads the paid pack at 0 and the free one at 1.
    return active_offer_with(2, "One+one offer model is not valid");
}

void smart_offers_one_plus_one_offer_controller::update_views(const smart_offer_model& offer) {
    m_paid_rewards->show_tiles(named_rewards(offer.products[0]));
    m_free_rewards->show_tiles(named_rewards(offer.products[1]));
    count_down_to_expiration(*m_countdown);

    // One flag drives both halves: before the purchase only the paid button can be pressed and the
    // lock shows, afterwards it is the other way round.
    const bool is_paid = smart_offers_api::instance().data_provider().can_claim_free_one_plus_one_pack();
    sell(m_buy_button, offer.products[0].product_id);
    m_buy_button.set_interactable(!is_paid);
    m_free_button.set_interactable(is_paid);
    m_lock.set_active(!is_paid);
    // Reset at every showing, or a choice made last time would claim again when this window
    // closes.
    m_free_pack_chosen = false;
    // The click only notes the choice and closes the window. The claim itself waits for on_hidden,
    // after the window has gone.
    on_click(m_free_button, [this] {
        m_free_pack_chosen = true;
        close();
    });
}

void smart_offers_one_plus_one_offer_controller::on_hidden() {
    if (m_free_pack_chosen)
        granting::claim_one_plus_one_free_pack();
}

void tripple_offer_pack_item::init(const smart_offer_product& product, std::size_t max_displayed_rewards) const {
    m_rewards->show_tiles(counted_rewards(product, max_displayed_rewards));
}

const smart_offer_model* smart_offers_tripple_offer_controller::offer_to_show() const {
    // One product for the bundle and one for each pack view, so three packs ask for four products.
    return active_offer_with(1 + m_packs.size(), "Active tripple offer model is not valid");
}

void smart_offers_tripple_offer_controller::update_views(const smart_offer_model& offer) {
    // Pack views are shifted by one against the products, since product 0 is the bundle.
    // c_most_rewards_in_pack has three entries, so there must be no more than three views.
    for (std::size_t index = 0; index < m_packs.size(); ++index) {
        const smart_offer_product& pack = offer.products[index + 1];
        m_packs[index]->init(pack, c_most_rewards_in_pack[index]);
        sell(m_packs[index]->m_buy_button, pack.product_id);
    }
    sell(m_buy_all_button, offer.products[0].product_id);

    const bool shows_sum = smart_offers_api::instance().data_provider().show_tripple_offer_price_as_previous();
    // The label has two uses: the crossed out sum of the single prices, or a plain call to buy
    // everything.
    m_former_price.set("crossed", shows_sum);
    // Blank until the purchaser is initialized, because the sum needs the localized prices. The
    // callback is tied to m_subscriptions, so the next showing cancels one that is still waiting.
    m_former_price.set_text("");
    purchaser::instance().call_when_initialized(m_subscriptions, [this, &offer, shows_sum] {
        m_former_price.set_text(shows_sum ? summed_price_of(offer)
                                          : engine::to_upper(localization::localize("SMART_OFFERS_TRIPPLE_BUY_ALL")));
    });

    m_discount.set_active(offer.discount > 0);
    m_discount.set_text(engine::to_upper(localization::format("PERCENT_OFF_X", offer.discount)));
    count_down_to_expiration(*m_countdown);
}

} // namespace orvanta::smart_offers
