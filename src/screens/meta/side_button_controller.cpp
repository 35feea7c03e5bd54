/*
 * Keeps the face of one side button current. In each frame the kind given at construction picks
 * what is refreshed from the saved data and the rules: a countdown, a boost's light, a picture or
 * a name. Several faces remember what they last showed, so that the widget is written again only
 * on a change. The two rewards that run out also drive a draining ring and a closing pulse, each
 * started once per showing and reset when the button is disabled. When their time is up, the
 * button itself declines them through the rules.
 */
#include "screens/meta/side_button_controller.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/time_text.h"
#include "screens/main/disasters_controller.h"
#include "shop/smart_offers/smart_offers_api.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace orvanta {
namespace {

// A multiplier has to exceed this to count as a boost: 1 with a little rounding noise stays unlit,
// 2 is lit.
constexpr double c_least_boost = 1.01;
constexpr std::int64_t c_pulse_animation_start_time_threshold = 5;
// The length of each pulse, growth and return together. The five add up to 4.4 seconds.
constexpr float c_pulse_seconds[] = {1, 1, 0.9f, 0.8f, 0.7f};
constexpr float c_pulse_animation_scale_percentage = 1.15f;
// The band is a few hundred pixels long at most, so a step of this much of it is under a pixel.
constexpr float c_progress_steps = 2048;

} // namespace

void side_button_outline_progress_graphic::set_progress(float value) {
    // A drain of minutes moves the band's end by a sliver of a pixel a frame: it is redrawn only once that adds up to
    // a step that shows. Rounded up, so that the band is gone only when nothing is left.
    const float shown = std::ceil(std::clamp(value, 0.0f, 1.0f) * c_progress_steps) / c_progress_steps;
    // The first call writes whatever the value, since m_shown starts at -1 and a clamped value is
    // at least 0. Comparing floats exactly works here because multiples of 1/2048 are held without
    // rounding: 0.3 becomes 615/2048 each time.
    if (std::exchange(m_shown, shown) != shown)
        self().set("progress", shown);
}

side_button_controller::side_button_controller(type kind) : m_type(kind) {
    set_active(false);
    // A reward that runs out is declined by its face, whether it is seen or not.
    if (kind != type::reward && kind != type::investors_bonus)
        rest_while_covered();
}

// Also called from on_enable, so a button that comes back is refreshed at once instead of standing
// with an old text until the next frame.
void side_button_controller::on_update() {
    logic& rules = logic::current();
    const common_data& common = application::common();
    const world_data& world = application::world();
    switch (m_type) {
    case type::speed:
        return show_boost(rules.get_effective_speed_multiplier(), world.speed_multipliers_end_time, "SPEED_UP");
    case type::profit:
        if (std::exchange(m_shown_boost, common.ad_watch_boost) != common.ad_watch_boost)
            m_value_lable.set_text(fmt::format("x{}", common.ad_watch_boost));
        return show_boost(rules.get_effective_profit_multiplier(), world.profit_multipliers_end_time, "BOOST_X2");
    case type::deal: return show_time_until(common.offer_end_time);
    case type::investors_deal: return show_time_until(common.investors_offer_end_time);
    // Taking the later of the two moments keeps a timer of 0 seconds on a gift whose time has
    // passed, where show_time_until would otherwise clear the text.
    case type::free_gift: return show_time_until(std::max(common.free_gift_end_time_s, network_time::now_seconds()));
    case type::smart_offer: return show_smart_offer();
    case type::reward:
        // The rules are asked first, so a button that still stands after its reward has gone
        // neither animates nor declines it again.
        if (rules.has_generated_free_reward() && !show_fleeting_reward(common.free_reward_end_time_s))
            rules.decline_free_reward_usage();
        return;
    case type::investors_bonus:
        if (rules.has_generated_ads_investors_bonus() && !show_fleeting_reward(common.ads_investors_bonus_end_time_s))
            rules.decline_ads_investors_bonus_usage();
        return;
    case type::warp: return m_active_timer.set_text(std::to_string(common.quick_warps_available));
    case type::run_all: return show_next_idle_business();
    case type::event_deal_small: return m_active_timer.set_text(rules.get_time_till_event_end_as_string());
    // The core and big event buttons get their timer from side_buttons_manager through
    // show_time_until. The other kinds that end up here have nothing to refresh.
    default: return;
    }
}

// The pulse may be cut off while the group is enlarged, hence the scale of 1. Clearing both flags
// lets the next showing start its ring and pulse afresh.
void side_button_controller::on_disable() {
    m_pulse_animation_sequence.kill();
    m_outline_progress_tween.kill();
    m_active_group.set_scale(1);
    m_is_pulse_animation_active = m_outline_progress_started = false;
}

void side_button_controller::show_time_until(std::int64_t end_time) const {
    const std::int64_t now = network_time::now_seconds();
    // With now at 100, an end of 160 shows 60 seconds and an end of 100 still shows 0 seconds; 99
    // clears the text.
    m_active_timer.set_text(end_time < now ? "" : m_timer_text.of(end_time - now));
}

void side_button_controller::show_smart_offer() const {
    const auto& offers = smart_offers_api::instance().data_provider();
    // The column can keep a button standing for a moment after its offer has gone. It then keeps
    // the last face it had.
    if (!offers.active_offer_state())
        return;
    m_active_lable.set_text(localization::localize(offers.get_active_offer_button_localization_id()));
    m_active_image.set_source(offers.get_active_offer_button_icon());
    show_time_until(offers.get_active_offer_expiration_time());
}

// The multiplier alone decides whether the button is lit. A lit one shows the text of
// `lasting_key` under a permanent pass, and the countdown otherwise.
void side_button_controller::show_boost(double multiplier, std::int64_t end_time, const char* lasting_key) const {
    const bool running = multiplier > c_least_boost;
    if (std::exchange(m_shown_lit, running) != running)
        self().set("lit", running);
    if (!running)
        m_active_timer.set_text("");
    else if (logic::is_permanent_no_ads_pass_active())
        m_active_timer.set_text(localization::localize(lasting_key));
    else
        show_time_until(end_time);
}

void side_button_controller::show_next_idle_business() const {
    m_active_timer.set_text(std::to_string(disasters_controller::instance()->num_waiting_to_run()));
    const auto& businesses = application::world().businesses;
    const auto& table = logic::current().m_disasters;
    // Runs from the last business to the first, so the idle one with the highest index is shown.
    // The test comes before the decrement takes effect, which keeps the unsigned index from being
    // used after it wraps: with sizes 5 and 4 it visits 3, 2, 1, 0, and with an empty list
    // nothing. If none is idle, the old picture and name stay.
    for (auto index = std::min(businesses.size(), table.size()); index-- > 0;) {
        if (businesses[index].active && !businesses[index].in_progress) {
            // Asked in every frame: the picture and the name change only for another business. The name, given by
            // its key, follows a change of language by itself.
            if (m_shown_idle && m_shown_idle->first == table[index].icon &&
                m_shown_idle->second == table[index].localization_id)
                return;
            m_shown_idle.emplace(table[index].icon, table[index].localization_id);
            m_active_image.set_source(table[index].icon);
            m_active_lable.set_key(table[index].localization_id);
            return;
        }
    }
}

bool side_button_controller::show_fleeting_reward(std::int64_t end_time) {
    const std::int64_t remaining = end_time - network_time::now_seconds();
    if (remaining <= 0)
        return false;
    // The ring starts full however much of the reward's time had gone before the button was shown:
    // with 30 seconds left, a full ring drains in 30 seconds.
    if (!std::exchange(m_outline_progress_started, true))
        start_outline_progress_animation(remaining);
    // Whole seconds are compared, so the pulse begins at 4 left, not at 5.
    if (remaining < c_pulse_animation_start_time_threshold && !std::exchange(m_is_pulse_animation_active, true))
        start_end_lifetime_animation();
    return true;
}

void side_button_controller::start_outline_progress_animation(std::int64_t seconds) {
    // The tween passes the elapsed part, 0 to 1, and the ring wants what remains. The ring is
    // captured by value, as the tween outlives this call.
    const auto drain = [ring = m_outline_progress_graphic](float passed) { ring->set_progress(1 - passed); };
    drain(0);
    m_outline_progress_tween =
        engine::tween::run(self(), static_cast<float>(seconds), drain).with_ease(engine::ease::linear);
}

void side_button_controller::start_end_lifetime_animation() {
    m_pulse_animation_sequence = engine::tween::sequence(m_active_group);
    // Each pulse gives two steps of half its length, up to 1.15 and back to 1. The first is 0.5
    // seconds each way, the last 0.35, and the group ends at its normal size.
    for (const float seconds : c_pulse_seconds)
        for (const float scale : {c_pulse_animation_scale_percentage, 1.0f})
            m_pulse_animation_sequence.append(
                engine::tween::scale(m_active_group, scale, seconds / 2).with_ease(engine::ease::linear));
}

} // namespace orvanta
