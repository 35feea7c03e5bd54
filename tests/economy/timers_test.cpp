/*
 * Checks features that run on the clock: free rewards, rewards for ads, passes and offers. The
 * tests set a state, move the clock and tick, because it is mostly the tick that opens, ends or
 * pays something. They stop a little before and a little after a limit to pin it down. Where a
 * feature keeps worked out values or counts for a session, its `initialize` or reset method is
 * called to start it anew.
 */
#include "economy/small_world.h"

#include "app/config/feature_params.h"
#include "foundation/text/strings.h"

namespace orvanta {
namespace {

/// With the features that ship switched off switched on.
class timed_features : public small_world {
protected:
    timed_features() {
        // A configuration keeps what it has parsed, so this takes a new one, under the same rules.
        const bool developer_build = settings().developer_build;
        // A fresh configuration loses what the rules of the test game had set, so the developer
        // flag is carried over by hand. The replacement below turns each "false" in these texts to
        // "true", not just the main switches, and has to come before the first parse.
        settings() = config();
        settings().developer_build = developer_build;
        for (std::string* text : {&settings().free_reward_params, &settings().ads_investors_bonus_params,
                                  &settings().ads_upgrade_params, &settings().permanent_no_ads_pass_params})
            *text = strings::replace_all(*text, "false", "true");
    }

    /// The first business then earns 1 a second.
    static void hire_first_manager() {
        // The manager costs exactly 100, which leaves no money behind.
        world().money = 100;
        economy().hire_villain(economy().m_villains[0]);
    }
};

using free_reward = timed_features;

TEST_F(free_reward, comes_two_minutes_after_the_first_manager_and_again_when_ignored) {
    // An hour without a manager does not count towards the two minutes.
    tick_after(c_hour);
    hire_first_manager();
    tick_after(119);
    EXPECT_FALSE(economy().has_generated_free_reward());
    tick_after(2);
    EXPECT_TRUE(economy().has_generated_free_reward());
    EXPECT_GT(common().free_reward_amount, 0);
    // An ignored reward stays for 30 seconds, and then the two minutes start over. The second one
    // is thus due 150 seconds after the first, between 149 and 151.
    tick_after(30 + 119);
    EXPECT_EQ(common().free_reward_generated_count, 1);
    tick_after(2);
    EXPECT_EQ(common().free_reward_generated_count, 2);
    economy().decline_free_reward_usage();
    EXPECT_FALSE(economy().has_generated_free_reward());
}

TEST_F(free_reward, is_rationed_for_the_owner_of_a_pass) {
    hire_first_manager();
    economy().apply_permanent_no_ads_pass();
    // A pass allows five uses in a session and ten in a day. Resetting the session count opens the
    // second five, but after those a new session no longer helps until the day has passed.
    for (int session = 0; session < 2; ++session) {
        for (int use = 0; use < 5; ++use) {
            EXPECT_TRUE(economy().m_is_free_reward_available);
            economy().consume_free_reward_usage();
        }
        EXPECT_FALSE(economy().m_is_free_reward_available);
        common().used_free_reward_count_session = 0;
        economy().initialize_free_reward();
    }
    EXPECT_FALSE(economy().m_is_free_reward_available);
    tick_after(c_day);
    EXPECT_TRUE(economy().m_is_free_reward_available);
}

using ad_rewards = timed_features;

TEST_F(ad_rewards, the_investors_bonus_is_five_minutes_of_income) {
    hire_first_manager();
    tick_after(61);
    EXPECT_TRUE(economy().has_generated_ads_investors_bonus());
    // Five minutes at 1 a second are 300. The skipped minute itself is not paid as income, so the
    // stored money is the bonus alone.
    EXPECT_EQ(economy().consume_ads_investors_bonus_usage(), 300);
    EXPECT_EQ(stored_world().money, 300);
    EXPECT_FALSE(economy().has_generated_ads_investors_bonus());
}

TEST_F(ad_rewards, the_next_upgrade_is_priced_by_the_wait_it_saves) {
    world().activated_upgrades = {90, 91, 92, 93, 94};
    hire_first_manager();
    // At an income of 1 a second, a price equals the seconds of waiting it stands for. Up to the
    // first case an ad will do as well as 10 gold; longer waits cost more gold, and at 15 days
    // there is no offer and the price reads -1.
    const std::tuple<double, bool, int> cases[] = {
        {10 * c_hour, true, 10}, {3 * c_day, false, 20}, {8 * c_day, false, 40}, {15 * c_day, false, -1}};
    for (const auto& [missing, for_an_ad, gold] : cases) {
        economy().m_all_energy_upgrades[0].m_price = missing;
        // Only a change of world replaces the tables, and that forgets what was worked out from them.
        economy().forget_multipliers();
        economy().reset_ads_upgrade_cached_data();
        tick_after(0);
        // Starts at a value that no case expects, which shows that the call writes the price even
        // when it refuses.
        int price = 0;
        EXPECT_EQ(economy().can_ads_upgrade_be_bought_for_hard_currency(price), gold > 0);
        EXPECT_EQ(price, gold);
        EXPECT_EQ(economy().is_ads_upgrade_watch_state_available(), for_an_ad);
        // The badge stays on after a visit as long as the upgrade is on offer for gold, although
        // the player has no money for it.
        economy().m_changes_notifier.visited("upgrades_energy");
        EXPECT_EQ(economy().m_changes_notifier.is_changed("upgrades_energy"), gold > 0);
    }
}

using passes = timed_features;

TEST_F(passes, ad_removal_boosts_every_world_once_and_keeps_their_time_away) {
    const std::int64_t left_at = now();
    enter(11);
    world().profit_multipliers_end_time = now() + 600;
    // The first world is changed in storage while world 11 is the one being played, so the pass
    // has to reach worlds that are not loaded.
    world_data first = world_data::load(0);
    first.profit_multipliers_end_time = left_at + 1800;
    first.backup(0);
    skip(100);

    const std::int64_t end = now() + c_day;
    logic::apply_ad_removal_pass_to_all_worlds(now(), end);
    // What was left of a boost is added behind the pass: of 600 seconds 100 have gone by, which
    // leaves 500. In the first world 1800 - 100 leaves 1700.
    EXPECT_EQ(stored_world().profit_multipliers_end_time, end + 500);
    // An event world gets the profit part only; the speed part goes to the main world.
    EXPECT_EQ(world().speed_multipliers, 0);
    first = world_data::load(0);
    EXPECT_EQ(first.profit_multipliers_end_time, end + 1700);
    EXPECT_EQ(first.speed_multipliers_end_time, end);
    // The stored world keeps the time it was left, so its time away can still be paid later.
    EXPECT_EQ(first.lost_focus_time, left_at);
    // Going through the worlds must not create one that was never entered.
    EXPECT_FALSE(world_data::is_world_exists(12));
}

TEST_F(passes, vip_pays_each_period_that_the_player_shows_up_for) {
    common().vip_pass_duration_s = 30 * c_day;
    common().vip_pass_end_time = now() + 30 * c_day;
    common().vip_pass_reward_period_s = c_day;
    common().vip_pass_gold_reward_per_period = 7;
    // The seconds are counted from the step before. Three days away pay one period and not three,
    // and the last step lands after the end of the pass and pays nothing.
    const std::pair<std::int64_t, int> steps[] = {{0, 7}, {c_hour, 7}, {c_day, 14}, {3 * c_day, 21}, {30 * c_day, 21}};
    for (const auto& [seconds, gold] : steps) {
        tick_after(seconds);
        EXPECT_EQ(common().gold, gold);
    }
    EXPECT_EQ(common().vip_pass_end_time, 0);
    EXPECT_EQ(application::instance().m_pending_rewards.size(), 3u);
}

TEST_F(passes, the_permanent_offer_goes_round_its_discounts_and_waits_for_the_absent) {
    EXPECT_FALSE(economy().is_permanent_no_ads_pass_offer_visible());
    economy().mark_permanent_no_ads_pass_as_shown();
    EXPECT_FALSE(economy().can_permanent_no_ads_pass_be_shown());
    // The steps add up to hours 47, 49, 73 and 97. They lie an hour from each change: 48 hours
    // without a discount, then a day at 20 percent and a day at 35.
    const std::pair<int, int> steps[] = {{47, -1}, {2, 20}, {24, 35}, {24, -1}};
    for (const auto& [hours, discount] : steps) {
        tick_after(hours * c_hour);
        EXPECT_EQ(economy().get_current_permanent_no_ads_pass_stage().discount_percentage, discount);
    }
    // No tick runs during the week away. On return the stage begins with its whole day ahead,
    // instead of one partly used up by the clock.
    skip(7 * c_day);
    economy().initialize_permanent_no_ads_pass();
    EXPECT_EQ(economy().get_current_permanent_no_ads_pass_stage_index(), 1);
    EXPECT_EQ(economy().get_current_permanent_no_ads_pass_stage_end_time(), now() + c_day);
}

using special_offer = small_world;

TEST_F(special_offer, goes_round_the_versions_under_the_plain_rules) {
    settings().adaptive_offers = false;
    tick_after(0);
    EXPECT_EQ(common().offer_end_time, 0);
    common().is_early_offer_unlocked = true;
    // Each round lets three days and seven seconds pass in two ticks. After version 4 comes 1
    // again.
    for (const int version : {1, 2, 3, 4, 1}) {
        tick_after(2 * c_day + 2);
        tick_after(c_day + 5);
        EXPECT_EQ(common().offer_version, version);
    }
}

TEST_F(special_offer, climbs_after_a_purchase_and_steps_down_without_one) {
    enter(1);
    tick_after(0);
    EXPECT_EQ(common().offer_version, 1);
    tick_after(3 * c_day);
    // Time alone brings no second offer. The cases below call the start state method first, as a
    // new run would.
    EXPECT_EQ(common().offer_version, 1) << "one offer in a run";

    // A purchase leads upwards, with 7 as the result even from 9, while from 4 it leads to 3.
    // Without one the version falls by one and stops at -1.
    const std::tuple<int, bool, int> cases[] = {{1, true, 3},  {3, true, 5},  {4, true, 3},   {9, true, 7},
                                                {5, false, 4}, {1, false, 0}, {0, false, -1}, {-1, false, -1}};
    for (const auto& [version, bought, next] : cases) {
        common().offer_version = version;
        // An offer that is no longer available stands for one that was bought.
        common().offer_available = !bought;
        skip(3 * c_day);
        economy().initalize_special_offerst_start_state();
        tick_after(0);
        EXPECT_EQ(common().offer_version, next) << version;
        EXPECT_EQ(common().offer_available, 1);
    }
    economy().initalize_special_offerst_start_state();
    tick_after(30 * c_day);
    // This is the lowest 64-bit value and not a date. Code may compare it with the clock, but
    // subtracting a present time from it would overflow.
    EXPECT_EQ(common().offer_end_time, std::numeric_limits<std::int64_t>::min());
}

using event_offers = small_world;

TEST_F(event_offers, depend_on_the_boost_and_on_what_was_bought) {
    using enum purchase_item::product;
    enter(10);
    auto& shop = economy().m_event_shop_config.emplace();
    // The negated product number as show order reverses the order of the enumeration, so the
    // expected lists prove sorting and not the order of insertion.
    for (const auto product : {event_big_offer_v0, event_small_offer_v0, event_offer_x7_to_x28,
                               event_offer_multiplier_x12, event_offer_multiplier_x27})
        shop.offers.push_back({.count = 1, .product_id = product, .show_order = -static_cast<int>(product)});
    const auto on_sale = [] {
        std::vector<purchase_item::product> products;
        for (const auto& offer : economy().get_available_event_offers())
            products.push_back(offer.product_id);
        return products;
    };
    EXPECT_THAT(on_sale(), testing::IsEmpty());
    // Nothing is on sale in an untouched event world. Progress in the second business opens the
    // first two offers.
    economy().upgrade_num(1, 2, true);
    EXPECT_THAT(on_sale(), testing::ElementsAre(event_small_offer_v0, event_big_offer_v0));
    world().event_boost = world_data::event_boost_t::golden_boost;
    // Each offer has a count of 1, so a single purchase takes it off sale. Together with the
    // golden boost this leaves just one of the five.
    world().bought_event_offers = {event_offer_x7_to_x28};
    EXPECT_THAT(on_sale(), testing::ElementsAre(event_offer_multiplier_x12));
}

} // namespace
} // namespace orvanta
