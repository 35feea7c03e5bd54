#pragma once

#include "app/config/event_schedule.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// The parsed settings are in app/config/feature_params.h and app/config/big_event_params.h.
#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(record, ...) struct record;
#include "app/config/settings_table.inc"
struct ads_upgrade_user_data;
struct big_event_settings;

/// What the settings for one player depend on, which only the economy knows. Start-up fills it in; while it is
/// empty, the player counts as one who never paid and has no pass.
struct player_standing {
    static player_standing& instance();

    bool (*is_payer)() = nullptr;
    /// A pass covers the ads.
    bool (*has_no_ads_pass)() = nullptr;
};

/// Whether this build was configured as a developer's (the `developer` preset). Kept out of the header, so that
/// the two flavours of build share everything else that they compile.
bool is_built_for_developers();

/// The game's settings: built-in defaults, most of which remote configuration can replace at start-up.
/// settings_table.inc lists them.
class config {
public:
    static constexpr std::int64_t c_big_events_default_duration_h = 144;

    struct events_schedule_config {
        std::vector<event_schedule_data> looped_events_schedule;
        std::vector<event_schedule_data> big_events_schedule;

        /// The first entry that names the event, or null.
        const event_schedule_data* get_event_data(const std::string& event_id) const;
        RECORD_FIELDS(events_schedule_config, looped_events_schedule, big_events_schedule)
    };
    struct events_rank_rewards_config {
        struct event_data {
            std::string event_name;
            std::vector<event_rank_reward> rewards;
        };
        std::vector<event_data> events;
    };
    /// The campaigns whose players see interstitials, and how often.
    struct attribution_config {
        struct source_t {
            std::string network = "unknown";
            double cooldown = 120;
            std::vector<std::string> campaigns;

            RECORD_FIELDS(source_t, network, cooldown, campaigns)
        };
        std::vector<source_t> sources;

        RECORD_FIELDS(attribution_config, sources)
    };
    struct disaster_boost_t {
        struct value {
            int multiplier = 2;
            int duration_s = 60;
            int probability = 50;

            RECORD_FIELDS(value, multiplier, duration_s, probability)
        };
        std::vector<value> values;

        RECORD_FIELDS(disaster_boost_t, values)
    };

    /// The root context's.
    static config& current();

    /// Adds every remote key with its default, and sets the built-in schedule and tier rewards.
    void add_defaults(std::map<std::string, std::string>& defaults);
    /// Takes over the remote values. A text that does not parse is logged, and the built-in one used.
    void initialize();
    bool is_initialized() const { return m_initialized; }
    /// In a developer build, whether `developer_ids` (separated by commas or spaces) names this player id whole.
    bool is_developer_id(std::string_view user_id) const;
    void fill_default_event_rank_rewards();

    /// For this kind of player; switched off when the setting does not name the kind.
    ads_upgrade_user_data get_ads_upgrade_user_data() const;
    /// The built-in text of a structured setting, which stands in for a remote one that does not parse or fit.
    static std::string built_in_text(const char* file);
    std::int64_t social_reward_gold_by_task(int task_id) const;
    /// The settings of the big event that the schedule names `event_name` ("slot", "dice"). An event that
    /// configuration does not know is logged, and gets one that is switched off with empty tables.
    big_event_settings big_event(std::string_view event_name) const;
    /// Some big event is switched on: the schedule has big events.
    bool has_big_events() const;
    /// For tests only: the big event `event_name`, which configuration does not know, reads the settings of `as`.
    static void borrow_big_event_settings_for_tests(std::string_view event_name, std::string_view as);

#define REMOTE(type, field, value) type field = value;
#define REMOTE_AS(type, field, key, value) type field = value;
#define BUILT_IN(type, field, value) type field = value;
#define JSON(record, property, field, key, file)                                                                       \
    std::string field = built_in_text(file);                                                                           \
    const orvanta::record& property() const;
#define BIG_EVENT_TABLE(tables, setting, record, field, key, file) std::string field = built_in_text(file);
#define EVENT_TABLE(tables, member, record, field, key, file) std::string field = built_in_text(file);
#include "app/config/settings_table.inc"

    /// By world, then by the number of the claim.
    std::string mmp_prestige_events[3][3] = {
        {"j2ws5n", "c8kd3q", "x4mh7b"}, {"u9er2z", "s3nb6w", "p7qa1d"}, {"y2ck5m", "v6tj9h", "r4ds8e"}};
    events_schedule_config events_schedule;
    events_rank_rewards_config events_rewards;
    attribution_config interstitials_attribution_filter;
    disaster_boost_t disaster_boost;

    /// Reads a remote text as the start does; one that does not parse or fit is logged, and the built-in one used.
    /// Made for the structured settings and those of the table.
    template <class Record>
    static Record parse(const std::string& text, const char* key, const char* file);

private:
    template <class Record>
    const Record& parsed(const std::string& text, const char* key, const char* file) const;
    /// The record of a big event's own tables that its EVENT_TABLE and EVENT_BUILT_IN rows fill, kept under `key`.
    template <class Tables>
    const Tables& own_tables(const void* key) const;
    /// Points `event` at the tables that every big event has, from the BIG_EVENT_TABLE rows of the event whose own
    /// record is `Tables`.
    template <class Tables>
    void read_common_tables(big_event_settings& event) const;
    void read_structured_settings();
    void shorten_durations_for_developers();

    /// By the address of the text; a big event's own tables by the address of its switch.
    mutable std::map<const void*, std::shared_ptr<const void>> m_parsed;
    bool m_initialized = false;
};

} // namespace orvanta
