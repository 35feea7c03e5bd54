/*
 * Animates income on its way to the header. Launching a coin records its amount and arrival time,
 * and the shown energy is the balance less the amounts still in flight, approached smoothly. A
 * payout's coin should be launched before the header next reads the paid balance, or the number
 * would start to rise and then drop back.
 */
#include "screens/main/payout_effects.h"

#include "engine/clock.h"
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

constexpr float c_flight_seconds = 0.55f;
// More coins than this at once would only cover the rows.
constexpr std::size_t c_most_in_flight = 8;
// Of the way left, each second.
constexpr double c_roll_speed = 9;

} // namespace

payout_effects::payout_effects(engine::node layer, engine::node blueprint, engine::node target)
    : m_layer(std::move(layer)), m_blueprint(std::move(blueprint)), m_target(std::move(target)) {}

void payout_effects::fly_coin(const engine::node& row, engine::vec2 from, double amount) {
    // A payout without a coin is not held back: its amount counts in the shown energy from the
    // next reading.
    if (!m_layer.is_active_in_scene() || m_flights.size() >= c_most_in_flight)
        return;
    const engine::node coin = m_blueprint.clone(m_layer);
    const engine::vec2 half = coin.size() * 0.5f;
    // Half the size is taken off so that the coin's centre, not its corner, sits on the point.
    coin.set_position(row.map_to(m_layer, from) - half);
    const engine::vec2 to = m_target.map_to(m_layer, m_target.size() * 0.5f) - half;
    engine::tween::move(coin, to, c_flight_seconds).with_ease(engine::ease::in_quad);
    // The two parts share the flight time, 0.22 s growing and 0.33 s shrinking, so the scaling
    // ends as the coin lands.
    engine::tween::sequence(coin)
        .append(engine::tween::scale(coin, 1.25f, c_flight_seconds * 0.4f))
        .append(engine::tween::scale(coin, 0.7f, c_flight_seconds * 0.6f).with_ease(engine::ease::in_quad));
    coin.destroy_after(c_flight_seconds);
    m_flights.push_back({engine::clock::time() + c_flight_seconds, amount});
}

double payout_effects::shown_energy(double balance) {
    const double now = engine::clock::time();
    const auto arrived =
        std::ranges::remove_if(m_flights, [now](const flight& coin) { return coin.arrives_at <= now; });
    if (arrived.begin() != m_flights.end()) {
        m_flights.erase(arrived.begin(), arrived.end());
        // Stops an earlier pop that is still shrinking, so that two tweens don't pull at the same
        // scale.
        engine::tween::kill_all(m_target);
        m_target.set_scale(1.18f);
        engine::tween::scale(m_target, 1, 0.18f);
    }
    double waiting = 0;
    for (const flight& coin : m_flights)
        waiting += coin.amount;
    // A balance of 100 with coins of 30 and 10 in flight gives 60. Spending during a flight can
    // push the difference below zero, hence the floor.
    const double target = std::max(0.0, balance - waiting);
    const double seconds = m_last_frame < 0 ? 0 : now - m_last_frame;
    m_last_frame = now;
    // Spending shows at once; earning rolls up.
    if (m_shown < 0 || target < m_shown || !std::isfinite(target))
        return m_shown = target;
    // A frame of 1/60 s closes 0.15 of the gap; one longer than 1/9 s closes it whole, and the cap
    // prevents overshooting.
    m_shown += (target - m_shown) * std::min(1.0, seconds * c_roll_speed);
    // Steps proportional to the gap would only creep closer, so the last millionth is skipped.
    if (target - m_shown <= target * 1e-6)
        m_shown = target;
    return m_shown;
}

} // namespace orvanta
