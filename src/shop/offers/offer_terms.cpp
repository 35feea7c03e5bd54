/*
 * Works out what an offer contains, what it is worth and how it is worded, and records the
 * purchase of a ladder or investors offer. Terms are built from the catalogue: the product gives
 * the goods and price, and its base product gives the goods to compare with. The text helpers are
 * shared by the offer windows, and the countdown relies on network time.
 */
#include "shop/offers/offer_terms.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace orvanta {
namespace {

using kind_t = special_offer_terms::kind_t;

// In US dollars.
constexpr float c_worth_of_gold = 0.08f;
constexpr float c_worth_of_multiplier = 0.33f;
constexpr float c_worth_of_day = 0.28f;

constexpr std::pair<std::string_view, kind_t> c_kinds_by_id[] = {
    {"sooo.special", kind_t::so_special}, {"cheaperthanever", kind_t::cheapest}, {"ultimate", kind_t::ultimate}};

// Looks for each mark anywhere in the id; the first match in table order wins, and an id without a
// mark is a plain pack.
kind_t kind_of(std::string_view product_id) {
    for (const auto& [mark, kind] : c_kinds_by_id)
        if (product_id.find(mark) != std::string_view::npos)
            return kind;
    return kind_t::pack;
}

// For 100 gold, a multiplier of 10 and 7 days the worth is 8 + 3.3 + 1.96 = 13.26, so a price of
// 4.99 gives 62 percent, rounded down. A price above the worth gives 0, and so do goods worth
// nothing, which also avoids a division by zero.
int discount_of(const pack_goods& goods, float price) {
    const float worth = static_cast<float>(goods.gold) * c_worth_of_gold +
                        static_cast<float>(goods.multiplier) * c_worth_of_multiplier +
                        static_cast<float>(goods.days) * c_worth_of_day;
    return worth > 0 ? static_cast<int>(std::clamp(1 - price / worth, 0.0f, 1.0f) * 100) : 0;
}

} // namespace

// Several multipliers are merged into their product: two of x3 count as 6. A product without a
// pack yields zeros.
pack_goods pack_goods::of(const purchase_item& product) {
    const purchase_item::pack pack = product.m_pack.value_or(purchase_item::pack{});
    return {
        .gold = pack.m_crystals, .multiplier = pack.m_multiplier * pack.m_multiplier_count, .days = pack.m_time_warp};
}

std::optional<special_offer_terms> special_offer_terms::find(const std::string& product_id) {
    const purchase_item* product = context::current().find_purchase(product_id);
    if (!product || !product->m_pack)
        return std::nullopt;
    // Without a base product the former goods equal the present ones, so a comparison shows no
    // gain.
    const purchase_item* base = context::current().find_purchase(product->m_base_id);
    const pack_goods goods = pack_goods::of(*product);
    return special_offer_terms{.product_id = product_id,
                               .base_id = base ? base->m_id : std::string(),
                               .kind = kind_of(product_id),
                               .goods = goods,
                               .former_goods = base ? pack_goods::of(*base) : goods,
                               .discount = discount_of(goods, product->m_price_value)};
}

// Tries the longer warp first: 28 days become 2 x 14, 21 become 3 x 7, and 10 fit neither length
// and stay one warp of 10.
warp_bundle split_warp_days(std::int64_t days) {
    for (const std::int64_t length : {14, 7})
        if (days % length == 0)
            return {.count = days / length, .days = length};
    return {.count = 1, .days = days};
}

std::string discount_text(int percent) {
    return localization::format("DISCOUNT_X", percent);
}

std::string time_warp_description(std::int64_t days) {
    const double energy = logic::current().get_energy_after_time(static_cast<double>(days * helpers::c_day));
    // With no manager at work, as just after claiming investors, the warp would bring nothing: say what it needs.
    if (energy < 1)
        return localization::localize("NO_SENSE_TO_TIMEWARP");
    return localization::format(days > 1 ? "GET_ENERGY_DAYS_X_MULTIPLE" : "GET_ENERGY_DAYS_X_SINGLE", days,
                                helpers::get_number_and_name_as_string(energy));
}

std::string time_remaining_text(std::int64_t end_time, const std::string& when_over) {
    const std::int64_t now = network_time::now_seconds();
    // At the exact end second the formatted zero is still shown; the closing text starts one
    // second later.
    return localization::format("TIME_REMAINING_X",
                                end_time < now ? when_over : helpers::seconds_to_formated_time(end_time - now));
}

// Changes the player's data without saving it. A product that is neither current offer changes
// nothing.
void note_offer_bought(const purchase_item& product) {
    // Smart offers reuse some of the ladder's ids, as products of another kind.
    if (product.m_product != purchase_item::product::pack)
        return;
    const application& app = application::instance();
    common_data& player = application::common();
    if (app.current_offer_name() == product.m_id) {
        // The maximum keeps the record from dropping when a lower version is bought later.
        player.max_offer_version_bought = std::max(player.max_offer_version_bought, player.offer_version);
        --player.offer_available;
        // An offer that had no end gets one now, at the moment of purchase; a real deadline is
        // left alone.
        if (player.offer_end_time == logic::c_offer_without_end)
            player.offer_end_time = network_time::now_seconds();
    } else if (app.current_investors_offer_name() == product.m_id) {
        player.max_investors_offer_version_bought =
            std::max(player.max_investors_offer_version_bought, player.investors_offer_version);
        --player.investors_offer_available;
    }
}

} // namespace orvanta
