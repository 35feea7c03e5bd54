#pragma once

#include "app/context/purchase_item.h"

#include <functional>
#include <string>

/// Gives the player what a product holds. Each grant reports itself, saves all documents and starts its popups.
namespace orvanta::granting {

/// False while the goods would go nowhere: an event pack outside a running event, a pack of the slot or dice event
/// while that is not on, a smart offer that the model does not know.
bool can_grant(const purchase_item& item);

/// `on_welcome` runs after the goods are given and before they are saved.
void on_product_bought(const purchase_item& item, const std::string& order_id,
                       const std::function<void()>& on_welcome = {});

/// Grants the free pack of the running one-plus-one offer and completes the offer, if its paid pack has been bought.
void claim_one_plus_one_free_pack();

/// For a product that the store says is owned: no bonus and no popup.
void apply_restored_non_consumable_purchase(const purchase_item& item);

} // namespace orvanta::granting
