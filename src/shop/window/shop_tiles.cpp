/*
 * Makes the shop's tiles for gold packs and for goods priced in gold. A gold pack is drawn once
 * from its catalogue entry and passes its product id on when tapped. A booster item keeps its good
 * and redraws on every update, because stock and description can change while it is shown. Click
 * handlers go into the caller's set and hold copies of what they need.
 */
#include "shop/window/shop_tiles.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "foundation/ui/click_handling.h"
#include "foundation/ui/guarded_click.h"
#include "foundation/util/debug.h"
#include "shop/price_label.h"

namespace orvanta {

// The parameter good has been moved from once the body runs, so everything below reads m_good.
booster_shop_item::booster_shop_item(subscriptions& set, shop_good good) : m_good(std::move(good)) {
    self().set_name(m_good.name);
    engine::image(bind("m_image")).set_source(m_good.picture);
    engine::label(bind("m_amount_text")).set_text(m_good.title);
    engine::label(m_buy_button).set_text(std::to_string(m_good.price));
    // Reads the balance whenever it is asked; gold equal to the price is enough.
    m_buy_button.add<price_reach>([price = m_good.price] { return application::common().gold >= price; });
    on_guarded_click(m_buy_button, set, [on_tap = m_good.on_tap] { on_tap(false); });
    on_guarded_click(m_free_button, set, [on_tap = m_good.on_tap] { on_tap(true); });
    update();
}

void booster_shop_item::update() const {
    // A good without a counter counts as a stock of 0 and so offers its price. With a stock of 2
    // the free button replaces the buy button and the count reads 2.
    const std::int64_t stock = m_good.stock ? application::common().*m_good.stock : 0;
    m_desc_text.set_text(m_good.describe());
    m_buy_button.set_active(stock <= 0);
    m_free_button.set_active(stock > 0);
    m_free_count_text.set_text(std::to_string(stock));
}

void new_shop_group::add_item(subscriptions& set, const gold_pack& pack, bool with_badge,
                              std::function<void(const std::string&)> on_buy) const {
    const std::string id = pack.product_id;
    const purchase_item* product = context::current().find_purchase(id);
    if (!product)
        return debug::error("product id not found: {}", id);

    const engine::node tile = engine::instantiate("ui/shop/gold_pack", self());
    tile.set_name(helpers::get_product_name_only(id));
    engine::image(tile.child("m_product_image")).set_source(pack.picture);
    // The amount comes from the catalogue entry, since the pack itself holds only id, picture and
    // badge.
    engine::label(tile.child("m_amount_text")).set_text(std::to_string(product->m_amount));
    engine::label(tile.child("m_amount_name"))
        .set_text(localization::counted("MIND_CRYSTALS_AFTER_COUNT", product->m_amount));
    // with_badge set to false turns both marks off, whatever the pack's badge.
    tile.child("m_popular_game_object").set_active(with_badge && pack.badge == gold_pack::mark::popular);
    tile.child("m_best_value_game_object").set_active(with_badge && pack.badge == gold_pack::mark::best_value);

    const engine::button buy = tile.child("m_buy_button");
    show_price(buy, id);
    button_extensions::on_click(buy, set, [id, on_buy = std::move(on_buy)] {
        sounder2::instance().play_button_click();
        on_buy(id);
    });
}

void new_shop_group::add_item(subscriptions& set, shop_good good) const {
    // The template is named here because booster_shop_item has two, one for a tile and one for a
    // row.
    engine::spawn<booster_shop_item>(booster_shop_item::c_tile_template, self(), set, std::move(good));
}

} // namespace orvanta
