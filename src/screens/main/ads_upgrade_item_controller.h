#pragma once

#include "screens/main/upgrade_item_controller.h"

namespace orvanta {

/// The row that offers the next energy upgrade before the player can afford it: for an ad, for free or for gold.
class ads_upgrade_item_controller : public offer_row {
public:
    enum class availability_state { initialized, unavailable, watch, free, buy };

    void initialize(const upgrade_offer& offer);
    /// Chooses what the upgrade is offered for.
    void update_ui_based_on_user_payer_status();
    void update_for_unavailable_state();

    availability_state state() const { return m_current_availability_state; }
    int price_in_gold() const { return m_upgrade_price_in_hard_currency; }

private:
    void show_offer(availability_state offer, const std::string& caption);

    availability_state m_current_availability_state = availability_state::unavailable;
    int m_upgrade_price_in_hard_currency = 0;
};

} // namespace orvanta
