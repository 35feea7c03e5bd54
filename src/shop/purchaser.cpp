/*
 * Connects to the store, fills in the catalogue's prices and turns paid deliveries into goods.
 * initialize starts connect, which on success starts the delivery loop and listens for commits.
 * buy_product only fetches a delivery; deliver grants it and notes its id in m_to_confirm, and
 * confirm_committed tells the store after the save. Until then the store goes on listing the
 * delivery, so deliver has to bear being called repeatedly with the same one.
 */
#include "shop/purchaser.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/per_run.h"
#include "engine/runtime.h"
#include "foundation/ui/main_screen.h"
#include "foundation/util/debug.h"
#include "online/social_service.h"
#include "platform/preferences.h"
#include "services/measurement/analytics.h"
#include "shop/granting.h"

#include <algorithm>
#include <utility>

namespace orvanta {
namespace {

using platform::preferences;

constexpr double c_seconds_between_delivery_checks = 0.25;

platform::store_service& store() {
    return platform::store_service::instance();
}

// These keys live in the player's preferences. With another prefix, a transaction that is granted
// but not yet confirmed would look new and be granted again.
std::string granted_key(const std::string& transaction_id) {
    return "granted_transaction_" + transaction_id;
}

bool is_granted(const platform::store_delivery& delivery) {
    return preferences().has_key(granted_key(delivery.transaction_id));
}

/// A world is loaded, and is not about to be replaced.
bool is_game_ready() {
    const application& app = application::instance();
    const auto screen = main_screen::instance();
    // A missing main screen does not hold deliveries back; one that exists but is not initialized
    // does.
    return app.m_logic && !app.m_is_world_scene_loading && (!screen || screen->m_game_initialized);
}

/// "4.99 USD", "4.5 USD", "5 EUR".
std::string price_text(const platform::store_price& price) {
    std::string amount = fmt::format("{:.2f}", price.amount);
    // The search stops at the decimal point, so the zeros of whole amounts survive: "10.00"
    // becomes "10." here and "10" below.
    amount.erase(amount.find_last_not_of('0') + 1);
    if (amount.ends_with('.'))
        amount.pop_back();
    return amount + " " + price.currency;
}

} // namespace

purchaser& purchaser::instance() {
    return engine::per_run<purchaser>();
}

void purchaser::initialize() {
    debug::log("initialize_purchasing: started");
    m_initialize_failed_reason.clear();
    // A call during a running connection or after a successful one starts nothing; after a failure
    // it tries again.
    if (!m_is_initialized && !m_connecting.is_running())
        m_connecting = engine::start(connect());
}

engine::task<> purchaser::connect() {
    std::vector<platform::store_product> products;
    for (const purchase_item& item : context::current().m_purchases)
        if (item.m_type != purchase_item::type::unknown)
            products.push_back({item.m_id, item.m_type == purchase_item::type::consumable, item.m_price_value});

    const platform::store_connection connection = co_await store().connect(products);
    if (!connection.failure.empty()) {
        m_initialize_failed_reason = connection.failure;
        analytics::log_event("purchaser_initialize_failed1");
        debug::error("purchaser init fail: {}", connection.failure);
        co_return;
    }

    for (const platform::store_price& price : connection.prices) {
        if (purchase_item* item = context::current().find_purchase(price.product_id)) {
            item->m_price = price_text(price);
            item->m_price_localized = price.amount;
            item->m_currency = price.currency;
        }
    }
    // Raised before on_initialized is sent, so that a listener can already buy or ask what is
    // owned. A failed connection returns above, so retries do not pile up commit listeners and
    // delivery loops.
    m_is_initialized = true;
    m_subscriptions.add(engine::on_commit(), [this] { confirm_committed(); });
    engine::start(deliver_unawaited());
    on_initialized.send();
    analytics::log_event("purchaser_initialized");
}

void purchaser::call_when_initialized(subscriptions& set, std::function<void()> action) const {
    // With the connection already up, the action runs before this call returns.
    if (m_is_initialized)
        action();
    else
        on_initialized.subscribe(set, std::move(action));
}

void purchaser::set_purchasing(bool purchasing) {
    m_is_purchasing = purchasing;
    // The game rules keep a copy of the flag, but they exist only while a world is loaded.
    if (const auto& rules = application::instance().m_logic)
        rules->m_is_purchasing = purchasing;
}

// The result is paid for but not granted: the caller has to pass it to deliver.
engine::task<std::optional<purchaser::purchase_result>> purchaser::buy_product(std::string product_id) {
    if (!m_is_initialized || !store().is_for_sale(product_id)) {
        // The number tells the cause: 1 for a missing connection, 2 for a product that is not for
        // sale.
        debug::error("public void buy_product() FAIL {}: {}", m_is_initialized ? 2 : 1, product_id);
        co_return std::nullopt;
    }
    debug::log("public void buy_product() OK: {}", product_id);
    const platform::store_answer answer = co_await store().purchase(product_id);
    if (!answer.delivery)
        debug::log("purchaser: {} was not bought: {}", product_id, answer.failure);
    co_return answer.delivery;
}

void purchaser::deliver(const purchase_result& delivery, const std::function<void()>& on_welcome) {
    // A kill between the save and the confirmation leaves a granted delivery with the store. It
    // skips the goods and is only noted for confirmation.
    if (!is_granted(delivery)) {
        const purchase_item* item = context::current().find_purchase(delivery.product_id);
        // Leaves before the key is written, so the delivery counts as neither granted nor
        // confirmed and the loop offers it again.
        if (!item || !is_game_ready() || !granting::can_grant(*item))
            return;
        // Comes ahead of the goods so that the save made by the granting holds both. Goods saved
        // without the key would be granted a second time after a kill.
        preferences().set_int(granted_key(delivery.transaction_id), 1);
        granting::on_product_bought(*item, delivery.order_id, on_welcome);
        social_service::instance().notify_task_completed(social_tasks::make_innap);
    }
    m_to_confirm.insert(delivery.transaction_id);
}

engine::task<> purchaser::deliver_unawaited() {
    for (const purchase_result& delivery : store().unconfirmed_deliveries())
        debug::log("purchaser: the store still holds a delivery of {}", delivery.product_id);

    bool owned_are_synced = false;
    while (true) {
        // The flow that raised the flag delivers its own purchase with its on_welcome; without
        // this wait the loop could grant it first and lose that callback.
        co_await engine::wait_until([this] { return !m_is_purchasing && is_game_ready(); });
        for (const purchase_result& delivery : store().unconfirmed_deliveries())
            deliver(delivery);
        // True only on the first round, so the entitlements are synced here once, after the
        // waiting deliveries have had their turn.
        if (!std::exchange(owned_are_synced, true))
            sync_non_consumable_entitlements_from_receipts();
        co_await engine::wait_real_seconds(c_seconds_between_delivery_checks);
    }
}

void purchaser::confirm_committed() {
    if (m_to_confirm.empty() || !preferences().is_committed())
        return;
    // Must precede the confirmation: a confirmed delivery is not offered again, so goods lost
    // before reaching the disk would be lost for good.
    preferences().commit_to_disk();
    for (const std::string& transaction_id : std::exchange(m_to_confirm, {}))
        store().confirm(transaction_id);
}

// False also before the connection is up, so it does not prove that the product is not owned.
bool purchaser::check_buy_state(const std::string& product_id) const {
    return m_is_initialized && store().is_owned(product_id);
}

void purchaser::sync_non_consumable_entitlements_from_receipts() {
    if (!m_is_initialized || !application::instance().m_logic)
        return;
    // A product that is about to be granted is left to that: restoring it first would cost the player its bonus.
    const auto deliveries = store().unconfirmed_deliveries();
    // A delivery that is granted but still unconfirmed does not hold the restoring back.
    const auto awaits_grant = [&](const purchase_item& item) {
        return std::ranges::any_of(deliveries,
                                   [&](const auto& each) { return each.product_id == item.m_id && !is_granted(each); });
    };
    // Each sync applies every owned product again, including those restored earlier.
    for (const purchase_item& item : context::current().m_purchases)
        if (item.m_type == purchase_item::type::non_consumable && store().is_owned(item.m_id) && !awaits_grant(item))
            granting::apply_restored_non_consumable_purchase(item);
}

engine::task<bool> purchaser::restore_purchases() {
    // Without a connection the store is not asked at all.
    if (!m_is_initialized || !co_await store().restore()) {
        debug::error("purchaser: the purchases could not be restored");
        co_return false;
    }
    sync_non_consumable_entitlements_from_receipts();
    // Means that the store has answered, not that anything was restored: the sync does nothing
    // without a loaded world.
    co_return true;
}

} // namespace orvanta
