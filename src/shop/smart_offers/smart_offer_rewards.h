#pragma once

#include "shop/offers/offer_rewards.h"
#include "shop/smart_offers/smart_offers_data_provider.h"

#include <string>
#include <vector>

/// How the rewards of a smart offer read in each of the places that show them.
namespace orvanta::smart_offers {

/// The running offer, or null, with `complaint` in the log, unless it has that many products.
const smart_offer_model* active_offer_with(std::size_t products, const char* complaint);

/// A standard offer's pack, each reward beside the smaller one of the offer that it is compared with.
std::vector<offer_reward> compared_rewards(const smart_offer_model& offer, bool with_descriptions);
/// The product whose higher price the offer undercuts; empty when there is none to show.
std::string undercut_product_id(const smart_offer_model& offer);

/// Amounts with their names.
std::vector<offer_reward> named_rewards(const smart_offer_product& product);
/// Amounts alone, of the first `most` rewards.
std::vector<offer_reward> counted_rewards(const smart_offer_product& product, std::size_t most);
/// Amounts alone, added up over all packs, with the multipliers as one reward at the end.
std::vector<offer_reward> summed_rewards(const smart_offer_model& offer, std::size_t most);

} // namespace orvanta::smart_offers
