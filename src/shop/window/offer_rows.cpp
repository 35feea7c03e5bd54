/*
 * Fills the rows that sell event, investors and special offers. Each fill looks its product up
 * first and returns before touching the row if that fails. Otherwise present turns the row on and
 * draws the goods, sell arms the buy button, and count_down_to, for the two offers with an end,
 * stores where to read it. on_update then runs the countdown from those stored functions. The
 * purchase itself is left to the caller's on_buy, which gets the product id.
 */
#include "shop/window/offer_rows.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/world_tables.h"
#include "foundation/localization/localization.h"
#include "foundation/text/time_text.h"
#include "shop/offers/event_offer_controller.h"
#include "shop/offers/offer_terms.h"
#include "shop/price_label.h"

#include <algorithm>

namespace orvanta {

using localization::localize;

void offer_shop_item::present(const std::string& title, const std::vector<good>& goods) const {
    set_active(true);
    engine::label(bind("m_name")).set_text(title);
    // Slots are numbered from 0 in the order of goods, so the template needs a node m_good_N for
    // each entry. Slots beyond the list are left as they are, not hidden.
    for (int place = 0; const good& shown : goods) {
        const engine::node slot = bind(fmt::format("m_good_{}", place++));
        slot.set_active(true);
        engine::image(slot.child("m_image")).set_source(shown.picture);
        engine::label(slot.child("m_title")).set_text(shown.title);
        engine::label(slot.child("m_count")).set_text(shown.count);
        engine::label(slot.child("m_former")).set_text(shown.former);
    }
}

void offer_shop_item::sell(const std::string& product_id, subscriptions& set, buy_action on_buy) const {
    // The handler runs on a tap, after this call has returned, so it holds its own copies of the
    // id and the action.
    attach<iap_button>("m_buy_button")->sell(set, product_id, [product_id, on_buy = std::move(on_buy)] {
        on_buy(product_id);
    });
}

// on_expired must hold a callable, because calling an empty std::function throws.
void offer_shop_item::count_down_to(std::function<std::int64_t()> end_time, std::function<void()> on_expired) {
    m_end_time = std::move(end_time);
    m_on_expired = std::move(on_expired);
}

void offer_shop_item::on_update() {
    // A row that never called count_down_to, such as an event offer, takes the value for no end.
    // The last branch leaves that value out, so the empty m_on_expired is not called.
    const std::int64_t end = m_end_time ? m_end_time() : logic::c_offer_without_end;
    const std::int64_t now = network_time::now_seconds();
    // With an end of 500 the label is given 1 second at 499. At 500 it is hidden and m_on_expired
    // is called.
    m_time_remain.set_active(now < end);
    if (now < end)
        m_time_remain.set_text(helpers::seconds_to_formated_time(end - now));
    else if (end != logic::c_offer_without_end)
        m_on_expired();
}

void event_offer_shop_item_controller::fill(const shop_config::offer_pack_data& pack, subscriptions& set,
                                            buy_action on_buy) const {
    const auto& catalogue = context::current().m_purchases;
    // The pack names its product by m_product, while the button sells the m_id of the entry found.
    // The two must not be swapped.
    const auto product = std::ranges::find(catalogue, pack.product_id, &purchase_item::m_product);
    if (product == catalogue.end())
        return;

    std::vector<good> goods;
    for (const offer_reward& reward : rewards_of_event_pack(pack))
        goods.push_back(
            {.picture = reward.icon, .title = reward.title, .count = reward.multiplier, .former = reward.former_title});
    present(pack.best_value_lable.get_localized_text(), goods);
    self().set_name(pack.id);
    engine::image(bind("m_back_image"))
        .set_source(data_helper::world_picture(application::common().world_index, pack.banner_in_shop_sprite_name));
    sell(product->m_id, set, std::move(on_buy));
}

void investors_offer_shop_item_controller::fill(const std::string& product_id, subscriptions& set, buy_action on_buy,
                                                std::function<void()> on_expired) {
    const purchase_item* product = context::current().find_purchase(product_id);
    // A catalogue entry without a pack has no amounts to show, so it is treated like a missing
    // one.
    if (!product || !product->m_pack)
        return;

    // The split gives two numbers: days picks the picture and the title, and count is the quantity
    // shown with them.
    const warp_bundle warps = split_warp_days(product->m_pack->m_time_warp);
    present(localize("INVESTORS_PACK_TITLE"), {{.picture = time_warp_picture(warps.days),
                                                .title = time_warp_title(warps.days),
                                                .count = std::to_string(warps.count)},
                                               {.picture = c_investor_claim_picture,
                                                .title = localize("CLAIM_INVESTORS_SHOP_TITLE"),
                                                .count = std::to_string(product->m_pack->m_investors_claim)}});
    self().set_name("investors_offer");
    sell(product_id, set, std::move(on_buy));
    // Reads the save on each call, so a changed end time reaches the countdown without another
    // fill.
    count_down_to([] { return application::common().investors_offer_end_time; }, std::move(on_expired));
}

void special_offer_shop_item_controller::fill(const std::string& product_id, subscriptions& set, buy_action on_buy,
                                              std::function<void()> on_expired) {
    const auto terms = special_offer_terms::find(product_id);
    if (!terms)
        return;

    // Takes the same member from the offer's goods and from the former ones and words both with
    // one title function, so the two texts stay comparable. The former title is empty when the
    // terms compare no goods. Capturing by reference is enough, since the lambda is used only
    // within this call.
    const auto compared = [&](std::int64_t pack_goods::* amount, std::string picture,
                              std::string (*title)(std::int64_t)) {
        return good{.picture = std::move(picture),
                    .title = title(terms->goods.*amount),
                    .former = terms->compares_goods() ? title(terms->former_goods.*amount) : ""};
    };
    present(localize("SPECIAL_OFFER"),
            {compared(&pack_goods::gold, gold_picture(terms->goods.gold), gold_title),
             compared(&pack_goods::multiplier, multiplier_picture(terms->goods.multiplier), multiplier_title),
             compared(&pack_goods::days, time_warp_picture(terms->goods.days), time_warp_title)});
    self().set_name("special_offer");
    engine::label(bind("m_discount_percentage")).set_text(discount_text(terms->discount));
    // The old price is that of base_id, while the button sells product_id.
    if (terms->is_on_sale())
        show_price(bind("m_price_old_text"), terms->base_id);
    sell(product_id, set, std::move(on_buy));
    count_down_to([] { return application::common().offer_end_time; }, std::move(on_expired));
}

} // namespace orvanta
