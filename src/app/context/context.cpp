/*
 * Creates the game's root object on first use and fills its catalogue of products from a CSV
 * table. `current` triggers `initialize`, which runs the start-up hook, reads the rows and then
 * lets the configuration settle the dual-purpose ones. `refresh_dual_purpose_purchases` can run
 * again later, because the original form of those rows is kept apart.
 */
#include "app/context/context.h"

#include "app/config/feature_params.h"
#include "engine/per_run.h"
#include "foundation/data/csv_data.h"
#include "foundation/data/record_mapping.h"
#include "foundation/text/strings.h"

#include <algorithm>

namespace orvanta {
namespace {

using product = purchase_item::product;

constexpr std::string_view c_dual_purpose = "dual_purpose";

struct context_hooks {
    void (*on_initialize)() = nullptr;
};

// An empty name stays empty instead of becoming a bare prefix, so a product without a base can
// still be told by its empty `m_base_id`.
std::string store_id(const std::string& name) {
    return name.empty() ? name : std::string(helpers::c_product_prefix) + name;
}

purchase_item read_product(const csv_row& row) {
    // `value` throws when the column holds no integer, so a bad count stops the reading instead of
    // passing as 0.
    const auto count = [&](const char* column) { return strings::to_integer(row.at(column)).value(); };
    purchase_item item{.m_id = store_id(row.at("id")),
                       .m_base_id = store_id(row.at("base")),
                       .m_amount = count("amount"),
                       .m_price_value = helpers::string_to_float(row.at("price"))};
    // "dual_purpose" is not a name of the enum. Such a row keeps the default `product::pack` until
    // the refresh at the end of `initialize`.
    if (row.at("product") != c_dual_purpose)
        item.m_product = record_mapping::read_new<product>({.type = data_tree::kind::text, .text = row.at("product")});
    item.m_type = item.m_product == product::perm_no_ads_pass ? purchase_item::type::non_consumable
                                                              : purchase_item::type::consumable;
    // An empty gold column means no pack at all; once it is filled, the other four columns must
    // hold integers too.
    if (!row.at("gold").empty())
        item.m_pack = {count("gold"), count("multiplier"), count("multiplier_count"), count("warp_days"),
                       count("investor_claims")};
    return item;
}

} // namespace

// The flag goes up first: what `initialize` calls may ask for the context.
context& context::current() {
    context& root = engine::per_run<context>();
    if (!std::exchange(root.m_initialized, true))
        root.initialize();
    return root;
}

// Has an effect only before the first `current`, since `initialize` runs once.
void context::set_on_initialize(void (*action)()) {
    engine::per_run<context_hooks>().on_initialize = action;
}

void context::initialize() {
    if (const auto action = engine::per_run<context_hooks>().on_initialize)
        action();
    for (const csv_row& row : CSVReader::Read("data/catalogue", false)) {
        m_purchases.push_back(read_product(row));
        // The copy keeps the base id and the pack contents, which the refresh erases from the row
        // while smart offers are active.
        if (row.at("product") == c_dual_purpose)
            m_dual_purpose_packs.push_back(m_purchases.back());
    }
    refresh_dual_purpose_purchases();
}

purchase_item* context::find_purchase(std::string_view id) {
    const auto found = std::ranges::find(m_purchases, id, &purchase_item::m_id);
    return found == m_purchases.end() ? nullptr : &*found;
}

void context::refresh_dual_purpose_purchases() {
    const bool smart = m_config.smart_offers_data().smart_offers_data.active;
    for (const purchase_item& pack : m_dual_purpose_packs) {
        // Each pack was copied from a row of `m_purchases`, so its id is found as long as the rows
        // keep their ids.
        purchase_item& row = *find_purchase(pack.m_id);
        // Every field is written in both cases, so switching works either way: on clears the base
        // and the pack, off brings both back from the copy.
        row.m_product = smart ? product::smart_offer_standard : product::pack;
        row.m_base_id = smart ? "" : pack.m_base_id;
        row.m_pack = smart ? std::nullopt : pack.m_pack;
    }
}

} // namespace orvanta
