#pragma once

#include "engine/task.h"
#include "platform/services/service.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct store_product {
    std::string id;
    /// Otherwise it is bought once and then owned.
    bool is_consumable = true;
    float list_price_usd = 0;
};

struct store_price {
    std::string product_id;
    /// In the player's currency.
    float amount = 0;
    std::string currency;
};

struct store_connection {
    /// Empty on success.
    std::string failure;
    std::vector<store_price> prices;
};

/// A purchase that has been paid for.
struct store_delivery {
    std::string product_id;
    std::string transaction_id;
    /// A secret: never log it.
    std::string purchase_token;
    std::string order_id;
};

struct store_answer {
    std::optional<store_delivery> delivery;
    /// Why there is none.
    std::string failure;
};

/// The store that takes real money. It keeps every delivery, across launches, until the game confirms it.
class store_service : public service<store_service> {
public:
    static std::unique_ptr<store_service> make_stand_in();

    /// Everything below needs a connection.
    virtual engine::task<store_connection> connect(std::vector<store_product> products) = 0;

    virtual bool is_for_sale(const std::string& product_id) const = 0;
    /// Always answers, however long the player takes.
    virtual engine::task<store_answer> purchase(std::string product_id) = 0;
    /// Takes back the question of a purchase of the product that still waits for the player, where the store lets the
    /// game do that: the purchase then answers as cancelled. A store that does not lets it be.
    virtual void withdraw(const std::string& product_id) { static_cast<void>(product_id); }

    virtual std::vector<store_delivery> unconfirmed_deliveries() const = 0;
    virtual void confirm(const std::string& transaction_id) = 0;

    /// A payment that is still pending does not count.
    virtual bool is_owned(const std::string& product_id) const = 0;
    /// Asks anew what the player owns, and returns whether that worked.
    virtual engine::task<bool> restore() = 0;
};

} // namespace platform
