#include "platform/preferences.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "platform/options.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    return {prepared, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string text_of(const statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

int check_integrity(sqlite3* database) {
    const statement check = prepare(database, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return sqlite3_errcode(database);
    return text_of(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

std::string move_aside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = file + ".damaged-" + std::to_string(number);
    for (const char* ending : {"-wal", "-shm", ""}) {
        std::error_code failure;
        if (fs::exists(file + ending))
            fs::rename(file + ending, aside + ending, failure);
        if (failure)
            throw start_failure(file + " is damaged and cannot be moved aside: " + failure.message());
    }
    return aside;
}

} // namespace

preferences_store& preferences() {
    return engine::per_run<preferences_store>();
}

preferences_store::~preferences_store() {
    commit();
    close();
}

void preferences_store::open(const std::string& file) {
    int result = connect(file);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        // Closing would otherwise fold the journal into the damaged file and delete it.
        sqlite3_db_config(m_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        close();
        engine::log::error("the saves are damaged and were moved to " + move_aside(file) + "; starting afresh");
        result = connect(file);
    }
    if (result != SQLITE_OK) {
        close();
        throw start_failure("cannot use " + file + ": " + sqlite3_errstr(result));
    }
}

int preferences_store::connect(const std::string& file) {
    int result = sqlite3_open(file.c_str(), &m_database);
    if (result == SQLITE_OK)
        result = sqlite3_db_readonly(m_database, "main") ? SQLITE_READONLY : check_integrity(m_database);
    if (result == SQLITE_OK)
        result = execute(m_database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    return result == SQLITE_OK ? read_all() : result;
}

int preferences_store::read_all() {
    m_values.clear();
    const statement rows = prepare(m_database, "SELECT key, value FROM preferences");
    if (!rows)
        return SQLITE_CORRUPT;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const bool is_number = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        m_values[text_of(rows, 0)] = is_number ? value(sqlite3_column_int64(rows.get(), 1)) : value(text_of(rows, 1));
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void preferences_store::close() {
    sqlite3_close(std::exchange(m_database, nullptr));
}

bool preferences_store::has_key(std::string_view key) {
    make_waiting(key);
    return m_values.contains(key);
}

std::string preferences_store::get_string(std::string_view key, std::string_view fallback) {
    make_waiting(key);
    const auto found = m_values.find(key);
    const auto* text = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

std::int64_t preferences_store::get_int(std::string_view key, std::int64_t fallback) {
    make_waiting(key);
    const auto found = m_values.find(key);
    const auto* number = found == m_values.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
    return number ? *number : fallback;
}

void preferences_store::set(std::string_view key, value changed) {
    if (const auto waiting = m_later.find(key); waiting != m_later.end())
        m_later.erase(waiting);
    if (const auto found = m_values.find(key); found != m_values.end() && found->second == changed)
        return;
    m_values.insert_or_assign(std::string(key), std::move(changed));
    m_changed.emplace(key);
}

void preferences_store::set_string_later(std::string_view key, std::function<std::string()> make) {
    m_later.insert_or_assign(std::string(key), std::move(make));
}

void preferences_store::make_waiting(std::string_view key) {
    if (const auto waiting = m_later.find(key); waiting != m_later.end()) {
        const std::function<std::string()> make = std::move(waiting->second);
        m_later.erase(waiting);
        set(key, make());
    }
}

void preferences_store::make_all_waiting() {
    while (!m_later.empty())
        make_waiting(std::string(m_later.begin()->first));
}

void preferences_store::delete_key(std::string_view key) {
    m_later.erase(std::string(key));
    if (m_values.erase(std::string(key)) > 0)
        m_changed.emplace(key);
}

bool preferences_store::write(const std::string& key) {
    const auto found = m_values.find(key);
    const bool deleted = found == m_values.end();
    const statement change = prepare(m_database, deleted ? "DELETE FROM preferences WHERE key = ?1"
                                                         : "INSERT OR REPLACE INTO preferences VALUES (?1, ?2)");
    if (!change)
        return false;
    sqlite3_bind_text64(change.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* text = deleted ? nullptr : std::get_if<std::string>(&found->second))
        sqlite3_bind_text64(change.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else if (!deleted)
        sqlite3_bind_int64(change.get(), 2, std::get<std::int64_t>(found->second));
    return sqlite3_step(change.get()) == SQLITE_DONE;
}

bool preferences_store::commit() {
    make_all_waiting();
    if (is_committed() || !m_database)
        return is_committed();
    const bool written = execute(m_database, "BEGIN IMMEDIATE") == SQLITE_OK &&
                         std::ranges::all_of(m_changed, [this](const std::string& key) { return write(key); }) &&
                         execute(m_database, "COMMIT") == SQLITE_OK;
    if (written) {
        m_changed.clear();
        if (!std::exchange(m_write_error, {}).empty())
            engine::log::info("saving works again");
        return true;
    }
    if (const std::string reason = sqlite3_errmsg(m_database); std::exchange(m_write_error, reason) != reason)
        engine::log::error("cannot save, and will keep trying: " + reason);
    execute(m_database, "ROLLBACK");
    return false;
}

void preferences_store::commit_when_due() {
    if (engine::clock::real_time() >= m_next_try && !commit())
        m_next_try = engine::clock::real_time() + 1;
}

void preferences_store::commit_to_disk() {
    if (commit() && m_database)
        execute(m_database, "PRAGMA wal_checkpoint(PASSIVE)");
}

} // namespace platform
