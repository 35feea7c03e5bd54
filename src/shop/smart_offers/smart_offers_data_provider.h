#pragma once

#include "shop/smart_offers/smart_offers_model.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvanta::smart_offers {

enum class smart_offers_runtime_state { none, locked, ready, active, cooldown, waiting_next_session };

/// The offer that is running. Times are Unix seconds of the game clock.
struct active_smart_offer_state {
    std::string id;
    smart_offer_type type = smart_offer_type::none;
    std::int64_t start_time = 0;
    std::int64_t expiration_time = 0;
    /// The paid pack, while the free one is unclaimed.
    std::optional<std::string> pending_one_plus_one_purchased_product_id;
    bool was_special_reward_animation_played = false;

    RECORD_FIELDS(active_smart_offer_state, id, type, start_time, expiration_time,
                  pending_one_plus_one_purchased_product_id, was_special_reward_animation_played)
};

struct smart_offers_state {
    /// The player has been given a pool.
    bool is_initialized = false;
    smart_offers_pool_type current_pool = smart_offers_pool_type::first_conversion;
    /// Without one, the pool's entry offer is next.
    std::optional<std::string> next_offer_id;
    smart_offers_runtime_state runtime_state = smart_offers_runtime_state::locked;
    std::optional<active_smart_offer_state> active_offer_state;
    std::optional<std::string> previous_offer_id;
    std::int64_t cooldown_end_time = 0;
    /// The pool rose while this offer ran, so its own successor is skipped.
    bool ignore_active_offer_transition = false;
    bool has_exited_first_conversion = false;

    RECORD_FIELDS(smart_offers_state, is_initialized, current_pool, next_offer_id, runtime_state, active_offer_state,
                  previous_offer_id, cooldown_end_time, ignore_active_offer_transition, has_exited_first_conversion)
};

/// Holds the model and the saved state, and looks things up in them. What is missing is null, or an empty text.
/// Pointers into the model stay good for the whole run.
class smart_offers_data_provider {
public:
    explicit smart_offers_data_provider(smart_offers_model model);

    const smart_offers_model& model() const { return m_model; }
    bool show_tripple_offer_price_as_previous() const { return m_model.show_tripple_offer_summed_price_as_previous; }
    bool grant_one_plus_one_reward_automatically() const { return m_model.grant_one_plus_one_reward_automatically; }

    // The state
    smart_offers_state& state() { return m_state; }
    const smart_offers_state& state() const { return m_state; }
    void save_state() const;
    smart_offers_pool_type current_pool() const { return m_state.current_pool; }
    bool is_unlock_requirement_met() const;

    // Pools
    const smart_offers_pool_model* get_pool_model(smart_offers_pool_type pool_type) const;
    const smart_offer_model* get_pool_entry_offer_model(smart_offers_pool_type pool_type) const;
    const smart_offer_pool_link* get_pool_offer_link(smart_offers_pool_type pool_type,
                                                     const std::string& offer_id) const;
    smart_offers_pool_type get_pool_by_price(float price) const;

    // Offers
    const smart_offer_model* get_offer_model(const std::string& offer_id) const;
    const smart_offer_model* get_previous_offer_model() const;
    const smart_offer_model* get_reward_comparison_offer_model(const smart_offer_model& offer) const;
    /// The running offer's, if it has that product.
    const smart_offer_product* get_smart_offer_product(const std::string& product_id) const;
    std::string get_reward_icon(smart_offer_reward_type reward_type, std::int64_t reward_amount) const;

    // The running offer
    const std::optional<active_smart_offer_state>& active_offer_state() const { return m_state.active_offer_state; }
    smart_offer_type active_offer_type() const;
    const smart_offer_model* get_active_offer_model() const;
    std::int64_t get_active_offer_expiration_time() const;
    bool can_claim_free_one_plus_one_pack() const;
    std::string get_active_offer_button_localization_id() const;
    std::string get_active_offer_button_icon() const;

private:
    const smart_offers_model m_model;
    smart_offers_state m_state;
};

} // namespace orvanta::smart_offers
