/*
 * Answers questions about the smart offers from two sources: a constant model handed over at
 * construction and a state loaded from the save at the same moment. Lookups scan the model's
 * vectors in order and give pointers into them. Callers change the state through the reference
 * from state(), and nothing reaches the save until save_state() is called. The queries about the
 * running offer start from the optional active offer in the state, and those that need its
 * contents look its id up in the model.
 */
#include "shop/smart_offers/smart_offers_data_provider.h"

#include "app/save/application.h"
#include "app/save/stored_record.h"
#include "foundation/data/value_range.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <cmath>

namespace orvanta::smart_offers {
namespace {

constexpr const char* c_save_key = "smart_offers_save_data";
constexpr int c_main_world = 0;

template <class Row, class Key>
const Row* find_first(const std::vector<Row>& rows, Key Row::* key, const Key& wanted) {
    // The member pointer serves as the projection, so rows are compared by that one field. Where
    // two rows share a key, the first one wins.
    const auto found = std::ranges::find(rows, wanted, key);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

// Without a saved record the state takes its defaults: locked, in the first_conversion pool, with
// no running offer.
smart_offers_data_provider::smart_offers_data_provider(smart_offers_model model)
    : m_model(std::move(model)),
      m_state(stored_record::load<smart_offers_state>(c_save_key).value_or(smart_offers_state{})) {
    // The repair changes the state in memory only; the save keeps the old values until the next
    // save_state().
    if (value_range::limit_all(m_state, value_range::c_large_limit))
        debug::error("{} held impossible values and has been repaired", c_save_key);
}

void smart_offers_data_provider::save_state() const {
    stored_record::save(c_save_key, m_state);
}

bool smart_offers_data_provider::is_unlock_requirement_met() const {
    const common_data& common = application::common();
    // Progress is judged in the main world even while another one is played, in which case the
    // main world is loaded for this call. The list is kept by value, so it doesn't depend on how
    // long the loaded world lives.
    const auto businesses =
        common.is_main_world() ? application::world().businesses : world_data::load(c_main_world).businesses;
    // The id counts from 1, so business 5 is at index 4. An id of 0 gives -1 and is refused below,
    // as is an id beyond the end of the list.
    const int index = m_model.unlock_business_id - 1;
    if (index < 0 || index >= std::ssize(businesses))
        return false;
    const world_data::business_desc& business = businesses[index];
    const int level = m_model.unlock_business_level;
    // The highest level ever reached counts too, so a business that once got to level 3 still
    // meets a requirement of 3 after its level has dropped or it is no longer active.
    return (business.active && business.level >= level) || business.max_level_reached >= level ||
           common.is_early_offer_unlocked;
}

const smart_offers_pool_model* smart_offers_data_provider::get_pool_model(smart_offers_pool_type pool_type) const {
    return find_first(m_model.pools, &smart_offers_pool_model::type, pool_type);
}

const smart_offer_model*
smart_offers_data_provider::get_pool_entry_offer_model(smart_offers_pool_type pool_type) const {
    // Only a missing pool is logged. A pool whose entry offer id is not in the model gives null
    // without a message.
    if (const auto* pool = get_pool_model(pool_type))
        return get_offer_model(pool->entry_offer_id);
    debug::error("Smart Offers: no pool configured for '{}'.", name_of(pool_type));
    return nullptr;
}

const smart_offer_pool_link* smart_offers_data_provider::get_pool_offer_link(smart_offers_pool_type pool_type,
                                                                             const std::string& offer_id) const {
    const auto* pool = get_pool_model(pool_type);
    return pool ? find_first(pool->offer_links, &smart_offer_pool_link::offer_id, offer_id) : nullptr;
}

smart_offers_pool_type smart_offers_data_provider::get_pool_by_price(float price) const {
    // A price of zero or less matches no spending range and goes straight to first_conversion,
    // which the loop below passes over.
    if (price <= 0)
        return smart_offers_pool_type::first_conversion;
    const smart_offers_pool_model* closest = nullptr;
    for (const smart_offers_pool_model& pool : m_model.pools) {
        if (pool.type == smart_offers_pool_type::first_conversion)
            continue;
        // Both ends belong to the range, and the first pool in model order wins where ranges
        // overlap.
        if (pool.min_price <= price && (price <= pool.max_price || pool.max_price <= 0))
            return pool.type;
        // Distance is measured to the minimum price only. With pools 1 to 5 and 6 to 20, a price
        // of 5.5 lies in the gap: it is 4.5 from the first minimum and 0.5 from the second, so the
        // second pool is taken. On a tie the earlier pool stays.
        if (!closest || std::abs(pool.min_price - price) < std::abs(closest->min_price - price))
            closest = &pool;
    }
    if (!closest) {
        debug::error("Smart Offers: no pools are configured.");
        return smart_offers_pool_type::none;
    }
    debug::error(
        "Smart Offers: price {} does not fall within any configured pool range; falling back to closest pool '{}'.",
        price, name_of(closest->type));
    return closest->type;
}

const smart_offer_model* smart_offers_data_provider::get_offer_model(const std::string& offer_id) const {
    return find_first(m_model.offers, &smart_offer_model::id, offer_id);
}

const smart_offer_model* smart_offers_data_provider::get_previous_offer_model() const {
    return m_state.previous_offer_id ? get_offer_model(*m_state.previous_offer_id) : nullptr;
}

const smart_offer_model*
smart_offers_data_provider::get_reward_comparison_offer_model(const smart_offer_model& offer) const {
    // A base offer id that is not in the model gives null; there is no falling back to the
    // previous offer.
    return offer.base_offer_id.empty() ? get_previous_offer_model() : get_offer_model(offer.base_offer_id);
}

const smart_offer_product* smart_offers_data_provider::get_smart_offer_product(const std::string& product_id) const {
    // The running offer goes first because several offers may hold the same product with different
    // rewards. The search through the whole model then still finds products of offers that are not
    // running.
    if (const auto* running = get_active_offer_model(); running && running->find_product(product_id))
        return running->find_product(product_id);
    for (const smart_offer_model& offer : m_model.offers)
        if (const auto* found = offer.find_product(product_id))
            return found;
    return nullptr;
}

std::string smart_offers_data_provider::get_reward_icon(smart_offer_reward_type reward_type,
                                                        std::int64_t reward_amount) const {
    const auto* icons = find_first(m_model.reward_icons, &smart_offer_reward_icon::type, reward_type);
    if (!icons || icons->tiers.empty())
        return {};
    // Starting from the lowest tier gives an icon even to amounts below every minimum, and the
    // tiers need no order. With minimums 1, 100 and 1000, an amount of 250 ends at 100 and an
    // amount of 0 stays at 1.
    const auto* best = &*std::ranges::min_element(icons->tiers, {}, &smart_offer_reward_icon_tier::min_value);
    for (const smart_offer_reward_icon_tier& tier : icons->tiers)
        if (tier.min_value <= reward_amount && tier.min_value > best->min_value)
            best = &tier;
    return best->icon;
}

smart_offer_type smart_offers_data_provider::active_offer_type() const {
    return active_offer_state() ? active_offer_state()->type : smart_offer_type::none;
}

const smart_offer_model* smart_offers_data_provider::get_active_offer_model() const {
    return active_offer_state() ? get_offer_model(active_offer_state()->id) : nullptr;
}

std::int64_t smart_offers_data_provider::get_active_offer_expiration_time() const {
    return active_offer_state() ? active_offer_state()->expiration_time : 0;
}

bool smart_offers_data_provider::can_claim_free_one_plus_one_pack() const {
    const smart_offer_model* running = get_active_offer_model();
    // The order matters: a non-null `running` proves that the optional active offer has a value,
    // which the last condition dereferences without asking.
    return m_state.runtime_state == smart_offers_runtime_state::active && running &&
           running->type == smart_offer_type::one_plus_one &&
           !active_offer_state()->pending_one_plus_one_purchased_product_id.value_or("").empty();
}

std::string smart_offers_data_provider::get_active_offer_button_localization_id() const {
    // Relies on the order of the enum: one_plus_one and tripple come after standard, while none
    // and standard get the plain text.
    return active_offer_type() > smart_offer_type::standard ? "SMART_OFFERS_SPECIAL_OFFER_BUTTON_NAME" : "DEAL";
}

std::string smart_offers_data_provider::get_active_offer_button_icon() const {
    // Icons start at standard, so standard is index 0 and tripple 2; none becomes -1 and yields an
    // empty text.
    const int index = static_cast<int>(active_offer_type()) - 1;
    return index >= 0 && index < std::ssize(m_model.offer_button_icons) ? m_model.offer_button_icons[index] : "";
}

} // namespace orvanta::smart_offers
