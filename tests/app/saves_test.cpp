/*
 * Checks that the player's progress survives old formats, damaged documents and sudden ends. The
 * cases plant a document in the game's folder or in the preferences, start or restart the game,
 * and compare what `application` and the documents' own `load` give back. With `bare_game` a case
 * loads the documents itself, when its files are in place; `saved_game` and `played_game` come
 * with them loaded.
 */
#include "app/save/application.h"
#include "app/save/migrations.h"
#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "foundation/data/encryption_helper.h"
#include "foundation/data/value_range.h"
#include "platform/preferences.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orvanta {
namespace {

void write_legacy(const support::test_game& game, const std::string& name, const std::string& root,
                  const std::string& fields) {
    // The declaration says utf-16 although the text is written in single bytes, so the reader must
    // not go by it.
    game.folder.write(name, encryption_helper::encrypt("<?xml version=\"1.0\" encoding=\"utf-16\"?><" + root + ">" +
                                                       fields + "</" + root + ">"));
}

void load_documents() {
    application::instance().initialize_save_data();
}

TEST(saves, the_combined_file_of_the_oldest_version_is_converted_once) {
    support::bare_game game({.settings = R"({"device": {"language": "uk"}})"});
    // One flat file holds the fields of three documents: the language goes to the system data, the
    // gold to the common data, the money and businesses to the world. The index 1 decides which
    // world receives them.
    const std::string fields =
        "<language><data>german</data></language><world_index>1</world_index><gold>70</gold><money>1E+20</money>"
        "<upgrade_type>Max</upgrade_type><businesses><business_desc><level>9</level></business_desc></businesses>";
    write_legacy(game, "application_data.xml", "application_data", fields);
    load_documents();
    EXPECT_FALSE(game.folder.has("application_data.xml"));
    // The device's `uk` alone would give Russian, as the next case shows, so German can only come
    // from the file.
    EXPECT_EQ(application::system().language.data(), localization::language_name::german);
    EXPECT_EQ(application::world().money, 1e20);
    EXPECT_EQ(application::world().upgrade_type, world_data::upgrade_type_t::Max);
    EXPECT_EQ(world_data::load(1).businesses.at(0).level, 9);

    application::common().gold = 500;
    application::common().save();
    // The same file again, with its 70 gold, while the new documents already exist. They must win.
    write_legacy(game, "application_data.xml", "application_data", fields);
    game.restart();
    load_documents();
    EXPECT_EQ(application::common().gold, 500) << "a leftover file must not undo later progress";
}

TEST(saves, an_unreadable_legacy_file_falls_back_to_its_backup_and_then_to_a_fresh_start) {
    support::bare_game game({.settings = R"({"device": {"language": "uk"}})"});
    // Both common files are spoilt, but of world 0 only the main file is. The backup written next
    // can still be read, so the two documents take different ways out.
    for (const char* name : {"application_data.xml", "common_data.xml", "common_data_backup.xml", "world_data_0.xml"})
        game.folder.write(name, "rubbish");
    write_legacy(game, "world_data_0_backup.xml", "world_data", "<investors>12</investors>");
    // Whoever had a save is past the first lessons.
    const common_data rebuilt = common_data::load();
    EXPECT_FALSE(rebuilt.tutorial || rebuilt.investors_tutorial);
    EXPECT_EQ(rebuilt.tutorial_step, 5);
    // Loading has already stored the rebuilt document in the new format, without a call to `save`.
    EXPECT_TRUE(stored_record::exists("common_data_json"));
    load_documents();

    const application& app = application::instance();
    // A file that could not be read stays in the folder, unlike the converted one in the case
    // above, which is removed.
    EXPECT_TRUE(game.folder.has("application_data.xml"));
    EXPECT_EQ(application::system().language.data(), localization::language_name::russian);
    // The first flag of a pair tells that the main file failed, the second that the backup failed
    // too. The common data sets both; the world sets only the first, as its 12 investors came from
    // the backup.
    EXPECT_TRUE(app.m_prev_loading_common && app.m_prev_corrupted_common && app.m_prev_loading_world);
    EXPECT_FALSE(app.m_prev_corrupted_world || application::common().tutorial);
    EXPECT_EQ(application::world().investors, 12);

    // The old files have to go along with the record, or the next load would convert the backup
    // again and bring the 12 investors back.
    world_data::delete_world(0);
    EXPECT_FALSE(game.folder.has("world_data_0.xml") || game.folder.has("world_data_0_backup.xml"));
    EXPECT_EQ(world_data::load(0).investors, 0);
}

TEST(saves, a_player_whose_account_files_are_both_unreadable_is_not_taught_the_first_lessons_again) {
    support::played_game game;
    for (const char* key : {"system_data_json", "common_data_json", "world_data_json_0"})
        platform::preferences().delete_key(key);
    // The deletions must reach the disk before the game is killed; otherwise the next start could
    // find the new documents and pass over the old files.
    platform::preferences().commit_to_disk();
    game.kill();
    // What an earlier version left: the account's file and its backup, both damaged, and no world.
    for (const char* name : {"common_data.xml", "common_data_backup.xml"})
        game.folder.write(name, "rubbish");
    // The first session wrote to this journal too. Without it, the counts below cover only the
    // start under test.
    std::filesystem::remove(game.folder.file("journal.jsonl"));
    game.start();
    game.run(5);
    const common_data& common = application::common();
    EXPECT_FALSE(common.tutorial || common.investors_tutorial);
    EXPECT_EQ(common.tutorial_step, common_data::first_lessons_done_step) << "past the lessons, so the profile opens";
    const std::string journal = game.folder.read("journal.jsonl");
    const auto count = [&journal](const std::string& event) {
        std::size_t found = 0;
        // The quotes belong to the text searched for, so a longer event name that merely contains
        // this one is not counted.
        for (std::size_t at = 0; (at = journal.find("\"" + event + "\"", at)) != std::string::npos; ++at)
            ++found;
        return found;
    };
    EXPECT_EQ(count("prev_corrupted_common"), 1u);
    EXPECT_EQ(count("tutorial_begin"), 0u) << "the first lessons did not start again";
}

TEST(saves, an_unreadable_document_is_kept_aside_every_time) {
    support::saved_game game;
    // Two ways to be unreadable: JSON that breaks off, and sound JSON that is a list where an
    // object is needed.
    for (const char* damage : {"{\"gold\": 5", "[]"}) {
        for (const char* key : {"system_data_json", "common_data_json", "world_data_json_0"})
            platform::preferences().set_string(key, damage);
        game.restart();
        EXPECT_TRUE(application::instance().m_prev_corrupted_common && application::instance().m_prev_corrupted_world);
    }
    for (const std::string key : {"system_data_json", "common_data_json", "world_data_json_0"}) {
        EXPECT_EQ(platform::preferences().get_string(key + "_unreadable"), "{\"gold\": 5");
        // The second copy gets a number, so it does not overwrite the first, which may be the more
        // valuable one.
        EXPECT_EQ(platform::preferences().get_string(key + "_unreadable_2"), "[]");
    }
}

TEST(saves, a_value_that_does_not_fit_costs_only_its_own_field) {
    support::bare_game game;
    const std::int64_t largest = value_range::c_large_limit;
    // Each text is paired with the gold that it becomes. Too large stops at the limit, also for
    // the highest unsigned 64-bit number, which no signed one can hold. Negative becomes 0, 2.5
    // loses its fraction, and what is not a number leaves 0.
    const std::pair<std::string, std::int64_t> golds[] = {{"1e300", largest}, {"18446744073709551615", largest},
                                                          {"-1e300", 0},      {"2.5", 2},
                                                          {"\"abc\"", 0},     {"true", 0},
                                                          {"null", 0},        {"[1]", 0}};
    // The second level is one more than a signed 32-bit integer can hold, and its timer is text.
    // Both must be put right without touching the money or the first business.
    const std::string world = R"({"money": 1000, "businesses": [{"level": 21}, {"level": 2147483648, "timer": "x"}]})";
    for (const auto& [gold, repaired] : golds) {
        SCOPED_TRACE(gold);
        const std::string common = R"({"gold": )" + gold + R"(, "cryptocoins": 40, "tutorial_step": 5})";
        platform::preferences().set_string("common_data_json", common);
        platform::preferences().set_string("world_data_json_0", world);
        game.restart();
        load_documents();
        EXPECT_EQ(application::common().gold, repaired);
        EXPECT_EQ(application::common().cryptocoins, 40);
        EXPECT_EQ(application::common().tutorial_step, 5);
        EXPECT_EQ(platform::preferences().get_string("common_data_json_before_repair"), common);
        ASSERT_EQ(application::world().businesses.size(), 2u);
        EXPECT_EQ(application::world().money, 1000);
        EXPECT_EQ(application::world().businesses[0].level, 21);
        EXPECT_EQ(application::world().businesses[1].level, value_range::c_small_limit);
        EXPECT_EQ(application::world().businesses[1].timer, 0);
    }
}

TEST(saves, saving_never_wipes_time_away_that_is_still_owed) {
    support::saved_game game;
    world_data world;
    world.save(1);
    // Only the stored copy receives the time of saving; the object in memory keeps its 0.
    EXPECT_EQ(world.lost_focus_time, 0);
    const std::int64_t left_at = network_time::now_seconds();
    network_time::instance().tick_delta_time2(3600);
    // An hour later the world is loaded and saved without paying for the time away. The stored
    // time must still be that of the first save, since a new one would wipe out the hour owed.
    world_data::load(1).save(1);
    EXPECT_EQ(world_data::load(1).lost_focus_time, left_at);
}

TEST(saves, gold_and_what_it_bought_are_committed_together) {
    support::saved_game game;
    application::common().add_gold(30);
    application::common().used_free_reward_count_session = 3;
    // Spending more than there is, 31 out of 30, is refused and takes nothing, so the 30 can still
    // be spent on the next line.
    EXPECT_FALSE(application::common().spend_gold(31));
    ASSERT_TRUE(application::common().spend_gold(30));
    application::world().permanent_multipliers = 3;
    // No save is called. One step after the spending, both the missing gold and what it bought
    // must be stored, or the kill would leave one without the other.
    game.driver().step();
    game.kill();
    game.start();
    EXPECT_EQ(application::common().gold, 0);
    // Counts the gold ever added, so spending does not lower it.
    EXPECT_EQ(application::common().lifetime_gold, 30);
    EXPECT_EQ(application::world().permanent_multipliers, 3);
    // Belongs to one session, so the 3 set above must not reach the next start.
    EXPECT_EQ(application::common().used_free_reward_count_session, 0);
}

TEST(saves, of_every_old_version_are_migrated_at_start_up) {
    struct row {
        int version;
        bool payer;
        std::int64_t offer_before, offer_after;
    };
    // Only version 1 changes the offer: a payer's number grows by 2, 3 to 5 and 7 to 9, and a
    // player without purchases gets 1. Versions 2 and 3 keep theirs.
    for (const row each :
         {row{1, true, 3, 5}, row{1, true, 7, 9}, row{1, false, 7, 1}, row{2, true, 3, 3}, row{3, true, 3, 3}}) {
        support::saved_game game;
        application::system().version.set(each.version);
        application::common().offer_version = each.offer_before;
        // The flag serves as the count: one purchase for a payer, none for the others.
        application::common().purchases.assign(each.payer, 4.99f);
        application::instance().save();
        game.restart();
        // The migrations may still be running after the restart, so the game runs on until they
        // end. The results are then read from storage, not from memory.
        game.run_until([] { return !migrations::in_progress(); });
        EXPECT_EQ(common_data::load().offer_version, each.offer_after);
        EXPECT_EQ(system_data::load().version.data(), system_data::current_version);
    }
}

} // namespace
} // namespace orvanta
