#pragma once

#include "events/big/big_events_api.h"
#include "playtest/game_driver.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace stress {

/// Plays without sense or patience, the same way for the same seed. It leans towards the controls that it has used
/// least, so that it gets into every corner, and it taps into running animations.
class random_player {
public:
    explicit random_player(std::int64_t seed) : m_random(seed) {}

    /// One action and a short pause, both logged. Throws a `finding` on a fault or an impossible balance.
    void act(playtest::driver& game);
    /// Taps its way out of whatever is open. Throws a `finding` when it cannot, or when the game then stands still.
    void return_to_main_screen(playtest::driver& game);
    /// Does nothing unless the main screen is free.
    void buy_gold(playtest::driver& game);
    /// Spins or rolls a live round of that event as its window would, or buys one of its store packs. Nothing without
    /// a round.
    void play_event_round(playtest::driver& game, orvanta::big_events_api::big_event_type event);
    /// Enters that event's window from its side button and plays there by taps for a while: spins or rolls, once and
    /// on auto, the factor, the minigames, tasks, milestones, every kind of pack and the offers. Nothing without a
    /// round.
    void play_event_window(playtest::driver& game, orvanta::big_events_api::big_event_type event, int actions);
    /// Opens the worlds window and goes to one of them, when it can.
    void change_world(playtest::driver& game);
    /// Claims the investors from the main screen, rich enough for them first, and answers the questions on the way.
    void claim_investors(playtest::driver& game);

    bool one_in(int cases) { return m_random() % cases == 0; }
    double between(double least, double most) {
        return least + (most - least) * static_cast<double>(m_random() >> 11) / 0x1p53;
    }
    /// From a few seconds to several days.
    double time_away();

    /// How often each kind of control has been tapped.
    const std::map<std::string, int>& taps() const { return m_taps; }

private:
    std::optional<engine::robot::control> choose_control();
    engine::vec2 any_point();

    void tap_a_control(playtest::driver& game);
    void tap_twice(playtest::driver& game);
    void tap_two_controls(playtest::driver& game);
    void tap_anywhere(playtest::driver& game);
    void hold_a_control(playtest::driver& game);
    void drag(playtest::driver& game);
    void type(playtest::driver& game);
    void wait(playtest::driver& game);
    void go_away(playtest::driver& game);
    void lose_the_network(playtest::driver& game);
    void strike_it_rich(playtest::driver& game);

    std::mt19937_64 m_random;
    std::map<std::string, int> m_taps;
};

} // namespace stress
