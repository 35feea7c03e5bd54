#pragma once

#include "engine/task.h"
#include "foundation/reactive/stream.h"
#include "platform/services/store_service.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace orvanta {

/// The game's side of the store: prices, payments, and seeing to it that every payment is granted exactly once.
///
/// A transaction's id is stored in the same commit as its goods, and only then confirmed to the store. Whatever the
/// store still holds after a kill is therefore either granted now, or known and merely confirmed.
/// Windows buy through `purchasing::buy_product`.
class purchaser {
public:
    using purchase_result = platform::store_delivery;

    static purchaser& instance();

    // The connection
    /// Returns at once. A failure is final unless this is called again.
    void initialize();
    bool is_initialized() const { return m_is_initialized; }
    /// Runs `action` once the catalogue has its prices: now, or later if `set` is then listening.
    void call_when_initialized(subscriptions& set, std::function<void()> action) const;

    // One purchase
    bool is_purchasing() const { return m_is_purchasing; }
    /// While it is up, deliveries are left to the flow that raised it.
    void set_purchasing(bool purchasing);
    /// Nothing when it was refused, cancelled or failed.
    engine::task<std::optional<purchase_result>> buy_product(std::string product_id);
    /// Grants a delivery unless that has been done. One that cannot be granted yet stays with the store until it can.
    void deliver(const purchase_result& delivery, const std::function<void()>& on_welcome = {});

    // What is owned for good
    bool check_buy_state(const std::string& product_id) const;
    void sync_non_consumable_entitlements_from_receipts();
    engine::task<bool> restore_purchases();

    empty_stream on_initialized;
    /// Why the connection failed; empty unless it has.
    std::string m_initialize_failed_reason;

private:
    engine::task<> connect();
    engine::task<> deliver_unawaited();
    void confirm_committed();

    bool m_is_initialized = false;
    bool m_is_purchasing = false;
    engine::flow m_connecting;
    /// The transactions whose goods are saved, and which the store has yet to hear of.
    std::set<std::string> m_to_confirm;
    subscriptions m_subscriptions;
};

} // namespace orvanta
