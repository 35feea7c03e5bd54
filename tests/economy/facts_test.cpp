/*
 * Pins down the order in which one press on a business announces its effects, and what the
 * documents hold at each announcement. A test prepares the world, then creates a fact_log, which
 * subscribes to the shared economy_facts, then makes one press and compares the recorded lines.
 * The last test works without a log: it puts the shared questions and screen back to their default
 * state and checks the answers they give then.
 */
#include "economy/small_world.h"

#include "economy/facts.h"
#include "economy/questions.h"
#include "economy/screen.h"
#include "foundation/reactive/subscriptions.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using facts = small_world;

/// Writes down each fact as the features hear it, with what the documents hold at that moment.
struct fact_log {
    // The callbacks capture this, so a log has to stay at the address where it was constructed; a
    // copy would leave them writing into the first one.
    fact_log() {
        const economy_facts& sent = economy_facts::instance();
        sent.on_group_milestone_reached.subscribe(set, [this](const group_milestone_reached& reached) {
            add(fmt::format("group milestone {}", reached.position));
        });
        sent.on_landmark_reached.subscribe(set, [this](const landmark_reached& landmark) { add(landmark.key); });
        sent.on_levels_raised.subscribe(set, [this](const levels_raised& raised) {
            add(fmt::format("levels of {} from {} to {}, lowest {}", raised.business_index, raised.from, raised.to,
                            raised.lowest_level));
        });
        sent.on_crystals_got.subscribe(set, [this](const crystals_got& got) {
            add(fmt::format("{} mind and {} power crystals", got.mind_crystals, got.power_crystals));
        });
        sent.on_world_finished.subscribe(set, [this] { add("world finished"); });
        sent.on_levels_bought.subscribe(set, [this](const levels_bought& bought) {
            add(fmt::format("{} levels of {} bought for {}", bought.count, bought.business_index, bought.price));
        });
        sent.on_business_unlocked.subscribe(set, [this](const business_unlocked& unlocked) {
            add(fmt::format("business {} unlocked{}", unlocked.business_index, unlocked.is_last ? ", the last" : ""));
        });
        sent.on_all_businesses_unlocked.subscribe(set, [this](const all_businesses_unlocked& whole) {
            add(fmt::format("all unlocked: working {}, group milestone {}", whole.every_business_works,
                            whole.first_group_milestone));
        });
        sent.on_business_bought.subscribe(set, [this](const business_bought& bought) {
            add(fmt::format("business {} bought", bought.business_index));
        });
    }

    /// With the energy and the mind crystals that the player has when it is told.
    void add(const std::string& what) {
        // Reads both balances during the callback and not at the end of the test. That is what
        // lets a line prove whether the price had been taken or the crystals paid when the fact
        // was sent.
        entries.push_back(
            fmt::format("{} [energy {}, crystals {}]", what, application::world().money, application::common().gold));
    }

    subscriptions set;
    std::vector<std::string> entries;
};

// Business 1 already stands at 10, so the press that takes business 0 from 9 to 10 lifts the
// lowest level to 10 and reaches the group milestone. The price is gone from the first line on,
// while the crystals go from 0 to 5 only at the third.
TEST_F(facts, of_one_buy_press_come_after_the_price_the_level_and_the_milestone_in_the_order_of_the_effects) {
    own(0, 9);
    own(1, 10);
    world().money = 1000;
    common().gold = 0;
    // Has to be asked before the press, because the price depends on the level.
    const double price = economy().get_price_of_upgrade(0, 1);
    const double after = 1000 - price;

    // Created after the preparation, so that the list can hold nothing but the facts of the press.
    const fact_log heard;
    ASSERT_TRUE(economy().upgrade(0));
    // The group milestone at level 10 pays 5 mind crystals and doubles the speed.
    EXPECT_THAT(heard.entries,
                ElementsAre(fmt::format("group milestone 0 [energy {}, crystals 0]", after),
                            fmt::format("levels of 0 from 9 to 10, lowest 10 [energy {}, crystals 0]", after),
                            fmt::format("5 mind and 0 power crystals [energy {}, crystals 5]", after),
                            fmt::format("1 levels of 0 bought for {} [energy {}, crystals 5]", price, after)));
}

// Business 1 goes from 0 to 1 while business 0 stands at 10, so the lowest level is 1 and no group
// milestone is reached. The purchase of the levels is told before the unlocking, and the purchase
// of the business closes the list.
TEST_F(facts, of_unlocking_the_last_business_tell_of_the_whole_world_before_the_purchase_is_complete) {
    own(0, 10);
    world().money = 1000;
    const double price = economy().get_price_of_upgrade(1, 1);
    const double after = 1000 - price;

    const fact_log heard;
    ASSERT_TRUE(economy().activate(1));
    EXPECT_THAT(
        heard.entries,
        ElementsAre(fmt::format("levels of 1 from 0 to 1, lowest 1 [energy {}, crystals 0]", after),
                    fmt::format("1 levels of 1 bought for {} [energy {}, crystals 0]", price, after),
                    fmt::format("business 1 unlocked, the last [energy {}, crystals 0]", after),
                    fmt::format("all unlocked: working true, group milestone false [energy {}, crystals 0]", after),
                    fmt::format("business 1 bought [energy {}, crystals 0]", after)));
}

// Business 1 is at its maximum and business 0 one level below, so a single press finishes the
// world.
TEST_F(facts, of_a_press_that_finishes_the_world_come_before_the_screen_is_asked_to_show_it) {
    const int last = economy().get_max_level(0);
    own(0, last - 1);
    own(1, economy().get_max_level(1));
    world().money = 1e300;

    fact_log heard;
    // Writes the request to the screen into the same list as the facts, which makes their order
    // comparable. The log is not const here because add changes it.
    economy_screen::screen().show_game_over = [&] { heard.add("game over shown"); };
    ASSERT_TRUE(economy().upgrade(0));
    // Stepping back three entries from the end is valid only if there are at least three, so a
    // shorter list must stop the test here.
    ASSERT_GE(heard.entries.size(), 3u);
    const std::vector<std::string> last_three(heard.entries.end() - 3, heard.entries.end());
    // Compares beginnings only, which leaves the balances at the end of each line out of the
    // check.
    EXPECT_THAT(last_three, ElementsAre(StartsWith("world finished"), StartsWith("game over shown"),
                                        StartsWith("1 levels of 0 bought")));
    EXPECT_TRUE(world().is_game_over);
}

TEST_F(facts, without_the_features_the_questions_have_the_answers_of_a_game_without_them) {
    // Assigns a default-constructed object to the shared instance. The reference taken next names
    // that same object, so it reads the defaults.
    economy_questions::instance() = {};
    const economy_questions& asked = economy_questions::instance();
    EXPECT_EQ(asked.big_event(), big_event_type::undefined);
    EXPECT_FALSE(asked.is_big_event_available());
    EXPECT_FALSE(asked.friends_rewards());
    // A pair of -1 stands for having no ranks, which keeps it apart from a rank of 0.
    EXPECT_EQ(asked.ranks(), std::pair(-1, -1));
    EXPECT_TRUE(economy().is_legacy_special_offers_logic_active());
    EXPECT_FALSE(economy().can_big_event_free_reward_be_generated());

    economy_screen::screen() = {};
    EXPECT_TRUE(economy_screen::has_focus());
    EXPECT_TRUE(economy_screen::is_free());
}

} // namespace
} // namespace orvanta
