/*
 * Serves configuration values from three sets of texts: defaults, fetched and active ones. `fetch`
 * fills `m_fetched`, and only `activate` makes that visible, copying it to `m_active` and to the
 * preferences, from which the constructor takes it in the next run. The getters try the active
 * text first and the default second, and parse it at each call. `configure` has to come before
 * `fetch` for its limits to count.
 */
#include "engine/clock.h"
#include "engine/log.h"
#include "platform/json_guard.h"
#include "platform/preferences.h"
#include "platform/services/remote_config_service.h"
#include "platform/settings.h"
#include "platform/stand_ins/stand_in.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <optional>

namespace platform {
namespace {

using json = nlohmann::json;

constexpr const char* c_active_key = "stand_in_remote_config";
/// When the last fetch that reached the service began, in Unix milliseconds.
constexpr const char* c_fetched_at_key = "stand_in_remote_config_fetched_at";

std::int64_t now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::clock::utc_now().time_since_epoch()).count();
}

// Reads a text as a `T`, or gives nothing if it does not fit; a string fits as it is.
template <class T>
std::optional<T> parse(const std::string& text) {
    if constexpr (std::same_as<T, std::string>) {
        return text;
    } else {
        if (json_guard::is_too_deep(text))
            return std::nullopt;
        const json value = json::parse(text, nullptr, false);
        if constexpr (std::same_as<T, bool>) {
            // "true" and "1" give true, "false" and "0" give false, "2" gives nothing. A JSON
            // boolean never equals a number, so both forms are compared.
            if (value.is_boolean() || value == 0 || value == 1)
                return value == true || value == 1;
        } else if (value.is_number()) {
            // Converting a number beyond the range of a 64-bit integer would be undefined, so
            // "1e19" is refused as an integer but fine as a double. A fraction is cut off: "2.9"
            // gives 2.
            if (std::floating_point<T> || std::abs(value.get<double>()) < 0x1p63)
                return value.get<T>();
        }
        return std::nullopt;
    }
}

class remote_config_stand_in final : public remote_config_service {
public:
    // Starts with what was last activated, so the getters have remote values before any fetch. A
    // broken text leaves none, and entries that are not strings are skipped.
    remote_config_stand_in() {
        const std::string stored = preferences().get_string(c_active_key);
        const json active = json_guard::refuses(stored, "the stored remote configuration")
                                ? json()
                                : json::parse(stored, nullptr, false);
        if (active.is_object())
            for (const auto& [key, value] : active.items())
                if (value.is_string())
                    m_active[key] = value;
    }

    engine::task<> configure(std::chrono::milliseconds fetch_timeout,
                             std::chrono::milliseconds minimum_fetch_interval) override {
        m_stand_in.record("configure", {{"fetch_timeout_ms", fetch_timeout.count()},
                                        {"minimum_fetch_interval_ms", minimum_fetch_interval.count()}});
        // Becomes seconds with a fraction, the unit in which `fetch` compares and waits: 1500 ms
        // are 1.5.
        m_timeout = fetch_timeout;
        m_minimum_interval = minimum_fetch_interval;
        co_return;
    }

    engine::task<> set_defaults(remote_defaults defaults) override {
        m_stand_in.record("set_defaults", {{"count", std::ssize(defaults)}});
        m_defaults = std::move(defaults);
        co_return;
    }

    // As a real service does, a fetch within the minimum interval of the last one asks nothing and succeeds with the
    // values that it fetched then, which are the active ones. A clock set back fetches.
    engine::task<bool> fetch() override {
        const std::int64_t now = now_ms();
        const std::int64_t last = preferences().get_int(c_fetched_at_key, -1);
        // With an interval of 3,600,000 ms, a fetch ten minutes after the last (600,000) is
        // answered from the active values. An interval of 0 always asks, and -1 means that no
        // fetch is on record.
        if (last >= 0 && now >= last && now - last < m_minimum_interval.count()) {
            m_stand_in.record("fetch", {{"cached", true}});
            m_fetched = m_active;
            co_await engine::next_frame();
            co_return true;
        }
        m_stand_in.record("fetch");
        // Cleared before anything can fail, so that `activate` after a failed fetch leaves the
        // active values alone and does not bring back older ones.
        m_fetched.reset();
        // A delay of 5 with a timeout of 1.5 waits 1.5 seconds and fails, without asking for the
        // answer.
        if (m_stand_in.number("delay") > m_timeout.count()) {
            co_await engine::wait_real_seconds(m_timeout.count());
            co_return false;
        }
        if (!co_await m_stand_in.answer())
            co_return false;
        // Stored only on success, so a failed fetch may be repeated at once.
        preferences().set_int(c_fetched_at_key, now);
        m_fetched = settings::remote_values();
        co_return true;
    }

    engine::task<> activate() override {
        m_stand_in.record("activate");
        if (m_fetched) {
            // Replaces the whole set: a key that is no longer served falls back to its default.
            m_active = *m_fetched;
            preferences().set_string(c_active_key, json(m_active).dump());
        }
        co_return;
    }

    bool get_bool(const std::string& key) const override { return get<bool>(key); }
    std::int64_t get_long(const std::string& key) const override { return get<std::int64_t>(key); }
    double get_double(const std::string& key) const override { return get<double>(key); }
    std::string get_string(const std::string& key) const override { return get<std::string>(key); }

private:
    template <class T>
    T get(const std::string& key) const {
        // A key without an active value goes to its default quietly; one whose text does not fit
        // `T` is logged first. If the default is missing or does not fit either, the result is
        // `T{}`: false, 0 or an empty text.
        if (const auto active = m_active.find(key); active != m_active.end()) {
            if (auto value = parse<T>(active->second))
                return *value;
            engine::log::error("the remote value of " + key + " is of the wrong type; its default is used");
        }
        const auto fallback = m_defaults.find(key);
        return fallback == m_defaults.end() ? T{} : parse<T>(fallback->second).value_or(T{});
    }

    stand_in m_stand_in{"remote_config"};
    std::chrono::duration<double> m_timeout{60};
    std::chrono::milliseconds m_minimum_interval{0};
    remote_defaults m_defaults;
    std::map<std::string, std::string> m_active;
    /// What the last fetch of this run brought, until it is activated.
    std::optional<std::map<std::string, std::string>> m_fetched;
};

} // namespace

std::unique_ptr<remote_config_service> remote_config_service::make_stand_in() {
    return std::make_unique<remote_config_stand_in>();
}

void remote_config_service::let_stand_in_fetch_at_once() {
    // Without the stored time `fetch` finds -1 and skips its interval check; the active values
    // stay as they are.
    preferences().delete_key(c_fetched_at_key);
}

} // namespace platform
