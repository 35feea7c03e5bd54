#pragma once

#include "economy/event_schedule.h"
#include "engine/in_turn.h"
#include "engine/widgets.h"
#include "events/big/big_events_api.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/stream.h"
#include "foundation/reactive/variable.h"
#include "foundation/ui/adventures_tab.h"
#include "foundation/ui/main_screen.h"
#include "screens/main/bottom_panel_button_controller.h"
#include "screens/main/payout_effects.h"
#include "shop/shop_section.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

class disaster_item_controller;
class number_with_name_ui_controller;

/// The main screen: the businesses of the current world between the header and the bottom bar. It brings the world to
/// life, ticks it and shows the popups that come by themselves. Every change of world makes a new one.
///
/// It holds no windows: each is reached by `window<T>()`. The features below reach it as `main_screen`.
class disasters_controller : public main_screen {
public:
    static constexpr float c_delay_before_showing_startup_popup = 0.5f;
    static constexpr float c_slot_leaderboard_activity_tick_interval = 1.0f;

    /// Empty outside the game scene.
    static engine::ref<disasters_controller> instance();

    // The screen: disasters_controller.cpp

    void show();
    void hide() override;
    /// Leaving and returning. A repeated value is ignored.
    void on_focus(bool focus, bool from_pause);
    /// After a rest under a window, what was earned meanwhile shows no payout.
    void update_ui(bool after_rest = false);
    void update_top_banner(bool visible);

    bool is_main_screen_only() const override;
    bool is_tutorial_step_active() const;
    bool is_reward_receive_popup_blocked() const override;
    bool is_any_main_window_opened() const;
    bool is_showing_startup_windows() const { return m_is_showing_startup_windows; }

    // The businesses: disasters_controller_businesses.cpp

    void run(int index);
    void buy(int index);
    void upgrade(int index);
    int num_waiting_to_run() const;
    /// The effects of the payouts since the last frame, and the header's energy.
    void show_payouts(bool after_rest = false);
    /// The upgrade button of the business whose levels cost least now, among those that can be paid; or none.
    engine::button cheapest_level_to_buy() const;
    /// Starts the last business that is idle.
    void run_all_next();
    /// Uses an express warp, or offers some when there are none.
    engine::task<> on_quick_time_warp_button();

    // The bottom bar and ways into other windows: disasters_controller_navigation.cpp

    void close_others() override;
    void on_sliding_window_self_closed() override;
    void press_bottom_button(bottom_button_name which) override;
    void goto_shop_tab(shop_section section) override;
    void goto_adventures_tab(adventures_tab tab, std::function<void()> on_closed = {}) override;
    void show_investor_upgrades() override;
    void claim_investors(bool free_claim) override;
    void try_to_accept_pending_social_rewards() override;
    engine::task<> show_social_rewards(std::int64_t gold, double income_w_0, double income_w_1, double income_w_2);

    void tutorial_show_bottom_buttons(bool shown) const { m_bottom_buttons_holder.set_active(shown); }
    void tutorial_enable_scrolling(bool enabled) const { m_scroll_rect.set_locked(!enabled); }
    void tutorial_show_upgrade_type_button(bool shown) const { m_upgrade_type_button.set_active(shown); }

    // Offers: disasters_controller_offers.cpp

    engine::task<> show_current_special_offer();
    engine::task<> show_current_investors_offer();
    /// The same when it opens by itself, when `may_open_unasked_offer` lets it.
    engine::task<> show_unasked_investors_offer();
    engine::task<> show_active_smart_offer_and_wait();
    /// Shows each offer once in a run.
    engine::task<> show_active_smart_offer_on_startup_and_wait();
    engine::task<> show_permanent_no_ads_pass_offer_on_main_screen_if_available();
    engine::task<> show_permanent_no_ads_pass_offer_popup_on_main_screen();

    using bottom_button = engine::ref<bottom_panel_button_controller>;
    bottom_button m_statistics_button = attach<bottom_panel_button_controller>("m_statistics_button");
    bottom_button m_boosts_button = attach<bottom_panel_button_controller>("m_boosts_button");
    bottom_button m_upgrades_button = attach<bottom_panel_button_controller>("m_upgrades_button");
    bottom_button m_villains_button = attach<bottom_panel_button_controller>("m_villains_button");
    bottom_button m_multivers_button = attach<bottom_panel_button_controller>("m_multivers_button");
    bottom_button m_friends_button = attach<bottom_panel_button_controller>("m_friends_button");
    bottom_button m_time_travel_button = attach<bottom_panel_button_controller>("m_time_travel_button");
    /// In the order of the bar; without the friends button while that feature is off.
    std::vector<bottom_button> m_bottom_buttons;

    // What the tutorial points at. The last three are set by the time `m_game_initialized` is.
    engine::button m_upgrade_type_button = bind("m_upgrade_type_button");
    engine::button m_tutorial_run_button;
    engine::button m_tutorial_upgrade_button;
    engine::button m_tutorial_buy_button;

private:
    /// A sliding window and the button that opens it.
    struct main_window {
        bottom_button button;
        std::function<bool()> is_shown;
        std::function<void()> show;
        std::function<void()> hide;
    };

    void on_create() override;
    void on_destroy() override;
    void on_start() override;
    void on_update() override;
    void on_focus_changed(bool focused) override { on_focus(focused, false); }
    void on_pause_changed(bool paused) override { on_focus(!paused, true); }
    void dress_for_world() const;
    void set_up_event_banners();
    void gather_notifications() const;

    /// Puts this screen behind what the economy shows: disasters_controller_economy.cpp
    void fill_economy_screen();

    // disasters_controller_businesses.cpp
    void create_rows();
    engine::node add_row();

    // disasters_controller_navigation.cpp
    void set_up_bottom_bar();
    void bind_buttons();
    /// In the frames that have time to spare, so that they open in one frame.
    void build_windows_ahead() const;
    void on_bottom_button(const main_window& target);

    // From the first frame to the last popup of the start: disasters_controller_startup.cpp
    void new_logic();
    engine::task<> start_up();
    engine::task<> show_startup_windows();
    engine::task<> try_show_rate_request();
    engine::wait_until main_screen_only() const;
    /// The same, and no tutorial step is on the screen either.
    engine::wait_until player_is_free() const;

    // disasters_controller_offers.cpp
    /// Whether a paid offer may open by itself now, without a tap, and the note that one did.
    static bool may_open_unasked_offer();
    static void note_unasked_offer();
    /// After a welcome back or a claim of investors, the next popup is not a paid offer.
    static void rest_unasked_offers();
    static void keep_permanent_no_ads_pass_in_shop();
    void listen_to_smart_offers();
    engine::task<> show_smart_offer_when_main_screen_only(std::string offer_id);
    engine::task<> try_show_startup_offers();
    engine::task<> try_show_startup_permanent_no_ads_pass_offer();
    engine::task<> try_show_offers_during_play();

    // disasters_controller_events.cpp
    engine::task<> try_show_core_event_reward_popups();
    engine::task<> pay_pending_event_reward();
    void notice_end_of_event();
    engine::task<> finish_event_world();
    engine::task<> try_show_event_welcome();
    engine::task<> try_show_core_event_enter_window();
    void tick_tutorial_event();

    // The slot and dice events' banners: disasters_controller_big_events.cpp
    engine::task<> try_show_big_event_banners_on_start();
    engine::task<> tick_big_event_banners();
    engine::task<> show_big_event_banner(big_events_api::big_event_type type);
    /// Its entry popup or its window.
    static bool is_big_event_window_shown(big_events_api::big_event_type type);
    // The result of a finished slot or dice round
    engine::task<> tick_leaderboard_reward_activities();
    engine::task<> show_pending_leaderboard_rewards();
    engine::task<> try_show_pending_leaderboard_reward(big_events_api::big_event_type type);

    // What goes on for as long as the screen lives: disasters_controller_tickers.cpp
    engine::task<> tick_activities();
    engine::task<> tick_event_related_activities();
    engine::task<> tick_event_offer_activities();
    engine::task<> show_pending_rewards();
    engine::task<> remind_of_free_reward();

    std::vector<engine::ref<disaster_item_controller>> m_items;
    engine::in_turn m_rows_below_the_fold;
    std::vector<main_window> m_main_windows;
    bool m_is_showing_startup_windows = true;
    bool m_core_event_world_change_triggered = false;
    std::optional<scheduled_event> m_previous_event_check;
    /// Outlives `m_subscriptions`, which is cancelled ahead of a change of world.
    subscriptions m_lifetime_subscriptions;

    engine::ref<number_with_name_ui_controller> m_energy;
    payout_effects m_payouts{bind("m_coin_flights"), bind("m_flying_coin"), bind("m_coin_icon")};
    /// What each business had earned in the last frame, or -1 before.
    std::vector<double> m_earned;
    engine::label m_upgrade_type_text = bind("m_upgrade_type_button/caption");
    /// What the buy mode's caption and the free warp's badge show, so that they are written only when it changes.
    std::optional<std::pair<int, localization::language_name>> m_shown_buy_mode;
    std::optional<bool> m_shown_warp_for_ad;
    engine::button m_profile_button = bind("m_profile_button");
    engine::button m_menu_button = bind("m_menu_button");
    engine::node m_indicators_holder = bind("m_indicators_holder");
    engine::node m_bottom_buttons_holder = bind("m_bottom_buttons_holder");
    engine::node m_free_time_warp_lable_notification = bind("m_free_time_warp_lable_notification");
    engine::node m_event_top_banner = bind("m_event_top_banner");
    engine::node m_tutorial_event_bottom_banner = bind("m_tutorial_event_bottom_banner");
    engine::scroll_view m_scroll_rect = bind("m_businesses");
};

} // namespace orvanta
