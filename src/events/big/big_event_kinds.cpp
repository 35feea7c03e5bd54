#include "events/big/big_event_kinds.h"

#include "events/dice/dice_model.h"
#include "events/dice/dice_tutorials_controller.h"
#include "events/slot/slots_model.h"
#include "foundation/util/debug.h"
#include "services/measurement/mmp.h"

#include <array>

namespace orvanta {
namespace {

const std::array c_kinds = {
    big_event_kind{.type = big_event_type::slot,
                   .name = "slot",
                   .state_save_key = "slot_event_save_data",
                   .leaderboard_template_id = "slot_event_leaderboard",
                   .model_path = "data/slots_model",
                   .names = {slot::slots_model::c_bitchip_id, slot::slots_model::c_shop_pack_4_payer_id,
                             slot::slots_model::c_shop_pack_4_non_payer_id, slot::slots_model::c_shop_pack_id_prefix,
                             slot::slots_model::c_shop_ads_pack_id, slot::slots_model::c_event_action_group, "SLOT_",
                             slot::slots_model::c_coupon_offer_localization_id,
                             slot::slots_model::c_coupon_offer_shop_banner_localization_id},
                   .reports = mmp::slot,
                   .tutorial_hand_icon = nullptr},
    big_event_kind{.type = big_event_type::dice,
                   .name = "dice",
                   .state_save_key = "dice_event_save_data",
                   .leaderboard_template_id = "dice_event_leaderboard",
                   .model_path = "data/dice_model",
                   .names = {dice::dice_model::c_etherchip_id, dice::dice_model::c_shop_pack_4_payer_id,
                             dice::dice_model::c_shop_pack_4_non_payer_id, dice::dice_model::c_shop_pack_id_prefix,
                             dice::dice_model::c_shop_ads_pack_id, dice::dice_model::c_event_action_group, "DICE_",
                             dice::dice_model::c_coupon_offer_localization_id,
                             dice::dice_model::c_coupon_offer_shop_banner_localization_id},
                   .reports = mmp::dice,
                   .tutorial_hand_icon = dice::dice_tutorials_controller::c_dice_cursor_sprite},
};

} // namespace

std::span<const big_event_kind> big_event_kinds() {
    return c_kinds;
}

const big_event_kind* find_big_event_kind(big_event_type type) {
    switch (type) {
    case big_event_type::undefined: return nullptr;
    case big_event_type::slot: return &c_kinds[0];
    case big_event_type::dice: return &c_kinds[1];
    }
    return nullptr;
}

const big_event_kind& big_event_kind_of(big_event_type type) {
    if (const big_event_kind* kind = find_big_event_kind(type))
        return *kind;
    debug::error("big_event_kind_of: no kind for type {}", static_cast<int>(type));
    return c_kinds[0];
}

} // namespace orvanta
