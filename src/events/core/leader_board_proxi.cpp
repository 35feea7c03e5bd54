/*
 * Ranks the player among simulated rivals, by one of two methods that the configured version
 * picks. Version 0 computes the whole table anew from a fixed seed and the hour, so nothing of it
 * is saved; version 1 runs a generator whose state is kept in the world. Both init and get_rows
 * switch on the version, and rows come only after init has set up the board for that same version.
 * The player's ranks are read out of the finished rows, so asking for a rank costs as much as
 * asking for the table.
 */
#include "events/core/leader_board_proxi.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "engine/per_run.h"
#include "events/leaderboard/leaderboard_models.h"
#include "foundation/localization/localization.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace orvanta {
namespace {

using standing = leader_board_proxi::standing;

constexpr std::int64_t c_hourly_table_version = 0;
constexpr std::int64_t c_generated_version = 1;

/// Ways to make an even score look played: cut it down to a multiple, then add a remainder.
struct score_ending {
    // The score is rounded down to a multiple of this before the remainder is added: 6753 with
    // {100, 55} becomes 6700 + 55 = 6755.
    int multiple;
    int remainder;
};
constexpr score_ending c_endings[] = {{10, 0}, {10, 5}, {100, 55}, {1000, 255}, {1000, 305}, {100, 45}};

int player_points() {
    return math::saturating_cast<int>(static_cast<double>(application::world().event_points));
}

void log_unsupported_version() {
    debug::error("Unsupported leaderboard version {}", leader_board_proxi::current_leaderboard_version());
}

} // namespace

// Each rival climbs in a straight line towards its own target, roughened by a random ending in
// every hour. The generator starts from the same seed in each call, so equal arguments give equal
// tables.
std::vector<standing> leader_board_system::standings(std::int64_t hour, int player_points) const {
    hour = std::clamp<std::int64_t>(hour, 0, num_hours - 1);
    std::mt19937 draw(seed);
    std::vector<standing> rows = {{.id = standing::player_id, .score = player_points}};
    for (int rival = 0; rival < num_players; ++rival) {
        // Targets are spread evenly: rival 0 aims at min_points, rival 24 of 49 halfway (45030
        // when max_points is 90000) and rival 48 at max_points.
        const float share = static_cast<float>(rival) / (num_players - 1);
        const auto target =
            static_cast<int>(std::nearbyint(min_points + share * static_cast<float>(max_points - min_points)));
        int score = min_points;
        // The later hours are drawn too, so that the next rival's draws do not depend on the hour.
        for (int k = 0; k < num_hours; ++k) {
            // Exactly one draw for each hour and rival; another draw here, or a new entry in
            // c_endings, changes all the scores.
            const auto [multiple, remainder] = c_endings[draw() % std::size(c_endings)];
            if (k <= hour)
                score = std::max(score, target / num_hours * k / multiple * multiple + remainder);
        }
        // The maximum over the hours so far keeps a score from falling when a later hour draws a
        // smaller ending. Dividing by num_hours before multiplying by k keeps the product within
        // the target, so it can't overflow.
        rows.push_back({.id = rival, .score = score});
    }
    // The negated score sorts downwards while the id sorts upwards among equals.
    std::ranges::sort(rows, {}, [](const standing& row) { return std::pair(-row.score, row.id); });
    for (int rank = 1; standing & row : rows) {
        // Ranks run from 1 without gaps, so equal scores still get different ranks.
        row.rank = rank++;
        if (row.is_player())
            row.final_rank = row.rank;
    }
    return rows;
}

leader_board_proxi& leader_board_proxi::instance() {
    return engine::per_run<leader_board_proxi>();
}

std::int64_t leader_board_proxi::current_leaderboard_version() {
    return config::current().fake_leaderboard_version;
}

std::string leader_board_proxi::current_event_id() {
    return fmt::format("event_{}", application::common().world_index);
}

void leader_board_proxi::init(float max_event_points, double event_duration_hours) {
    debug::log("leader_board_system: init, num points: {}, num_hours: {}", max_event_points, event_duration_hours);
    const int max_points = math::saturating_cast<int>(std::nearbyint(max_event_points));
    switch (current_leaderboard_version()) {
    case c_generated_version: return init_generator(max_points, event_duration_hours);
    case c_hourly_table_version:
        // Replacing the table loses nothing, as it holds only its parameters. An event shorter
        // than 20 hours still climbs over 20, and a fraction of an hour is dropped: 48.5 becomes
        // 48.
        m_leader_board_system = {.max_points = max_points,
                                 .num_hours = static_cast<int>(std::max(20.0, event_duration_hours))};
        // Again, as the table will count them.
        debug::log("leader_board_system: init, num points: {}, num_hours: {}", m_leader_board_system->max_points,
                   m_leader_board_system->num_hours);
        return;
    default: return log_unsupported_version();
    }
}

void leader_board_proxi::init_generator(int max_points, double duration_hours) {
    world_data& world = application::world();
    // Cleared first, so that a failure below leaves no board from an earlier world.
    m_leaderboard_generator.reset();
    if (world.event_leaderboard_state) {
        m_leaderboard_generator.emplace(*world.event_leaderboard_state);
        return;
    }
    const auto* model =
        tavrun::leaderboard::leaderboards_models_registry::instance().get_leaderboard_model(current_event_id());
    if (!model)
        return debug::error("no leaderboard template for {}", current_event_id());
    m_leaderboard_generator.emplace(world.event_start_time, duration_hours * helpers::c_hour, max_points, *model,
                                    fake_actors_count);
    // Stored at once, so that the next init resumes this board instead of generating another.
    world.event_leaderboard_state = m_leaderboard_generator->current_state();
}

std::vector<standing> leader_board_proxi::get_rows() {
    switch (current_leaderboard_version()) {
    case c_generated_version: return generated_rows();
    case c_hourly_table_version: {
        // Whole hours since the start; standings clamps a negative or late hour.
        const std::int64_t hour =
            (network_time::now_seconds() - application::world().event_start_time) / helpers::c_hour;
        return m_leader_board_system ? m_leader_board_system->standings(hour, player_points())
                                     : std::vector<standing>{};
    }
    default: log_unsupported_version(); return {};
    }
}

std::vector<standing> leader_board_proxi::generated_rows() {
    if (!m_leaderboard_generator)
        return {};
    // The generator must catch up before the board is read, and its new state goes back into the
    // world so that progress is kept.
    m_leaderboard_generator->process(player_points(), static_cast<double>(network_time::now_seconds()));
    const auto& board = m_leaderboard_generator->get_leaderboard();
    application::world().event_leaderboard_state = m_leaderboard_generator->current_state();

    std::vector<standing> rows(board.records_count());
    for (int row = 0; row < board.records_count(); ++row)
        rows[row] = board.get_record(row);
    return rows;
}

standing leader_board_proxi::player_record() {
    const std::vector<standing> rows = get_rows();
    const auto found = std::ranges::find_if(rows, &standing::is_player);
    // The rank of -1 marks a missing player row; callers must check it before using the rank as a
    // position.
    return found == rows.end() ? standing{.rank = -1} : *found;
}

std::string leader_board_proxi::name_of(const standing& row) {
    if (row.is_player())
        return localization::localize("YOU");
    const auto& names = application::world().leader_board_users_name;
    // An id without a stored name shows its number instead.
    const bool is_named = row.id >= 0 && row.id < std::ssize(names);
    return localization::localize("PLAYER") + " " + (is_named ? names[row.id] : std::to_string(row.id));
}

} // namespace orvanta
