/*
 * Plays one main world until its game over or until the habit's time limit, and returns a diary of
 * landmarks. Visits alternate with absences. In each round of a visit the player watches, looks
 * through the windows and shops, the diary is brought up to date, and a prestige may follow. All
 * of this works on the one global world, so that world must be entered before a campaign is built.
 */
#include "balance/campaign.h"

#include "app/save/application.h"
#include "balance/player.h"

#include <algorithm>

namespace orvanta::balance {
namespace {

/// Seconds between two looks through the windows: a newcomer is eager, and has little to look through.
constexpr double c_eager_round = 2;
constexpr double c_round = 10;

world_data& world() {
    return application::world();
}

class campaign {
public:
    campaign(logic& economy, habit plays) : m_economy(economy), m_player(economy), m_habit(std::move(plays)) {}

    diary play() && {
        world().permanent_multipliers = m_habit.multiplier;
        for (std::size_t number = 0; !m_diary.game_over && m_player.seconds() < m_habit.give_up_after; ++number) {
            const double length = number == 0 ? m_habit.first_visit : m_habit.visit;
            // Gaps run from start to start, so the visit is taken off: the default first gap of
            // 18000 s less a visit of 1800 s leaves 16200 s away. The list of gaps must not be
            // empty.
            const double absence = m_habit.gaps[number % m_habit.gaps.size()] - length;
            visit(length, number == 0 ? c_eager_round : c_round, absence);
            m_diary.visits.push_back({m_player.seconds(), world().lifetime_money});
            m_player.stay_away(absence);
        }
        return std::move(m_diary);
    }

private:
    void visit(double length, double round, double absence) {
        for (double left = length; left > 0 && !m_diary.game_over; left -= round) {
            m_player.watch(round);
            visit_worlds_window();
            // Only the last round passes the absence on, so levels that pay back slowly are bought
            // just before leaving.
            m_player.shop(left <= round ? absence : 0);
            take_notes();
            if (!m_diary.game_over && m_player.wants_prestige(left))
                prestige();
        }
    }

    void visit_worlds_window() {
        for (const int index : {1, 2}) {
            if (application::common().is_main_world() && m_economy.is_world_available_to_unlock(index))
                m_economy.unlock_world(index);
        }
        // Price and purse are compared again for each crystal: with 100 in the purse and a price
        // of 20 one is bought, and the next may cost at most 20.
        while (m_economy.get_price_of_power_crystals_to_create(1) <= world().money / 4) {
            world().money -= m_economy.get_price_of_power_crystals_to_create(1);
            ++world().cryptocoins_created;
            application::common().add_cryptocoin(1);
        }
    }

    void prestige() {
        note(m_diary.first_doubling_prestige, true);
        m_diary.prestiges.push_back({m_player.seconds(), world().lifetime_money});
        // The wait starts anew here, but m_most_owned stays, so buying the same things back is no
        // news.
        m_last_news = m_player.seconds();
        m_economy.reset(0, false);
    }

    void note(std::optional<double>& landmark, bool reached) const {
        if (reached && !landmark)
            landmark = m_player.seconds();
    }

    void take_notes() {
        const auto& businesses = world().businesses;
        note(m_diary.first_manager, m_economy.has_any_villain());
        note(m_diary.all_businesses, std::ranges::all_of(businesses, &world_data::business_desc::active));
        note(m_diary.second_world, m_economy.is_world_unlocked(1));
        note(m_diary.third_world, m_economy.is_world_unlocked(2));
        note(m_diary.first_power_crystal, world().cryptocoins_created > 0);
        note(m_diary.game_over, m_economy.is_game_over());

        // Taken before the new purchases are counted, so the round that ends a wait belongs to it:
        // news at 100 s and again at 140 s gives 40.
        const double waited = m_player.seconds() - m_last_news;
        m_diary.longest_wait = std::max(m_diary.longest_wait, waited);
        // The list stays empty until the first visit is over, which freezes the early figure from
        // then on.
        if (m_diary.visits.empty())
            m_diary.longest_early_wait = m_diary.longest_wait;

        std::int64_t owned =
            std::ssize(world().activated_upgrades) + m_economy.get_total_unlocks_reached_in_current_world();
        for (const auto& business : businesses)
            owned += business.active + business.has_manager;
        if (owned > m_most_owned) {
            m_most_owned = owned;
            m_last_news = m_player.seconds();
        }
    }

    logic& m_economy;
    player m_player;
    habit m_habit;
    diary m_diary;
    std::int64_t m_most_owned = 0;
    double m_last_news = 0;
};

} // namespace

diary play_main_world(int world_index, const habit& plays) {
    return campaign(enter_afresh(world_index), plays).play();
}

} // namespace orvanta::balance
