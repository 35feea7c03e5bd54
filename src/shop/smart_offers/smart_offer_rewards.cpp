/*
 * Turns the reward entries of an offer's products into the tiles that the offer windows draw:
 * effect, icon, title, multiplier badge and description. The private helpers choose the words and
 * the effect for one entry; the public functions differ in which entries they take and how much
 * text they add. Comparison with another offer passes through one filter, so former titles and
 * undercut prices follow the same conditions.
 */
#include "shop/smart_offers/smart_offer_rewards.h"

#include "app/context/context.h"
#include "foundation/localization/localization.h"
#include "foundation/util/debug.h"
#include "shop/offers/offer_terms.h"
#include "shop/smart_offers/smart_offers_api.h"

#include <algorithm>

namespace orvanta::smart_offers {
namespace {

using entry = smart_offer_reward_entry;
using reward_type = smart_offer_reward_type;
using effect = smart_offers_reward_vfx_type;

const smart_offers_data_provider& data() {
    return smart_offers_api::instance().data_provider();
}

effect effect_of(reward_type type) {
    if (type == reward_type::gold || type == reward_type::speed_up)
        return effect::gold;
    if (type == reward_type::crypto_coin || type == reward_type::express_time_warps || get_time_warp_days(type) > 0)
        return effect::time_warp;
    if (is_multiplier_reward(type))
        return effect::multiplier;
    return type == reward_type::investor_claims ? effect::investor_claims : effect::none;
}

std::string times(std::int64_t factor) {
    return fmt::format("x{}", factor);
}

std::string name_of_reward(reward_type type) {
    const std::string key = get_reward_title_localization_id(type);
    // A type with a length in days, say 7, puts that number into its title. Zero days means
    // another kind of reward, whose name is empty when it has no key.
    if (const int days = get_time_warp_days(type))
        return localization::counted(key, days);
    return key.empty() ? "" : localization::localize(key);
}

// A reward shown by quantity reads like "x3 Name". Otherwise a single piece is the bare name, and
// 3 pieces use the type's counted text, or "3 Name" when it has none.
std::string counted_name(const entry& reward) {
    const std::string name = name_of_reward(reward.type);
    if (should_show_reward_quantity(reward))
        return times(reward.value) + " " + name;
    if (reward.value < 2)
        return name;
    const std::string counted = get_reward_counted_localization_id(reward.type);
    return counted.empty() ? fmt::format("{} {}", reward.value, name) : localization::counted(counted, reward.value);
}

/// A multiplier is named by the whole factor it adds, as in the shop and the reward popup.
std::string title_of(const entry& reward) {
    return is_multiplier_reward(reward.type) ? multiplier_title(get_reward_magnitude(reward)) : counted_name(reward);
}

std::string description_of(const entry& reward) {
    if (const int days = get_time_warp_days(reward.type))
        return time_warp_description(days);
    const std::string key = get_reward_description_localization_id(reward.type);
    if (key.empty())
        return "";
    const std::string counted = get_reward_counted_localization_id(reward.type);
    const std::int64_t magnitude = get_reward_magnitude(reward);
    // The text gets two arguments: the amount, worded by the counted text where the type has one,
    // and the configured hours of quick warps, which are passed for every type that gets here.
    return localization::format(key,
                                counted.empty() ? std::to_string(magnitude) : localization::counted(counted, magnitude),
                                config::current().quick_warps_hours);
}

/// `amount` is the whole factor of a multiplier, and the count of anything else.
offer_reward tile_of(reward_type type, std::int64_t icon_amount, std::int64_t amount) {
    // `icon_amount` only picks the picture, so the text can show another number. An amount of 5
    // reads "x5" in title and badge for a multiplier, and "5" with no badge for anything else.
    const bool multiplies = is_multiplier_reward(type);
    return {.effect = effect_of(type),
            .icon = data().get_reward_icon(type, icon_amount),
            .title = multiplies ? times(amount) : std::to_string(amount),
            .multiplier = multiplies ? times(amount) : ""};
}

offer_reward tile_of(const entry& reward) {
    return tile_of(reward.type, reward.value,
                   is_multiplier_reward(reward.type) ? get_reward_magnitude(reward) : reward.value);
}

// Gives back `other` only when the offer asks for a comparison and both are of one type. The check
// for products lets `undercut_product_id` read the first product of the result.
const smart_offer_model* comparable(const smart_offer_model& offer, const smart_offer_model* other) {
    const bool fits =
        offer.show_previous_offer_comparison && other && other->type == offer.type && !other->products.empty();
    return fits ? other : nullptr;
}

} // namespace

const smart_offer_model* active_offer_with(std::size_t products, const char* complaint) {
    const smart_offer_model* offer = data().get_active_offer_model();
    if (offer && offer->products.size() >= products)
        return offer;
    debug::error("{}", complaint);
    return nullptr;
}

// Only the first product is shown, so the offer must have one; `active_offer_with` gives such an
// offer when asked for at least 1.
std::vector<offer_reward> compared_rewards(const smart_offer_model& offer, bool with_descriptions) {
    const smart_offer_model* earlier = comparable(offer, data().get_reward_comparison_offer_model(offer));
    std::vector<offer_reward> rewards;
    for (const entry& reward : offer.products.front().reward.entries) {
        const entry* outdone = find_outdone_reward(reward, earlier);
        // The badge shows the factor of the multiplier's type, while the title names the whole
        // factor of the entry.
        rewards.push_back(
            {.effect = effect_of(reward.type),
             .icon = data().get_reward_icon(reward.type, reward.value),
             .title = title_of(reward),
             .former_title = outdone ? title_of(*outdone) : "",
             .multiplier = is_multiplier_reward(reward.type) ? times(get_multiplier_value(reward.type)) : "",
             .description = with_descriptions ? description_of(reward) : ""});
    }
    if (rewards.empty())
        debug::error("Active offer model has no reward entries");
    return rewards;
}

std::string undercut_product_id(const smart_offer_model& offer) {
    const smart_offer_model* previous = comparable(offer, data().get_previous_offer_model());
    if (!previous)
        return {};
    const purchase_item* now = context::current().find_purchase(offer.products.front().product_id);
    const purchase_item* before = context::current().find_purchase(previous->products.front().product_id);
    // The price must be strictly lower: 4.99 against 9.99 gives the earlier product's id, while
    // equal prices or a product that is not found give an empty one.
    return now && before && now->m_price_value < before->m_price_value ? before->m_id : "";
}

std::vector<offer_reward> named_rewards(const smart_offer_product& product) {
    std::vector<offer_reward> rewards;
    for (const entry& reward : product.reward.entries) {
        // The tile keeps its icon, effect and badge; only the bare amount in its title gives way
        // to the full name.
        rewards.emplace_back(tile_of(reward)).title = title_of(reward);
    }
    if (rewards.empty())
        debug::error("Rewards for offer {} are not valid", product.product_id);
    return rewards;
}

std::vector<offer_reward> counted_rewards(const smart_offer_product& product, std::size_t most) {
    std::vector<offer_reward> rewards;
    for (const entry& reward : product.reward.entries)
        if (rewards.size() < most)
            rewards.push_back(tile_of(reward));
    if (rewards.empty())
        debug::error("Smart Offer Pack Reward Is Not Valid");
    return rewards;
}

std::vector<offer_reward> summed_rewards(const smart_offer_model& offer, std::size_t most) {
    std::vector<entry> totals;
    for (const smart_offer_product& product : offer.products) {
        for (const entry& reward : product.reward.entries) {
            // Entries of one type are merged where the type first appeared: 100 gold in one pack
            // and 50 in another become a single 150.
            if (const auto total = std::ranges::find(totals, reward.type, &entry::type); total != totals.end())
                total->value += reward.value;
            else
                totals.push_back(reward);
        }
    }
    std::erase_if(totals, [](const entry& total) { return total.value <= 0; });

    std::vector<offer_reward> rewards;
    // Points into `totals`, which must not grow or shrink from here on.
    const entry* commonest_multiplier = nullptr;
    std::int64_t factor = 0;
    for (const entry& total : totals) {
        if (!is_multiplier_reward(total.type)) {
            rewards.push_back(tile_of(total));
            continue;
        }
        // The factors of different multiplier types add up into one tile. Its icon is that of the
        // type with the highest summed value, and on a tie the earlier type stays.
        factor += get_reward_magnitude(total);
        if (!commonest_multiplier || total.value > commonest_multiplier->value)
            commonest_multiplier = &total;
    }
    if (commonest_multiplier)
        rewards.push_back(tile_of(commonest_multiplier->type, factor, factor));
    // The cut comes after the multiplier's tile is added at the end, so that tile is the first to
    // go when there are more than `most`.
    rewards.resize(std::min(rewards.size(), most));
    return rewards;
}

} // namespace orvanta::smart_offers
