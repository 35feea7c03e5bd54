#pragma once

#include "app/context/purchase_item.h"
#include "engine/clock.h"
#include "engine/task.h"
#include "foundation/data/data_tree.h"
#include "platform/services/cloud_database.h"

#include <cstdint>
#include <string>

namespace orvanta {

struct common_data;
struct world_data;

/// One player's records in the cloud database. Nobody hears whether a record of a purchase arrived.
class cloud_database_user {
public:
    explicit cloud_database_user(std::string id) : m_id(std::move(id)) {}
    /// Under the device's id while nobody is signed in.
    static cloud_database_user signed_in();

    // Purchases
    void on_purchase(const purchase_item& product, const world_data& world, const common_data& common) const;
    /// With any snapshot of the player's progress in place of the documents.
    void on_purchase(const purchase_item& product, const data_tree& balance) const;
    /// Takes the store's JSON text of a transaction, and does nothing unless `add_recipe_to_db` is on.
    void on_receipt(const std::string& receipt_json) const;

    // The player's entry
    engine::task<bool> exists() const;
    engine::task<bool> remove_account() const;
    /// Stamps the entry with the server's time.
    engine::task<bool> write_timestamp_async() const;
    /// The first second of the year 1 when there is no stamp.
    engine::task<engine::date_time> read_timestamp_async() const;

    /// Returns the count before this call; the first call only makes the counter, at 0.
    static engine::task<std::int64_t> increment_user_count();

private:
    platform::cloud_path entry() const { return {"users", m_id}; }
    platform::cloud_path timestamp_entry() const { return {"users", m_id, "timestamp"}; }

    std::string m_id;
};

} // namespace orvanta
