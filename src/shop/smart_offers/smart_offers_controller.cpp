/*
 * Runs one offer at a time and decides which follows it. A purchase or an expiry looks up the
 * running offer's link in the current pool, lets `apply_transition` settle the next offer and
 * perhaps the pool, and ends the offer; the next one starts at once, after a cooldown or at a
 * later session start. The state belongs to the data provider and is saved before the activation
 * and removal events go out. The pool event is different: it is sent in the middle of a step,
 * before the save that ends it.
 */
#include "shop/smart_offers/smart_offers_controller.h"

#include "app/config/config.h"
#include "app/config/feature_params.h"
#include "app/time/network_time.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "services/measurement/mmp.h"
#include "shop/purchaser.h"

#include <algorithm>

namespace orvanta::smart_offers {
namespace {

using enum smart_offers_runtime_state;

constexpr float c_seconds_between_checks = 1;
constexpr auto c_first_pool = smart_offers_pool_type::first_conversion;

const smart_offers_data& timing() {
    return config::current().smart_offers_data().smart_offers_data;
}

} // namespace

void smart_offers_controller::initialize_in_pool(smart_offers_pool_type pool) {
    if (m_state.is_initialized)
        return;
    m_state.is_initialized = true;
    m_state.current_pool = pool;
    m_state.runtime_state = locked;
    set_current_pool_entry_as_next();
    m_data.save_state();
    try_unlock_if_needed();
}

void smart_offers_controller::try_unlock_if_needed() {
    if (m_state.runtime_state != locked || !m_state.is_initialized || !m_data.is_unlock_requirement_met())
        return;
    // Saved as ready before the activation, so that if no offer can start, the next session start
    // tries again.
    m_state.runtime_state = ready;
    m_data.save_state();
    activate_next_offer();
}

void smart_offers_controller::activate_next_offer() {
    // An offer that an update has taken out of the model must not end the chain for good.
    if (m_state.next_offer_id && !m_state.next_offer_id->empty() && !m_data.get_offer_model(*m_state.next_offer_id)) {
        debug::error("Cannot activate offer: {}", *m_state.next_offer_id);
        m_state.next_offer_id.reset();
    }
    if (m_state.next_offer_id.value_or("").empty())
        set_current_pool_entry_as_next();
    // With no entry offer the state stays as it was: ready and waiting states are tried again at
    // the next session start, a finished cooldown at the next check.
    if (!m_state.next_offer_id)
        return;

    const smart_offer_model& offer = *m_data.get_offer_model(*m_state.next_offer_id);
    // Times are in seconds: an offer started at 1000 with a life of 3600 expires at 4600. The end
    // is stored, so a later change of the configured life does not move it for a running offer.
    const std::int64_t now = network_time::now_seconds();
    m_state.active_offer_state = {
        .id = offer.id, .type = offer.type, .start_time = now, .expiration_time = now + timing().life_time};
    m_state.next_offer_id.reset();
    m_state.runtime_state = active;
    m_data.save_state();
    report_active_offer("start");
    m_events.e_offer_activated.send(offer);
}

void smart_offers_controller::update_state_on_session_start() {
    if (m_state.runtime_state == locked)
        try_unlock_if_needed();
    else if (m_state.runtime_state == ready || m_state.runtime_state == waiting_next_session)
        activate_next_offer();
    else
        check_timers(true);
}

void smart_offers_controller::update_state() {
    m_seconds_since_check += engine::clock::delta();
    if (m_seconds_since_check < c_seconds_between_checks)
        return;
    m_seconds_since_check = 0;
    check_timers(false);
}

void smart_offers_controller::check_timers(bool is_new_session) {
    const std::int64_t now = network_time::now_seconds();
    if (m_state.runtime_state == cooldown && now >= m_state.cooldown_end_time)
        return activate_next_offer();
    if (m_state.runtime_state != active)
        return;
    if (!m_state.active_offer_state)
        return debug::error("Smart offers state is active but active offer state is null");
    // An overdue offer is held while its expiration is blocked or a purchase runs, and later
    // checks look again. Without this the offer could be gone before its own purchase is
    // processed.
    if (now >= m_state.active_offer_state->expiration_time && !is_active_offer_expiration_blocked &&
        !purchaser::instance().is_purchasing())
        expire_active_offer(is_new_session);
}

void smart_offers_controller::expire_active_offer(bool is_new_session) {
    // The paid half counts as the purchase, and the unclaimed free half is forfeited.
    if (m_data.can_claim_free_one_plus_one_pack())
        return claim_one_plus_one_free_pack();

    // Reported before the transition, so the event names the pool in which the offer ran.
    report_active_offer("finish");
    const smart_offer_pool_link* link = active_offer_link();
    apply_transition(link && link->next_on_expire ? &*link->next_on_expire : nullptr);
    // At a session start the next offer begins at once; during play it waits for the next session.
    end_active_offer(is_new_session ? ready : waiting_next_session);
}

void smart_offers_controller::process_smart_offer_purchase(const purchase_item& purchase) {
    const smart_offer_model* running = m_data.get_active_offer_model();
    if (m_state.runtime_state != active || !running || !running->find_product(purchase.m_id))
        return;
    if (!running->is_paid_half(purchase.m_id) || m_data.grant_one_plus_one_reward_automatically())
        return finalize_offer_purchase(purchase.m_id);
    // A paid half whose free pack is claimed by hand does not end the offer. The purchase is
    // recorded, and the offer stays active until the claim or the expiry, which both finalize it
    // with this id.
    m_state.active_offer_state->pending_one_plus_one_purchased_product_id = purchase.m_id;
    m_data.save_state();
}

void smart_offers_controller::claim_one_plus_one_free_pack() {
    if (m_data.can_claim_free_one_plus_one_pack())
        finalize_offer_purchase(*m_state.active_offer_state->pending_one_plus_one_purchased_product_id);
    else if (m_data.active_offer_type() == smart_offer_type::one_plus_one)
        debug::error("Smart Offers: claiming one+one free pack without a recorded paid-pack purchase.");
}

void smart_offers_controller::finalize_offer_purchase(std::string product_id) {
    const smart_offer_transition* next = nullptr;
    if (const smart_offer_pool_link* link = active_offer_link()) {
        const auto found =
            std::ranges::find(link->next_on_purchase, product_id, &smart_offer_product_transition::product_id);
        next = found == link->next_on_purchase.end() ? nullptr : &found->transition;
    }
    apply_transition(next);
    // Sent after the transition, so the event carries the new pool when the purchase has changed
    // it.
    report(product_id, "purchase");

    // With a delay of 60, a purchase at 1000 keeps offers away until 1060; with 0 the next offer
    // starts at once.
    const std::int64_t pause = timing().delay_after_purchase;
    if (pause > 0)
        m_state.cooldown_end_time = network_time::now_seconds() + pause;
    end_active_offer(pause > 0 ? cooldown : ready);
}

// Needs a running offer, whose id is read before the record is cleared. The activation comes last,
// so listeners hear of the removal before they hear of the next offer.
void smart_offers_controller::end_active_offer(smart_offers_runtime_state next_state) {
    m_state.previous_offer_id = m_state.active_offer_state->id;
    m_state.active_offer_state.reset();
    m_state.ignore_active_offer_transition = false;
    m_state.runtime_state = next_state;
    m_data.save_state();
    m_events.e_offer_removed.send();
    if (next_state == ready)
        activate_next_offer();
}

// Pools are compared by their order in the enumeration, and such a purchase moves the player only
// upwards. A running offer is not cut short: the flag makes its end leave the new pool's entry as
// the next offer.
void smart_offers_controller::process_external_purchase(const purchase_item& purchase, bool send_pool_event) {
    const smart_offers_pool_type target = m_data.get_pool_by_price(purchase.m_price_value);
    if (target <= m_state.current_pool)
        return;
    change_pool(target);
    set_current_pool_entry_as_next();
    if (m_state.runtime_state == active)
        m_state.ignore_active_offer_transition = true;
    m_data.save_state();
    if (send_pool_event)
        report(purchase.m_id, "purchase");
}

const smart_offer_pool_link* smart_offers_controller::active_offer_link() const {
    return m_data.get_pool_offer_link(m_state.current_pool, m_state.active_offer_state->id);
}

void smart_offers_controller::apply_transition(const smart_offer_transition* transition) {
    if (m_state.ignore_active_offer_transition)
        return;
    // The entry offer stands in for a transition that is absent or empty, or that would lead back
    // into the first pool once the player has left it.
    if (!transition || transition->offer_id.empty() ||
        (transition->pool == c_first_pool && m_state.has_exited_first_conversion))
        return set_current_pool_entry_as_next();
    if (!m_data.get_offer_model(transition->offer_id)) {
        debug::error("Smart offer not found: {}", transition->offer_id);
        return set_current_pool_entry_as_next();
    }
    if (transition->pool != m_state.current_pool)
        change_pool(transition->pool);
    m_state.next_offer_id = transition->offer_id;
}

// Does not save; the step that called it does so once the next offer is set.
void smart_offers_controller::change_pool(smart_offers_pool_type target_pool) {
    const pool_change change{m_state.current_pool, target_pool};
    if (change.previous_pool == c_first_pool)
        m_state.has_exited_first_conversion = true;
    m_state.current_pool = target_pool;
    m_events.e_pool_changed.send(change);
}

void smart_offers_controller::set_current_pool_entry_as_next() {
    const smart_offer_model* entry = m_data.get_pool_entry_offer_model(m_state.current_pool);
    if (!entry)
        debug::error("Smart Offers: cannot resolve entry offer for pool '{}'.", name_of(m_state.current_pool));
    m_state.next_offer_id = entry ? std::optional(entry->id) : std::nullopt;
}

void smart_offers_controller::report(const std::string& product_id, const char* status) const {
    mmp::on_smart_offer_pool_event(m_state.current_pool, helpers::get_product_name_only(product_id), status);
}

void smart_offers_controller::report_active_offer(const char* status) const {
    const smart_offer_model* offer = m_data.get_active_offer_model();
    // An offer that the model no longer has, or that has no products, is reported by its own id.
    // That needs the active record, so the report must come before the record is cleared.
    report(offer && !offer->products.empty() ? offer->products.front().product_id : m_state.active_offer_state->id,
           status);
}

} // namespace orvanta::smart_offers
