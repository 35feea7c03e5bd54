#pragma once

#include "foundation/data/record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvanta {

/// One product that the store sells for real money.
struct purchase_item {
    enum class type { unknown, consumable, non_consumable };
    /// How a purchase is granted. The numbers are stored.
    enum class product {
        pack,
        crystals,
        ad_removal_pass,
        vip_pass,
        event_big_offer_v0,
        event_small_offer_v0,
        event_offer_x7_to_x28,
        event_offer_multiplier_x12,
        event_offer_multiplier_x27,
        perm_no_ads_pass,
        smart_offer_standard = 11,
        smart_offer_one_plus_one,
        smart_offer_tripple
    };
    ENUM_NAMES(product, pack, crystals, ad_removal_pass, vip_pass, event_big_offer_v0, event_small_offer_v0,
               event_offer_x7_to_x28, event_offer_multiplier_x12, event_offer_multiplier_x27, perm_no_ads_pass, unused,
               smart_offer_standard, smart_offer_one_plus_one, smart_offer_tripple)

    struct pack {
        std::int64_t m_crystals = 0;
        std::int64_t m_multiplier = 0;
        std::int64_t m_multiplier_count = 0;
        /// Days.
        std::int64_t m_time_warp = 0;
        std::int64_t m_investors_claim = 0;

        RECORD_FIELDS(pack, m_crystals, m_multiplier, m_multiplier_count, m_time_warp, m_investors_claim)
    };

    std::string m_id;
    /// The product whose price a discount is measured against; empty when there is none.
    std::string m_base_id;
    type m_type = type::unknown;
    /// The gold of a gold pack.
    std::int64_t m_amount = 0;
    product m_product = product::pack;
    std::optional<pack> m_pack;
    /// In US dollars.
    float m_price_value = 0;

    // From the store, once it has answered.
    std::string m_price;
    float m_price_localized = 0;
    std::string m_currency;

    RECORD_FIELDS(purchase_item, m_id, m_base_id, m_type, m_amount, m_product, m_pack, m_price_value, m_price,
                  m_price_localized, m_currency)
};

} // namespace orvanta
