/*
 * Turns reward descriptions into rows or tiles inside a list. The list keeps the node of each item
 * it spawns, so that the next call can remove them before it adds new ones.
 */
#include "shop/offers/offer_rewards.h"

namespace orvanta {

void smart_offers_reward_item::init(const offer_reward& reward) const {
    m_effect.set("effect", static_cast<int>(reward.effect));
    m_icon.set_source(reward.icon);
    m_title.set_text(reward.title);
    m_former_title.set_text(reward.former_title);
    m_multiplier.set_text(reward.multiplier);
}

void standard_offer_reward_item::init(const offer_reward& reward, bool use_content_animation) const {
    smart_offers_reward_item::init(reward);
    m_description.set_text(reward.description);
    // Set on each call, also to false, so the state always matches the reward given last.
    self().set("highlighted", !reward.former_title.empty());
    self().set("entering", use_content_animation);
}

// The item type selects both the template and, as init() is not virtual, which init() the callers
// run.
template <class Item>
engine::ref<Item> offer_reward_list::add_item() {
    const engine::ref<Item> item = engine::spawn<Item>(Item::c_template, self());
    m_items.push_back(item->self());
    return item;
}

void offer_reward_list::show_rows(const std::vector<offer_reward>& rewards, bool animated) {
    clear();
    for (const offer_reward& reward : rewards)
        add_item<standard_offer_reward_item>()->init(reward, animated);
}

void offer_reward_list::show_tiles(const std::vector<offer_reward>& rewards) {
    clear();
    for (const offer_reward& reward : rewards)
        add_item<smart_offers_reward_item>()->init(reward);
}

void offer_reward_list::clear() {
    for (const engine::node& item : m_items)
        item.destroy();
    // Forgets the destroyed nodes, or the next clear() would destroy them again.
    m_items.clear();
}

} // namespace orvanta
