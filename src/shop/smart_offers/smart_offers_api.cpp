/*
 * Stands between the game and the offers' state machine: the game's events pass the configuration
 * switch here and go on to the controller, which works on the state held by the data provider. The
 * object is made at its first use in a run and takes the model that was read ahead on a thread, or
 * reads it itself. It also remembers which offer's window has opened by itself, and forgets it
 * when an offer is removed.
 */
#include "shop/smart_offers/smart_offers_api.h"

#include "app/config/config.h"
#include "app/config/feature_params.h"
#include "app/save/application.h"
#include "engine/per_run.h"
#include "engine/resources.h"
#include "foundation/data/serializer.h"

#include <future>
#include <optional>
#include <utility>

namespace orvanta::smart_offers {
namespace {

struct model_read_ahead {
    std::future<std::optional<smart_offers_model>> model;
};

/// Of the shipped offers, as the first use of the run would read them; on the main thread a missing file is reported.
smart_offers_model read_model() {
    return serializer::from_string_json<smart_offers_model>(engine::resources::text("data/smart_offers_model").value());
}

smart_offers_model take_model() {
    std::future<std::optional<smart_offers_model>>& ahead = engine::per_run<model_read_ahead>().model;
    // `get()` waits for the thread and leaves the future invalid, so its result is taken once.
    // With no read ahead, or an empty result because the text was not found, the model is read
    // here.
    if (std::optional<smart_offers_model> model = ahead.valid() ? ahead.get() : std::nullopt)
        return std::move(*model);
    return read_model();
}

} // namespace

void smart_offers_api::read_model_ahead() {
    // The future is kept for the run; dropping it would make this call wait for the thread to
    // finish.
    engine::per_run<model_read_ahead>().model = std::async(std::launch::async, [] {
        const std::optional<std::string> text = engine::resources::optional_text("data/smart_offers_model");
        return text ? std::optional(serializer::from_string_json<smart_offers_model>(*text)) : std::nullopt;
    });
}

smart_offers_api& smart_offers_api::instance() {
    return engine::per_run<smart_offers_api>();
}

smart_offers_api::smart_offers_api() : m_data(take_model()) {
    e_offer_removed.subscribe(m_subscriptions, [this] { clear_triggered_offer_popup(); });
}

bool smart_offers_api::is_feature_enabled() {
    return config::current().smart_offers_data().smart_offers_data.active;
}

void smart_offers_api::initialize_for_new_player() {
    if (is_feature_enabled())
        m_controller.initialize_in_pool(smart_offers_pool_type::first_conversion);
}

void smart_offers_api::initialize_for_old_player() {
    const std::vector<float>& purchases = application::common().purchases;
    // A player without purchases is placed as for a price of 0.
    if (is_feature_enabled())
        m_controller.initialize_in_pool(m_data.get_pool_by_price(purchases.empty() ? 0 : purchases.back()));
}

void smart_offers_api::initialize_state_on_session_start() {
    // The switch is tested first: while it is off the flag stays unset, so the first call after it
    // comes on still counts.
    if (is_feature_enabled() && !std::exchange(m_session_state_initialized, true))
        m_controller.update_state_on_session_start();
}

void smart_offers_api::update_state() {
    if (is_feature_enabled())
        m_controller.update_state();
}

void smart_offers_api::on_business_level_purchased() {
    if (is_feature_enabled())
        m_controller.try_unlock_if_needed();
}

void smart_offers_api::on_purchase(const purchase_item& purchase, bool is_restored) {
    if (!is_feature_enabled())
        return;
    // The purchase of another product can still move the player to a higher pool; a restored one
    // does so without being reported.
    if (is_smart_offer(purchase.m_product))
        m_controller.process_smart_offer_purchase(purchase);
    else
        m_controller.process_external_purchase(purchase, !is_restored);
}

void smart_offers_api::claim_one_plus_one_free_pack() {
    if (is_feature_enabled())
        m_controller.claim_one_plus_one_free_pack();
}

bool smart_offers_api::should_play_active_offer_reward_animation() const {
    return m_data.active_offer_state() && !m_data.active_offer_state()->was_special_reward_animation_played;
}

void smart_offers_api::mark_active_offer_reward_animation_played() {
    if (auto& running = m_data.state().active_offer_state) {
        running->was_special_reward_animation_played = true;
        m_data.save_state();
    }
}

} // namespace orvanta::smart_offers
