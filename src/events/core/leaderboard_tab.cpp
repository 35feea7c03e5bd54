/*
 * Shows the standings as a list of reusable rows, built over several frames. Filling takes a
 * snapshot of the standings and restarts the row maker, which advances m_shown through that
 * snapshot. Enabling the tab hurries the rows in view, then waits for the rest before scrolling to
 * the player.
 */
#include "events/core/leaderboard_tab.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "events/core/event_pictures.h"
#include "events/core/event_popups.h"
#include "events/core/leader_board_proxi.h"
#include "foundation/ui/controllers_holder.h"

#include <utility>

namespace orvanta {
namespace {

constexpr double c_settling_seconds = 0.1;

} // namespace

void leaderboard_tab::fill() {
    // The old run must end before the standings and the counter that it reads are replaced.
    m_showing.stop();
    m_standings = leader_board_proxi::instance().get_rows();
    for (; m_rows.size() > m_standings.size(); m_rows.pop_back())
        m_rows.back().destroy();
    // The old handle may name a row that was just destroyed or now shows a rival.
    m_player_row = {};
    m_shown = 0;
    m_showing.make(self().is_active() ? c_rows_at_once : 0, c_rows_per_frame, [this] { return show_next_row(); });
    m_list.set_scrolled(0);
}

bool leaderboard_tab::show_next_row() {
    if (m_shown >= m_standings.size())
        return false;
    const auto& standing = m_standings[m_shown++];
    // A row's place follows from its rank, rank 1 being index 0, so ranks must start at 1.
    const auto place = static_cast<std::size_t>(standing.rank - 1);
    while (m_rows.size() <= place)
        m_rows.push_back(m_row_template.clone(m_list.content()));
    const engine::node& row = m_rows[place];
    row.set("rank", standing.rank);
    row.set("cup", event_pictures::cup(logic::get_tier_by_rank(standing.rank)));
    row.set("name", leader_board_proxi::name_of(standing));
    row.set("points", standing.score);
    row.set("mine", standing.is_player());
    if (standing.is_player())
        m_player_row = row;
    return true;
}

void leaderboard_tab::on_enable() {
    // Chosen while its rows come in turn behind another tab: those in view come now.
    if (std::cmp_less(m_shown, c_rows_at_once))
        m_showing.make(c_rows_at_once - static_cast<int>(m_shown), c_rows_per_frame,
                       [this] { return show_next_row(); });
    start(greet_and_find_player());
}

engine::task<> leaderboard_tab::greet_and_find_player() {
    // By then the window has put itself on top, and the rows have their places.
    co_await engine::wait_seconds(c_settling_seconds);
    // The player's row is known only once it has been filled.
    co_await engine::wait_until([this] { return m_shown >= m_standings.size(); });
    if (m_player_row)
        m_list.reveal(m_player_row);
    if (application::world().event_points == 0)
        engine::start(window<leaderboard_welcome_controller>()->show_and_wait());
}

} // namespace orvanta
