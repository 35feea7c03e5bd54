#include "online/social_service.h"

#include "app/save/migrations.h"
#include "economy/avatars_model.h"
#include "economy/world_tables.h"
#include "engine/resources.h"
#include "online/avatar_migration.h"
#include "online/online_fixture.h"
#include "platform/device.h"
#include "services/social_network.h"

#include <filesystem>
#include <set>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

social_service& social() {
    return social_service::instance();
}

// The ids come in the order of the avatar models, not in the order of unlocking, so checks with
// ElementsAre on this list follow the model table.
std::vector<std::string> new_avatars() {
    std::vector<std::string> ids;
    for (const auto& avatar : social().avatar_models().avatars)
        if (social().is_avatar_new(avatar.id))
            ids.push_back(avatar.id);
    return ids;
}

using player_identity = online_fixture;

TEST_F(player_identity, is_empty_after_a_failed_sign_in_and_lasts_after_a_good_one) {
    // The failure has to come first, while no good sign-in has been kept: then the id is empty.
    // The same failure after a good launch must leave the id as it was.
    m_settings["stand_ins"]["sign_in"]["fail"] = true;
    launch("ada");
    EXPECT_FALSE(user_id::instance().is_ready());
    EXPECT_EQ(user_id::instance().m_value, "");

    m_settings["stand_ins"]["sign_in"]["fail"] = false;
    launch("ada");
    // Sign-in fails again here, so "ada" can only be the id kept from the launch before.
    m_settings["stand_ins"]["sign_in"]["fail"] = true;
    launch("ada");
    EXPECT_EQ(user_id::instance().m_type, user_id::type::anonymous);
    EXPECT_EQ(user_id::instance().m_value, "ada");
}

TEST_F(player_identity, can_come_from_the_game_services_or_the_social_network) {
    m_settings["stand_ins"]["game_services"]["has_player"] = true;
    launch("ada");
    user_id& id = user_id::instance();
    EXPECT_EQ(id.m_type, user_id::type::google_play_games);

    social_network::initialize();
    settle();
    // Until this request the id from the game services stands; the request changes the type,
    // value, name and picture of the same instance, which is why the reference taken above can be
    // read again.
    finish(id.request_facebook_user_id());
    EXPECT_EQ(id.m_type, user_id::type::login_with_facebook);
    EXPECT_EQ(id.m_value, social_network::get_social_user_id());
    EXPECT_EQ(id.m_real_name, "Tester");
    // Both value() and file_size throw when there is nothing to find, so this line needs a picture
    // path that is set and a file that exists, besides one that is not empty.
    EXPECT_GT(std::filesystem::file_size(id.m_user_picture.value()), 0u);
}

using player_nick = online_fixture;

// Length is counted in UTF-16 units, neither in bytes nor in whole characters. The Russian nick
// has 15 letters and spaces in 29 bytes of UTF-8 and is taken. Fourteen x and a rocket are 15
// characters, but the rocket needs two units, which makes 16, and the nick is refused. Two cats
// take 6 bytes but are 2 units, too few.
TEST_F(player_nick, takes_nicks_of_3_to_15_characters_without_a_network) {
    launch("ada");
    // The player has no inviter, so a new nick needs no answer from the service and is taken
    // offline too. An invited player's nick, in the next test, depends on that answer.
    platform::device::set_reachable(false);
    EXPECT_THAT(social().user_nick(), testing::MatchesRegex("Player_[0-9]{4}"));
    const std::pair<std::string, bool> cases[] = {{"ab", false},
                                                  {"猫猫", false},
                                                  {"abc", true},
                                                  {std::string(15, 'x'), true},
                                                  {std::string(16, 'x'), false},
                                                  {"Пятнадцать букв", true},
                                                  {std::string(14, 'x') + "\U0001F680", false}};
    for (const auto& [nick, taken] : cases) {
        EXPECT_EQ(finish(social().update_user_nick(nick)), taken) << nick;
        // A refused nick must also leave the old one in place, not just return false.
        EXPECT_EQ(social().user_nick() == nick, taken) << nick;
    }
}

TEST_F(player_nick, keeps_an_invited_players_nick_until_the_service_takes_the_new_one) {
    launch("bob", "ada");
    EXPECT_TRUE(finish(social().update_user_nick("Bobby")));
    // The launch names an inviter, so the change is sent. With the service failing, the nick it
    // took last has to stay.
    m_service.force_answer("profile/nick", 500, "");
    EXPECT_FALSE(finish(social().update_user_nick("Robert")));
    EXPECT_EQ(social().user_nick(), "Bobby");
}

using avatar_unlocks = online_fixture;

// Goes through the avatars one by one and sends the event that each asks for, twice. The event
// must unlock that avatar and no other, and the repeat must unlock nothing more.
TEST_F(avatar_unlocks, are_each_unlocked_once_by_a_manager_or_world_of_their_own) {
    launch("ada");
    std::vector<std::string> unlocked;
    subscriptions listening;
    social().avatar_unlocked.subscribe(listening, [&](const std::string& id) { unlocked.push_back(id); });
    listening.start();

    const auto& all = social().avatar_models().avatars;
    EXPECT_EQ(all.front().id, social_service::default_avatar_id);
    // The first avatar is the default one, which is not earned by an event, so the loop starts
    // after it.
    for (auto avatar = all.begin() + 1; avatar != all.end(); ++avatar) {
        // Cleared once for each avatar and not between its two events, so that a second unlocking
        // by the repeat would show as a second entry.
        unlocked.clear();
        // The tutorial event stands for world 10.
        for (const int world : {avatar->world_required == 10 ? 100 : avatar->world_required, avatar->world_required}) {
            if (avatar->unlock_mode == data::avatar_unlock::enter_world)
                social().notify_world_opened(world);
            else
                social().notify_manager_bought(world, avatar->managerd_id_required);
            // After the first event this proves the unlocking, after the second that it was not
            // repeated. For an avatar of world 10 the events are 100 and then 10, so either number
            // has to lead to the same avatar; for world 3 they would be 3 and 3.
            EXPECT_THAT(unlocked, ElementsAre(avatar->id));
        }
        EXPECT_TRUE(social().is_avatar_new(avatar->id));
        // An unlocked avatar counts as new until it is marked old, and the mark has to take effect
        // at once.
        social().set_avatar_old(avatar->id);
        EXPECT_FALSE(social().is_avatar_new(avatar->id));
    }
}

// Checks the avatar table against the other game data: a mistyped manager id would leave an avatar
// that no purchase can unlock.
TEST_F(avatar_unlocks, name_managers_and_pictures_that_exist) {
    launch("ada");
    for (const auto& avatar : social().avatar_models().avatars) {
        EXPECT_TRUE(engine::resources::exists(avatar.icon)) << avatar.icon;
        if (avatar.unlock_mode != data::avatar_unlock::buy_manager)
            continue;
        // The second argument tells ordinary worlds from events by their number: below
        // events_start_index it is true.
        const world_tables tables = data_helper::load_world_tables(
            avatar.world_required, avatar.world_required < application::events_start_index);
        // A manager may be listed among the full-price villains or in either discount list, so the
        // three are joined before the id is looked up.
        std::set<std::string> managers;
        for (const auto& list : {tables.m_villains, tables.m_mega_discount_villains, tables.m_small_discount_villains})
            for (const auto& manager : list)
                managers.insert(manager.localization_id);
        EXPECT_TRUE(managers.contains(avatar.managerd_id_required)) << avatar.id;
    }
}

TEST_F(avatar_unlocks, earned_before_they_existed_are_handed_out) {
    launch("ada");
    world_data first;
    // One business has just the cheaper manager and the other just the plain one, so both flags
    // have to count as a manager bought. With world 1 unlocked that makes three things earned, and
    // three avatars are expected.
    first.businesses = {{.has_cheaper_manager = true}, {.has_manager = true}};
    first.save(0);
    application::common().unlocked_worlds = {0, 1};
    unlock_earned_avatars();

    EXPECT_THAT(new_avatars(), ElementsAre("a_polly_gon", "a_granny_coupon", "a_liquid_depths"));
}

TEST_F(avatar_unlocks, are_handed_out_when_a_save_from_before_them_is_migrated) {
    launch("ada");
    world_data first;
    first.businesses = {{.has_cheaper_manager = true}, {.has_manager = true}};
    first.save(0);
    application::common().unlocked_worlds = {0, 1};
    application::common().save();
    // Marks the save as an old one, so that the next launch migrates it. Nothing here calls
    // unlock_earned_avatars: the avatars must come out of the migration.
    application::system().version.set(2);
    application::system().save();
    m_game->driver().step();

    launch("ada");
    // Migration may go on over several frames after the launch, so the list is read once it has
    // ended.
    m_game->run_until([] { return !migrations::in_progress(); });
    EXPECT_THAT(new_avatars(), ElementsAre("a_polly_gon", "a_granny_coupon", "a_liquid_depths"));
}

class invited_friends : public online_fixture {
protected:
    /// Registers `player` under the inviter and reports what they have earned in worlds 0 and 1.
    void play_invited(const std::string& player, const std::string& inviter, double income) {
        launch(player, inviter);
        // The nick identifies the friend in the inviter's list later, where the profiles are
        // compared by "bob" and "cleo".
        finish(social().update_user_nick(player));
        // Finishing the tutorial sets off the registration with the inviter, which has to settle
        // before any income is reported.
        social().notify_tutorial_finished();
        settle();
        application::world().lifetime_money = income;
        // Saves the current world's data a second time as world 1, so the same income is reported
        // for both worlds: 1000 here means 1000 in each.
        application::world().save(1);
        social().flush_incomes_and_pending_tasks(false);
        settle();
    }

    void launch_inviter() {
        launch("ada");
        // Has to come before the update: a player who is not known to be able to have friends
        // sends no request for their state.
        social().set_can_have_children(true);
        social().update_friends_state_and_rewards_if_need();
        settle();
    }
};

// Bob and cleo are ada's friends and dan is bob's, so ada earns from two levels. Ada's share of
// world 0 is 100 from bob's 1000, a tenth, and 300 from dan's 10000, three hundredths. Cleo earns
// no money but completes a task worth 50 gold.
TEST_F(invited_friends, pay_their_inviter_exactly_once) {
    play_invited("bob", "ada", 1000);
    play_invited("cleo", "ada", 0);
    social().notify_task_completed(social_tasks::world_2_unlock_last);
    settle();
    play_invited("dan", "bob", 10000);

    launch_inviter();
    // With this country the two friends bring 10 gold each; the next test sets no country and
    // expects 5 for its one friend.
    social_service::set_current_country_code("DE");
    // A game over in world 1 takes it out of the payment: its income in the reward is 0 and its
    // saved money stays 0, while the next test, without a game over, has 100 paid into it.
    world_data{.num_game_overs = 1}.save(1);
    EXPECT_EQ(social().friends_of_friends_count(), 1);
    // Bob's 800 is 100 + 300 for each of the two worlds, dan's part being counted in bob's row.
    // Cleo's 60 gold is 10 for joining and 50 for the task. The summary below has 400, without
    // world 1.
    EXPECT_THAT(social().get_friends_profiles(), ElementsAre(testing::FieldsAre("a_default", "cleo", 0, 0, 60),
                                                             testing::FieldsAre("a_default", "bob", 0, 800, 10)));
    EXPECT_THAT(social().friends_summary_income(), testing::FieldsAre(70, 400));

    const auto reward = finish(social().accept_friends_rewards()).value();
    EXPECT_EQ(reward.gold, 2 * 10 + 50);
    EXPECT_THAT(reward.income, ElementsAre(100 + 300, 0, 0));
    EXPECT_EQ(world_data::load(1).money, 0);
    // The reward is used up by the first acceptance, so a second one yields nothing.
    EXPECT_FALSE(finish(social().accept_friends_rewards()));

    // Within the update period the friends come from the cache; after it, a new state brings nothing new.
    launch_inviter();
    EXPECT_EQ(social().friends_count(), 2);
    EXPECT_THAT(m_service.requests("friends/state"), SizeIs(1));
    // Long enough away for the cached friends to be out of date, so the next update asks the
    // service a second time.
    m_game->away(360);
    social().update_friends_state_and_rewards_if_need();
    settle();
    EXPECT_THAT(m_service.requests("friends/state"), SizeIs(2));
    EXPECT_FALSE(social().has_rewards_from_friends());
    EXPECT_EQ(application::common().gold, 70);
    EXPECT_EQ(application::world().money, 400);
}

// Three ways to lose or double a payment, in one run: the service refuses, the flow is stopped
// while the request is under way, and the player taps again meanwhile. In the end the share has
// been paid exactly once.
TEST_F(invited_friends, share_is_paid_once_through_a_refusal_a_double_tap_and_a_closed_window) {
    play_invited("bob", "ada", 1000);
    launch_inviter();
    // Gives the saved world 1 a field of its own, to prove at the end that paying into that save
    // changes the money and leaves the rest.
    world_data{.lost_focus_time = 123}.save(1);

    m_service.force_answer("rewards/accept", 503, "");
    EXPECT_FALSE(finish(social().accept_friends_rewards()));
    EXPECT_EQ(application::world().money, 0);
    m_service.restore("rewards/accept");

    // Stopping the flow stands for closing the window. The request still has to be seen through
    // and its reward paid, because the service may already have counted the reward as handed over.
    engine::start(social().accept_friends_rewards()).stop();
    EXPECT_FALSE(finish(social().accept_friends_rewards()));
    settle();
    // One request was refused and one was stopped; the second tap must not add a third.
    EXPECT_THAT(m_service.requests("rewards/accept"), SizeIs(2));
    EXPECT_EQ(application::common().gold, 5);
    EXPECT_EQ(application::world().money, 100);
    EXPECT_EQ(world_data::load(1).money, 100);
    EXPECT_EQ(world_data::load(1).lost_focus_time, 123);
}

// Hostile numbers must not reach the balance. The income 1.7e308 added to 1e307 would pass the
// largest double, about 1.797e308, and become infinite, so reward and balance are both held at
// 1e307. Negative and non-numeric amounts count as 0, and friends given as null are no friends.
TEST_F(invited_friends, cannot_push_energy_out_of_range) {
    m_service.force_answer("friends/state", 200, R"({"data":{"has_rewards":true,"gold":-5,"rewards_token":"t",
        "income_w_0":1.7e308,"income_w_1":-4,"income_w_2":"NaN","friends_count":0,"friends_of_friends_count":0,
        "total_gold_earned":0,"total_income_earned":0,"total_income_earned_w_0":0,"total_income_earned_w_1":0,
        "total_income_earned_w_2":0,"completed_tasks":[],"friends":null}})");
    m_service.force_answer("rewards/accept", 200, R"({"status":"success"})");
    launch_inviter();
    application::world().money = 1e307;

    EXPECT_THAT(finish(social().accept_friends_rewards()).value().income, ElementsAre(1e307, 0, 0));
    EXPECT_EQ(application::world().money, 1e307);
    EXPECT_EQ(application::common().gold, 0);
}

TEST_F(invited_friends, register_at_a_later_launch_when_sign_in_or_the_network_failed) {
    m_settings["stand_ins"]["sign_in"]["fail"] = true;
    launch("bob", "ada");
    // Finished once, in the first launch; the later launches have to remember it and still
    // register.
    social().notify_tutorial_finished();
    settle();
    EXPECT_FALSE(social().was_init());

    m_settings.clear();
    launch("bob", "ada");
    platform::device::set_reachable(false);
    // The sign-in works this time and the network does not, so this covers the other reason for a
    // failed registration.
    social().init_social_if_need();
    settle();
    EXPECT_FALSE(social().was_init());

    launch("bob", "ada");
    // Two calls in a row test a request still under way, and the second round tests one already
    // answered. All four calls may cause just one request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        social().init_social_if_need();
        social().init_social_if_need();
        settle();
    }
    EXPECT_TRUE(social().was_init());
    EXPECT_THAT(m_service.requests("friends/init"), SizeIs(1));
}

// A task completed offline stays pending and is reported again later, until the service confirms
// it.
TEST_F(invited_friends, repeat_a_task_report_until_it_is_confirmed) {
    play_invited("bob", "ada", 0);
    platform::device::set_reachable(false);
    social().notify_task_completed(social_tasks::make_innap);
    platform::device::set_reachable(true);

    // Too soon after the last report of incomes.
    social().flush_incomes_and_pending_tasks(true);
    m_game->run(61);
    EXPECT_THAT(m_service.requests("stats/income"), SizeIs(1));
    EXPECT_EQ(social().get_task_status(social_tasks::make_innap), social_task_status::completed_pending);

    // The answer 409 means that an earlier report did arrive, so it has to count as a
    // confirmation; otherwise the task would be reported for ever.
    m_service.force_answer("stats/task-completed", 409, "task already completed");
    social().flush_incomes_and_pending_tasks(true);
    m_game->run(1);
    EXPECT_EQ(social().get_task_status(social_tasks::make_innap), social_task_status::completed);
}

// Ada has no inviter and was never marked as able to have friends, so the calls that would
// otherwise report or ask something must stay without any request.
TEST_F(invited_friends, are_never_asked_about_for_a_player_who_has_none) {
    launch("ada");
    social().notify_tutorial_finished();
    social().notify_task_completed(social_tasks::make_innap);
    social().set_current_avatar_id("a_default");
    social().flush_incomes_and_pending_tasks(true);
    social().update_friends_state_and_rewards_if_need();
    settle();
    for (const char* endpoint :
         {"friends/init", "stats/task-completed", "profile/avatar", "stats/income", "friends/state"})
        EXPECT_THAT(m_service.requests(endpoint), IsEmpty()) << endpoint;
}

} // namespace
} // namespace orvanta
