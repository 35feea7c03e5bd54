#include "platform/device.h"
#include "platform/options.h"
#include "platform/preferences.h"
#include "platform/services/cloud_database.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/sign_in_service.h"
#include "platform/settings.h"
#include "platform/stand_ins/journal.h"
#include "support/service_run.h"

using namespace platform;
using namespace std::chrono_literals;

using stand_ins = support::service_run<support::bare_game>;

TEST_F(stand_ins, fail_or_delay_as_told_and_need_a_network) {
    launch(stand_in("sign_in", R"({"fail": true})"));
    EXPECT_FALSE(finish(sign_in_service::instance().sign_in_anonymously()));

    // A launch without the failing setting, so that the refusal below can come from the missing
    // network alone.
    launch();
    device::set_reachable(false);
    EXPECT_FALSE(finish(sign_in_service::instance().sign_in_anonymously()));

    launch(stand_in("sign_in", R"({"delay": 2})"));
    // The outer value says that an answer has come, the inner one whether it holds a user. With a
    // delay of 2, nothing is there after 1.9 seconds, and the answer is there after 2.1.
    const auto answer = begin(sign_in_service::instance().sign_in_anonymously());
    run(1.9);
    EXPECT_FALSE(answer->has_value());
    run(0.2);
    EXPECT_TRUE(answer->value());
}

TEST_F(stand_ins, the_anonymous_id_lasts) {
    launch();
    EXPECT_FALSE(sign_in_service::instance().current_user());
    const std::string id = finish(sign_in_service::instance().sign_in_anonymously()).value().id;
    EXPECT_FALSE(id.empty());

    // Signing in now fails, so the id can only be the one kept from the launch before.
    launch(stand_in("sign_in", R"({"fail": true})"));
    EXPECT_EQ(sign_in_service::instance().current_user().value().id, id);
}

TEST_F(stand_ins, the_journal_stays_bounded_and_keeps_its_newest_lines_whole) {
    launch();
    const int lines = 3000;
    for (int i = 0; i < lines; ++i) {
        // Each text ends in a line break, which would split a line of the file if written raw, and
        // in a byte that is not valid UTF-8. The size is checked after each write, so the file may
        // not pass its bound even for a moment between two writes.
        journal::write("test", "line", {{"number", i}, {"text", std::string(1000, 'x') + "\n\xff"}});
        ASSERT_LE(std::filesystem::file_size(m_game->folder.file(c_journal)), journal::c_max_bytes);
    }
    const auto kept = journal("test", "line");
    ASSERT_GT(kept.size(), 400u);
    EXPECT_EQ(kept.back()["number"], lines - 1);
    // The numbers at both ends must fit the count: if 500 lines are kept, they run from 2500 to
    // 2999.
    EXPECT_EQ(kept.front()["number"], lines - std::ssize(kept));
}

TEST_F(stand_ins, remote_values_win_over_defaults_and_outlast_a_failed_fetch) {
    const auto start = [&](const std::string& settings, const std::string& values) {
        launch(stand_in("remote_config", settings), values);
        auto& remote = remote_config_service::instance();
        // No minimum interval: each fetch reaches the service.
        finish(remote.configure(3s, 0ms));
        finish(
            remote.set_defaults({{"count", "7"}, {"on", "false"}, {"bad", "5"}, {"huge", "6"}, {"text", "built in"}}));
        const bool fetched = finish(remote.fetch());
        finish(remote.activate());
        return fetched;
    };
    // This is the function and not the service, so each remote() asks for the instance of the
    // launch then running.
    const auto remote = remote_config_service::instance;

    // A value that cannot be read as the type asked for gives way to the default: "many" is no
    // number, and 1e30 is far above the largest 64-bit integer, about 9.2e18. A list is handed out
    // as compact JSON text.
    EXPECT_TRUE(start("{}", R"({"count": "9", "on": true, "bad": "many", "huge": 1e30, "list": {"a": [1]}})"));
    EXPECT_EQ(remote().get_long("count"), 9);
    EXPECT_TRUE(remote().get_bool("on"));
    EXPECT_EQ(remote().get_long("bad"), 5);
    EXPECT_EQ(remote().get_long("huge"), 6);
    EXPECT_EQ(remote().get_string("text"), "built in");
    EXPECT_EQ(remote().get_string("list"), R"({"a":[1]})");

    // The service holds 10 by now, but neither a failure nor an endless wait may replace the 9
    // fetched earlier.
    for (const char* trouble : {R"({"fail": true})", R"({"delay": 600})"}) {
        EXPECT_FALSE(start(trouble, R"({"count": 10})"));
        EXPECT_EQ(remote().get_long("count"), 9);
    }

    EXPECT_TRUE(start("{}", R"({"count": 10})"));
    EXPECT_EQ(remote().get_long("count"), 10);
    // A successful fetch replaces the whole set. The new one has no "on", so the default "false"
    // counts again in place of the earlier true.
    EXPECT_FALSE(remote().get_bool("on"));
}

TEST_F(stand_ins, the_cloud_database_keeps_a_tree_that_an_empty_id_cannot_wipe) {
    const auto cloud = cloud_database::instance;
    launch();
    EXPECT_TRUE(finish(cloud().write({"users", "ann", "level"}, "3")));
    // Writing "null" deletes. If the empty id were dropped from the path, this would delete all of
    // "users", so the write must be refused.
    EXPECT_FALSE(finish(cloud().write({"users", ""}, "null")));
    for (int i = 0; i < 60; ++i)
        cloud().push({"logs"}, std::to_string(i));
    // The pushes are not waited for one by one; this gives them time to land before the next
    // launch.
    run(0.1);

    launch();
    // Works on the JSON text and not on the number: "3" with "0" behind it is "30". value() throws
    // if the path held nothing.
    const auto append_zero = [](const std::optional<std::string>& old) { return old.value() + "0"; };
    EXPECT_EQ(finish(cloud().transact({"users", "ann", "level"}, append_zero)).json, "30");
    EXPECT_EQ(finish(cloud().read({"users", "ann"})).json, R"({"level":30})");
    const json logs = json::parse(finish(cloud().read({"logs"})).json.value());
    // Of the 60 entries pushed the newest 50 stay, so the last is still 59.
    EXPECT_EQ(logs.size(), 50u);
    EXPECT_EQ(logs.back(), 59);

    EXPECT_TRUE(finish(cloud().write({"users", "ann"}, "null")));
    const cloud_reply gone = finish(cloud().read({"users", "ann"}));
    // Reading a path that holds nothing is a success without a value, not a failure.
    EXPECT_TRUE(gone.succeeded && !gone.json);
}

// Each would have been copied, printed or freed by a walk as deep as the nesting.
TEST_F(stand_ins, refuse_outside_json_that_is_nested_far_too_deeply) {
    const std::string deep = std::string(300'000, '[') + std::string(300'000, ']');
    launch("{}", R"({"count": "9", "social_enable": )" + deep + "}");
    // Only the entry that is nested too deeply is dropped; its neighbour in the same file still
    // counts.
    EXPECT_EQ(settings::remote_values(), (std::map<std::string, std::string>{{"count", "9"}}));

    const auto cloud = cloud_database::instance;
    EXPECT_TRUE(finish(cloud().write({"users", "ann"}, "3")));
    EXPECT_FALSE(finish(cloud().write({"users", "bob"}, deep)));
    cloud().push({"logs"}, deep);
    run(0.1);
    EXPECT_EQ(finish(cloud().read({"users"})).json, R"({"ann":3})");
    EXPECT_FALSE(finish(cloud().read({"logs"})).json);

    // Written straight into the preferences, past the checks that refused the same nesting above.
    // The running game must go on answering, and the next launch must come up as if nothing had
    // been stored.
    preferences().set_string("stand_in_cloud_database", R"({"users": )" + deep + "}");
    preferences().set_string("stand_in_remote_config", R"({"count": )" + deep + "}");
    EXPECT_TRUE(finish(cloud().read({"users"})).succeeded);
    launch();
    EXPECT_FALSE(finish(cloud().read({"users"})).json);
    EXPECT_EQ(remote_config_service::instance().get_string("count"), "");

    const std::string file = m_game->folder.write("deep.json", R"({"stand_ins": )" + deep + "}");
    // A settings file is not trimmed to its good part as remote values are: the whole load fails.
    EXPECT_THROW(settings::load({.settings_file = file}), start_failure);
}

// A program reads its files while the toolkit starts; a run that names others reads those.
TEST_F(stand_ins, settings_read_ahead_serve_only_a_load_of_the_same_files) {
    launch();
    const std::string first = m_game->folder.write("first.json", R"({"device": {"installer": "first"}})");
    const std::string second = m_game->folder.write("second.json", R"({"device": {"installer": "second"}})");
    const std::string remote = m_game->folder.write("remote.json", R"({"count": 9})");

    settings::read_ahead({.settings_file = first, .remote_config_file = remote});
    settings::load({.settings_file = first, .remote_config_file = remote});
    EXPECT_EQ(settings::text("device/installer"), "first");
    EXPECT_EQ(settings::remote_values(), (std::map<std::string, std::string>{{"count", "9"}}));

    settings::read_ahead({.settings_file = first});
    // The files differ from those read ahead, so nothing of that reading may be used. No remote
    // file is named either, so the count from the earlier load must be gone.
    settings::load({.settings_file = second});
    EXPECT_EQ(settings::text("device/installer"), "second");
    EXPECT_FALSE(settings::remote_values().contains("count"));

    const std::string bad = m_game->folder.write("bad.json", R"({"no_such_setting": 1})");
    // Must not throw here: the trouble with the file is kept until the load that asks for it.
    settings::read_ahead({.settings_file = bad});
    EXPECT_THROW(settings::load({.settings_file = bad}), start_failure);
}
