/*
 * Runs the two prestige questions as coroutines: fill in the texts, slide in, wait for a click,
 * slide out and return the answer as an enum. The time stone window asks again when its gold
 * purchase is not confirmed, while the ad window takes the first click as final and keeps its
 * wording in step with the player's passes.
 */
#include "screens/main/prestige_popups.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "services/ads/ads.h"
#include "shop/gold_spending.h"

namespace orvanta {

engine::task<using_time_stone_controller::result_type>
using_time_stone_controller::show_and_wait(double dark_energy, std::int64_t gold_to_keep_progress) {
    m_dark_energy_result2->set_big_number(dark_energy);
    m_crystals_to_use.set_text(std::to_string(gold_to_keep_progress));
    // The gold button's price check reads this field, so it has to be set before the window
    // appears.
    m_gold_to_keep_progress = gold_to_keep_progress;
    co_await appear();
    start(logic::current().wait_internet_loop());
    const result_type result = co_await choose(gold_to_keep_progress);
    co_await disappear();
    co_return result;
}

engine::task<using_time_stone_controller::result_type>
using_time_stone_controller::choose(std::int64_t gold_to_keep_progress) {
    for (;;) {
        const engine::button chosen =
            co_await first_click(m_use_button, m_use_crystals_button, m_close_button, m_backdrop);
        // The close button and the backdrop both count as close.
        if (chosen != m_use_crystals_button)
            co_return chosen == m_use_button ? result_type::use : result_type::close;
        // Without a confirmation the loop returns to the same open window, so the player can still
        // choose another answer.
        if (co_await confirm_gold_purchase(gold_to_keep_progress))
            co_return result_type::use_and_keep_progress;
    }
}

engine::task<watch_before_dark_energy_controller::enum_result_value>
watch_before_dark_energy_controller::show_and_wait(double extra_dark_energy) {
    m_energy = extra_dark_energy;
    // Fills in the texts before the window appears, so that it doesn't slide in with old ones.
    on_update();
    co_await appear();
    const engine::button chosen = co_await first_click(m_watch_button, m_skip_button, m_close_button);
    auto result = chosen == m_skip_button ? enum_result_value::skip : enum_result_value::close;
    // The pass is looked up after the click, so one gained while the window was open already
    // spares the ad.
    if (chosen == m_watch_button)
        result = logic::has_no_ads_pass() ? enum_result_value::use_no_ads : enum_result_value::watch_ad;
    co_await disappear();
    co_return result;
}

void watch_before_dark_energy_controller::on_update() {
    struct wording {
        const char* message;
        const char* button;
    };
    wording keys{"EARN_MORE_DESC", "WATCH"};
    // With both passes active, the removal pass decides the wording.
    if (logic::is_ad_removal_pass_active())
        keys = {"GET_MORE_INVESTORS_AD_REM_PASS_X", "CONTINUE"};
    else if (logic::is_permanent_no_ads_pass_active())
        keys = {"GET_MORE_INVESTORS_NO_ADS_PASS_X", "CLAIM"};

    const bool has_pass = logic::has_no_ads_pass();
    m_message.set_text(localization::format(
        keys.message,
        helpers::get_number_and_name_as_string(m_energy, application::system().scientific_notation.data())));
    engine::label(m_watch_button).set_key(keys.button);
    m_watch_button.set("forAd", !has_pass);
    // A pass holder needs no ad, so the button then works even when none is loaded.
    m_watch_button.set_interactable(has_pass || ads::instance().is_rewarded_ads_available());
    m_skip_button.set_active(!has_pass);
}

} // namespace orvanta
