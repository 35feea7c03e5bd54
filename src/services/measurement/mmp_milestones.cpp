/*
 * Reports player progress to an attribution service as events named by tokens, in two ways. Level
 * milestones climb a ladder per world: the highest level reported is kept in the preferences under
 * the ladder's key, and the next entry above it goes out once the lowest level has reached it.
 * One-time events are registered under an index and a key and later fired by the same pair, so
 * registration has to come first. Tokens fired this way are kept in the saved common data, which
 * stops a repeat in later runs. Watched ads and purchases fire such events through keys built from
 * the first day's ad count.
 */
#include "services/measurement/mmp.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "engine/per_run.h"
#include "foundation/text/time_text.h"
#include "foundation/util/debug.h"
#include "platform/preferences.h"
#include "platform/services/attribution_service.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

namespace orvanta::mmp {
namespace {

struct milestone {
    int level;
    const char* token;
};

/// The levels that all businesses of a world reach, and the key that holds the highest one reported.
struct ladder {
    // Under this preferences key lies the progress of the ladder, so a changed key loses sight of
    // what was already sent.
    const char* key;
    std::span<const milestone> milestones;
    const char* max_levels_token;
};

// No level reaches it, so it ends a ladder for good.
constexpr std::int64_t c_max_levels_sent = std::numeric_limits<std::int32_t>::max();

// Levels must rise within each of these tables, because track_next_milestone searches them with
// upper_bound.
constexpr milestone c_main_world_levels[] = {
    {10, "kq3vbd"},   {25, "zm7cwe"},   {50, "fj2unt"},   {75, "pw8gak"},   {100, "hx4tqe"},  {150, "ub9zrc"},
    {200, "dn5yow"},  {250, "gv2lha"},  {300, "tm6qzx"},  {400, "ka3wjn"},  {500, "ey7frc"},  {600, "wq4hdu"},
    {700, "ox8cge"},  {800, "lj3pnk"},  {900, "ra6xuw"},  {1000, "cz9dbm"}, {1500, "vh2kty"}, {2000, "nf4wqe"},
    {2500, "gd7rbo"}, {3000, "ps5mhc"}, {3500, "yt3aqx"}, {4000, "bk8wzd"}, {4500, "mu6cjg"},
};
constexpr milestone c_after_reset_levels[] = {
    {50, "qe2tnh"},   {100, "xa5okv"},  {200, "jw9rmb"},  {300, "fc3hxu"},  {400, "tz6bqa"},
    {500, "gn2vew"},  {600, "hk7tdy"},  {700, "wc4ruz"},  {800, "dv8hno"},  {900, "bq3mzc"},
    {1000, "rj6gwa"}, {1500, "ky2fue"}, {2000, "mh9cox"}, {2500, "ud5kpb"}, {3000, "zt3qwj"},
    {3500, "oy8dvn"}, {4000, "ec4xmt"}, {4500, "ba7jhs"}, {5000, "pf2wyr"},
};
constexpr milestone c_world_1_levels[] = {{1000, "wd6aqk"}, {2000, "cv3nmp"}, {3000, "yk9tbz"}};
constexpr milestone c_world_2_levels[] = {{1000, "gx4ewq"}, {2000, "nb8zhd"}, {3000, "qs2vcy"}};

// The position of a row is the world_index it serves, so the order matters, and
// c_full_reset_tokens needs an entry for each row.
constexpr ladder c_world_ladders[] = {
    {"max_tracked_main_world_levels_reached", c_main_world_levels, "ht7wzb"},
    {"max_tracked_world_1_levels_reached", c_world_1_levels, "jm4qxe"},
    {"max_tracked_world_2_levels_reached", c_world_2_levels, "vr9kdw"},
};
constexpr ladder c_after_reset_ladder{"max_tracked_main_world_levels_after_reset_reached", c_after_reset_levels,
                                      "xq7kbn"};
constexpr const char* c_full_reset_tokens[] = {"ez2bpq", "kn5xwa", "du8mrh"};

// The count has to match exactly: a fourth ad on the first day fires nothing, a fifth one can.
constexpr int c_reported_ad_counts[] = {3, 5, 10, 15, 18, 20, 22, 25, 30};
constexpr int c_ad_counts_that_a_payment_replaces[] = {3, 5};

struct one_time_event_t {
    // Both the token that is sent and the mark left in the saved data, so two keys that share a
    // token fire only once between them.
    std::string id;
    std::function<bool()> is_due;
};

struct one_time_events {
    std::map<std::string, one_time_event_t> by_key;
};

void track(const std::string& token) {
    platform::attribution_event event;
    event.token = token;
    track_event(event);
}

/// Null in a world that has none.
const ladder* current_ladder() {
    const int world = application::common().world_index;
    return world >= 0 && world < std::ssize(c_world_ladders) ? &c_world_ladders[world] : nullptr;
}

// Sends at most one milestone and tells whether it did. With 25 stored and a lowest level of 80 on
// the main ladder, two calls send 50 and 75, and a third returns false because 100 is still out of
// reach. After c_max_levels_sent has been stored the search runs to the end of the table, which
// also gives false.
bool track_next_milestone(const ladder& levels, std::int64_t lowest_level) {
    const std::int64_t reported = platform::preferences().get_int(levels.key);
    const auto next = std::ranges::upper_bound(levels.milestones, reported, {}, &milestone::level);
    if (next == levels.milestones.end() || next->level > lowest_level)
        return false;
    track(next->token);
    platform::preferences().set_int(levels.key, next->level);
    return true;
}

// Overwrites the stored level, so milestones of this ladder that were not sent by then are skipped
// from then on.
bool track_max_levels(const ladder& levels) {
    if (platform::preferences().get_int(levels.key) == c_max_levels_sent)
        return false;
    track(levels.max_levels_token);
    platform::preferences().set_int(levels.key, c_max_levels_sent);
    return true;
}

bool tracks_after_reset() {
    return config::current().use_mmp && is_main_world_after_full_reset();
}

std::int64_t seconds_since_first_open() {
    return network_time::now_seconds() - application::common().first_open_time;
}

std::string registry_key(int index, const std::string& key) {
    return std::to_string(index) + "_" + key;
}

void add_one_time_event(int index, const std::string& key, one_time_event_t event) {
    // emplace keeps the entry that is already there, so a second registration under the same index
    // and key has no effect.
    engine::per_run<one_time_events>().by_key.emplace(registry_key(index, key), std::move(event));
}

std::string ad_count_key(std::int64_t count) {
    return fmt::format("adv {} by 24h", count);
}

} // namespace

// Uses the ladder of whichever world is current and sends one milestone per call, so a caller with
// several to catch up on repeats the call while it returns true.
bool try_to_track_main_world_levels_reached(std::int64_t lowest_level) {
    const ladder* levels = current_ladder();
    return levels && track_next_milestone(*levels, lowest_level);
}

void track_main_world_levels_reached_after_reset(std::int64_t lowest_level) {
    // Catches up in a single call: with 0 stored and a lowest level of 250 it sends 50, 100 and
    // 200. The loop ends because each round stores a higher level.
    for (bool more = tracks_after_reset(); more;)
        more = track_next_milestone(c_after_reset_ladder, lowest_level);
}

bool try_to_track_world_max_levels_reached() {
    const ladder* levels = current_ladder();
    return levels && track_max_levels(*levels);
}

void track_main_world_max_levels_reached_after_reset() {
    if (tracks_after_reset())
        track_max_levels(c_after_reset_ladder);
}

bool track_current_world_reset() {
    // Doubles as the bounds check for the token table, which is indexed by the same world_index.
    if (!current_ladder())
        return false;
    track(c_full_reset_tokens[application::common().world_index]);
    return true;
}

bool is_main_world_after_full_reset() {
    return application::common().is_main_world() && application::world().num_game_overs > 0;
}

void register_one_time_event(int index, const std::string& key, const std::string& token, int num_sessions,
                             int minutes_since_first_open) {
    const auto is_due = [=] {
        // Both limits are exclusive: with num_sessions at 2, the third session is the first that
        // counts.
        return application::common().sessions_count > num_sessions &&
               seconds_since_first_open() > minutes_since_first_open * helpers::c_minute;
    };
    add_one_time_event(index, key, {token, is_due});
}

void register_one_time_event(const std::string& key, const std::string& token, int num_sessions,
                             int minutes_since_first_open) {
    register_one_time_event(0, key, token, num_sessions, minutes_since_first_open);
}

// The condition is evaluated at firing time, and only while the player has no purchase and the
// token has not been sent. It must hold a callable, since calling an empty std::function throws.
void register_one_time_event(const std::string& key, const std::string& token, std::function<bool()> condition) {
    add_one_time_event(0, key, {token, std::move(condition)});
}

void try_fire_one_time_event(int index, const std::string& key) {
    const auto& registry = engine::per_run<one_time_events>().by_key;
    const auto found = registry.find(registry_key(index, key));
    if (!config::current().use_mmp || found == registry.end())
        return;
    const one_time_event_t& event = found->second;
    common_data& common = application::common();
    auto& fired = common.marketing.one_time_fired_event_ids;
    // Any purchase makes an event due at once, without asking is_due.
    if (std::ranges::count(fired, event.id) > 0 || (common.purchases.empty() && !event.is_due()))
        return;
    track(event.id);
    debug::log("fire one time event: key: {}, id:{}", found->first, event.id);
    fired.push_back(event.id);
    common.save();
}

void try_fire_one_time_event(const std::string& key) {
    try_fire_one_time_event(0, key);
}

void on_ad_watched() {
    common_data& common = application::common();
    common.watched_ads.push_back({.type = 0, .time = network_time::now_seconds()});
    // Each call adds one entry, so dropping the oldest one is enough to hold the limit.
    if (std::ssize(common.watched_ads) > common_data::watched_ads_max_count)
        common.watched_ads.erase(common.watched_ads.begin());
    common.save();
    send_ad_and_purchase_dependent_one_time_events(false);
}

void send_ad_and_purchase_dependent_one_time_events(bool from_purchase) {
    const common_data& common = application::common();
    // Ads watched after the first day do not raise this count, so later calls may try the same key
    // again; the list of fired ids keeps it from being sent twice.
    const auto on_first_day = std::ranges::count_if(
        common.watched_ads, [&](const auto& ad) { return ad.time - common.first_open_time < helpers::c_day; });
    if (std::ranges::count(c_reported_ad_counts, on_first_day) > 0)
        try_fire_one_time_event(ad_count_key(on_first_day));

    // A payment on the first day tries both "or payment" events whatever the ad count is.
    // Otherwise only an equal count does, so the third ad tries "adv 3 by 24h or payment" and
    // leaves the one for 5 alone.
    const bool paid_on_first_day = from_purchase && seconds_since_first_open() < helpers::c_day;
    for (const int count : c_ad_counts_that_a_payment_replaces)
        if (count == on_first_day || paid_on_first_day)
            try_fire_one_time_event(ad_count_key(count) + " or payment");
}

} // namespace orvanta::mmp
