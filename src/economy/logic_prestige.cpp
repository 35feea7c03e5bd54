/*
 * Handles what happens when a world is left behind: claiming dark energy, restarting a world,
 * opening new worlds, and recording achievements. Dark energy (the investors fields) grows with
 * the square root of lifetime money, and start_lifetime_money marks the part already claimed. The
 * reset functions share reset_progress and refresh_after_reset and save last, so that what they
 * changed is stored together. World data belongs to the current world, while common_data holds
 * what the player keeps across worlds, such as unlocked worlds, cryptocoins and achievement flags.
 */
#include "economy/logic.h"

#include "economy/facts.h"
#include "economy/screen.h"
#include "economy/shorthands.h"
#include "foundation/text/number_text.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

using helpers::clamped;

constexpr double c_second_world_price = 1e14;
constexpr double c_first_power_crystal_price = 1e33;
/// For each main world, how many times dearer a power crystal is than the one before.
constexpr double c_power_crystal_growth[] = {991, 802, 119};
// Indexed by world index, so the order has to follow the worlds.
constexpr bool common_data::* c_finished_flags[] = {&common_data::w0_fnsh, &common_data::w1_fnsh,
                                                    &common_data::w2_fnsh};

/// Those who played before the third world came out get it for less, by how many days before they began.
constexpr std::int64_t c_third_world_release = 1'636'811'939;
constexpr std::int64_t c_third_world_price = 100;
// The longest lead comes first and the first match wins. Someone who began 13 days before the
// release misses the 20-day entry and pays 40; 3 days before matches none and pays the full 100.
constexpr std::pair<std::int64_t, std::int64_t> c_veteran_prices[] = {{20, 20}, {12, 40}, {7, 60}};

// The flag lives in common_data, so an achievement is reached once per player and not once per
// world.
struct achievement {
    bool common_data::* reached;
    const char* name;
    bool (*condition)(const logic&);
};

// The conditions on money and investors see only the current world, while the claim counts and the
// finish flags span all of them.
constexpr achievement c_achievements[] = {
    {&common_data::ach_travel_10, "achievement_time_traveler",
     [](const logic& it) { return it.common().num_investor_claims >= 10; }},
    {&common_data::ach_travel_100, "achievement_mega_time_traveler",
     [](const logic& it) { return it.common().num_investor_claims >= 100; }},
    {&common_data::ach_dicillion_energy, "achievement_decillion_energy",
     [](const logic& it) { return it.world().money >= 1e33; }},
    {&common_data::ach_dicillion_dark_energy, "achievement_decillion_dark_energy",
     [](const logic& it) { return it.world().investors >= 1e33; }},
    {&common_data::ach_googol_energy, "achievement_googol_energy",
     [](const logic& it) { return it.world().money >= 1e100; }},
    {&common_data::ach_googol_dark_energy, "achievement_dark_googol",
     [](const logic& it) { return it.world().investors >= 1e100; }},
    {&common_data::ach_unlocked_w1, "achievement_mad_world", [](const logic& it) { return it.is_world_unlocked(1); }},
    {&common_data::ach_unlocked_w2, "achievement_gods_are_coming",
     [](const logic& it) { return it.is_world_unlocked(2); }},
    {&common_data::ach_finish, "achievement_its_only_beginning",
     [](const logic& it) { return it.common().w0_fnsh && it.common().w1_fnsh && it.common().w2_fnsh; }},
};

// Both lifetime totals must go along with the investors. With lifetime_money left above its start,
// get_dark_energy would offer the old income for claiming once more.
void forget_dark_energy(world_data& world) {
    world.investors = 0;
    world.spent_investors = 0;
    world.lifetime_money = 0;
    world.start_lifetime_money = 0;
}

} // namespace

double logic::get_dark_energy_multiplier() const {
    const int world_index = common().world_index;
    if (world_index == 2)
        return 11111111111.11111;
    return world_index >= 11 && world_index <= 14 ? 4e11 : 44444444444.44444;
}

double logic::calculate_investors_by_money(double money) const {
    // Inverts money = multiplier × investors². With a multiplier of 4e11, 4e13 energy gives √100 =
    // 10 investors, and it takes four times the money to reach 20.
    return std::sqrt(clamped(money) / get_dark_energy_multiplier());
}

double logic::get_dark_energy() const {
    // The roots are subtracted, not the money. At a multiplier of 4e11, going from 4e13 to 1.6e14
    // yields 20 - 10 = 10.
    return clamp_nigatives(clamped(calculate_investors_by_money(clamp_nigatives(world().lifetime_money)) -
                                   calculate_investors_by_money(clamp_nigatives(world().start_lifetime_money))));
}

bool logic::would_claim_double_profits() const {
    // The investors multiply the profits by 1 + investors × each; a claim doubles that once its gain makes up the
    // whole.
    const double each = get_dark_energy_percentage_profit();
    // With 0.02 each and 50 investors the profits stand at 1 + 1 = 2, so a claim must bring 100
    // investors, as 100 × 0.02 = 2.
    return get_dark_energy() * each >= 1 + world().investors * each;
}

void logic::reset(double additional_dark_energy, bool keep_progress) {
    // Taken before anything else, because the lifetime totals it is computed from are rewritten
    // below.
    const double gain = get_dark_energy() + additional_dark_energy;
    world().session_money = 0;
    world().investors = clamped(world().investors + gain);
    m_on_invetors_earn_stream.send(gain);

    // Sent before the claim counters go up, so claims_before is the number without this claim,
    // while investors already includes the gain.
    economy_facts::instance().on_prestige_paid.send({.world_index = common().world_index,
                                                     .gain = gain,
                                                     .investors = world().investors,
                                                     .claims_before = world().num_investor_claims,
                                                     .keep_progress = keep_progress});
    ++common().num_investor_claims;
    ++world().num_investor_claims;

    // The next claim pays only for income beyond what all dark energy so far stands for, bonuses included.
    const double obtained = world().investors + world().spent_investors;
    // Spent investors count as well; without them the starting point would be lower and the same
    // income would pay more. At a multiplier of 4e11, 8 held and 2 spent give 4e11 × 10² = 4e13.
    world().start_lifetime_money = clamped(get_dark_energy_multiplier() * obtained * obtained);
    world().lifetime_money = world().start_lifetime_money;

    if (!keep_progress) {
        world().total_money = 0;
        reset_progress();
    }
    // Has to follow reset_progress, which clears fast_upgrade.
    if (common().is_game_event())
        world().fast_upgrade = true;
    refresh_after_reset();
    // Needs the raised claim counter, and comes before the save so that a newly opened offer is
    // stored too.
    open_investors_offer_if_due();
    save_all();
}

/// What every kind of reset takes: energy, upgrades, levels and managers.
void logic::reset_progress() {
    world().money = 0;
    world().activated_upgrades.clear();
    world().activated_investor_upgrades.clear();
    world().fast_upgrade = false;
    // max_level_reached, megatoken_upgrades_count and money_earned_total are left as they are;
    // only on_reset_on_stuck clears those. The first business starts open at level 1, the others
    // closed at 0.
    for (int index = 0; index < std::ssize(world().businesses); ++index) {
        auto& business = world().businesses[index];
        business.index = index;
        business.active = index == 0;
        business.level = business.active ? 1 : 0;
        business.timer = 0;
        // m_disasters needs an entry for each business, in the same order.
        business.duration = m_disasters.at(index).duration;
        business.has_manager = false;
        business.has_cheaper_manager = false;
        business.has_small_cheaper_manager = false;
        business.in_progress = false;
    }
}

// To be called once the world's fields have their new values, since production, costs and ad
// rewards are worked out afresh here.
void logic::refresh_after_reset() {
    update_free_reward_availability();
    update_ads_investors_bonus_availability();
    update_ads_upgrade_availability();
    reset_ads_upgrade_cached_data();
    update_production_and_cost();
}

void logic::open_investors_offer_if_due() {
    // A first claim in a world opens nothing; the offer can come from the second one on.
    if (!settings().investor_packs || common().is_game_event() || world().num_investor_claims <= 1 ||
        !this_run().m_allow_investors_recreation_this_session || this_run().m_investors_offer_blocks_renew)
        return;

    common_data& player = common();
    const bool offered_before = player.investors_offer_end_time != 0;
    const std::int64_t cooled_since = now() - settings().investor_packs_cooldown_s;
    // The cooldown applies only after an earlier offer, and both its end and the last purchase
    // must lie further back. With a cooldown of 600 at 10000, an end at 9400 still blocks and one
    // at 9399 does not.
    if (offered_before && (player.investors_offer_end_time >= cooled_since ||
                           (player.last_purchase_time > 0 && player.last_purchase_time >= cooled_since)))
        return;

    // After an earlier offer, what counts is whether it was bought. Before the first one, the last
    // recorded purchase decides, and is_user_payer ensures that there is one for back() to read.
    const bool is_big_spender =
        offered_before ? player.investors_offer_available <= 0 : is_user_payer(common()) && player.purchases.back() > 9;
    player.investors_offer_version = is_big_spender ? settings().investor_pack_max : settings().investor_pack_min;
    player.investors_offer_available = 1;
    player.investors_offer_end_time = now() + settings().investor_packs_duration_s;
    this_run().m_allow_investors_recreation_this_session = false;
    economy_screen::show_investors_offer();
}

bool logic::is_game_over() const {
    // Without this test a world with no businesses would pass the loop below and count as
    // finished.
    if (common().is_game_event() || world().businesses.empty())
        return false;
    for (int index = 0; index < std::ssize(world().businesses); ++index) {
        if (!is_maximum_energy_level(index, world().businesses[index].level))
            return false;
    }
    return true;
}

void logic::mark_game_over() {
    world().is_game_over = true;
    // Event worlds lie outside the table and get only the world's own mark.
    if (const int index = common().world_index; index >= 0 && index < std::ssize(c_finished_flags))
        common().*c_finished_flags[index] = true;
}

std::int64_t logic::get_game_over_crystals() const {
    // Each further finish pays a smaller share: a setting of 100 gives 100, then 50, then 33.
    return settings().game_over_crystals / std::max<std::int64_t>(world().num_game_overs + 1, 1);
}

void logic::reset_from_settings(bool from_game_over) {
    world().cryptocoins_created = 0;
    world().session_money = 0;
    world().total_money = 0;
    world().maximum_money_achieved = 0;
    world().pending_offline_money = 0;
    world().pending_offline_duration = 0;
    forget_dark_energy(world());
    reset_progress();
    refresh_after_reset();

    if (from_game_over) {
        // Read before num_game_overs goes up, or the first finish would already pay only half.
        const std::int64_t gold = get_game_over_crystals();
        common().add_gold(gold);
        world().is_game_over = false;
        ++world().num_game_overs;
        economy_facts::instance().on_world_restarted.send({common().world_index, gold});
        if (gold != 0)
            economy_screen::show_rewards({.mind_crystals = math::saturating_cast<int>(static_cast<double>(gold))},
                                         false);
    }
    save_all();
}

void logic::on_reset_on_stuck() {
    // Goes further than reset_from_settings: boosts, permanent multipliers, event progress and the
    // businesses' records are cleared as well. No gold is paid and num_game_overs stays.
    world().cryptocoin_upgrades = 0;
    world().permanent_multipliers = 0;
    world().profit_multipliers = 0;
    world().speed_multipliers = 0;
    world().event_points = 0;
    world().event_goals.clear();
    world().event_goal_rewards.clear();
    for (auto& business : world().businesses) {
        business.max_level_reached = 0;
        business.megatoken_upgrades_count = 0;
        business.money_earned_total = 0;
    }
    forget_dark_energy(world());
    reset_progress();
    refresh_after_reset();
    save_all();
}

double logic::get_second_world_price_in_energy() const {
    return settings().developer_build ? 1 : c_second_world_price;
}

std::int64_t logic::get_third_world_price_in_power_crystals() const {
    if (settings().developer_build)
        return 1;
    for (const auto& [days, price] : c_veteran_prices) {
        if (common().first_open_time <= c_third_world_release - days * helpers::c_day)
            return price;
    }
    return c_third_world_price;
}

bool logic::is_world_unlocked(int world_index) const {
    return std::ranges::count(common().unlocked_worlds, world_index) > 0;
}

bool logic::is_world_available_to_unlock(int world_index) const {
    if (is_world_unlocked(world_index))
        return false;
    // World 1 is paid with the energy of the current world, world 2 with cryptocoins. Any other
    // index is never on offer here.
    if (world_index == 1)
        return world().money >= get_second_world_price_in_energy();
    return world_index == 2 && common().cryptocoins >= get_third_world_price_in_power_crystals();
}

bool logic::is_any_world_available_to_unlock() const {
    return is_world_available_to_unlock(1) || is_world_available_to_unlock(2);
}

void logic::unlock_world(int world_index) {
    // Keeps the price from being taken twice and the list free of duplicates.
    if (is_world_unlocked(world_index))
        return;
    std::int64_t crystals_paid = 0;
    if (world_index == 2) {
        const std::int64_t price = get_third_world_price_in_power_crystals();
        // With too few cryptocoins none are taken and crystals_paid stays 0, but the unlocking
        // goes on. Whether the player can pay is answered by is_world_available_to_unlock.
        if (common().cryptocoins >= price) {
            common().cryptocoins -= price;
            crystals_paid = price;
        }
    }
    // Goes out before the energy for world 1 is taken and before the index joins unlocked_worlds.
    economy_facts::instance().on_world_unlocked.send({world_index, crystals_paid});
    if (world_index == 1)
        world().money = clamp_nigatives(world().money - get_second_world_price_in_energy());
    common().unlocked_worlds.push_back(world_index);
    save_all();
}

double logic::get_price_of_power_crystals_to_create(std::int64_t count) const {
    const int index = common().world_index;
    if (index < 0 || index >= std::ssize(c_power_crystal_growth))
        return m_biggest_number;
    // The result is the price of the last of count crystals, not the sum. In world 0 with 2
    // created, a count of 1 gives 2 made before it, so 1e33 × 991², about 9.8e38. A world outside
    // the table gets m_biggest_number instead.
    const auto made_before = static_cast<double>(std::max<std::int64_t>(0, count + world().cryptocoins_created - 1));
    return clamped(c_first_power_crystal_price * std::pow(c_power_crystal_growth[index], made_before));
}

void logic::check_achievements() {
    for (const achievement& entry : c_achievements) {
        // The flag is tested first, so a reached achievement is never announced again, even if its
        // condition stops holding.
        if (common().*entry.reached || !entry.condition(*this))
            continue;
        economy_facts::instance().on_achievement_reached.send({entry.name});
        common().*entry.reached = true;
    }
}

} // namespace orvanta
