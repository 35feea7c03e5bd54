/*
 * Writes and reads one player's records in the cloud database. Purchases are pushed under
 * "purchases" and the player's id, with a snapshot of progress, and receipts go to a branch of
 * their own. The player's entry under "users" can be checked, stamped and removed. A shared
 * counter is raised in a transaction. The small records at the top only give the JSON its shape.
 */
#include "shop/cloud_database_user.h"

#include "app/config/config.h"
#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "foundation/data/serializer.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "platform/device.h"
#include "services/cloud_services.h"

#include <algorithm>

namespace orvanta {
namespace {

platform::cloud_database& database() {
    return platform::cloud_database::instance();
}

std::string time_text() {
    return helpers::to_date_text(network_time::instance().get_time());
}

struct purchase_with_documents {
    purchase_item product;
    world_data world;
    // The two times below fill themselves in when the record is made, so callers give only the
    // product and the documents. The documents are copied into it.
    common_data common;
    std::string time = time_text();
    std::int64_t timestamp = network_time::now_seconds();

    RECORD_FIELDS(purchase_with_documents, product, time, world, common, timestamp)
};

struct purchase_with_balance {
    purchase_item product;
    data_tree balance;
    std::string time = time_text();
    std::int64_t timestamp = network_time::now_seconds();

    RECORD_FIELDS(purchase_with_balance, product, balance, time, timestamp)
};

struct store_receipt {
    // The field names, capitals included, are the keys read from the store's JSON. `iap_receipt`
    // writes the same values under lower-case keys and adds the time.
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    RECORD_FIELDS(store_receipt, Store, TransactionID, Payload)
};

struct iap_receipt {
    std::string time;
    std::string store;
    std::string transaction_id;
    std::string payload;

    RECORD_FIELDS(iap_receipt, time, store, transaction_id, payload)
};

// A missing value and text that is not an integer both come out as empty.
std::optional<std::int64_t> integer_in(const std::optional<std::string>& json) {
    return json ? strings::to_integer(*json) : std::nullopt;
}

engine::task<bool> holds_value(platform::cloud_path path) {
    co_return (co_await database().read(path)).json.has_value();
}

engine::task<engine::date_time> read_server_time(platform::cloud_path path) {
    const auto milliseconds = integer_in((co_await database().read(path)).json);
    if (!milliseconds) {
        debug::error("INVALID READ !!!!! got_timestamp");
        // The earliest date stands for "no stamp", so callers get a date in any case and not an
        // error.
        co_return helpers::to_datetime(helpers::c_earliest_second);
    }
    debug::log("got_timestamp:{}", *milliseconds);
    co_return cloud_services::database_timestamp_to_datetime(*milliseconds);
}

// Nothing stored, or no integer, starts at -1 + 1 = 0; "7" becomes "8".
std::string counted_up(const std::optional<std::string>& json) {
    return std::to_string(integer_in(json).value_or(-1) + 1);
}

} // namespace

// The id is chosen at the call, so records made before and after signing in can lie under
// different keys.
cloud_database_user cloud_database_user::signed_in() {
    const auto& account = user_id::instance().m_firebase_user;
    return cloud_database_user(account ? account->id : platform::device::id());
}

void cloud_database_user::on_purchase(const purchase_item& product, const world_data& world,
                                      const common_data& common) const {
    database().push({"purchases", m_id},
                    serializer::to_string_json(purchase_with_documents{product, world, common}, true));
}

void cloud_database_user::on_purchase(const purchase_item& product, const data_tree& balance) const {
    database().push({"purchases", m_id}, serializer::to_string_json(purchase_with_balance{product, balance}, true));
}

void cloud_database_user::on_receipt(const std::string& receipt_json) const {
    if (!config::current().add_recipe_to_db)
        return;
    try {
        // Text that cannot be parsed throws `format_error`, which ends in a log line below, so the
        // caller carries on.
        const auto given = serializer::from_string_json<store_receipt>(receipt_json);
        const iap_receipt receipt{time_text(), given.Store, given.TransactionID, given.Payload};
        database().push({"purchases", "recipes", m_id}, serializer::to_string_json(receipt, true));
    } catch (const format_error&) {
        debug::error("cloud_database_user: a receipt cannot be read");
    }
}

engine::task<bool> cloud_database_user::exists() const {
    return holds_value(entry());
}

engine::task<bool> cloud_database_user::remove_account() const {
    // Writes JSON null over the whole entry, including the timestamp beneath it. The purchases lie
    // under another root and are not touched.
    return database().write(entry(), "null");
}

engine::task<bool> cloud_database_user::write_timestamp_async() const {
    return database().write_server_time(timestamp_entry());
}

engine::task<engine::date_time> cloud_database_user::read_timestamp_async() const {
    return read_server_time(timestamp_entry());
}

engine::task<std::int64_t> cloud_database_user::increment_user_count() {
    debug::log("increment_user_count");
    const platform::cloud_reply stored = co_await database().transact({"user_count"}, counted_up);
    // The reply holds the raised count, so one is taken off: 8 stored returns 7. The first call
    // stores 0 and would give -1, hence the floor at 0; a reply without a number also returns 0.
    co_return std::max<std::int64_t>(integer_in(stored.json).value_or(0) - 1, 0);
}

} // namespace orvanta
