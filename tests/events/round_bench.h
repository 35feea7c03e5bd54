#pragma once

#include "app/config/config.h"
#include "app/context/context.h"
#include "app/save/application.h"
#include "app/save/stored_record.h"
#include "economy/rewards_mediator.h"
#include "engine/per_run.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_event_round_schedule.h"
#include "events/big/big_events_api.h"
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace support {

/// The schedule of big events as a test sets it: the tutorial is done and every mechanic runs, until the test says
/// otherwise. It keeps what the round told it.
class bench_schedule final : public orvanta::big_event_round_schedule {
public:
    bool tutorial_finished() const override { return finished_tutorial; }
    std::optional<bool> decide_mechanic(mechanic /*which*/, std::int64_t /*start*/, std::int64_t /*duration_s*/,
                                        std::int64_t /*min_time_left_s*/) override {
        return mechanics_run;
    }
    void conclude_cycle(std::int64_t start) override { concluded.push_back(start); }
    std::int64_t scheduled_start() const override { return start; }
    std::int64_t duration_h() const override { return hours; }
    void note_boosted_payment(std::string product, float multiplier) override { boosted[product] = multiplier; }
    float take_boosted_payment(std::string_view product) override {
        const auto found = boosted.find(product);
        if (found == boosted.end())
            return 1;
        const float multiplier = found->second;
        boosted.erase(found);
        return multiplier;
    }
    void tasks_changed() override { ++task_changes; }

    bool finished_tutorial = true;
    std::optional<bool> mechanics_run = true;
    std::int64_t start = 0;
    std::int64_t hours = 0;
    std::vector<std::int64_t> concluded;
    std::map<std::string, float, std::less<>> boosted;
    int task_changes = 0;
};

/// The reports of a round, recorded as lines: "open tutorial", "energy spent 2 left 8 roll 5", "task complete
/// spin_10 level 2".
class bench_reports final : public orvanta::big_event_round_reports {
public:
    void on_event_start(const std::string& stage, bool has_tutorial) const override {
        lines.push_back(stage + (has_tutorial ? " tutorial" : ""));
    }
    void on_energy(const std::string& get_spent, int delta, int energy_left,
                   const std::optional<std::string>& action_name,
                   const std::optional<std::string>& object_name) const override {
        lines.push_back("energy " + get_spent + " " + std::to_string(delta) + " left " + std::to_string(energy_left) +
                        (action_name ? " " + *action_name : "") + (object_name ? " " + *object_name : ""));
    }
    void on_task_progress(const std::string& status, const std::string& task_name, int task_level) const override {
        lines.push_back("task " + status + " " + task_name + " level " + std::to_string(task_level));
    }

    mutable std::vector<std::string> lines;
};

/// What a round of `kind` is handed, all of the test's own: a clock, preferences that are never opened, a wallet of
/// gold that records what it is credited, the settings and schedule of the default files, a player who never paid, and
/// reports that are only recorded. Nothing of the game is started: neither its documents, nor its configuration, nor
/// the events' API.
class round_bench {
public:
    round_bench(const orvanta::big_event_kind& kind, std::int64_t at) : now(at), m_kind(kind) {
        std::map<std::string, std::string> defaults;
        settings.add_defaults(defaults);
        if (const orvanta::event_schedule_data* entry = settings.events_schedule.get_event_data(std::string(kind.name)))
            schedule->hours = entry->duration_h;
    }
    round_bench(const round_bench&) = delete;
    round_bench& operator=(const round_bench&) = delete;
    ~round_bench() {
        EXPECT_FALSE(engine::per_run_made<orvanta::application>()) << "the game's documents were made";
        EXPECT_FALSE(engine::per_run_made<orvanta::big_events_api>()) << "the events' API was made";
        EXPECT_FALSE(engine::per_run_made<orvanta::context>()) << "the game's configuration was made";
    }

    orvanta::big_event_round_sources sources() {
        return {.settings =
                    [this] {
                        orvanta::big_event_settings record = settings.big_event(m_kind.name);
                        if (changed_settings)
                            changed_settings(record);
                        return record;
                    },
                .now = [this] { return now; },
                .credit =
                    [this](const std::vector<orvanta::data::reward_info>& rewards) {
                        credited.insert(credited.end(), rewards.begin(), rewards.end());
                        return orvanta::reward_collection();
                    },
                .spend_gold =
                    [this](std::int64_t price) {
                        if (price > gold)
                            return false;
                        gold -= price;
                        return true;
                    },
                .reports = reports,
                .report_goods =
                    [this](std::string_view item_id, std::int64_t amount, const std::string& /*group*/,
                           const std::string& /*object*/) { reported_goods.push_back({std::string(item_id), amount}); },
                .store = [this]() -> platform::preferences_store& { return store; },
                .schedule = schedule,
                .is_payer = [this] { return pays; },
                .event_world = [this] { return event_world; },
                .offers_payer_pack_4 = [this] { return pays && new_logic_pack_4; },
                .purchases = [this] { return purchases; },
                .last_purchase_time = [this] { return last_purchase_time; },
                .energy_text = [type = m_kind.type](
                                   std::int64_t amount) { return orvanta::big_events_api::energy_text(type, amount); },
                .withdraw_store_sheet = [this](const std::string& product) { withdrawn.push_back(product); },
                .developer_build = [this] { return developer_build; }};
    }
    /// Sets the settings as remote configuration would: `json` is an object of remote keys and their values, a
    /// table given as its text or as the table itself, whose order is kept. Call it before the round is made.
    void remote(const std::string& json) {
        const nlohmann::ordered_json values = nlohmann::ordered_json::parse(json);
        for (const auto& [key, value] : values.items()) {
            const auto text = [&value] { return value.is_string() ? value.get<std::string>() : value.dump(); };
            bool known = false;
            const auto take = [&](auto& field, std::string_view its_key) {
                if (key != its_key)
                    return;
                known = true;
                if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
                    field = text();
                else
                    field = value.get<std::decay_t<decltype(field)>>();
            };
#define REMOTE(type, field, value) take(settings.field, #field);
#define REMOTE_AS(type, field, key, value) take(settings.field, key);
#define BUILT_IN(...)
#define JSON(record, property, field, key, file) take(settings.field, key);
#define BIG_EVENT_TABLE(tables, setting, record, field, key, file) take(settings.field, key);
#define EVENT_TABLE(tables, member, record, field, key, file) take(settings.field, key);
#include "app/config/settings_table.inc"
            EXPECT_TRUE(known) << "no setting has the remote key " << key;
        }
    }
    /// The amount of `item_id` credited to the wallet so far.
    std::int64_t credited_of(std::string_view item_id) const {
        std::int64_t sum = 0;
        for (const orvanta::data::reward_info& each : credited)
            if (each.item_id == item_id)
                sum += each.amount;
        return sum;
    }
    bool is_saved() { return orvanta::stored_record::exists(m_kind.state_save_key, store); }

    std::int64_t now;
    platform::preferences_store store;
    orvanta::config settings;
    /// Changes the event's settings as the round reads them.
    std::function<void(orvanta::big_event_settings&)> changed_settings;
    const std::shared_ptr<bench_schedule> schedule = std::make_shared<bench_schedule>();
    const std::shared_ptr<bench_reports> reports = std::make_shared<bench_reports>();
    std::int64_t gold = 0;
    std::vector<orvanta::data::reward_info> credited;
    /// The game's goods that plays reported paid.
    std::vector<orvanta::granted_item> reported_goods;
    bool pays = false;
    /// Configuration's switch of the payer's pack 4.
    bool new_logic_pack_4 = false;
    std::optional<int> event_world;
    std::vector<float> purchases;
    std::int64_t last_purchase_time = 0;
    std::vector<std::string> withdrawn;
    bool developer_build = false;

private:
    const orvanta::big_event_kind& m_kind;
};

} // namespace support
