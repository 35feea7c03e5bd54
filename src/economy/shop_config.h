#pragma once

#include "app/context/purchase_item.h"
#include "foundation/data/record.h"
#include "foundation/localization/localization.h"

#include <string>
#include <vector>

namespace orvanta {

/// The offers of the event worlds, read from "worlds/shop_config". Icons are resource paths.
struct shop_config {
    struct business_boost_desc {
        /// The two boosts have the numbers of `world_data::event_boost_t`.
        enum class type_t { none, golden_boost, platinum_boost, permanent_multiplier };
        ENUM_NAMES(type_t, none, golden_boost, platinum_boost, permanent_multiplier)

        localized_string title;
        std::string icon;
        type_t type = type_t::none;
        double multiplier = 0;

        RECORD_FIELDS(business_boost_desc, title, icon, type, multiplier)
    };

    enum class time_warp_type { day_1, days_7, days_14 };
    ENUM_NAMES(time_warp_type, day_1, days_7, days_14)

    struct time_warp_desc {
        localized_string title;
        std::string icon;
        time_warp_type type = time_warp_type::day_1;
        int amount = 0;

        RECORD_FIELDS(time_warp_desc, title, icon, type, amount)
    };

    struct offer_pack_data {
        std::string id;
        localized_string title;
        localized_string best_value_lable;
        /// Both are pictures of the current world.
        std::string banner_in_popup_sprite_name;
        std::string banner_in_shop_sprite_name;
        /// How often it can be bought in one event.
        int count = 0;
        purchase_item::product product_id = purchase_item::product::pack;
        business_boost_desc boost;
        time_warp_desc time_warp;
        std::string investor_claims_icon;
        int num_investor_claims = 0;
        int show_order = 0;

        RECORD_FIELDS(offer_pack_data, id, title, best_value_lable, banner_in_popup_sprite_name,
                      banner_in_shop_sprite_name, count, product_id, boost, time_warp, investor_claims_icon,
                      num_investor_claims, show_order)
    };

    std::vector<offer_pack_data> offers;

    RECORD_FIELDS(shop_config, offers)
};

} // namespace orvanta
