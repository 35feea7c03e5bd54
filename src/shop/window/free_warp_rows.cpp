/*
 * Keeps two kinds of time-warp row in step with the saved counters, the config and the network
 * clock. The base draws what both share: the picture, the worth of the warp, a countdown and the
 * button's caption. Each derived row decides which of these apply. Both derived constructors run
 * their update_impl once, so a row is filled before its first on_update, which then repeats the
 * same work.
 */
#include "shop/window/free_warp_rows.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "services/ads/ads.h"

namespace orvanta {

free_time_warp_row::free_time_warp_row(const char* picture, std::int64_t warp_seconds) : m_warp_seconds(warp_seconds) {
    self().set_name("free_gift");
    engine::image(bind("m_image")).set_source(picture);
    engine::label(bind("m_amount_text"))
        .set_text(localization::format("FREE_WARP_TITLE_X", helpers::seconds_to_formated_time(warp_seconds)));
}

void free_time_warp_row::update_worth() const {
    const double energy = logic::current().get_energy_after_time(static_cast<double>(m_warp_seconds));
    m_that_is_text.set_text(localization::format("THAT_IS_X", helpers::get_number_and_name_as_string(energy)));
}

void free_time_warp_row::show_countdown(const char* key, std::int64_t end_time) const {
    // end_time is not read when key is null, so a caller that hides the countdown may pass a time
    // already past.
    m_next_ready_text.set_active(key != nullptr);
    if (key)
        m_next_ready_text.set_text(
            localization::format(key, helpers::seconds_to_formated_time(end_time - network_time::now_seconds())));
}

void free_time_warp_row::update_button(const char* key, bool interactable) const {
    // Upper-cases the translated text, not the key, which has to reach the lookup unchanged.
    m_button_text.set_text(engine::to_upper(localization::localize(key)));
    m_buy_button.set_interactable(interactable);
}

ad_time_warp_item::ad_time_warp_item()
    : free_time_warp_row("art/rewards/time_warp_ad", config::current().ad_time_warp_duration_s) {
    update_impl();
}

void ad_time_warp_item::update_impl() const {
    const common_data& common = application::common();
    const config& settings = config::current();
    const bool has_stock = common.free_ad_warps_available > 0;
    // Some players wait after every warp; the others have a number of them for each period.
    const bool waits_each_time = settings.logic_ad_time_warp_1_9 ||
                                 (logic::is_user_payer() && logic::current().use_special_ad_time_warp_for_payers());
    // The comparison is strict: with a reset time of 1000 the warp still waits at 1000 and is
    // ready at 1001.
    const bool ready = waits_each_time ? common.ad_time_warp_reset_time < network_time::now_seconds()
                                       : common.ad_time_warps_remaining != 0;
    // In the counted mode a countdown can run while warps are left. With a maximum of 5, 5 left
    // shows none, 3 left is ready and counts down as well, and 0 left counts down and is not
    // ready.
    const bool counts_down =
        waits_each_time ? !ready : common.ad_time_warps_remaining != settings.ad_time_warp_max_count;

    update_worth();
    m_use_button.set_active(has_stock);
    m_buy_button.set_active(!has_stock);
    m_free_count_text.set_text(std::to_string(common.free_ad_warps_available));
    m_ads_remaining_text.set_active(!has_stock && !waits_each_time);
    m_ads_remaining_text.set_text(localization::format("X_AD_WARPS_REMAINING", common.ad_time_warps_remaining));
    // Stock hides the countdown in both modes, just as it hides the buy button and the number of
    // ads left.
    show_countdown(has_stock || !counts_down ? nullptr
                   : waits_each_time         ? "NEXT_WARP_IN_X"
                                             : "COUNTER_WILL_RESET_IN_X",
                   common.ad_time_warp_reset_time);

    const bool has_pass = logic::has_no_ads_pass();
    // The order decides the caption: a running ad-removal pass gives CONTINUE even though has_pass
    // may be true too.
    const char* ready_key = logic::is_ad_removal_pass_active() ? "CONTINUE" : has_pass ? "CLAIM" : "WATCH";
    self().set("needsAd", ready && !has_pass);
    // Without a pass, a ready warp can read WATCH and still be disabled until a rewarded ad is
    // available.
    update_button(ready ? ready_key : "NOT_READY", ready && (has_pass || ads::instance().is_rewarded_ads_available()));
}

free_gift_time_warp_item::free_gift_time_warp_item()
    : free_time_warp_row("art/shop/free_gift", config::current().free_gift_time_warp_duration_s) {
    update_impl();
}

void free_gift_time_warp_item::update_impl() const {
    const std::int64_t ready_time = application::common().free_time_warp_ready_time;
    // In the second that equals ready_time the gift is not ready yet, and the countdown is given
    // zero.
    const bool ready = ready_time < network_time::now_seconds();
    update_worth();
    show_countdown(ready ? nullptr : "NEXT_READY_IN_X", ready_time);
    update_button(ready ? "CONTINUE" : "NOT_READY", ready);
}

} // namespace orvanta
