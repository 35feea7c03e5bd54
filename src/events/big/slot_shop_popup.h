#pragma once

#include "app/config/big_event_params.h"
#include "events/big/slot_popup_base.h"
#include "events/big/slot_rows_popup.h"

#include <string>
#include <vector>

namespace orvanta {

class big_event_data_provider_base;
class countdown_timer_view;
namespace slot {
class i_slots_holder;
}

/// A pack of the event shop, sold for nothing, an ad, gold or money, within its daily and round limits.
///
/// Free, ad and gold packs are credited with their count in one save by the provider; a store pack is granted by the
/// shop's granting in the commit that confirms its payment. Either way the row only shows what was given.
class slot_shop_item : public base_slot_item, protected slot_round_link {
public:
    void init(big_event_data_provider_base& data_provider, slot::i_slots_holder& slot_holder, slot_shop_pack pack_data);
    /// Limits, price and boosted amounts, from the round as it is now.
    void update_state();

    const std::string& pack_id() const { return m_pack_data.description; }
    const slot_shop_pack& pack_data() const { return m_pack_data; }
    bool is_purchase_pending() const { return m_is_purchase_pending; }

private:
    void update_localization() override;
    void set_buy_price() const;
    void update_ads_buy_price() const;
    void refresh_reward_display();
    engine::task<> buy();
    engine::task<> buy_in_store();
    engine::task<> show_granted(struct reward_set_outcome outcome);

    slot_shop_pack m_pack_data;
    bool m_is_purchase_pending = false;
    /// A tap's purchase runs until its popups are done.
    bool m_is_buying = false;
    engine::button m_buy_button = bind("m_buy_button");
    engine::label m_buy_price = bind("m_buy_price");
    engine::node m_limit_root = bind("m_limit_root");
    engine::label m_limit_text = bind("m_limit_text");
    engine::node m_gold_price = bind("m_gold_price");
    engine::label m_gold_value = bind("m_gold_price/m_value");
    engine::node m_on_sale_root = bind("m_on_sale_root");
    engine::label m_sale_value = bind("m_sale_value");
    slot_item_views m_reward_views{bind("m_item_template")};
};

/// The event shop: every pack of the round's table, with the banner of the checkout booster while it lasts. Its rows
/// come one in each frame from the second after the window is made.
class slot_shop_popup : public slot_rows_popup<slot_shop_item, slot_shop_pack> {
public:
    static constexpr auto c_template = "ui/events/big/slot_shop";

    void build_content() override;
    /// The window's tick calls this while the shop is open, so that a new shop day frees its limits.
    void refresh_content();

private:
    void on_showing() override;
    void update_checkout_offer_banner_view_visibility();
    engine::ref<slot_shop_item> make_row(const engine::node& row, const slot_shop_pack& pack) override;

    bool m_is_checkout_offer_active = false;
    engine::node m_checkout_offer_banner_container = bind("m_checkout_offer_banner_container");
    engine::ref<countdown_timer_view> m_checkout_offer_timer_view;
    engine::label m_checkout_offer_title = bind("m_checkout_offer_title");
    engine::label m_shop_timer = bind("m_shop_timer");
};

} // namespace orvanta
