#pragma once

#include "shop/smart_offers/smart_offers_controller.h"

#include <string>

namespace orvanta::smart_offers {

/// The one entry to the smart offers. While the configuration has them switched off nothing moves their state.
class smart_offers_api : public smart_offers_events {
public:
    static smart_offers_api& instance();
    smart_offers_api();
    /// Starts reading the offers' model on a thread, for the first `instance()` of the run, which would otherwise read
    /// it then.
    static void read_model_ahead();

    static bool is_feature_enabled();
    const smart_offers_data_provider& data_provider() const { return m_data; }
    bool is_offer_available() const { return is_feature_enabled() && m_data.active_offer_state(); }
    /// Also while the offers are switched off.
    smart_offer_type active_smart_offer_type() const { return m_data.active_offer_type(); }

    // What the game tells them
    void initialize_for_new_player();
    /// Chooses the pool by the last purchase.
    void initialize_for_old_player();
    /// Only the first call of a run counts.
    void initialize_state_on_session_start();
    /// Every frame.
    void update_state();
    void on_business_level_purchased();
    void on_purchase(const purchase_item& purchase, bool is_restored);

    // For the offer windows
    /// Only completes the offer: a window calls `granting::claim_one_plus_one_free_pack`.
    void claim_one_plus_one_free_pack();
    void block_active_offer_expiration() { m_controller.is_active_offer_expiration_blocked = true; }
    void unblock_active_offer_expiration() { m_controller.is_active_offer_expiration_blocked = false; }
    bool should_play_active_offer_reward_animation() const;
    void mark_active_offer_reward_animation_played();

    // An offer's window opens by itself once in a run.
    bool is_offer_popup_triggered(const std::string& offer_id) const {
        return !offer_id.empty() && offer_id == m_triggered_offer_popup_id;
    }
    void mark_offer_popup_triggered(const std::string& offer_id) { m_triggered_offer_popup_id = offer_id; }
    void clear_triggered_offer_popup() { m_triggered_offer_popup_id.clear(); }

private:
    smart_offers_data_provider m_data;
    smart_offers_controller m_controller{m_data, *this};
    bool m_session_state_initialized = false;
    std::string m_triggered_offer_popup_id;
    subscriptions m_subscriptions;
};

} // namespace orvanta::smart_offers

namespace orvanta {
using smart_offers::smart_offers_api;
}
