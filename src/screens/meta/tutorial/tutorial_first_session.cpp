/*
 * Runs a new player's first lessons in order, each picked by the saved `tutorial_step` and ending
 * by saving the next one. The screen is locked at the start and its parts are given back as the
 * lessons reach them, until `stop` unlocks the rest. Beside this flow, `nudge_newcomer` polls the
 * world once a second and borrows the same hand and message while no lesson is pointing.
 */
#include "screens/meta/tutorial/tutorial.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/clock.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/debug.h"
#include "online/social_service.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/managers_controller.h"
#include "services/ads/ads.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"

#include <algorithm>

namespace orvanta {
namespace {

using enum hand::cursor_direction;

// A floor on top of the price: the buying lesson waits for both, so 45 in hand with a price of 40
// is not enough.
constexpr double c_energy_for_second_business = 60;

disasters_controller& screen() {
    return *disasters_controller::instance();
}

bool has_energy(double amount) {
    return application::world().money >= amount;
}

bool can_afford_levels(int business) {
    const logic& rules = logic::current();
    // A count below 1 is priced as one level, so that having no level to buy doesn't pass for
    // being able to afford one.
    return has_energy(rules.get_price_of_upgrade(business, std::max(rules.get_levels_to_buy(business), 1)));
}

/// Nothing but the main screen: no popup and none of the bottom bar's windows, which have no dimmed background.
bool sees_main_screen_only() {
    return screen().m_game_initialized && screen().is_main_screen_only() && !screen().is_any_main_window_opened();
}

bool owns_second_business() {
    return application::world().businesses.at(1).active;
}

void report_first_launch() {
    debug::error("TUTORIAL CALL");
    mmp::on_world_open_session_parameter(0);
    mmp::on_business_bought_session_parameter(0);
    mmp::on_investors_session_parameter(0);
    mmp::on_tutorial(false);
    mmp::on_world_unlocked(0);
}

} // namespace

// The checks follow one another without `else`, because each lesson saves the step that the next
// check looks for. A player who returns at step 2 skips running and upgrading, is taught buying,
// which saves 4, and goes on to the amounts. A step that matches no lesson falls through to
// `stop`.
engine::task<> tutorial::run_main_stages() {
    const auto is_at = [](step lesson) { return application::common().tutorial_step == lesson; };
    lock_screen(true);
    debug::log("TUTORIAL");
    analytics::on_tutorial_start();
    co_await on_main_screen();

    if (is_at(never_started)) {
        // There is no wait between the report and the save, and the saved step 0 keeps later
        // starts from reporting again.
        report_first_launch();
        save_step(run_first_business);
    }
    if (is_at(run_first_business))
        co_await teach_running();
    if (is_at(upgrade_first_business))
        co_await teach_upgrading();
    if (is_at(buy_second_business))
        co_await teach_buying();
    // Outside the check on purpose: `lock_screen` has hidden the button in this run too, even if
    // its lesson was finished in an earlier one. The same goes for scrolling below.
    screen().tutorial_show_upgrade_type_button(true);
    if (is_at(choose_amount))
        co_await teach_amounts();
    screen().tutorial_enable_scrolling(true);
    if (is_at(hire_manager)) {
        co_await teach_managers();
        ads::instance().initialize_interstitial_ads_and_reset_cooldown(true);
        save_step(main_stages_done);
        mmp::on_tutorial(true);
        social_service::instance().notify_tutorial_finished();
    }
    debug::log("TUTORIAL FINISHED");
    stop();
}

engine::task<> tutorial::teach_running() {
    // At the picture, so that the hand leaves "Tap to run" readable.
    co_await present_on_main_screen({"run_first_business", "TUTORIAL_RUN", left_top, {-190, 0}},
                                    screen().m_tutorial_run_button);
    // The step is saved only when the first business's cost has been earned. Quitting during this
    // wait brings the running lesson back.
    co_await engine::wait_until([] { return has_energy(logic::current().m_disasters.at(0).cost); });
    save_step(upgrade_first_business);
}

engine::task<> tutorial::teach_upgrading() {
    // A lesson that admits only a button that is out of reach could never end.
    co_await on_main_screen([] { return can_afford_levels(0); });
    co_await present_on_main_screen({"upgrade_first_business", "TUTORIAL_UPGRADE", right_top, c_below_price},
                                    screen().m_tutorial_upgrade_button);
    save_step(buy_second_business);
}

engine::task<> tutorial::teach_buying() {
    // Owning the business already ends the wait whatever the energy, and the pointing below is
    // then skipped while the step still advances.
    co_await on_main_screen(
        [] { return owns_second_business() || (has_energy(c_energy_for_second_business) && can_afford_levels(1)); });
    if (!owns_second_business())
        co_await present_on_main_screen({"buy_second_business", "TUTORIAL_BUY", left_top},
                                        screen().m_tutorial_buy_button);
    save_step(choose_amount);
}

engine::task<> tutorial::teach_amounts() {
    co_await present_on_main_screen({"upgrade_type_button", "TUTORIAL_AMOUNT", right_top, {-40, 12}},
                                    screen().m_upgrade_type_button);
    // The amount ends at Max, whatever the tap itself has selected.
    application::world().upgrade_type = world_data::upgrade_type_t::Max;
    save_step(hire_manager);
}

engine::task<> tutorial::teach_managers() {
    const auto has_manager = [] { return logic::current().has_any_villain(); };
    // A player who already has a manager needs no lesson, and could otherwise wait here for the
    // price of one. The bottom buttons then stay hidden until `stop` shows them.
    co_await on_main_screen([&] { return has_manager() || has_energy(logic::current().m_villains.at(0).price); });
    if (has_manager())
        co_return;

    screen().tutorial_show_bottom_buttons(true);
    // It comes with a lesson of its own, at the next visit.
    if (config::current().social_enable && application::common().social_tutorial)
        screen().m_friends_button->set_active(false);
    co_await present_on_main_screen({"open_managers", "TUTORIAL_OPEN_MANAGERS", left_bottom, c_on_bar_from_left},
                                    screen().m_villains_button->m_button);
    // The lesson before has left the screen free. Dimming it again keeps stray taps out while the
    // window opens. `present` leaves it dimmed as well, and `stop` clears that.
    dim_screen(true);
    co_await engine::wait_seconds(c_window_opening_seconds);
    co_await present({"buy_manager", "TUTORIAL_HIRE", right_top, c_beside_label},
                     window<managers_controller>()->m_first_manager_button);
}

// Runs beside the lessons for about ten minutes and isn't ended by `stop`, which stops only
// `m_flow`.
engine::task<> tutorial::nudge_newcomer() {
    // Quiet for longer than this, with something to buy, a newcomer is shown it.
    constexpr double c_quiet_seconds = 18;
    constexpr double c_nudge_seconds = 6;
    constexpr double c_nudging_seconds = 10 * 60;
    // Reduces all purchases to one number to compare: an active business at level 10 with a
    // manager adds 12. Any difference, up or down, counts as activity.
    const auto progress = [] {
        double made = 0;
        for (const auto& business : application::world().businesses)
            made += business.level + (business.active ? 1 : 0) + (business.has_manager ? 1 : 0);
        return made;
    };
    const double end = engine::clock::time() + c_nudging_seconds;
    double made = progress();
    double quiet_since = engine::clock::time();
    while (engine::clock::time() < end) {
        co_await engine::wait_seconds(1);
        // A change seen at second 30 puts the next nudge at second 48 or later.
        if (const double now_made = progress(); now_made != made) {
            made = now_made;
            quiet_since = engine::clock::time();
            continue;
        }
        // A lesson that points at something comes first.
        if (engine::clock::time() - quiet_since < c_quiet_seconds || !application::common().tutorial_name.empty() ||
            !sees_main_screen_only())
            continue;
        const engine::button target = screen().cheapest_level_to_buy();
        // `quiet_since` is left alone here, so the search is repeated a second later and not after
        // another full quiet spell.
        if (!target)
            continue;
        // Shown directly and not through `point_at`, so there is no tint or click filter, and
        // `tutorial_name` stays empty for a lesson to claim.
        m_hand->show(target, right_top, c_below_price);
        m_message->show("TUTORIAL_UPGRADE", target);
        const double until = engine::clock::time() + c_nudge_seconds;
        // A window that opens would have the hand over whatever it shows there, a price in money among them.
        co_await engine::wait_until([&] {
            return progress() != made || engine::clock::time() >= until ||
                   !application::common().tutorial_name.empty() || !sees_main_screen_only();
        });
        // If a lesson has begun meanwhile, the hand and the message are now its own, and hiding
        // them would leave it pointing at nothing.
        if (application::common().tutorial_name.empty()) {
            m_hand->hide();
            m_message->hide();
        }
        // The quiet spell starts over after each nudge. With no purchases, a nudge of 6 seconds is
        // followed by at least 18 without one.
        quiet_since = engine::clock::time();
    }
}

void tutorial::lock_screen(bool locked) {
    screen().tutorial_enable_scrolling(!locked);
    screen().tutorial_show_bottom_buttons(!locked);
    screen().tutorial_show_upgrade_type_button(!locked);
    // The managers' button stays available even under the lock, because `teach_managers` has the
    // player tap it.
    for (const auto& button : screen().m_bottom_buttons)
        button->available(!locked || button == screen().m_villains_button);
}

// Clears the pointer, the dimming and the lock together, so it can cut in at any point of a
// lesson.
void tutorial::stop() {
    stop_pointing();
    dim_screen(false);
    lock_screen(false);
    common_data& common = application::common();
    common.tutorial = false;
    // However the lessons ended, what waits for their end follows.
    common.tutorial_step = std::max(common.tutorial_step, static_cast<int>(main_stages_done));
    application::instance().save();
    logic::current().on_starting_tutorial_finished();
    // Comes last because the flow may be the very coroutine that called this, as at the end of
    // `run_main_stages`.
    m_flow.stop();
}

} // namespace orvanta
