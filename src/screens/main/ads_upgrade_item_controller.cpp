/*
 * Decides what the row asks for the next upgrade and shows it: an ad, nothing, or gold. initialize
 * puts the row in play, and update_ui_based_on_user_payer_status then chooses from the passes, the
 * use limits and the price, and can be called again when these change. Once unavailable, the row
 * stays so until the next initialize.
 */
#include "screens/main/ads_upgrade_item_controller.h"

#include "app/config/config.h"
#include "app/config/feature_params.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"

namespace orvanta {

void ads_upgrade_item_controller::initialize(const upgrade_offer& offer) {
    display(offer);
    // Has to come before the update below, which would hide the row at once if the state were
    // still unavailable.
    m_current_availability_state = availability_state::initialized;
    set_active(true);
    update_ui_based_on_user_payer_status();
}

void ads_upgrade_item_controller::update_for_unavailable_state() {
    m_current_availability_state = availability_state::unavailable;
    set_active(false);
}

void ads_upgrade_item_controller::update_ui_based_on_user_payer_status() {
    const logic& rules = logic::current();
    if (state() == availability_state::unavailable || !rules.m_can_ads_upgrade_be_generated) {
        update_for_unavailable_state();
        return;
    }

    const ads_upgrade_user_data limits = config::current().get_ads_upgrade_user_data();
    const common_data& used = application::common();
    const bool has_pass = logic::has_no_ads_pass();
    // With a pass only the free limit counts. Without one both limits must have room: at a daily
    // limit of 5 and a session limit of 2, 3 used today and 2 in this session leave none.
    const bool uses_left = has_pass
                               ? limits.is_free_limit_active() && used.used_ads_upgrade_count_free < limits.free_limit
                               : used.used_ads_upgrade_count_daily < limits.daily_limit &&
                                     used.used_ads_upgrade_count_session < limits.session_limit;

    if (uses_left && rules.is_ads_upgrade_watch_state_available()) {
        const char* word = !has_pass ? "WATCH" : logic::is_ad_removal_pass_active() ? "FREE" : "CLAIM";
        show_offer(has_pass ? availability_state::free : availability_state::watch,
                   engine::to_upper(localization::localize(word)));
    } else if (int price = 0; rules.can_ads_upgrade_be_bought_for_hard_currency(price)) {
        // The price was filled in by the call in the condition.
        m_upgrade_price_in_hard_currency = price;
        show_offer(availability_state::buy, std::to_string(price));
    }
}

void ads_upgrade_item_controller::show_offer(availability_state offer, const std::string& caption) {
    m_current_availability_state = offer;
    // For a free offer both are false.
    self().set("forGold", offer == availability_state::buy);
    self().set("forAd", offer == availability_state::watch);
    engine::label(m_buy_button).set_text(caption);
}

} // namespace orvanta
