#include "events/core/tier_awards_tab.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "events/core/event_pictures.h"
#include "events/core/event_popups.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/guarded_click.h"
#include "foundation/util/debug.h"

#include <utility>

namespace orvanta {
namespace {

// A tier of one rank names that rank alone.
constexpr const char* c_ranks_of_tier[event_pictures::c_tiers] = {"1",    "2",     "3",     "4",     "5",
                                                                  "6-10", "11-20", "21-30", "31-40", "41-50"};

} // namespace

std::string tier_awards_tab::get_tier_dest_by_tier(int tier) {
    return tier >= 1 && tier <= event_pictures::c_tiers
               ? localization::localize("RANK") + " " + c_ranks_of_tier[tier - 1]
               : "";
}

std::string tier_awards_tab::get_tier_title(int tier) {
    return fmt::format("{} #{}", localization::localize("TIER"), tier);
}

void tier_awards_tab::on_enable() {
    base_controller::on_enable();
    if (!std::exchange(m_rows_follow, false))
        m_making.finish();
}

bool tier_awards_tab::make_next_row() {
    const int tier = static_cast<int>(std::ssize(m_rows)) + 1;
    if (tier > event_pictures::c_tiers)
        return false;
    const engine::node& row = m_rows.emplace_back(bind("m_row_template").clone(m_list.content()));
    row.set_name(fmt::format("tier_{}", tier));
    row.set("tier", tier);
    row.set("cup", event_pictures::cup(tier));
    on_guarded_click(row.child("m_show_rewards_button"), m_subscriptions, [tier] {
        engine::start(window<tier_reward_view_controller>()->show_and_wait(tier, application::common().world_index));
    });
    show_row(row, tier);
    return true;
}

void tier_awards_tab::show_row(const engine::node& row, int tier) const {
    row.set("title", get_tier_title(tier));
    row.set("ranks", get_tier_dest_by_tier(tier));
    row.set("mine", tier == m_player_tier);
}

void tier_awards_tab::fill() {
    const auto* progress = logic::find_event_progress(application::common().world_index);
    if (!progress)
        debug::error("no progress in event world {}", application::common().world_index);
    m_player_tier = progress ? logic::get_tier_by_rank(progress->latest_rank) : 0;
    const bool is_ranked = progress && progress->latest_rank > 0;

    m_player.set("avatar", logic::current().m_leaderboard_avatar_sprite);
    m_player.set("cup", event_pictures::cup(m_player_tier));
    m_player.set("rank", is_ranked ? fmt::format("{} {}", localization::localize("RANK"), progress->latest_rank) : "");
    for (int tier = 1; const engine::node& row : m_rows)
        show_row(row, tier++);
    // Made at the first filling: behind another tab a few in each frame, and so on the tab that its window opens on,
    // from the window's first drawing: the slide uncovers fewer rows in each frame than come, and the frame that makes
    // the window has the most to do.
    if (m_rows.empty()) {
        const bool opening = self().is_active() && !self().is_active_in_scene();
        const bool shown = self().is_active() && !opening;
        m_making.make(shown ? event_pictures::c_tiers : 0, c_rows_per_frame, [this] { return make_next_row(); });
        m_rows_follow = opening;
    }
    m_list.set_scrolled(0);
}

} // namespace orvanta
