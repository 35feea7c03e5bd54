/*
 * Opens and closes the windows behind the bottom bar and the other buttons of the main screen.
 * m_main_windows ties a button to the functions that tell whether its window is shown, show it and
 * hide it, and both taps and close_others work through that table. Opening a window from the bar
 * first hides the others and clears the highlights, then lights its own button. set_up_bottom_bar
 * must run before bind_buttons, which walks the table that it fills.
 */
#include "screens/main/disasters_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/changes_notifier_helper.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/ui/controllers_holder.h"
#include "online/social_service.h"
#include "online/windows/friends_controller.h"
#include "online/windows/promotion_windows.h"
#include "screens/main/adventures_controller.h"
#include "screens/main/boost_popups.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/managers_controller.h"
#include "screens/main/upgrades_controller.h"
#include "screens/meta/achievements_controller.h"
#include "screens/meta/player_profile_controller.h"
#include "screens/meta/settings_controller.h"
#include "shop/offers/special_offer_controller.h"
#include "shop/offers/warps_controller.h"
#include "shop/window/boosters_controller.h"

namespace orvanta {
namespace {

template <class Window>
void hide_window() {
    engine::start(window<Window>()->hide());
}

/// The arguments are those of the window's `show`.
template <class Window, auto... Arguments>
void show_window() {
    // The arguments are template parameters, so each instance is a plain function that fits the
    // table without a lambda.
    engine::start(window<Window>()->show(Arguments...));
}

engine::task<> accept_social_rewards(engine::ref<disasters_controller> screen) {
    const auto reward = co_await social_service::instance().accept_friends_rewards();
    // The screen may have died while the service was answering, so the reference is tested again
    // before use.
    if (reward && screen)
        co_await screen->show_social_rewards(reward->gold, reward->income[0], reward->income[1], reward->income[2]);
}

} // namespace

void disasters_controller::set_up_bottom_bar() {
    // The last entry has neither a button nor a show function. It is there so that close_others
    // hides that window too, and code that walks the table must test the button before using it.
    m_main_windows = {
        {m_statistics_button, is_window_shown<achievements_controller>, show_window<achievements_controller>,
         hide_window<achievements_controller>},
        {m_boosts_button, is_window_shown<boosters_controller>,
         [this] {
             // Under its FREE badge, the shop opens at the free gift.
             const bool free = m_free_time_warp_lable_notification.is_active() &&
                               m_free_time_warp_lable_notification.child("badge").is_active();
             engine::start(window<boosters_controller>()->show(free ? shop_section::free_gift : shop_section::top));
         },
         hide_window<boosters_controller>},
        {m_upgrades_button, is_window_shown<upgrades_controller>, show_window<upgrades_controller>,
         hide_window<upgrades_controller>},
        {m_villains_button, is_window_shown<managers_controller>, show_window<managers_controller>,
         hide_window<managers_controller>},
        {m_multivers_button, is_window_shown<adventures_controller>,
         show_window<adventures_controller, adventures_tab::tab_planets>, hide_window<adventures_controller>},
        {m_time_travel_button, is_window_shown<dark_energy_controller>, show_window<dark_energy_controller>,
         hide_window<dark_energy_controller>},
        {m_friends_button, is_window_shown<friends_controller>, show_window<friends_controller>,
         hide_window<friends_controller>},
        {{}, is_window_shown<crosspromos_controller>, {}, hide_window<crosspromos_controller>},
    };

    m_bottom_buttons = {m_statistics_button, m_boosts_button,  m_upgrades_button,   m_villains_button,
                        m_multivers_button,  m_friends_button, m_time_travel_button};
    if (!config::current().social_enable) {
        m_friends_button->set_active(false);
        // Taken out of the list for highlights as well; its entry in m_main_windows stays, so a
        // friends window opened in another way is still hidden with the rest.
        std::erase(m_bottom_buttons, m_friends_button);
    }

    const std::pair<bottom_button, const char*> badges[] = {
        {m_boosts_button, "boosters,shop"},
        {m_upgrades_button, "upgrades_energy,upgrades_dark_energy,upgrades_crystals"},
        {m_villains_button, "villains_energy,villains_dark_energy"},
        {m_multivers_button, "universes"},
        {m_friends_button, "social_rewards"},
        {m_time_travel_button, "time_travel"},
    };
    // The shop's own mark gives way to the word that something in it is free.
    for (const auto& [button, names] : badges)
        button->self().add<changes_notifier_helper>(button->m_notification, names,
                                                    button == m_boosts_button ? "free_time_warp" : "");
    m_free_time_warp_lable_notification.add<changes_notifier_helper>(m_free_time_warp_lable_notification.child("badge"),
                                                                     "free_time_warp");
}

void disasters_controller::bind_buttons() {
    // The handlers keep references to the entries, so the table must not grow or be filled again
    // after this.
    for (const main_window& target : m_main_windows)
        if (target.button)
            on_click(target.button->m_button, [this, &target] { on_bottom_button(target); });

    on_click(m_upgrade_type_button, [] {
        using mode = world_data::upgrade_type_t;
        mode& current = application::world().upgrade_type;
        // Steps to the next mode and wraps round: with a count of 4 the values go 0, 1, 2, 3, 0.
        // This needs count to stay the last enumerator and the modes to be numbered from 0 without
        // gaps.
        current = static_cast<mode>((static_cast<int>(current) + 1) % static_cast<int>(mode::count));
    });
    on_click(m_menu_button, [] { engine::start(window<settings_controller>()->show_and_wait()); });
    button_extensions::on_click(m_profile_button, m_subscriptions, show_window<player_profile_controller>);
}

void disasters_controller::build_windows_ahead() const {
    // What the buttons and indicators of this screen open, those that are slowest to build first.
    controllers_holder& holder = *popups2::instance();
    holder.build_ahead<adventures_controller>();
    holder.build_ahead<player_profile_controller>();
    holder.build_ahead<upgrades_controller>();
    holder.build_ahead<boosters_controller>();
    holder.build_ahead<achievements_controller>();
    holder.build_ahead<managers_controller>();
    holder.build_ahead<dark_energy_controller>();
    holder.build_ahead<settings_controller>();
    holder.build_ahead<boost_controller>();
    holder.build_ahead<profit_boost_controller>();
    holder.build_ahead<warps_controller>();
    // The same setting chooses the window in show_current_special_offer, so the two must stay in
    // step or the wrong window is built ahead.
    if (config::current().adaptive_offers)
        holder.build_ahead<progressive_special_offer_controller>();
    else
        holder.build_ahead<special_offer_controller>();
}

void disasters_controller::on_bottom_button(const main_window& target) {
    target.button->select(false);
    // Sent on each tap, also on one that closes the window, and before anything is shown or
    // hidden.
    on_bottom_button_pressed.send();
    // A second tap on the same button closes its window, and the highlight cleared above stays
    // off.
    if (target.is_shown())
        return target.hide();
    // Must come before the select below, because it clears the highlight of each button on the
    // bar.
    close_others();
    target.button->select(true);
    target.show();
}

void disasters_controller::close_others() {
    on_sliding_window_self_closed();
    for (const main_window& each : m_main_windows)
        if (each.is_shown())
            each.hide();
}

// Touches the highlights alone and hides nothing, so a window that is already closing can call it.
void disasters_controller::on_sliding_window_self_closed() {
    for (const bottom_button& button : m_bottom_buttons)
        button->select(false);
}

void disasters_controller::goto_shop_tab(shop_section section) {
    // An open shop is not hidden first; it is asked to show again with the new section. The
    // highlight is set either way, as the shop may have been opened without its button.
    if (!is_window_shown<boosters_controller>())
        close_others();
    m_boosts_button->select(true);
    engine::start(window<boosters_controller>()->show(section));
}

void disasters_controller::goto_adventures_tab(adventures_tab tab, std::function<void()> on_closed) {
    // As with the shop, an open window stays and just gets the new tab and callback.
    if (!is_window_shown<adventures_controller>())
        close_others();
    m_multivers_button->select(true);
    engine::start(window<adventures_controller>()->show(tab, std::move(on_closed)));
}

void disasters_controller::press_bottom_button(bottom_button_name which) {
    const auto button = [&] {
        switch (which) {
        case bottom_button_name::statistics: return m_statistics_button;
        case bottom_button_name::upgrades: return m_upgrades_button;
        case bottom_button_name::multivers: return m_multivers_button;
        // Leaves the switch for the return below it, which also serves as the answer for a value
        // outside the enum.
        case bottom_button_name::time_travel: break;
        }
        return m_time_travel_button;
    }();
    // Goes through the handler set in bind_buttons, so it behaves like a tap: if the window is
    // already open, this closes it.
    button->m_button.click();
}

void disasters_controller::show_investor_upgrades() {
    // Opened without the table, so the other windows are not hidden here and no button on the bar
    // lights up.
    engine::start(window<upgrades_controller>()->show(false, upgrades_controller::tab_name::tab_dark_energy));
}

void disasters_controller::claim_investors(bool free_claim) {
    engine::start(window<dark_energy_controller>()->reset(true, free_claim));
}

void disasters_controller::try_to_accept_pending_social_rewards() {
    if (social_service::instance().has_rewards_from_friends())
        engine::start(accept_social_rewards(this));
}

engine::task<> disasters_controller::show_social_rewards(std::int64_t gold, double income_w_0, double income_w_1,
                                                         double income_w_2) {
    const int world = application::common().world_index;
    // The reward brings one income for each of the worlds 0, 1 and 2, and just that of the present
    // world is used. With incomes of 10, 20 and 30, world 1 gives 20, and world 3 gives 0. The
    // gold does not depend on the world.
    const double soft_bonus = world == 0 ? income_w_0 : world == 1 ? income_w_1 : world == 2 ? income_w_2 : 0;
    co_await window<social_reward_receive_controller>()->show_and_wait(gold, soft_bonus);
}

} // namespace orvanta
