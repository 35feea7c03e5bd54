/*
 * Plays the game by drawing one weighted action after another, carrying it out on whatever the
 * screen shows, and then looking for logged faults and impossible balances, which end the game as
 * a thrown finding. Each choice comes from the one generator m_random, so adding, removing or
 * reordering a single draw changes everything a seed plays after it. The tap counts in m_taps
 * steer the choice of controls towards neglected kinds, and the event window adds to them too.
 * Most actions take the screen as they find it; those that need the main screen return at once
 * when it is not free, and return_to_main_screen leads back there.
 */
#include "stress/random_player.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_data_provider.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "platform/device.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/disasters_controller.h"
#include "shop/purchasing.h"
#include "stress/scenario.h"

#include <algorithm>
#include <cmath>

namespace stress {
namespace {

using namespace orvanta;
using engine::robot::control;
using playtest::driver;

/// Rows of one list count as one kind.
std::string kind_of(const control& target) {
    // Every digit goes, wherever it stands: "world_0/m_open_button" and "world_2/m_open_button"
    // both become "world_/m_open_button".
    std::string kind = target.path;
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

void tap(driver& game, const control& target) {
    debug::log("player: taps {} [{}]", target.path, target.text);
    game.tap(target.point);
}

// Tells whether the control was there to tap, so calls can be chained with || and the first name
// found on the screen is the only one tapped.
bool try_tap(driver& game, std::string_view path) {
    const auto target = driver::find(path);
    if (target)
        tap(game, *target);
    return target.has_value();
}

void require_possible_balances() {
    const common_data& common = application::common();
    const world_data& world = application::world();
    // The negated comparison also catches NaN, for which amount >= 0 is false just as amount < 0
    // would be. Infinity passes that test and is caught by isfinite.
    const auto require = [](const char* name, auto amount) {
        if (!(amount >= 0) || !std::isfinite(static_cast<double>(amount)))
            throw finding(fmt::format("{} is {}", name, amount));
    };
    require("energy", world.money);
    require("investors", world.investors);
    require("lifetime energy", world.lifetime_money);
    require("pending offline energy", world.pending_offline_money);
    require("speed boosts left", world.speed_multipliers_available);
    require("profit boosts left", world.profit_multipliers_available);
    require("event points", world.event_points);
    require("gold", common.gold);
    require("power crystals", common.cryptocoins);
    require("reality crystals", common.megatokens);
    // If the smallest of the stocks is not negative, none is. The finding gives that smallest
    // value, not which stock it belongs to.
    require("a stock of warps",
            std::min({common.quick_warps_available, common.free_ad_warps_available, common.ad_time_warps_remaining,
                      common.time_warps_1d, common.time_warps_7d, common.time_warps_14d}));
    require("a stock of boosters",
            std::min({common.permanent_multiplier_to_use_x3, common.permanent_multiplier_to_use_x12,
                      common.permanent_multiplier_to_use_x27, common.num_speed_up_to_use,
                      common.available_free_investor_claims}));
}

bool is_on_main_screen() {
    // The pointer may be null here. is_world_ready() tests it, so it must stay first in the chain,
    // ahead of the calls through screen.
    const auto screen = disasters_controller::instance();
    return is_world_ready() && screen->is_main_screen_only() && !screen->is_tutorial_step_active() &&
           driver::find("m_menu_button");
}

/// The economy ticks and the screen's own buttons answer.
bool is_alive(driver& game) {
    const engine::date_time before = network_time::instance().get_time();
    const auto mode = application::world().upgrade_type;
    // A tap on this button has to change the upgrade mode. Where the button is missing, only the
    // clock is judged. The mode stays changed afterwards.
    const bool has_mode_button = try_tap(game, "m_upgrade_type_button");
    game.run(0.1);
    return network_time::instance().get_time() > before &&
           (!has_mode_button || application::world().upgrade_type != mode);
}

std::string describe_screen() {
    std::string description = "controls:";
    for (const control& each : engine::robot::controls())
        description += " " + each.path;
    return description;
}

} // namespace

void random_player::act(driver& game) {
    // The weights add up to 198, so a plain tap comes up in about 61 of 100 actions. The order of
    // the rows matters as well: moving one changes what every seed plays.
    constexpr std::pair<int, void (random_player::*)(driver&)> c_actions[] = {
        {120, &random_player::tap_a_control},
        {12, &random_player::tap_twice},
        {8, &random_player::tap_two_controls},
        {8, &random_player::tap_anywhere},
        {3, &random_player::hold_a_control},
        {18, &random_player::drag},
        {2, &random_player::type},
        {12, &random_player::wait},
        {5, &random_player::go_away},
        {2, &random_player::lose_the_network},
        {3, &random_player::change_world},
        {2, &random_player::buy_gold},
        {3, &random_player::strike_it_rich},
    };
    // While the network is away, each action begins with one chance in three of its return. The
    // chance is drawn only then, so a connected game uses up no random number here.
    if (!platform::device::is_reachable() && one_in(3)) {
        debug::log("player: finds the network again");
        platform::device::set_reachable(true);
    }
    int total = 0;
    for (const auto& action : c_actions)
        total += action.first;
    // The draw lies between 0 and 197, and each row takes its weight off until the rest is
    // negative. A draw of 125 leaves 5 after the first row and -7 after the second, which picks
    // tap_twice. As the draw is below the total, the walk ends inside the table.
    int draw = static_cast<int>(m_random() % total);
    const auto* chosen = c_actions;
    while ((draw -= chosen->first) >= 0)
        ++chosen;

    (this->*chosen->second)(game);
    // One pause in four is under 0.2 s, so that the next action falls into a running animation.
    // The game runs before the checks, so they also see what the action sets off a few frames
    // later.
    game.run(one_in(4) ? between(0, 0.2) : between(0.2, 0.4));
    require_no_faults();
    require_possible_balances();
}

void random_player::return_to_main_screen(driver& game) {
    // Tried in this order, and the search stops at the first one shown, so at most one of them is
    // tapped in each pass.
    constexpr const char* c_ways_out[] = {"store_cancel",      "ad_done", "m_no",        "m_close",
                                          "m_continue_button", "m_ok",    "m_background"};
    debug::log("player: looks for the main screen");
    // An outage left by an earlier action would otherwise last through the whole search, because
    // only act() has a chance of ending it.
    platform::device::set_reachable(true);
    // Counts all the passes in which the main screen did not answer, not only those in a row.
    int still_tries = 0;
    for (int tries = 0; tries < 200; ++tries) {
        if (is_on_main_screen()) {
            if (is_alive(game))
                return require_no_faults();
            // A popup may just have come, or the clock may still be synchronising.
            if (++still_tries == 20)
                throw finding("the main screen stands still");
        } else if (one_in(4) ||
                   std::ranges::none_of(c_ways_out, [&](const char* name) { return try_tap(game, name); })) {
            // Now and then any control: a lesson may lead on only through its own button.
            tap_a_control(game);
        }
        game.run(0.3);
    }
    throw finding("no way back to the main screen; " + describe_screen());
}

double random_player::time_away() {
    // An even draw between the logarithms makes each doubling of the time equally likely. The
    // middle of the range from 3 s to 4 days is about 17 minutes, whereas an even draw of the
    // seconds would nearly always give hours or days.
    return std::exp(between(std::log(3.0), std::log(4.0 * helpers::c_day)));
}

std::optional<control> random_player::choose_control() {
    const std::vector<control> controls = engine::robot::controls();
    if (controls.empty())
        return {};
    const control* chosen = nullptr;
    // One choice in three is a single blind draw. Otherwise the least tapped kind of three draws
    // wins, and the earlier draw wins a tie: counts of 5, 2 and 2 give the second. Comparing
    // through operator[] enters unseen kinds into the map at zero.
    for (int draws = one_in(3) ? 1 : 3; draws > 0; --draws) {
        const control& drawn = controls[m_random() % controls.size()];
        if (!chosen || m_taps[kind_of(drawn)] < m_taps[kind_of(*chosen)])
            chosen = &drawn;
    }
    // Counted when chosen, whatever the caller then does, so a control that is held or tapped
    // twice counts once.
    ++m_taps[kind_of(*chosen)];
    return *chosen;
}

engine::vec2 random_player::any_point() {
    const engine::vec2 size = engine::screen::pixel_size();
    // The braces fix the order of the two draws, x before y, so a seed gives the same point with
    // every compiler.
    return {static_cast<float>(between(0, size.x)), static_cast<float>(between(0, size.y))};
}

void random_player::tap_a_control(driver& game) {
    // An ad is mostly watched to its end, or its rewards would never be seen.
    if (driver::find("ad_close") && !one_in(4))
        game.run(3.1);
    // Chosen only after any wait for the ad, so that the list is that of the screen as it stands
    // now.
    if (const auto target = choose_control())
        tap(game, *target);
}

void random_player::tap_twice(driver& game) {
    if (const auto target = choose_control()) {
        tap(game, *target);
        game.run(between(0, 0.3));
        // Goes to the remembered point without looking again, so it hits whatever the first tap
        // has brought there.
        tap(game, *target);
    }
}

void random_player::tap_two_controls(driver& game) {
    const auto first = choose_control();
    // No frame runs between the two choices, so if the first finds a control the second does too,
    // and testing the first is enough. Both may be the same control.
    const auto second = choose_control();
    if (!first)
        return;
    debug::log("player: taps {} and {} in one frame", first->path, second->path);
    for (const engine::vec2 point : {first->point, second->point}) {
        engine::robot::press(point);
        engine::robot::release(point);
    }
    // The only frame of this action. It comes after both presses and releases, so the game meets
    // them together.
    game.step();
}

void random_player::tap_anywhere(driver& game) {
    const engine::vec2 point = any_point();
    debug::log("player: taps at {:.0f}, {:.0f}", point.x, point.y);
    game.tap(point);
}

void random_player::hold_a_control(driver& game) {
    if (const auto target = choose_control()) {
        debug::log("player: holds {}", target->path);
        game.hold(target->point, between(0.3, 2));
    }
}

void random_player::drag(driver& game) {
    const engine::vec2 from = any_point();
    // The drag is always vertical. Two in three go all the way to y 0, and the others end at the
    // height of a second random point.
    const engine::vec2 to = {from.x, one_in(3) ? any_point().y : 0};
    debug::log("player: drags from {:.0f}, {:.0f} to y {:.0f}", from.x, from.y, to.y);
    game.drag(from, to);
}

void random_player::type(driver& game) {
    // A plain name, digits, eight backspaces, a mix of markup and format characters, and a long
    // name outside the Latin alphabet. The fourth is the only one without a line break at its end.
    constexpr const char* c_texts[] = {"Satoshi\n", "12345678\n", "\b\b\b\b\b\b\b\b\n", "<b>{0}\"%s\\",
                                       "名前がとても長いプレイヤーです\n"};
    debug::log("player: types");
    game.type(c_texts[m_random() % std::size(c_texts)]);
}

void random_player::wait(driver& game) {
    // One wait in twenty is a long one, to let slower things in the game happen while the player
    // does nothing.
    const double seconds = one_in(20) ? between(10, 40) : between(0.5, 3);
    debug::log("player: waits {:.1f} s", seconds);
    game.run(seconds);
}

void random_player::go_away(driver& game) {
    const double seconds = time_away();
    debug::log("player: goes away for {:.0f} s", seconds);
    game.away(seconds);
}

void random_player::lose_the_network(driver&) {
    debug::log("player: loses the network");
    // Stays in force after this action, until act() or return_to_main_screen() turns the network
    // on again.
    platform::device::set_reachable(false);
}

void random_player::change_world(driver& game) {
    if (!try_tap(game, "m_multivers_button"))
        return;
    game.run(0.3);
    if (one_in(2))
        try_tap(game, "m_events_tab_button");
    // Draws one of the worlds 0 to 2. If that one shows no open button, any open button will do,
    // and if there is none the window just stays open.
    try_tap(game, fmt::format("world_{}/m_open_button", m_random() % 3)) || try_tap(game, "m_open_button");
}

void random_player::buy_gold(driver& game) {
    if (!is_on_main_screen() || application::common().tutorial)
        return;
    // Goes to the tab directly instead of by taps. The taps that follow do nothing if their
    // control has not appeared.
    disasters_controller::instance()->goto_shop_tab(shop_section::list_golds);
    game.run(1);
    try_tap(game, "handful/m_buy_button");
    game.run(0.2);
    try_tap(game, "store_confirm");
}

void random_player::play_event_round(driver& game, big_events_api::big_event_type event) {
    if (!is_on_main_screen() || !is_world_ready())
        return;
    const bool dice = event == big_events_api::big_event_type::dice;
    // Works on the event's data without opening its window. The cast gives both branches one
    // common type, and the null test below also covers the typed providers fetched again further
    // down.
    big_event_data_provider_base* round =
        dice ? static_cast<big_event_data_provider_base*>(
                   big_events_api::instance().data_provider<dice::dice_data_provider>())
             : big_events_api::instance().data_provider<slot::slots_data_provider>();
    if (!round)
        return;
    if (one_in(5)) {
        debug::log("player: buys {} energy", dice ? "dice" : "slot");
        engine::start(purchasing::buy_product(std::string(helpers::c_product_prefix) +
                                              (dice ? "dice.event.pack5" : "slot.event.pack5")));
        // Gives the started purchase time to bring up the store's dialog before it is confirmed.
        game.run(0.2);
        try_tap(game, "store_confirm");
        return;
    }
    if (dice) {
        dice::dice_data_provider& board = *big_events_api::instance().data_provider<dice::dice_data_provider>();
        const auto& factors = board.model().factors;
        // The test for an empty list also keeps the remainder from dividing by zero.
        const int factor = factors.empty() ? 1 : factors[m_random() % factors.size()];
        const dice::roll_outcome outcome = board.roll(factor);
        debug::log("player: rolls the dice at x{}: {}", factor, outcome.rolled() ? outcome.tile_id : -1);
        board.mark_roll_resolved();
    } else {
        slot::slots_data_provider& machine = *big_events_api::instance().data_provider<slot::slots_data_provider>();
        const auto& factors = machine.model().factors;
        const int factor = factors.empty() ? 1 : factors[m_random() % factors.size()];
        const slot::spin_outcome outcome = machine.spin(factor);
        debug::log("player: spins the slot at x{}: {}", factor, outcome.spun() ? outcome.combination_id : -1);
        machine.claim_spin_result();
    }
    if (one_in(3))
        round->claim_next_milestone_reward();
}

void random_player::play_event_window(driver& game, big_events_api::big_event_type event, int actions) {
    const bool dice = event == big_events_api::big_event_type::dice;
    if (!is_on_main_screen() || !try_tap(game, dice ? "m_dice_event" : "m_slot_event"))
        return;
    game.run(1);
    // The controls of the window, its popups and the store's dialogs, with how often each is wanted when shown.
    constexpr std::pair<std::string_view, int> c_wanted[] = {
        // The task rows' "go" before the roll's, which shares the beginning of its name.
        {"m_go_button", 1},    {"m_spin", 12}, {"m_go", 12},           {"m_stop", 2},
        {"m_factor", 4},       {"m_cell_", 8}, {"m_run_btn", 6},       {"m_reward_gather", 6},
        {"m_gather_btn", 6},   {"m_ok", 4},    {"m_reward_button", 5}, {"m_tasks", 3},
        {"m_claim_button", 5}, {"m_shop", 3},  {"m_buy_button", 5},    {"store_confirm", 6},
        {"store_cancel", 1},   {"ad_done", 6}, {"m_redeem_button", 2}, {"m_help", 1},
        {"m_rules_close", 4},  {"m_close", 2},
    };
    for (int action = 0; action < actions; ++action) {
        std::vector<std::pair<control, int>> shown;
        int total = 0;
        // The list is made anew for each action, because the last tap may have opened or closed
        // something.
        for (const control& each : engine::robot::controls())
            for (const auto& [name, weight] : c_wanted)
                if (each.path.find(name) != std::string::npos) {
                    shown.emplace_back(each, weight);
                    total += weight;
                    // Only the first matching name counts. "m_go_button" also contains "m_go" and
                    // would otherwise be entered twice, with 12 on top of its 1.
                    break;
                }
        if (total == 0) {
            tap_a_control(game);
        } else {
            // Each shown control brings its own weight, so nine cells of 8 weigh 72 together. With
            // m_spin at 12, m_factor at 4 and m_close at 2, a draw of 13 leaves 1 and then -3,
            // which picks m_factor.
            int draw = static_cast<int>(m_random() % total);
            auto chosen = shown.begin();
            while ((draw -= chosen->second) >= 0)
                ++chosen;
            // choose_control() is not used here, so the tap is counted by hand. The count of
            // rounds played in main() relies on it.
            ++m_taps[kind_of(chosen->first)];
            if ((chosen->first.path.ends_with("m_spin") || chosen->first.path.ends_with("m_go")) && one_in(6)) {
                debug::log("player: holds {} for auto-spin", chosen->first.path);
                game.hold(chosen->first.point, 1);
            } else {
                tap(game, chosen->first);
            }
        }
        game.run(one_in(3) ? between(0, 0.2) : between(0.3, 1.5));
        // Checked after each tap, as one call makes many of them and a finding should come close
        // to its cause.
        require_no_faults();
        require_possible_balances();
    }
}

void random_player::claim_investors(driver& game) {
    if (!is_on_main_screen())
        return;
    // Each try multiplies the lifetime energy by a random amount, so three usually go far but
    // promise nothing. The claim is attempted either way.
    for (int tries = 0; tries < 3 && !dark_energy_controller::can_reset(); ++tries)
        strike_it_rich(game);
    debug::log("player: claims the investors");
    disasters_controller::instance()->press_bottom_button(main_screen::bottom_button_name::time_travel);
    game.run(0.5);
    try_tap(game, "m_reset_button");
    // A free claim keeps the businesses; otherwise the player starts over or pays gold to keep them.
    for (int answers = 0; answers < 3; ++answers) {
        game.run(0.5);
        // At most one button is tapped in each round. Of the watch and skip buttons only the drawn
        // one is tried, and if it is not shown the later questions get their turn.
        try_tap(game, one_in(3) ? "m_watch_button" : "m_skip_button") ||
            try_tap(game, one_in(2) ? "m_use_button" : "m_use_crystals_button") || try_tap(game, "m_yes") ||
            try_tap(game, "ad_done");
    }
}

// Stands in for the hours of play between one stage of the game and the next.
void random_player::strike_it_rich(driver&) {
    if (!is_world_ready())
        return;
    debug::log("player: strikes it rich");
    // The floor of 10 lets a world that has earned nothing grow too. The cap keeps one gift well
    // below the largest double, about 1.8e308: a lifetime of 1e299 with a draw of 3 would give
    // 1e302 and is cut to 1e300.
    logic::current().earn(
        std::min(std::max(application::world().lifetime_money, 10.0) * std::pow(10, between(0, 5)), 1e300));
    application::common().add_gold(static_cast<std::int64_t>(between(0, 60)));
    application::instance().save();
}

} // namespace stress
