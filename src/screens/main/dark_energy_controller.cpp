/*
 * Runs the time travel reset, which trades the world's progress for dark energy. A click pauses
 * the economy, asks whether to keep the progress, offers a bonus for an ad, takes the payment, and
 * only then resets, saves and plays the animations. The steps hand back optionals, where an empty
 * one means the player backed out and the reset is dropped. The pause and the hidden button are
 * undone however the flow ends.
 */
#include "screens/main/dark_energy_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "events/big/big_events_api.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/animation_popups.h"
#include "foundation/ui/dialogs.h"
#include "screens/main/prestige_popups.h"
#include "services/ads/ads.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "shop/gold_spending.h"

#include <fmt/core.h>

#include <cmath>

namespace orvanta {
namespace {

constexpr auto c_booster_name = "claim investors";

// Rounds down, so the text never promises more than is given: 0.299 is shown as 29, not 30.
std::string profit_percent_text() {
    // 0.29 * 100 falls just short of 29.
    return localization::format(
        "PERCENT_X",
        fmt::format("{:.0f}", std::floor(100 * logic::current().get_dark_energy_percentage_profit() + 1e-9)));
}

} // namespace

engine::task<> dark_energy_controller::show() {
    restart_bindings();
    on_click(m_reset_button, [this] {
        // Looked up at the click, not at the opening, so a claim used meanwhile is not counted. A
        // free claim always keeps the progress, hence the same value for both arguments.
        const bool free_claim = application::common().available_free_investor_claims > 0;
        if (!logic::current().m_paused)
            engine::start(reset(free_claim, free_claim));
    });
    update_free_claims();
    on_update();
    co_await appear();
}

void dark_energy_controller::on_update() {
    logic& rules = logic::current();
    rules.m_changes_notifier.visited("time_travel");
    m_percentage.set_text(profit_percent_text());
    m_reset_button.set_interactable(can_reset());
    m_try_later.set_active(!can_reset());
    m_dark_energy_result2->set_big_number(rules.get_dark_energy());
    m_owned->set_big_number(application::world().investors);
}

void dark_energy_controller::update_free_claims() const {
    const std::int64_t claims = application::common().available_free_investor_claims;
    m_counter_root.set_active(claims > 0);
    m_counter_value.set_text(std::to_string(claims));
}

bool dark_energy_controller::can_reset() {
    return logic::current().get_dark_energy() >= 1;
}

// Does not test m_paused itself, so callers have to, as the reset button does; a second run would
// otherwise overlap the first.
engine::task<> dark_energy_controller::reset(bool force_keep_progress, bool free_claim) {
    const engine::ref<logic> rules = &logic::current();
    rules->m_paused = true;
    m_claiming = true;
    // Runs on every way out, the early returns included. The window and the rules are tested
    // because either may have gone during the waits.
    const engine::scope_guard resume([rules, button = m_reset_button, self = engine::ref(this)] {
        button.set_active(true);
        if (self)
            self->m_claiming = false;
        if (rules)
            rules->m_paused = false;
    });

    // Read once before the reset, so the bonus and the final congratulations are based on the same
    // amount.
    const double amount = rules->get_dark_energy();
    const std::optional<bool> keep = co_await choose_whether_to_keep(amount, force_keep_progress, free_claim);
    if (!keep)
        co_return;

    m_reset_button.set_active(false);
    const std::optional<double> bonus = co_await offer_bonus(amount);
    co_await logic::wait_internet();
    // Payment is the last step that can fail, so backing out of the bonus window costs nothing. A
    // reset that gives up the progress skips it.
    if (!bonus || (*keep && !pay_to_keep_progress(free_claim)))
        co_return;

    if (force_keep_progress) {
        mmp::on_boosters_event("get", "shop", "simple", c_booster_name, c_booster_name, 1);
        mmp::on_boosters_event("spent", "use", "use", "use", c_booster_name, 1);
    }
    rules->reset(*bonus, *keep);
    // Saved before the animations, so closing the game while they play does not lose the reset.
    application::instance().save();
    analytics::log_event("claim_investors");

    co_await window<time_travel_animation>()->show_and_wait();
    co_await window<common_energy_congrats>()->show_and_wait(0, amount + *bonus);
    co_await logic::wait_internet();
}

// Returns true to keep the progress, false to give it up, and nothing to call the reset off. Gold
// is only confirmed here; pay_to_keep_progress() takes it later.
engine::task<std::optional<bool>>
dark_energy_controller::choose_whether_to_keep(double amount, bool force_keep_progress, bool free_claim) {
    const std::int64_t price = config::current().gold_to_keep_progress;
    if (force_keep_progress && !free_claim) {
        if (!co_await confirm_gold_purchase(price))
            co_return std::nullopt;
    }
    // Checked again after the possible wait for the confirmation, whatever the state of the button
    // was at the click.
    if (!can_reset()) {
        engine::start(
            window<not_enough_controller>()->show_and_wait(not_enough_controller::enum_not_enough_element::investors));
        co_return std::nullopt;
    }
    co_await logic::wait_internet();
    if (force_keep_progress)
        co_return true;
    if (free_claim)
        co_return std::nullopt;

    using choice = using_time_stone_controller::result_type;
    const choice chosen = co_await window<using_time_stone_controller>()->show_and_wait(amount, price);
    co_await logic::wait_internet();
    if (chosen != choice::use && chosen != choice::use_and_keep_progress)
        co_return std::nullopt;
    co_return chosen == choice::use_and_keep_progress;
}

// An empty result cancels the whole reset, while 0.0 goes on without a bonus. With an amount of
// 200 and a c_ad_bonus of 0.3, the bonus would be 60.
engine::task<std::optional<double>> dark_energy_controller::offer_bonus(double amount) {
    using answer = watch_before_dark_energy_controller::enum_result_value;
    const double bonus = amount * c_ad_bonus;
    const answer given = co_await window<watch_before_dark_energy_controller>()->show_and_wait(bonus);
    co_await logic::wait_internet();

    if (given == answer::close)
        co_return std::nullopt;
    if (given == answer::skip)
        co_return 0.0;
    // No ad is played in this case, so the progress of the ad-watching task is raised by hand.
    if (given == answer::use_no_ads) {
        big_events_api::instance().inc_task_progress(big_events_constants::c_task_watch_ad_id);
        co_return bonus;
    }
    // An ad without a reward loses only the bonus; the reset itself goes on.
    if (!co_await ads::instance().watch_rewarded("x1.3 investors"))
        co_return 0.0;
    analytics::log_event("ad_reset_rewarded");
    co_return bonus;
}

bool dark_energy_controller::pay_to_keep_progress(bool free_claim) const {
    common_data& common = application::common();
    if (free_claim) {
        // Windows were open since the click, so the count is read afresh and never drops below
        // zero.
        if (common.available_free_investor_claims > 0)
            --common.available_free_investor_claims;
        update_free_claims();
        return true;
    }
    const std::int64_t price = config::current().gold_to_keep_progress;
    // A failed payment returns before the report, and reset() then stops with the world unchanged.
    if (!common.spend_gold(price))
        return false;
    mmp::on_hard_event("spent", "shop", "boosters", c_booster_name, price);
    return true;
}

info_button_controller::info_button_controller(window_message message) {
    if (message != window_message::dark_energy)
        return;
    // The message is put together at the click, so it quotes the percentage that holds at that
    // moment.
    on_click(self(), [] {
        engine::start(window<message_dialog>()->show_and_wait(
            "Time travel reverses the expansion of the Universe, releasing Dark Energy which gives more power to all "
            "disasters. Annihilation speed increases at least on " +
            profit_percent_text() + " per Dark Energy unit. You can use Time Stone for going back in time."));
    });
}

} // namespace orvanta
