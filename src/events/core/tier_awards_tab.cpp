#include "events/core/tier_awards_tab.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "events/core/event_pictures.h"
#include "events/core/event_popups.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/guarded_click.h"
#include "foundation/util/debug.h"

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

void tier_awards_tab::make_rows() {
    for (int tier = 1; tier <= event_pictures::c_tiers; ++tier) {
        const engine::node& row = m_rows.emplace_back(bind("m_row_template").clone(m_list.content()));
        row.set_name(fmt::format("tier_{}", tier));
        row.set("tier", tier);
        row.set("cup", event_pictures::cup(tier));
        on_guarded_click(row.child("m_show_rewards_button"), m_subscriptions, [tier] {
            engine::start(
                window<tier_reward_view_controller>()->show_and_wait(tier, application::common().world_index));
        });
    }
}

void tier_awards_tab::fill() {
    // Made at the first filling: behind another tab, the window opens without them.
    if (m_rows.empty())
        make_rows();
    const auto* progress = logic::find_event_progress(application::common().world_index);
    if (!progress)
        debug::error("no progress in event world {}", application::common().world_index);
    const int player_tier = progress ? logic::get_tier_by_rank(progress->latest_rank) : 0;
    const bool is_ranked = progress && progress->latest_rank > 0;

    m_player.set("avatar", logic::current().m_leaderboard_avatar_sprite);
    m_player.set("cup", event_pictures::cup(player_tier));
    m_player.set("rank", is_ranked ? fmt::format("{} {}", localization::localize("RANK"), progress->latest_rank) : "");
    for (int tier = 1; const engine::node& row : m_rows) {
        row.set("title", get_tier_title(tier));
        row.set("ranks", get_tier_dest_by_tier(tier));
        row.set("mine", tier++ == player_tier);
    }
    m_list.set_scrolled(0);
}

} // namespace orvanta
