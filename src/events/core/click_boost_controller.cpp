/*
 * Runs a boost whose timer drains in real time and is topped up by tapping. The state lives in the
 * application object and the world document, so starting and ending the boost need no controller
 * instance. Starting fills the timer, taps add to it, and the frame update drains it and ends the
 * boost at zero; losing focus ends it too. Ending sets the cooldown, saves and reports, and the
 * strip is redrawn from that shared state on each update.
 */
#include "events/core/click_boost_controller.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/animator.h"
#include "engine/clock.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "services/measurement/mmp.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr float c_seconds_per_tap = 1;
constexpr float c_seconds_between_effects = 0.1f;

float full_duration() {
    return static_cast<float>(logic::current().m_event_click_boost_duration_s);
}

} // namespace

bool click_boost_controller::is_available() {
    return application::instance().is_event_click_boost_active();
}

void click_boost_controller::on_start() {
    if (const std::string& picture = logic::current().m_click_boost_sprite; !picture.empty())
        m_click_boost_image.set_source(picture);
    on_click(m_start_button, start_boost);
    on_click(m_hint_button, [] {
        engine::start(window<message_popup_controller>()->show("CLICK_BOOSTER_DESC", "CLICK_BOOSTER_NAME"));
    });
    button_extensions::on_click(m_click_button, m_subscriptions, [this] { on_tap(); });
    update_ui();
}

// The tap count and the active time belong to one boost: both restart here and are reported when
// it ends. A call during a running boost changes nothing, so it can neither refill the timer nor
// wipe the counts.
void click_boost_controller::start_boost() {
    application& run = application::instance();
    if (run.m_event_is_click_boost_started)
        return;
    run.m_event_click_boost_clicks_count_before_cooldown = 0;
    run.m_event_click_boost_activity_duration = 0;
    run.m_event_is_click_boost_started = true;
    run.m_event_click_boost_timer = full_duration();
}

void click_boost_controller::on_tap() {
    if (!is_available())
        return;
    application& run = application::instance();
    ++run.m_event_click_boost_clicks_count_before_cooldown;
    // A tap cannot lift the timer above the full duration: with 30 seconds in all, 29.5 becomes
    // 30, not 30.5.
    run.m_event_click_boost_timer = std::min(run.m_event_click_boost_timer + c_seconds_per_tap, full_duration());
    if (m_timer > c_seconds_between_effects) {
        m_timer = 0;
        const engine::particles effect = m_run_effect.clone();
        effect.burst();
        effect.destroy_after(1);
    }
}

void click_boost_controller::on_update() {
    const float seconds = engine::clock::delta();
    application& run = application::instance();
    m_timer += seconds;
    run.m_event_click_boost_timer -= seconds;
    // The timer drains even while no boost runs; on_focus_lost then returns at once, so nothing is
    // saved or reported on those frames.
    if (run.m_event_click_boost_timer <= 0)
        on_focus_lost();
    // Checked after the possible end above, so the frame that ends a boost adds nothing to its
    // reported length.
    if (run.m_event_is_click_boost_started)
        run.m_event_click_boost_activity_duration += seconds;
    update_ui();
}

void click_boost_controller::on_focus_changed(bool focused) {
    if (!focused)
        on_focus_lost();
}

void click_boost_controller::on_focus_lost() {
    application& run = application::instance();
    if (!run.m_event_is_click_boost_started)
        return;
    // Stored as a point in network time, not as a countdown: ending at 1000 with a cooldown of 600
    // gives 1600.
    application::world().click_boost_availability_time =
        network_time::now_seconds() + logic::current().m_event_click_boost_cooldown_s;
    run.m_event_click_boost_timer = 0;
    run.m_event_is_click_boost_started = false;
    // The save on leaving may have been made already.
    run.save();
    mmp::on_event_click_boost_cooldown(run.m_event_click_boost_activity_duration,
                                       run.m_event_click_boost_clicks_count_before_cooldown,
                                       logic::event_index_to_name(application::common().world_index));
}

void click_boost_controller::update_ui() const {
    const application& run = application::instance();
    const bool started = run.m_event_is_click_boost_started;
    // Negative once the wait is over. At exactly zero the start button stays locked and the text
    // still shows the time.
    const std::int64_t cooldown = application::world().click_boost_availability_time - network_time::now_seconds();

    self().set("running", started);
    engine::label(m_start_button)
        .set_text(localization::format(
            "BOOST_X", "x" + helpers::to_general_text(logic::current().m_event_click_boost_multiplier)));
    m_start_button.set_interactable(!started && cooldown < 0);
    // The divisor is at least 1, so a configured duration of zero is harmless here. With 15 of 60
    // seconds left the slider stands at 0.25.
    m_slider.set_value(started ? run.m_event_click_boost_timer / std::max(full_duration(), 1.f) : 0);
    if (started)
        m_timer_text.set_text(std::to_string(static_cast<int>(run.m_event_click_boost_timer)) +
                              localization::localize("SHORT_SECOND"));
    else
        m_timer_text.set_text(cooldown < 0 ? localization::localize("READY")
                                           : helpers::seconds_to_formated_time(cooldown));
}

} // namespace orvanta
