/*
 * Runs the list of businesses on the main screen: builds their rows, passes taps on to logic,
 * plays the sounds and effects, and shows income as it comes in. Rows are added in index order, so
 * one number serves as the place in m_items, the index given to logic and the place in
 * world().businesses. While the rows further down are still being made, m_items is shorter than
 * the list of businesses, so loops that touch rows stop at its size. The quick time warp at the
 * end pays the income of some hours at once.
 */
#include "screens/main/disasters_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/animation_popups.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "screens/main/disaster_item_controller.h"
#include "services/ads/ads.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "shop/offers/warps_controller.h"

#include <algorithm>

namespace orvanta {
namespace {

bool is_waiting_to_run(const world_data::business_desc& business) {
    return business.active && !business.in_progress;
}

} // namespace

void disasters_controller::create_rows() {
    const std::size_t count = logic::current().m_disasters.size();
    // The rows that the first frame shows come at once, and those below them one a frame after it. That frame may be
    // the one that lifts the cover, so their pictures start as they are made and it waits for them.
    engine::screen::draw_next_in_full();
    float filled = 0;
    // At least two rows are made however tall they are, because the tutorial buttons are taken
    // from rows 0 and 1 and at() throws on a missing row. Then rows are added until they fill the
    // scroll area: with rows 300 high and an area of 1000, the sum goes 300, 600, 900, 1200 and
    // four are made.
    while (m_items.size() < std::min<std::size_t>(count, 2) ||
           (m_items.size() < count && filled < m_scroll_rect.size().y))
        filled += add_row().size().y;
    m_tutorial_run_button = m_items.at(0)->m_run_button;
    m_tutorial_upgrade_button = m_items.at(0)->m_upgrade_button;
    m_tutorial_buy_button = m_items.at(1)->m_notactive_buy_button;
    m_rows_below_the_fold.make(
        0, 1,
        [this] {
            // The count is read anew on each call, and false is the answer once there is a row for
            // each disaster.
            if (m_items.size() >= logic::current().m_disasters.size())
                return false;
            add_row();
            return true;
        },
        self());
}

engine::node disasters_controller::add_row() {
    // The size before the push is the index of the new row. The click handlers keep it by value,
    // so rows must not be reordered or removed later.
    const int index = static_cast<int>(m_items.size());
    const auto row = engine::spawn<disaster_item_controller>(disaster_item_controller::c_template,
                                                             m_scroll_rect.content(), index, m_scroll_rect);
    button_extensions::on_click(row->m_run_button, m_subscriptions, [this, index] { run(index); });
    button_extensions::on_click(row->m_notactive_buy_button, m_subscriptions, [this, index] { buy(index); });
    button_extensions::on_click(row->m_upgrade_button, m_subscriptions, [this, index] { upgrade(index); });
    m_items.push_back(row);
    // The banner is put last again after each new row, so that it stays behind all of them in
    // sibling order.
    m_tutorial_event_bottom_banner.set_as_last_sibling();
    return row->self();
}

void disasters_controller::run(int index) {
    // Logic decides; a refused run gives neither sound nor effect. buy and upgrade follow the same
    // pattern.
    if (!logic::current().run(index))
        return;
    sounder2::instance().play(sounder2::instance().m_annihilate);
    m_items[index]->show_run_effect();
}

void disasters_controller::buy(int index) {
    if (!logic::current().activate(index))
        return;
    sounder2::instance().play(sounder2::instance().m_activate_disaster);
    m_items[index]->show_new_level_effect();
}

void disasters_controller::upgrade(int index) {
    // Read before the upgrade, since afterwards the level has risen and get_next could name the
    // milestone after this one. If the level is 23 and the milestone 25, an upgrade to 24 shows
    // the plain effect and one to 25 or more the milestone effect.
    const int milestone = logic::current().get_next(index, application::world().businesses[index].level);
    if (!logic::current().upgrade(index))
        return;
    sounder2::instance().play(sounder2::instance().m_upgrade_business);
    if (application::world().businesses[index].level >= milestone)
        m_items[index]->show_milestone_effect();
    else
        m_items[index]->show_new_level_effect();
}

engine::button disasters_controller::cheapest_level_to_buy() const {
    engine::button cheapest;
    double lowest = 0;
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const level_offer offer = level_offer::for_business(static_cast<int>(index));
        // The first row that fits is taken whatever its price, so the starting 0 in lowest is not
        // compared with anything. At equal prices the upper row stays, and with no row that fits
        // the button returned is empty.
        if (application::world().businesses[index].active && offer.can_buy && !offer.maxed &&
            (!cheapest || offer.price < lowest)) {
            cheapest = m_items[index]->m_upgrade_button;
            lowest = offer.price;
        }
    }
    return cheapest;
}

void disasters_controller::show_payouts(bool after_rest) {
    const logic& rules = logic::current();
    const auto& businesses = application::world().businesses;
    const double speed = rules.get_effective_speed_multiplier();
    const engine::rect shown{.width = m_scroll_rect.size().x, .height = m_scroll_rect.size().y};
    // A value of -1 marks a business not looked at yet: its first pass just records the total, so
    // that earlier income does not appear as a payout.
    m_earned.resize(businesses.size(), -1);
    // Under a window the rows are not seen, and their coins would fly over it.
    const bool rows_seen = is_main_screen_only() && !after_rest;
    // Each effect builds items: one payout a frame gets them, so that many rows paying at once cost no long frame.
    bool shown_one = false;
    const std::vector<bool> flowing = rules.flowing_businesses(speed);
    for (std::size_t index = 0; index < businesses.size() && index < m_items.size(); ++index) {
        const double earned = businesses[index].money_earned_total;
        // The total is stored even when nothing is shown, so unseen payouts are dropped and not
        // saved up. If it goes from 100 to 150 under a window and to 180 after it, the coin shows
        // 30.
        const double before = std::exchange(m_earned[index], earned);
        // Income that flows every frame shows on its bar; a reset starts the count again.
        if (before < 0 || earned <= before || flowing[index] || !rows_seen || shown_one ||
            !m_items[index]->is_active_in_scene())
            continue;
        const engine::node row = m_items[index]->self();
        // The centre of the row decides: a row scrolled so far that its middle is outside the area
        // sends no coin.
        if (!shown.contains(row.map_to(m_scroll_rect, row.size() * 0.5f)))
            continue;
        m_items[index]->show_payout(earned - before);
        m_payouts.fly_coin(row, {112, 112}, earned - before);
        shown_one = true;
    }
    // Runs on each call, with or without a payout, and shows what m_payouts makes of the money,
    // not the plain amount.
    m_energy->set_big_number(m_payouts.shown_energy(application::world().money));
}

int disasters_controller::num_waiting_to_run() const {
    return static_cast<int>(std::ranges::count_if(application::world().businesses, is_waiting_to_run));
}

void disasters_controller::run_all_next() {
    // Starts one business a call, from the bottom row upwards, so repeated calls work through
    // those that wait.
    for (int index = static_cast<int>(m_items.size()) - 1; index >= 0; --index)
        if (is_waiting_to_run(application::world().businesses[index]))
            return run(index);
}

engine::task<> disasters_controller::on_quick_time_warp_button() {
    if (application::common().quick_warps_available <= 0) {
        // The shop window is started and not awaited, so this task ends while the window is still
        // open.
        start(window<warps_controller>()->show_and_wait());
        co_return;
    }
    logic& rules = logic::current();
    if (!rules.is_any_business_has_manager_and_active()) {
        co_await window<common_congrats>()->show_and_wait(localization::localize("NO_SENSE_TO_TIMEWARP"));
        co_return;
    }
    // Worked out before the animation, so the same figure is paid into the world and shown in the
    // window afterwards.
    const double energy =
        rules.get_energy_after_time(static_cast<double>(config::current().quick_warps_hours * helpers::c_hour));
    co_await window<time_warp_animation>()->show_and_wait();

    // From here to the payment there is no wait, so a warp is not left spent but unpaid by a task
    // that stops at a window.
    --application::common().quick_warps_available;
    big_events_api::instance().inc_task_progress(big_events_constants::c_task_time_warp_id);
    mmp::on_boosters_event("spent", "use", "use", "use", "express time warp", 1);
    rules.earn(energy);
    analytics::log_event("quick_time_warp");

    co_await window<common_energy_congrats>()->show_and_wait(energy, 0);
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-reward");
}

} // namespace orvanta
