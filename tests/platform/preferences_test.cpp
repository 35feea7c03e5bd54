/*
 * Tests the preferences store on real SQLite files, mostly by closing it and reading the file with
 * another store. Changes are held in memory until a commit, which a test calls itself or leaves to
 * the running game. Covered are a killed process, awkward values, texts made on demand, damaged
 * files and a database locked by somebody else.
 */
#include "platform/preferences.h"

#include "support/test_game.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

/// Commits ever higher numbers under two keys, around a document that takes a while to write, and tells the pipe
/// of each.
[[noreturn]] void write_until_killed(const std::string& database, int pipe) {
    // Runs in the forked child with a store of its own, and goes on from the last number in the
    // file, so the numbers rise over all rounds.
    preferences_store store;
    store.open(database);
    for (std::int64_t number = store.get_int("a_paid") + 1;; ++number) {
        store.set_int("a_paid", number);
        // The large text lies between the two numbers, so a commit that was half done would show
        // as different numbers or the wrong letter. Number 27, for instance, gives 'b', as 27 % 26
        // is 1.
        store.set_string("b_document", std::string(300'000, static_cast<char>('a' + number % 26)));
        store.set_int("c_bought", number);
        // The number is sent after the commit has returned, so whatever the parent reads is
        // already in the file. _exit leaves without running the exit handlers inherited from the
        // test process.
        if (!store.commit() || write(pipe, &number, sizeof number) < 0)
            _exit(1);
    }
}

TEST(preferences_file, a_kill_in_mid_write_leaves_a_whole_committed_state) {
    // Outside the loop, so that every round goes on with the database that the last kill left
    // behind.
    const support::temp_folder folder;
    const std::string database = folder.file("preferences.db");
    for (int round = 0; round < 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            write_until_killed(database, ends[1]);
        // The parent gives up its copy of the writing end, so that read returns 0 if the child
        // dies early instead of waiting for ever.
        close(ends[1]);
        std::int64_t committed = 0;
        // Waits for one more commit than in the round before, from 1 in the first to 12 in the
        // last, so the kills also hit files of different age.
        for (int heard = 0; heard <= round; ++heard)
            EXPECT_GT(read(ends[0], &committed, sizeof committed), 0);
        // Each round's kill comes a little later in the next write.
        const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(round * 70);
        // Waits in a busy loop because a sleep is too coarse for steps of 70 microseconds; the
        // last round waits 770.
        while (std::chrono::steady_clock::now() < moment) {
        }
        kill(writer, SIGKILL);
        // The file is opened again only after the child is gone, and its locks with it.
        waitpid(writer, nullptr, 0);
        close(ends[0]);

        preferences_store store;
        store.open(database);
        const std::int64_t paid = store.get_int("a_paid");
        // The child may have committed further numbers that were not read from the pipe, so the
        // file can be ahead of the last one heard but never behind it.
        EXPECT_GE(paid, committed);
        EXPECT_EQ(store.get_int("c_bought"), paid);
        // Compared inside EXPECT_TRUE so that a failure does not print 300,000 characters twice.
        EXPECT_TRUE(store.get_string("b_document") == std::string(300'000, static_cast<char>('a' + paid % 26)));
    }
}

TEST(preferences_file, values_and_deletions_come_back_exactly) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end. The quote would end an SQL literal, and the byte 0xff is not valid UTF-8.
    const std::string awkward("'; DROP TABLE preferences;\0\xff 007", 32);
    support::bare_game game;
    preferences().set_string(awkward, awkward);
    // Must come back as text with its zeros, not as the number 7.
    preferences().set_string("digits", "007");
    preferences().set_int("large", INT64_MIN);
    preferences().set_int("gone", 1);
    game.run(0.1);
    EXPECT_TRUE(preferences().is_committed());
    // The key was committed above, so after the restart it is missing only if the deletion was
    // written as well.
    preferences().delete_key("gone");

    game.restart();
    EXPECT_EQ(preferences().get_string(awkward), awkward);
    EXPECT_EQ(preferences().get_string("digits"), "007");
    EXPECT_EQ(preferences().get_int("large"), INT64_MIN);
    EXPECT_FALSE(preferences().has_key("gone"));
}

TEST(preferences_file, a_text_made_later_is_made_once_as_last_given_when_read_or_written) {
    const support::temp_folder folder;
    const std::string database = folder.file("preferences.db");
    int made = 0;
    // Counts how often a text is really made, which is the point of making it later.
    const auto making = [&made](std::string text) {
        return [&made, text] {
            ++made;
            return text;
        };
    };
    {
        preferences_store store;
        store.open(database);
        store.set_string_later("document", making("first"));
        // Replaces the first maker before it has run, so the commit makes one text, "second".
        store.set_string_later("document", making("second"));
        EXPECT_FALSE(store.is_committed());
        EXPECT_TRUE(store.commit());
        EXPECT_EQ(made, 1);

        store.set_string_later("document", making("read"));
        // Reading makes the text at once, and the commit that follows writes that same text
        // without calling the maker again.
        EXPECT_EQ(store.get_string("document"), "read");
        EXPECT_TRUE(store.commit());
        EXPECT_EQ(made, 2);

        // A plain change or a deletion takes the place of what was still to be made.
        store.set_string_later("document", making("overwritten"));
        store.set_string("document", "plain");
        store.set_string_later("deleted", making("deleted"));
        store.delete_key("deleted");
        EXPECT_FALSE(store.has_key("deleted"));
        EXPECT_TRUE(store.commit());
        EXPECT_EQ(made, 2);

        // What waits when the store closes is written as it closes.
        store.set_string_later("at_close", making("at close"));
    }
    // The fourth text was made by the destructor at the end of the block, without a commit in the
    // test.
    EXPECT_EQ(made, 3);
    preferences_store reader;
    reader.open(database);
    EXPECT_EQ(reader.get_string("document"), "plain");
    EXPECT_EQ(reader.get_string("at_close"), "at close");
    EXPECT_FALSE(reader.has_key("deleted"));
}

TEST(preferences_file, a_damaged_database_is_kept_aside_untouched) {
    const support::temp_folder folder;
    const std::string database = folder.file("preferences.db");
    {
        preferences_store store;
        store.open(database);
        store.set_string("document", std::string(50'000, 'x'));
    }
    // Two kinds of damage: a real database cut off in the middle of its document, and a file that
    // never was one. The store was closed above, so the file read here is complete.
    const std::string damages[] = {folder.read("preferences.db").substr(0, 20'000), std::string(5000, '?')};
    for (const std::string& damaged : damages) {
        folder.write("preferences.db", damaged);
        preferences_store store;
        store.open(database);
        // Opening a damaged file must still give a usable store, empty and able to commit.
        EXPECT_FALSE(store.has_key("document"));
        store.set_int("fresh", 1);
        EXPECT_TRUE(store.commit());
    }
    // The copies are numbered, so the second damaged file does not overwrite the first, and both
    // are kept byte for byte.
    EXPECT_TRUE(folder.read("preferences.db.damaged-1") == damages[0]);
    EXPECT_TRUE(folder.read("preferences.db.damaged-2") == damages[1]);
}

TEST(preferences_file, a_failed_write_is_reported_and_tried_again) {
    support::bare_game game;
    const std::string database = game.folder.file("preferences.db");
    sqlite3* other = nullptr;
    sqlite3_open(database.c_str(), &other);
    // Takes SQLite's write lock over a second connection and holds it, so the game's commits fail
    // while this transaction is open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    preferences().set_int("gold", 5);
    game.run(2);
    EXPECT_FALSE(preferences().is_committed());
    EXPECT_NE(preferences().write_error(), "");
    // The value stays readable from memory although it could not be written.
    EXPECT_EQ(preferences().get_int("gold"), 5);

    // Closing the connection rolls its transaction back and frees the lock. The game then has to
    // write by itself within 1.1 seconds, as nothing is set again.
    sqlite3_close(other);
    game.run(1.1);
    EXPECT_EQ(preferences().write_error(), "");
    preferences_store reader;
    reader.open(database);
    EXPECT_EQ(reader.get_int("gold"), 5);
}

} // namespace
