/*
 * Carries out what the player buys or starts: levels, upgrades, managers and boosts. A tap on a
 * business goes from tap_offer, which settles levels and price, through upgrade to buy_levels,
 * which takes the money, pays for milestones reached and recalculates production. Purchases test
 * the price first and return false with nothing changed when they are refused. Money pays for
 * energy purchases and investors for dark energy ones. Results are announced through
 * economy_facts, and most changes just set m_need_save, while crystals and timed boosts are saved
 * at once.
 */
#include "economy/logic.h"

#include "economy/facts.h"
#include "economy/screen.h"
#include "economy/shorthands.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/util/debug.h"

#include <algorithm>

namespace orvanta {
namespace {

/// Smaller multipliers are not worth a notice.
constexpr double c_noticeable_multiplier = 1.01;

/// The milestone to announce: of those that one purchase reaches, the last.
struct unlock_notice {
    int level = 0;
    int business_index = 0;
    std::string name_key;
    logic::multiplier_type type = logic::multiplier_type::profit;
    double multiplier = 1;
    bool of_group = false;

    std::string text() const {
        const std::string name = localization::localize(name_key);
        const std::string what = localization::localize(type == logic::multiplier_type::speed ? "SPEED" : "PROFIT");
        const std::string factor = helpers::to_general_text(multiplier);
        // For a name N, a kind K and a factor of 2, a group milestone reads "N K - x2" and one of
        // a single business "N - K x2".
        return of_group ? fmt::format("{} {} - x{}", name, what, factor)
                        : fmt::format("{} - {} x{}", name, what, factor);
    }
};

void fire_one_time_event(const std::string& key) {
    // Nothing here remembers that a key was sent. The callers keep it from repeating by first
    // raising the record of the highest milestone reached.
    economy_facts::instance().on_landmark_reached.send({key});
    debug::log("{}", key);
}

void grant_milestone_crystals(common_data& common, const reward_collection& crystals) {
    if (!crystals.has_any_reward())
        return;
    // Mind crystals are credited as gold and power crystals as cryptocoins. The balances change
    // before the event is sent and the rewards are shown.
    if (crystals.mind_crystals > 0)
        common.add_gold(crystals.mind_crystals);
    if (crystals.power_crystals > 0)
        common.add_cryptocoin(crystals.power_crystals);
    economy_facts::instance().on_crystals_got.send({crystals.mind_crystals, crystals.power_crystals});
    economy_screen::show_rewards(crystals, true);
}

/// A boost that still runs keeps its remaining time.
void extend_boost(std::int64_t& end_time, std::int64_t now, std::int64_t seconds) {
    // With now 1000 and 600 seconds to add, a boost that ends at 1500 is moved to 2100, while one
    // that ended at 800 starts afresh and ends at 1600.
    end_time = std::max(end_time, now) + seconds;
}

} // namespace

bool logic::run(int index) {
    // Sets the flag and looks at its old value in one step, so a business already in progress
    // returns false and asks for no save.
    if (std::exchange(world().businesses.at(index).in_progress, true))
        return false;
    m_need_save = true;
    return true;
}

bool logic::activate(int index) {
    const auto all_active = [this] {
        return std::ranges::all_of(world().businesses, &world_data::business_desc::active);
    };
    // Both states must be read before the purchase, which can change them. They let the event
    // below fire for the crossing alone and not for later purchases.
    const bool were_all_active = all_active();
    const bool had_group_reward = world().max_reward_level_reached > 0;
    if (!upgrade(index))
        return false;
    // Set after the purchase, because tap_offer treats a business that is not yet active
    // differently. The recalculation that follows then sees it as active.
    world().businesses[index].active = true;
    update_production_and_cost(index, false);

    const economy_facts& facts = economy_facts::instance();
    // The second value tells whether this is the last business in the list.
    facts.on_business_unlocked.send({index, index == std::ssize(m_disasters) - 1});
    const all_businesses_unlocked whole{.every_business_works = !were_all_active && all_active(),
                                        .first_group_milestone =
                                            !had_group_reward && world().max_reward_level_reached > 0};
    if (whole.every_business_works || whole.first_group_milestone)
        facts.on_all_businesses_unlocked.send(whole);
    facts.on_business_bought.send({index});
    return true;
}

level_offer level_offer::for_business(int index) {
    return logic::current().shown_offer(index);
}

level_offer logic::tap_offer(int index) const {
    const world_data::business_desc& business = world().businesses.at(index);
    // The last milestone is the cap, and where there is none the largest level there can be.
    if (get_levels_left(index) < 1)
        return {.price = business.cost, .maxed = true};
    int levels = get_levels_to_buy(index);
    // Max with nothing to spend offers a single level, and so does a business that is not owned yet, whose batch is
    // too dear: it can always be had with one.
    if (levels < 1)
        levels = 1;
    double price = get_price_of_upgrade(index, levels);
    if (levels > 1 && !business.active && price > world().money) {
        levels = 1;
        price = get_price_of_upgrade(index, levels);
    }
    // An owned business keeps its chosen batch even when that is too dear, and the offer comes
    // back with can_buy false. Money equal to the price is enough.
    return {.levels = levels, .price = price, .can_buy = price <= world().money};
}

// Gathers what an offer depends on, as the key for the cache in shown_offer. Anything new that
// tap_offer or its price comes to depend on has to be added here, or the cache will go on giving
// out an old offer.
logic::offer_inputs logic::inputs_of_offer(int index) const {
    const world_data::business_desc& business = world().businesses.at(index);
    using mode = world_data::upgrade_type_t;
    const mode chosen = world().upgrade_type;
    // A fixed count of levels, or those up to the next milestone, cost the same whatever there is to spend; only
    // whether they can be bought changes with it.
    const bool priced_alone =
        business.active && (chosen == mode::x1 || chosen == mode::x10 || chosen == mode::x100 ||
                            (chosen == mode::Next && !is_maximum_energy_level(index, business.level)));
    // Zero stands in for the money where it has no effect on the price, so that income arriving
    // does not make the cached offer stale.
    return {.money = priced_alone ? 0 : world().money,
            .level = business.level,
            .active = business.active,
            .cheaper = business.has_cheaper_manager,
            .a_little_cheaper = business.has_small_cheaper_manager,
            .initial_cost = business.initial_cost,
            .coefficient = business.coefficient,
            .cost = business.cost,
            .world_index = common().world_index,
            .mode = chosen,
            .unlimited = is_unlimited_level_allowed()};
}

level_offer logic::shown_offer(int index) const {
    const offer_inputs inputs = inputs_of_offer(index);
    // A different number of businesses discards all cached offers and makes room for the new ones.
    // The index needs no check of its own below, since inputs_of_offer has already looked it up
    // with at.
    if (m_shown_offers.size() != world().businesses.size())
        m_shown_offers.assign(world().businesses.size(), std::nullopt);
    auto& shown = m_shown_offers[static_cast<std::size_t>(index)];
    // The investor upgrades are compared where they lie: the levels that they give come with the milestone and upgrade
    // products, whose check costs more.
    if (!shown || shown->inputs != inputs || shown->investor_upgrades != world().activated_investor_upgrades)
        shown = shown_offer_t{
            .inputs = inputs, .investor_upgrades = world().activated_investor_upgrades, .offer = tap_offer(index)};
    level_offer offer = shown->offer;
    // Worked out on each call, because the cached answer may date from when there was a different
    // amount of money.
    offer.can_buy = !offer.maxed && offer.price <= world().money;
    return offer;
}

bool logic::upgrade(int index) {
    // Takes a fresh offer rather than the cached one, so the levels and the price charged come
    // from the state at this moment.
    const level_offer offer = tap_offer(index);
    if (!offer.can_buy)
        return false;
    const double price = offer.price;
    buy_levels(index, offer.levels, price);
    m_on_money_spent_stream.send(price);
    economy_facts::instance().on_levels_bought.send({index, offer.levels, price});
    return true;
}

void logic::upgrade_num(int index, int num_upgrades, bool is_free_upgrade) {
    // With 10 levels asked for and 4 left, 4 are bought; with none left nothing happens. The price
    // is not checked against the money here, so a caller that charges must make sure of it.
    const int count = std::min(num_upgrades, get_levels_left(index));
    if (count < 1)
        return;
    // A price of 0 is also how buy_levels recognises free levels when it reports them.
    buy_levels(index, count, is_free_upgrade ? 0 : get_price_of_upgrade(index, count));
}

void logic::buy_levels(int index, int count, double price) {
    auto& business = world().businesses[index];
    // Both values are taken before the level changes, as reach_milestones finds what was crossed
    // by comparing before and after.
    const int old_level = business.level;
    const int old_group_count = get_number_of_goals_reached();
    world().money -= price;
    business.level += count;

    const reward_collection crystals = reach_milestones(index, old_level, old_group_count);
    economy_facts::instance().on_levels_raised.send(
        {index, old_level, business.level, price == 0, get_minimum_business_level_in_current_world()});
    grant_milestone_crystals(common(), crystals);
    unlock_offers(index);
    // Recalculates without naming a business, since a milestone can affect others than the one
    // bought.
    update_production_and_cost();
    m_need_save = true;
    // Crystals are kept in the common data, so a purchase that paid some is saved right away
    // instead of waiting for the next save.
    if (crystals.has_any_reward())
        save_all();

    // Comes last, so the world finishes with the levels, the crystals and the production of this
    // purchase already in place.
    if (is_game_over()) {
        mark_game_over();
        economy_facts::instance().on_world_finished.send({common().world_index});
        economy_screen::show_game_over();
    }
}

/// Only what is reached for the first time in this world pays crystals and is announced.
reward_collection logic::reach_milestones(int index, int old_level, int old_group_count) {
    auto& business = world().businesses[index];
    reward_collection crystals;
    std::optional<unlock_notice> notice;

    const int group_count = get_number_of_goals_reached();
    // Going from 2 group goals to 4 handles positions 2 and 3, so a large batch skips none.
    for (int position = old_group_count; position < group_count; ++position) {
        const all_levels_reward& milestone = m_all_levels_reward[position];
        // Sent for each goal crossed, even one at or below the recorded level. The record holds
        // back just the crystals and the notice.
        economy_facts::instance().on_group_milestone_reached.send({position});
        if (milestone.m_level <= world().max_reward_level_reached)
            continue;
        world().max_reward_level_reached = milestone.m_level;
        if (common().is_main_world() && milestone.m_level == 5000)
            fire_one_time_event("5000 lvl for all businesses l1");
        crystals.mind_crystals += milestone.m_mind_crystals;
        crystals.power_crystals += milestone.m_power_crystals;
        if (milestone.m_multiplier > c_noticeable_multiplier) {
            // The marker for every business is not an index, so it must be tested before
            // m_disasters is read.
            const int target = milestone.m_affected_disaster;
            const bool for_all = target == all_levels_reward::c_every_business;
            notice = {milestone.m_level,
                      index,
                      for_all ? "ALL" : m_disasters[target].localization_id,
                      milestone.m_multiplier_type,
                      milestone.m_multiplier,
                      true};
        }
    }

    for (const level_t& milestone : m_levels[index]) {
        // With an old level of 20, a record of 50 and a new level of 110, milestones at 25 and 50
        // are passed over and one at 100 counts. The record rises inside the loop, so the
        // milestones must be listed in rising order, or a lower one after a higher would be
        // missed.
        if (milestone.m_level <= std::max(old_level, business.max_level_reached) || milestone.m_level > business.level)
            continue;
        business.max_level_reached = milestone.m_level;
        if (common().is_main_world() && index == 9 && milestone.m_level == 9750)
            fire_one_time_event("max lvl for own ico business l1");
        // Replaces a group notice of the same or a lower level: if both reach 25, the one for the
        // business is shown.
        if (milestone.m_multiplier > c_noticeable_multiplier && (!notice || notice->level <= milestone.m_level)) {
            const int target = milestone.m_affected_disaster_index;
            const bool for_all = target == level_t::c_every_business;
            notice = {milestone.m_level,
                      target,
                      for_all ? "ALL" : m_disasters[target].localization_id,
                      milestone.m_multiplier_type,
                      milestone.m_multiplier,
                      false};
        }
    }
    // When the old level already counts as the maximum, the record follows the level itself
    // instead of a milestone.
    if (is_maximum_energy_level(index, old_level))
        business.max_level_reached = std::max(business.max_level_reached, business.level);

    // However many milestones were reached, at most one notice is shown. Its index is the bought
    // business for a group milestone, but the affected target for the other kind, which can be the
    // marker for every business.
    if (notice)
        economy_screen::show_unlock(notice->business_index, notice->text());
    return crystals;
}

void logic::unlock_offers(int index) {
    const int level = world().businesses[index].level;
    // Opens the event offer once the second business has level 2.
    if (common().is_game_event() && index == 1 && level > 1)
        world().event_is_offer_unlocked = true;
    // Happens once, as the flag is tested first. It needs the fifth business at level 3 or above
    // in the main world.
    if (settings().use_offer_early_start && !common().is_early_offer_unlocked && common().is_main_world() &&
        index == 4 && level > 2) {
        debug::error("UNLOCK is_early_offer_unlocked {}, {}", index, level);
        common().is_early_offer_unlocked = true;
        save_common();
    }
}

void logic::spend_energy(double price) {
    // Does not check the funds; the callers compare the price before they get here.
    world().money -= price;
    m_on_money_spent_stream.send(price);
    m_need_save = true;
}

void logic::spend_dark_energy(double price) {
    world().investors -= price;
    // Adds up the investors paid out in this world, next to the balance they are taken from.
    world().spent_investors += price;
    economy_facts::instance().on_investors_spent.send({price});
    m_need_save = true;
}

bool logic::is_upgrade_bought(bool is_dark_energy, int upgrade_id) {
    return is_upgrade_bought(shorthands::world(), is_dark_energy, upgrade_id);
}

bool logic::is_upgrade_bought(const world_data& world, bool is_dark_energy, int upgrade_id) {
    const auto& bought = is_dark_energy ? world.activated_investor_upgrades : world.activated_upgrades;
    return std::ranges::find(bought, upgrade_id) != bought.end();
}

bool logic::buy_energy_upgrade(int upgrade_id) {
    const upgrade_data& upgrade = m_all_energy_upgrades.at(upgrade_id);
    // An upgrade already in the list is refused, so no id is added twice. An unknown id makes the
    // lookup above throw.
    if (upgrade.m_price > world().money || is_upgrade_bought(world(), false, upgrade_id))
        return false;
    world().activated_upgrades.push_back(upgrade_id);
    on_money_upgrade_bought(upgrade);
    economy_facts::instance().on_energy_upgrade_bought.send({upgrade_id});
    return true;
}

bool logic::buy_dark_energy_upgrade(int upgrade_id) {
    const upgrade_data& upgrade = m_all_dark_energy_upgrades.at(upgrade_id);
    if (upgrade.m_price > world().investors || is_upgrade_bought(world(), true, upgrade_id))
        return false;
    world().activated_investor_upgrades.push_back(upgrade_id);
    spend_dark_energy(upgrade.m_price);
    // The levels go through buy_levels at no cost, so they count towards milestones and stop at
    // the last one like bought levels.
    if (upgrade.m_type == upgrade_data::type_t::level_up)
        upgrade_num(upgrade.m_disaster, to_level_count(upgrade.m_value), true);
    return true;
}

bool logic::hire_villain(const villain& manager) {
    auto& business = world().businesses.at(manager.disaster_id);
    // The price has to be tested first: the exchange marks the manager as hired, and must not run
    // when he cannot be paid for. If he was hired before, the flag stays as it was and no money is
    // taken.
    if (manager.price > world().money || std::exchange(business.has_manager, true))
        return false;
    // The business starts at once, without waiting for a tap. The two discount managers below do
    // not do this.
    business.in_progress = true;
    spend_energy(manager.price);
    // Follows the hired flag, because the ad offers ask has_villain whether their manager is
    // there.
    on_villain_bought(manager);
    return true;
}

bool logic::hire_mega_discount_villain(const villain& manager) {
    auto& business = world().businesses.at(manager.disaster_id);
    if (manager.price > world().money || std::exchange(business.has_cheaper_manager, true))
        return false;
    spend_energy(manager.price);
    on_villain_bought(manager);
    return true;
}

bool logic::hire_small_discount_villain(const villain& manager) {
    auto& business = world().businesses.at(manager.disaster_id);
    // Paid with investors, unlike the two kinds of manager above, but guarded in the same order.
    if (manager.price > world().investors || std::exchange(business.has_small_cheaper_manager, true))
        return false;
    spend_dark_energy(manager.price);
    on_villain_bought(manager);
    return true;
}

bool logic::hire_fast_activate_villain() {
    // The manager may be absent, so that is tested before his price, and the flag is set last,
    // once he can be paid for.
    if (!m_fast_activate_villain || m_fast_activate_villain->price > world().investors ||
        std::exchange(world().fast_upgrade, true))
        return false;
    spend_dark_energy(m_fast_activate_villain->price);
    return true;
}

bool logic::has_any_villain() const {
    return std::ranges::any_of(world().businesses,
                               [](const auto& business) { return business.active && business.has_manager; });
}

bool logic::has_villain(int villain_index) const {
    // An index outside the list is simply not hired, so an offer tied to such a manager stays
    // unavailable instead of failing.
    if (villain_index < 0 || villain_index >= std::ssize(m_villains))
        return false;
    const int index = m_villains[villain_index].disaster_id;
    return index < std::ssize(world().businesses) && world().businesses[index].has_manager;
}

void logic::on_villain_bought(const villain& manager) {
    update_ads_upgrade_availability();
    // Searches by localization id, since discount managers come from other lists. One who shares
    // the id of a regular manager gets that manager's index, and one without a match gets -1.
    const auto found = std::ranges::find(m_villains, manager.localization_id, &villain::localization_id);
    const int villain_index = found == m_villains.end() ? -1 : static_cast<int>(found - m_villains.begin());
    update_free_reward_unlock_time_after_villain_bought(villain_index);
    update_ads_investors_bonus_unlock_time_after_villain_bought(villain_index);
}

bool logic::is_speed_boost_available() const {
    return world().speed_multipliers_available != 0;
}

bool logic::is_profit_boost_available() const {
    return world().profit_multipliers_available != 0;
}

void logic::on_disaster_boosted(int index, std::int64_t duration_in_sec) {
    debug::log("BOOSTED!{},{}", index, duration_in_sec);
    // Counts from now and replaces an earlier end time, whereas the world boosts below add to the
    // time that remains.
    world().businesses.at(index).boost_end_time = now() + duration_in_sec;
    save_all();
}

void logic::on_profit_boosted(bool used_ads, std::int64_t seconds_to_add) {
    // An ad under the new scheme sets its own length and uses up no multiplier. An ad under the
    // old one needs a multiplier in stock and does nothing without it. A boost that did not come
    // from an ad uses none and runs for the set hours.
    const bool custom_length = used_ads && settings().use_new_profit_boost;
    if (used_ads && !custom_length) {
        if (world().profit_multipliers_available <= 0)
            return;
        --world().profit_multipliers_available;
    }
    world().profit_multipliers = static_cast<double>(common().ad_watch_boost);
    extend_boost(world().profit_multipliers_end_time, now(),
                 custom_length ? seconds_to_add : settings().profit_boost_h * helpers::c_hour);
    save_all();
}

void logic::on_speed_boosted() {
    // Each speed boost takes one from the stock, and an empty stock leaves a running boost
    // unchanged.
    if (world().speed_multipliers_available <= 0)
        return;
    --world().speed_multipliers_available;
    world().speed_multipliers = c_speed_boost;
    extend_boost(world().speed_multipliers_end_time, now(), settings().speed_boost_h * helpers::c_hour);
    save_all();
}

} // namespace orvanta
