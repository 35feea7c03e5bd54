#pragma once

#include "economy/logic.h"

#include <functional>
#include <optional>

namespace orvanta::balance {

/// Enters a world that has no save yet, with no scene and no attribution. The first call also sets the game clock.
logic& enter_afresh(int world_index);

/// A sensible player at the real economy, with the waiting skipped. They save up for the cheapest thing that is new,
/// and meanwhile buy only the levels that pay for themselves before then.
///
/// This class knows how to play a world. When to come and what to note is up to the caller.
class player {
public:
    explicit player(logic& economy) : m_economy(economy) {}

    /// Lets the businesses work, restarting those that have no manager.
    void watch(double seconds);
    /// One look through the rows and windows. `absence` is how long they are about to leave for, if they are.
    void shop(double absence = 0);
    /// Closes the game and comes back, to be paid as the game pays the time away.
    void stay_away(double seconds);

    /// Buys the missing levels if they can be paid now.
    void try_to_reach(int index, int level);

    /// When it would double the income, and enough of the visit is left for building up again.
    bool wants_prestige(double seconds_left) const;
    /// Energy a second.
    double income() const;
    /// Since they began.
    double seconds() const { return m_seconds; }

private:
    struct goal {
        double price;
        std::function<void()> buy;
    };

    void pass(double seconds);
    double income_of(int index) const;
    std::optional<goal> cheapest_goal();
    void spend_dark_energy();
    void buy_trifles();
    void buy_levels_that_pay_within(double seconds);
    void buy_levels(int index, int count);
    int levels_for(int index, double budget) const;

    logic& m_economy;
    double m_seconds = 0;
};

} // namespace orvanta::balance
