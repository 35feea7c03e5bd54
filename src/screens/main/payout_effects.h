#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

#include <vector>

namespace orvanta {

/// What makes income felt on the main screen: the amount of a payout rises from its row, a coin flies from the row to
/// the header, and the header's energy counts up as the coins arrive instead of jumping.
///
/// It only shows: the balance is paid in full when the row pays, and a coin in flight carries nothing.
class payout_effects {
public:
    /// `layer` lies over the rows and the header, and holds the Template `blueprint` of a flying coin; `target` is the
    /// header's coin.
    payout_effects(engine::node layer, engine::node blueprint, engine::node target);

    /// Gives a coin to a payout of that size from the point `from` of `row`.
    void fly_coin(const engine::node& row, engine::vec2 from, double amount);
    /// The energy that the header shows of this balance now: less what is still on its way, and rolling up to it.
    double shown_energy(double balance);

private:
    struct flight {
        double arrives_at = 0;
        double amount = 0;
    };

    engine::node m_layer;
    engine::node m_blueprint;
    engine::node m_target;
    std::vector<flight> m_flights;
    double m_shown = -1;
    double m_last_frame = -1;
};

} // namespace orvanta
