/*
 * Declares the offers' state machine and the streams by which it tells the game about an offer's
 * start, its end and a change of pool. The owner supplies the data provider and the streams, and
 * calls in at session starts, on frames and on purchases; besides references, the controller holds
 * only a timer and the block on expiration.
 */
#pragma once

#include "foundation/reactive/stream.h"
#include "shop/smart_offers/smart_offers_data_provider.h"

#include <optional>
#include <string>

namespace orvanta::smart_offers {

struct pool_change {
    smart_offers_pool_type previous_pool;
    smart_offers_pool_type target_pool;
};

struct smart_offers_events {
    stream<smart_offer_model> e_offer_activated;
    empty_stream e_offer_removed;
    stream<pool_change> e_pool_changed;
};

/// The state machine of the smart offers. Every step that changes the state saves it.
///
///     locked -> active -> bought  -> cooldown             -> active
///                      -> expired -> waiting_next_session -> active
class smart_offers_controller {
public:
    // The data, its state and the streams are kept as references, so they must outlive the
    // controller.
    smart_offers_controller(smart_offers_data_provider& data, const smart_offers_events& events)
        : m_data(data), m_state(data.state()), m_events(events) {}

    // Beginning. A player is given a pool only once.
    void initialize_in_pool(smart_offers_pool_type pool);
    // Does nothing unless the state is initialized and still locked, so it can be called after
    // each level bought.
    void try_unlock_if_needed();

    // Time
    void update_state_on_session_start();
    void update_state();

    // Purchases
    void process_smart_offer_purchase(const purchase_item& purchase);
    void process_external_purchase(const purchase_item& purchase, bool send_pool_event);
    void claim_one_plus_one_free_pack();

    // Holds back the expiry only: time runs on, and an overdue offer can end at the first check
    // after this is cleared.
    bool is_active_offer_expiration_blocked = false;

private:
    void activate_next_offer();
    void check_timers(bool is_new_session);
    void expire_active_offer(bool is_new_session);
    void finalize_offer_purchase(std::string product_id);
    void end_active_offer(smart_offers_runtime_state next_state);

    const smart_offer_pool_link* active_offer_link() const;
    void apply_transition(const smart_offer_transition* transition);
    void change_pool(smart_offers_pool_type target_pool);
    void set_current_pool_entry_as_next();
    void report(const std::string& product_id, const char* status) const;
    void report_active_offer(const char* status) const;

    smart_offers_data_provider& m_data;
    smart_offers_state& m_state;
    const smart_offers_events& m_events;
    float m_seconds_since_check = 0;
};

} // namespace orvanta::smart_offers
