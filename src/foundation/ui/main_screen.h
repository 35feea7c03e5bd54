#pragma once

#include "foundation/reactive/stream.h"
#include "foundation/reactive/variable.h"
#include "foundation/ui/adventures_tab.h"
#include "foundation/ui/base_controller.h"

#include <functional>

namespace orvanta {

/// Defined by the shop, which the main screen opens at one of them.
enum class shop_section;

/// What the windows of the features ask of the main screen. The main screen of the game scene is one; between scenes,
/// and in scenes without one, `instance()` is empty, which every caller reads as "no main screen".
class main_screen : public base_controller {
public:
    /// The buttons of the bottom bar that other windows press for the player.
    enum class bottom_button_name { statistics, upgrades, multivers, time_travel };

    /// Empty outside the game scene.
    static engine::ref<main_screen> instance();

    // The screen
    virtual void hide() = 0;
    /// No window is open, no ad plays and no purchase runs. Every popup that comes by itself waits for this.
    virtual bool is_main_screen_only() const = 0;
    virtual bool is_reward_receive_popup_blocked() const = 0;

    // Its sliding windows and the bottom bar
    /// Hides every sliding window that is open.
    virtual void close_others() = 0;
    /// Every sliding window calls this as it begins to hide.
    virtual void on_sliding_window_self_closed() = 0;
    /// As if the player had pressed it.
    virtual void press_bottom_button(bottom_button_name which) = 0;
    virtual void goto_shop_tab(shop_section section) = 0;
    virtual void goto_adventures_tab(adventures_tab tab, std::function<void()> on_closed = {}) = 0;
    /// Opens the upgrades window on the investors' page.
    virtual void show_investor_upgrades() = 0;
    /// Starts claiming the investors with the businesses kept, as the shop sells it. A free claim is a stored one.
    virtual void claim_investors(bool free_claim) = 0;
    virtual void try_to_accept_pending_social_rewards() = 0;

    /// The header's, the bar's and the rows' buttons. Cancel it before a change of world.
    using base_controller::m_subscriptions;

    bool m_has_focus = true;
    /// The rows exist and the connection has been checked once.
    bool m_game_initialized = false;
    /// The world of the core event that is running, or -1. It is kept up outside event worlds only.
    variable<int> on_current_event_set{-1};
    /// Any button of the bottom bar.
    empty_stream on_bottom_button_pressed;

protected:
    /// The screen calls this as it is created.
    void become_the_main_screen();
};

} // namespace orvanta
