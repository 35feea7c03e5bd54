/*
 * Builds the shop rows of the ad-removal and VIP passes, and a button for the ad-removal pass that
 * works outside the shop. A row takes its texts and the state of its pass at construction, needs a
 * later fill to make its button sell, and then refreshes only the time left. The separate button
 * sells through its own subscriptions and decides on every update what to show. End times come
 * from the save and are measured against the network clock.
 */
#include "shop/window/pass_rows.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "foundation/text/time_text.h"
#include "shop/price_label.h"

namespace orvanta {
namespace {

constexpr auto c_ad_removal_pass_id = "com.pellwyn.orvanta.subs";
constexpr auto c_vip_pass_id = "com.pellwyn.orvanta.subs_profit";

std::string ad_removal_time_left() {
    return helpers::seconds_to_formated_time(application::common().ad_removal_pass_end_time -
                                             network_time::now_seconds());
}

// A free function, because its result is an argument of the base constructor, when no
// vip_pass_controller exists yet.
std::string vip_description() {
    const config& settings = config::current();
    return localization::format(
        "VIP_PASS_SHOP_DESC", settings.vip_pass_duration_s / helpers::c_day,
        localization::counted("MIND_CRYSTALS_COUNTED", settings.vip_pass_gold_reward_per_period),
        settings.vip_pass_multiplier_one_time);
}

} // namespace

bool is_ad_removal_pass_for_sale() {
    return config::current().show_ad_removal_pass_in_shop && !logic::current().is_permanent_no_ads_pass_available() &&
           !logic::is_permanent_no_ads_pass_active();
}

timed_pass_row::timed_pass_row(const char* product_id, const char* picture, const char* title_key,
                               const std::string& description, bool is_running)
    : m_product_id(product_id) {
    self().set_name(helpers::get_product_name_only(product_id));
    engine::image(bind("m_image")).set_source(picture);
    engine::label(bind("m_amount_text")).set_key(title_key);
    engine::label(bind("m_desc_text")).set_text(description);
    // is_running is a snapshot: the buy button and the time left swap places only when the row is
    // built again.
    bind("m_buy_button").set_active(!is_running);
    bind("m_time_remain_holder").set_active(is_running);
}

void timed_pass_row::fill(subscriptions& set, std::function<void(const std::string&)> on_buy) const {
    // Captures a copy of the id instead of this, so a tap does not reach back into the row.
    attach<iap_button>("m_buy_button")->sell(set, m_product_id, [id = m_product_id, on_buy = std::move(on_buy)] {
        on_buy(id);
    });
}

ad_removal_pass_controller::ad_removal_pass_controller()
    : timed_pass_row(c_ad_removal_pass_id, "art/rewards/ad_removal_pass", "AD_REMOVAL_PASS_SHOP_TITLE",
                     localization::localize("AD_REMOVAL_PASS_SHOP_DESC"), logic::is_ad_removal_pass_active()) {}

void ad_removal_pass_controller::on_update() {
    m_remain_text.set_text(ad_removal_time_left());
}

vip_pass_controller::vip_pass_controller()
    : timed_pass_row(c_vip_pass_id, "art/rewards/vip_pass", "MONTHLY_SUBS", vip_description(),
                     logic::is_vip_pass_active()) {}

void vip_pass_controller::on_update() {
    // Divides the seconds left by the length of a day, so this row counts in days where the
    // ad-removal row formats the whole time.
    m_remain_text.set_text(localization::format(
        "VIP_DAYS_REMAIN_X", (application::common().vip_pass_end_time - network_time::now_seconds()) / helpers::c_day));
}

ad_removal_pass_button_controller::ad_removal_pass_button_controller(std::string purchase_source_name) {
    m_buy_button.add<iap_button>()->set_product_id(m_subscriptions, c_ad_removal_pass_id, {},
                                                   std::move(purchase_source_name));
}

void ad_removal_pass_button_controller::on_update() {
    const bool running = logic::is_ad_removal_pass_active();
    // The config switch counts here too: with it off, the holder is inactive even while a pass
    // runs.
    m_inner_holder.set_active(is_ad_removal_pass_for_sale());
    m_buy_button.set_active(!running);
    m_time_remain_holder.set_active(running);
    // Written even when no pass runs; the label is inactive then, so the value does not show.
    m_time_remain_holder.set_text(ad_removal_time_left());
}

} // namespace orvanta
