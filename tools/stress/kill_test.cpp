// Kills a playing game with SIGKILL, again and again, and looks at what each next start finds.
//
// The victim is this program once more. Before every commit it writes what the player owns into a ledger, and after it
// the payments that the store holds. What was saved must be something that the ledger lists for the last two seconds.

#include "app/save/application.h"
#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/big/slot_leaderboard_popups.h"
#include "events/big/wheel_controller.h"
#include "events/dice/dice_event_controller.h"
#include "events/dice/dice_game_controller.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/data/data_tree.h"
#include "foundation/text/strings.h"
#include "foundation/ui/animation_popups.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/preferences.h"
#include "platform/services/store_service.h"
#include "platform/session.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/prestige_popups.h"
#include "shop/shop_section.h"
#include "startup/launch.h"
#include "startup/wiring.h"
#include "stress/random_player.h"
#include "stress/scenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace orvanta;
using namespace stress;

using big_event_type = big_events_api::big_event_type;

constexpr double c_seconds_at_risk = 2;
/// What `event_moment` calls the minigames.
constexpr std::string_view c_minigames[] = {"safe", "wheel", "mini-slot", "gift"};
constexpr std::int64_t c_kills_per_save = 4;

/// The event whose round the ledger follows: the aimed one, else the slot.
big_event_type followed_of(big_event_type aimed) {
    return aimed == big_event_type::undefined ? big_event_type::slot : aimed;
}

/// All that only the player's actions and rewards change, without blanks.
struct holdings {
    static holdings now(big_event_type followed) {
        const common_data& c = application::common();
        const world_data& w = application::world();
        std::string businesses;
        for (const auto& each : w.businesses)
            businesses += fmt::format("{}:{:d}{:d}{:d}:{},", each.level, each.has_manager, each.has_cheaper_manager,
                                      each.has_small_cheaper_manager, each.megatoken_upgrades_count);
        const std::int64_t stocks[] = {c.quick_warps_available,
                                       c.free_ad_warps_available,
                                       c.time_warps_1d,
                                       c.time_warps_7d,
                                       c.time_warps_14d,
                                       c.permanent_multiplier_to_use_x3,
                                       c.permanent_multiplier_to_use_x12,
                                       c.permanent_multiplier_to_use_x27,
                                       c.num_speed_up_to_use,
                                       c.available_free_investor_claims,
                                       c.ad_watch_boost};
        return {fmt::format("gold={},crystals={},{},stocks={},claims={},purchases={},passes={},{},{:d},worlds={},"
                            "round={}",
                            c.gold, c.cryptocoins, c.megatokens, fmt::join(stocks, ","), c.num_investor_claims,
                            fmt::join(c.purchases, ";"), c.ad_removal_pass_end_time, c.vip_pass_end_time,
                            c.is_perm_no_ads_pass_purchased, c.unlocked_worlds.size(), event_round(followed)),
                fmt::format("world={},{}upgrades={},{},{},investors={},boosters={},{},{},points={}", c.world_index,
                            businesses, w.activated_upgrades.size(), w.activated_investor_upgrades.size(),
                            w.cryptocoin_upgrades, w.investors, w.permanent_multipliers, w.num_speed_up_boosters,
                            static_cast<int>(w.event_boost), w.event_points)};
    }

    /// The saved round of the followed event: what a spin or roll, a milestone or a pack changes. Its fourth field
    /// counts the spins or rolls.
    static std::string event_round(big_event_type followed) {
        const auto packs_of = [](const auto& round) {
            int packs = 0;
            for (const auto& pack : round.shop_items_states)
                packs += pack.count;
            return packs;
        };
        if (followed == big_event_type::dice) {
            const auto round =
                orvanta::stored_record::load<dice::dice_state>(big_event_kind_of(big_event_type::dice).state_save_key);
            if (!round)
                return "none";
            return fmt::format("{}:{}:{}:{}:{}:{}:{}:{}:{}", round->start_time, round->current_energy,
                               round->current_etherchips, round->dice_rolls_count, round->wheel_rolls_count,
                               round->mini_slot_rolls_count, round->current_tile_index, round->last_clamed_reward_index,
                               packs_of(*round));
        }
        const auto round =
            orvanta::stored_record::load<slot::slots_state>(big_event_kind_of(big_event_type::slot).state_save_key);
        if (!round)
            return "none";
        return fmt::format("{}:{}:{}:{}:{}:{}:{}:{}", round->start_time, round->current_energy, round->current_bitchips,
                           round->slot_rolls_count, round->wheel_rolls_count, round->minigame_plays_count,
                           round->last_clamed_reward_index, packs_of(*round));
    }

    std::string account;
    std::string world;
};

/// What the followed event's window is doing in this frame, for the figures of the kills that fall in it.
std::string event_moment(big_event_type followed) {
    if (!platform::store_service::instance().unconfirmed_deliveries().empty() ||
        playtest::driver::find("store_confirm"))
        return "purchase";
    if (is_window_shown<time_travel_animation>() || is_window_shown<watch_before_dark_energy_controller>() ||
        is_window_shown<using_time_stone_controller>())
        return "prestige";
    const auto holder = popups2::instance();
    if (const auto result = holder ? holder->existing<slot_leaderboard_reward_popup>() : nullptr;
        result && result->is_shown())
        return "result";
    if (followed == big_event_type::dice) {
        const auto board = holder ? holder->existing<dice::dice_event_controller>() : nullptr;
        if (!board || !board->is_shown())
            return "elsewhere";
        if (board->board().is_moving())
            return "roll";
        if (board->mini_slot_node().is_active())
            return "mini-slot";
        if (board->gift_node().is_active())
            return "gift";
        if (is_window_shown<slot_wheel_controller>())
            return "wheel";
        if (board->board().is_claiming_reward || board->is_gathering_rewards())
            return "payout";
        return board->is_main_screen() ? "window" : "popups";
    }
    const auto screen = holder ? holder->existing<slot::slot_event_controller>() : nullptr;
    if (!screen || !screen->is_shown())
        return "elsewhere";
    if (screen->machine().is_spinning())
        return "spin";
    if (screen->minigame_node().is_active())
        return "safe";
    if (is_window_shown<slot_wheel_controller>())
        return "wheel";
    if (screen->machine().has_unclaimed_reward() || screen->machine().is_claiming_reward ||
        screen->is_gathering_rewards())
        return "payout";
    return screen->is_main_screen() ? "window" : "popups";
}

/// The round part of an account.
std::string round_of(const std::string& account) {
    const auto at = account.rfind(",round=");
    return at == std::string::npos ? std::string() : account.substr(at + 7);
}

std::string without_round(const std::string& account) {
    return account.substr(0, account.rfind(",round="));
}

std::int64_t date_in_seconds() {
    return std::chrono::ceil<std::chrono::seconds>(engine::clock::utc_now()).time_since_epoch().count();
}

/// The gold that the round's unpaid leaderboard result holds; -1 when none waits.
std::int64_t leaderboard_gold_due(big_event_type type) {
    big_events_api& events = big_events_api::instance();
    if (!events.has_pending_leaderboard_reward(type))
        return -1;
    const auto& reward = events.get_leaderboard_history(type).pending_reward;
    const auto found = std::ranges::find(reward, std::string("gold"), &std::pair<std::string, int>::first);
    return found == reward.end() ? 0 : found->second;
}

/// `aimed` is the event whose window most kills fall in; none for kills anywhere.
[[noreturn]] void play_until_killed(scenario chosen, std::int64_t player_seed, big_event_type aimed) {
    const bool aims_at_an_event = aimed != big_event_type::undefined;
    const big_event_type played = followed_of(aimed);
    random_player player(player_seed);
    // Some victims play their round to its end and die on the result of its leaderboard, or just after taking it.
    const bool dies_on_the_result = aims_at_an_event && player.one_in(4);
    playtest::driver game(chosen.engine_options);
    std::ofstream ledger(chosen.game_options.data_dir + ".ledger");
    // From a change of world until the next world is ready.
    bool travels = false;
    engine::on_commit().add([&] {
        if (!application::instance().m_logic)
            return;
        const holdings held = holdings::now(played);
        ledger << fmt::format("holds {} {} {} {} {}", engine::clock::time(), date_in_seconds(), held.account,
                              held.world, travels ? "world-change" : event_moment(played))
               << std::endl;
    });
    launch(chosen.game_options);
    // Between a payment, its grant and its confirmation lie moments that no kill from outside would hit often enough.
    const bool dies_in_a_purchase = player.one_in(3);
    const bool lives_to_the_grant = player.one_in(2);
    std::size_t purchases = 0;
    // A spin, a payout, a reward set or a pack changes the saved round; a kill follows some frames later, while the
    // window still shows what happened.
    const bool dies_after_a_round_change = aims_at_an_event ? !player.one_in(4) : player.one_in(3);
    const bool dies_in_a_minigame = aims_at_an_event && player.one_in(3);
    bool aimed_at_the_minigame = false;
    // Others claim their investors or change worlds, and die some frames into it.
    const bool dies_on_a_journey = player.one_in(aims_at_an_event ? 8 : 4);
    int frames_to_the_kill = -1;
    std::optional<std::string> saved_round, journey;
    std::int64_t gold_due = -1, gold = 0;
    engine::on_commit().add([&] {
        // The result and its prize leave in one commit: a result taken without its gold is a lost prize.
        if (application::instance().m_logic) {
            const std::int64_t due = leaderboard_gold_due(played), now = application::common().gold;
            if (gold_due >= 0 && due < 0 && now < gold + gold_due)
                ledger << "lost " << gold_due << std::endl;
            gold_due = due;
            gold = now;
        }
        const std::string moment = event_moment(played);
        if (dies_on_the_result && frames_to_the_kill < 0 && moment == "result")
            frames_to_the_kill = static_cast<int>(player.between(0, 240));
        // A minigame follows its spin or roll by some seconds and is over in a few more: it is aimed at on its own.
        if (dies_in_a_minigame && !aimed_at_the_minigame &&
            std::ranges::find(c_minigames, moment) != std::end(c_minigames)) {
            aimed_at_the_minigame = true;
            frames_to_the_kill = static_cast<int>(player.between(0, 300));
        }
        const auto deliveries = platform::store_service::instance().unconfirmed_deliveries();
        for (const auto& delivery : deliveries)
            ledger << "paid " << delivery.transaction_id << std::endl;
        const std::size_t before = std::exchange(purchases, application::common().purchases.size());
        if (dies_in_a_purchase && is_world_ready() && !deliveries.empty() &&
            (!lives_to_the_grant || purchases > before))
            std::raise(SIGKILL);
        const common_data& common = application::common();
        if (std::string now = fmt::format("{}:{}:{:d}", common.num_investor_claims, common.world_index,
                                          application::instance().m_is_world_scene_loading);
            now != journey) {
            if (journey && dies_on_a_journey && frames_to_the_kill < 0)
                frames_to_the_kill = static_cast<int>(player.between(0, 240));
            travels |= journey && journey->substr(journey->find(':')) != now.substr(now.find(':'));
            journey = std::move(now);
        }
        travels &= !is_world_ready();
        // Written once the frame's saves are durable: no later start may hold an older round.
        if (std::string round = application::instance().m_logic ? holdings::event_round(played) : "";
            !round.empty() && round != saved_round) {
            ledger << "saved " << round << std::endl;
            if (saved_round && dies_after_a_round_change && frames_to_the_kill < 0)
                frames_to_the_kill = static_cast<int>(player.between(0, 300));
            saved_round = std::move(round);
        }
        if (frames_to_the_kill == 0)
            std::raise(SIGKILL);
        if (frames_to_the_kill > 0)
            --frames_to_the_kill;
    });
    if (dies_on_the_result) {
        player.play_event_window(game, played, 10);
        player.return_to_main_screen(game);
        // A board is made when it is first read, which the window does only once the event's tutorial is done.
        big_events_api& events = big_events_api::instance();
        if (played == big_event_type::dice) {
            if (auto* round = events.data_provider<dice::dice_data_provider>())
                round->get_live_leaderboard();
        } else if (auto* round = events.data_provider<slot::slots_data_provider>()) {
            round->get_live_leaderboard();
        }
        game.away(5 * 86400.0);
        // What a return brings first is closed, until the result is up.
        for (int tries = 0; tries < 60 && event_moment(played) != "result"; ++tries) {
            for (const char* way_out : {"m_close", "m_ok", "m_continue_button", "ad_done"})
                if (const auto found = playtest::driver::find(way_out)) {
                    game.tap(found->point);
                    break;
                }
            game.run(0.5);
        }
    }
    for (;;) {
        player.act(game);
        if (aims_at_an_event || player.one_in(3)) {
            player.play_event_window(game, played, static_cast<int>(player.between(5, 60)));
            if (player.one_in(2))
                player.return_to_main_screen(game);
        }
        if (player.one_in(aims_at_an_event ? 6 : 3))
            player.play_event_round(game, played);
        if (dies_on_a_journey && player.one_in(3)) {
            player.return_to_main_screen(game);
            if (player.one_in(2))
                player.claim_investors(game);
            else
                player.change_world(game);
        }
        if (dies_in_a_purchase && player.one_in(8)) {
            player.return_to_main_screen(game);
            player.buy_gold(game);
        }
    }
}

/// One save, from kill to kill.
class trial {
public:
    trial(std::int64_t seed, const std::string& folder, big_event_type aimed)
        : m_seed(seed), m_scenario(seed, folder), m_dice(seed), m_aimed(aimed) {
        m_scenario.move_into_a_round(followed_of(aimed));
        m_scenario.prepare();
        settle();
    }

    void kill_and_check(std::int64_t round) {
        run_victim(round);
        const std::vector<holdings> recent = read_ledger();
        const holdings saved = load();
        if (const auto spins = saved.account.find(",round="); spins != std::string::npos) {
            const auto fields = strings::split(saved.account.substr(spins + 7), ":");
            kills_in_spun_rounds += fields.size() > 3 && fields[3] != "0";
        }
        for (const auto part : {&holdings::account, &holdings::world})
            if (std::ranges::find(recent, saved.*part, part) == recent.end())
                throw finding(fmt::format("saved {} but the player had {}", saved.*part, recent.back().*part));
        if (!m_rounds_since_saved.empty() &&
            std::ranges::find(m_rounds_since_saved, round_of(saved.account)) == m_rounds_since_saved.end())
            throw finding(fmt::format("the round {} was saved, but the next start holds {}",
                                      m_rounds_since_saved.front(), round_of(saved.account)));
        ++killed_in[m_last_moment];

        // Now and then the disk spoils a field of the event's records, or the clock is set back a day, before the
        // next start.
        const std::string spoilt = m_aimed != big_event_type::undefined && m_dice.one_in(8) ? spoil_event_record() : "";
        if (std::exchange(m_clock_is_back, false)) {
            m_scenario.engine_options.date += std::chrono::days(1);
        } else if (m_dice.one_in(6)) {
            m_scenario.engine_options.date -= std::chrono::days(1);
            m_clock_is_back = true;
            ++clocks_set_back;
        }
        // A start may begin, count or end a round: only what else the account holds must stay.
        const bool something_was_due = settle() || !spoilt.empty();
        if (!spoilt.empty())
            check_mended(spoilt, saved);
        if (!something_was_due && without_round(m_settled.account) != without_round(saved.account))
            throw finding(fmt::format("the start turned {} into {}", saved.account, m_settled.account));
        // Nor may it refund or repeat what a round that goes on holds.
        const std::string before = round_of(saved.account), after = round_of(m_settled.account);
        if (!something_was_due && before != after &&
            before.substr(0, before.find(':')) == after.substr(0, after.find(':')))
            throw finding(fmt::format("the start turned the round {} into {}", before, after));
        const std::string first = m_settled.account;
        const bool prize_waits = m_prize_waits;
        settle();
        if (!prize_waits && without_round(m_settled.account) != without_round(first))
            throw finding(fmt::format("a second start turned {} into {}", first, m_settled.account));
    }

    std::string describe() const { return m_scenario.describe(); }
    int clocks_set_back = 0;
    int records_spoilt = 0;
    std::size_t payments() const { return m_payments.size(); }
    int interrupted_payments = 0;
    /// Kills by what the event window was doing in the last frame before them.
    std::map<std::string, int> killed_in;
    /// Kills whose save held a round that had been spun or rolled.
    int kills_in_spun_rounds = 0;

private:
    std::string ledger_file() const { return m_scenario.game_options.data_dir + ".ledger"; }

    /// The moment is a random length of the ledger, so that a slow build plays as long as a quick one. Some kills
    /// come while the game starts.
    void run_victim(std::int64_t round) {
        const std::int64_t date =
            std::chrono::ceil<std::chrono::seconds>(m_scenario.engine_options.date).time_since_epoch().count();
        std::vector<std::string> words = {"kill_test",
                                          "--victim",
                                          std::to_string(round + 1),
                                          "--seed",
                                          std::to_string(m_seed),
                                          "--date",
                                          std::to_string(date),
                                          "--data-dir",
                                          m_scenario.game_options.data_dir};
        if (m_aimed != big_event_type::undefined)
            words.emplace_back(m_aimed == big_event_type::dice ? "--dice" : "--slot");
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::ofstream(ledger_file()).close();
        pid_t victim = 0;
        if (posix_spawn(&victim, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0)
            throw finding("cannot start the game");

        const bool while_starting = m_dice.one_in(8);
        int status = 0;
        std::ifstream ledger(ledger_file());
        std::string line;
        for (double frames = while_starting ? 0 : m_dice.between(1, 3000); frames > 0;) {
            if (std::getline(ledger, line)) {
                --frames;
                continue;
            }
            if (waitpid(victim, &status, WNOHANG) != 0) {
                if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                    return;
                throw finding("the game ended by itself");
            }
            ledger.clear();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(m_dice.between(0, while_starting ? 0.3 : 0.002)));
        kill(victim, SIGKILL);
        waitpid(victim, nullptr, 0);
    }

    /// What the player held in the last seconds, oldest first.
    std::vector<holdings> read_ledger() {
        std::vector<std::pair<double, holdings>> all = {{0, m_settled}};
        std::ifstream ledger(ledger_file());
        m_rounds_since_saved.clear();
        m_last_moment = "start";
        // A line without its end was cut off by the kill.
        for (std::string line; std::getline(ledger, line) && !ledger.eof();) {
            const auto words = strings::split(line, " ");
            if (words[0] == "paid") {
                m_payments.insert(words[1]);
                continue;
            }
            if (words[0] == "lost")
                throw finding("a leaderboard result was taken without its " + words[1] + " gold");
            if (words[0] == "saved") {
                m_rounds_since_saved = {words.size() > 1 ? words[1] : std::string()};
                continue;
            }
            all.push_back({std::stod(words[1]), {words[3], words[4]}});
            m_last_moment = words.size() > 5 ? words[5] : "elsewhere";
            if (!m_rounds_since_saved.empty())
                m_rounds_since_saved.push_back(round_of(words[3]));
            m_scenario.engine_options.date = helpers::to_datetime(std::stoll(words[2]) + 1);
        }
        std::vector<holdings> recent;
        for (std::size_t index = 0; index < all.size(); ++index)
            if (index + 1 == all.size() || all[index + 1].first >= all.back().first - c_seconds_at_risk)
                recent.push_back(all[index].second);
        return recent;
    }

    holdings load() const {
        playtest::driver game(m_scenario.engine_options);
        platform::open_session(m_scenario.game_options);
        connect_layers();
        application::instance().initialize_save_data();
        const std::string world_key = fmt::format("world_data_json_{}", application::common().world_index);
        for (const std::string& key : {std::string("system_data_json"), std::string("common_data_json"), world_key})
            if (platform::preferences().has_key(key + "_unreadable"))
                throw finding(key + " was unreadable");
        return holdings::now(followed_of(m_aimed));
    }

    /// One field of the followed event's round or result history takes a value that does not fit it, as a damaged
    /// disk would leave it. Returns the record's key, or nothing when there is no such record.
    std::string spoil_event_record() {
        const bool dice = followed_of(m_aimed) == big_event_type::dice;
        const std::string round_key =
            big_event_kind_of(dice ? big_event_type::dice : big_event_type::slot).state_save_key;
        const bool is_round = m_dice.one_in(2);
        const std::string key =
            is_round ? round_key : "BIG_EVENT_LEADERBOARD_HISTORY_" + std::string(dice ? "dice" : "slot");
        constexpr std::int64_t c_most = std::numeric_limits<std::int64_t>::max();
        const std::pair<const char*, data_tree> c_round_damages[] = {
            {"wheel_rolls_count", {.type = data_tree::kind::text, .text = "many"}},
            {"duration_h", {.type = data_tree::kind::integer, .integer = c_most}},
            {"start_time", {.type = data_tree::kind::integer, .integer = -c_most}},
            {"task_states", {.type = data_tree::kind::text, .text = "none"}},
        };
        const std::pair<const char*, data_tree> c_history_damages[] = {
            {"recent_bot_number_sets", {.type = data_tree::kind::text, .text = "rivals"}},
            {"pending_final_rank", {.type = data_tree::kind::real, .real = 1e300}},
        };
        playtest::driver game(m_scenario.engine_options);
        platform::open_session(m_scenario.game_options);
        const std::string text = platform::preferences().get_string(key);
        if (text.empty())
            return {};
        data_tree record = data_tree::from_json(text);
        const auto& [field, value] = is_round ? c_round_damages[static_cast<std::size_t>(m_dice.between(0, 3.999))]
                                              : c_history_damages[static_cast<std::size_t>(m_dice.between(0, 1.999))];
        std::erase_if(record.children, [&](const data_tree& each) { return each.name == field; });
        data_tree spoilt = value;
        spoilt.name = field;
        record.children.push_back(spoilt);
        platform::preferences().set_string(key, record.to_json(true));
        platform::preferences().commit();
        ++records_spoilt;
        return key;
    }

    /// A spoilt field costs only itself: the round that was saved goes on, and the record was not set aside.
    void check_mended(const std::string& key, const holdings& saved) const {
        const std::string before = round_of(saved.account), after = round_of(m_settled.account);
        if (before != "none" && after != "none" &&
            before.substr(0, before.find(':')) != after.substr(0, after.find(':')))
            throw finding(fmt::format("a spoilt field of {} turned the round {} into {}", key, before, after));
        playtest::driver game(m_scenario.engine_options);
        platform::open_session(m_scenario.game_options);
        if (platform::preferences().has_key(key + "_unreadable"))
            throw finding(key + " was set aside for one spoilt field");
    }

    /// Starts the game and lets it be for a while. Returns whether it owed the player something.
    bool settle() {
        playtest::game_driver game(m_scenario.game_options, m_scenario.engine_options);
        const auto held_by_store = [] { return platform::store_service::instance().unconfirmed_deliveries(); };
        std::set<std::string> interrupted;
        bool is_due = false;
        for (int frames = 0; !is_world_ready(); ++frames, game.step()) {
            if (frames == 5000)
                throw finding("the game does not start");
            for (const auto& delivery : held_by_store())
                interrupted.insert(delivery.transaction_id);
            const common_data& common = application::common();
            is_due |= common.vip_pass_end_time != 0 ||
                      common.pending_event_world_index_to_reward != application::invalid_world_index;
        }
        game.run(2);
        require_no_faults();

        // An event pack waits with the store until the player is in an event again.
        m_payments.insert(interrupted.begin(), interrupted.end());
        const std::size_t waiting = held_by_store().size();
        interrupted_payments += static_cast<int>(interrupted.size() - waiting);
        if (application::common().purchases.size() + waiting != m_payments.size())
            throw finding(fmt::format("{} payments, but {} purchases granted and {} waiting", m_payments.size(),
                                      application::common().purchases.size(), waiting));
        m_settled = holdings::now(followed_of(m_aimed));
        m_prize_waits = application::common().pending_event_world_index_to_reward != application::invalid_world_index;
        m_scenario.engine_options.date = engine::clock::utc_now();
        return is_due || !interrupted.empty() || application::world().event_final_rewarded;
    }

    std::int64_t m_seed;
    scenario m_scenario;
    random_player m_dice;
    big_event_type m_aimed;
    /// The round of the last durable save in the ledger, then those that the player had after it.
    std::vector<std::string> m_rounds_since_saved;
    std::string m_last_moment;
    holdings m_settled;
    /// The next start puts the clock forward again.
    bool m_clock_is_back = false;
    /// An event's prize is paid only once the popups before it have been answered.
    bool m_prize_waits = false;
    /// Every transaction that the store has ever had on record.
    std::set<std::string> m_payments;
};

int run_trials(std::int64_t seed, std::int64_t kills, big_event_type aimed) {
    const std::string work = make_work_folder();
    fmt::print("logs, saves and ledgers are in {} until all has passed\n", work);
    std::size_t payments = 0;
    int interrupted = 0, findings = 0, in_spun_rounds = 0, clocks_set_back = 0, records_spoilt = 0;
    std::map<std::string, int> killed_in;
    for (std::int64_t done = 0; done < kills; ++seed) {
        if (aimed != big_event_type::undefined && !scenario(seed, {}).plays_the_big_events())
            continue;
        const std::string folder = fmt::format("{}/{}", work, seed);
        log_to(folder + ".log");
        trial save(seed, folder, aimed);
        try {
            for (std::int64_t round = 0; round < c_kills_per_save && done < kills; ++round) {
                ++done;
                save.kill_and_check(seed * c_kills_per_save + round);
            }
        } catch (const finding& found) {
            fmt::print("{}: FOUND {}\n", save.describe(), found.what());
            std::fflush(stdout);
            ++findings;
        }
        payments += save.payments();
        interrupted += save.interrupted_payments;
        in_spun_rounds += save.kills_in_spun_rounds;
        clocks_set_back += save.clocks_set_back;
        records_spoilt += save.records_spoilt;
        for (const auto& [moment, count] : save.killed_in)
            killed_in[moment] += count;
    }
    std::vector<std::string> moments;
    for (const auto& [moment, count] : killed_in)
        moments.push_back(fmt::format("{} {}", count, moment));
    const char* event = followed_of(aimed) == big_event_type::dice ? "dice" : "slot";
    fmt::print("kills by what the {} window did: {}\n", event, fmt::join(moments, ", "));
    log_to({});
    fmt::print("{} kills, {} of them in a {} round that had been played, {} payments of which {} were interrupted, {} "
               "starts with the clock set back a day, {} with a spoilt field in the event's records, {} findings\n",
               kills, in_spun_rounds, event, payments, interrupted, clocks_set_back, records_spoilt, findings);
    if (findings == 0)
        std::filesystem::remove_all(work);
    return findings == 0 ? 0 : 1;
}

// Every frame of one operation. A scripted player does it from a fixed save, and a victim is killed after each frame
// of it in turn, from the tap until the game is at rest again. Each next start must find it whole or not begun.

/// One thing that the player does, and how the script gets to its tap.
struct operation {
    const char* name;
    /// The event week of its save.
    big_event_type week;
    /// Done once, into the fixed save: what the operation needs to be possible.
    void (*enable)();
    /// Done by every victim, from the main screen to where the tap goes.
    void (*approach)(playtest::driver& game);
    const char* tap;
    /// Tapped whenever they show after the tap: the questions on the way.
    std::vector<const char*> answers;
};

void no_preparation() {}

void approach_the_gold_packs(playtest::driver& game) {
    disasters_controller::instance()->goto_shop_tab(shop_section::list_golds);
    game.run(1);
}

void enter_the_slot(playtest::driver& game) {
    game.tap(playtest::driver::find("m_slot_event").value().point);
    game.run(2);
}

void enter_the_dice(playtest::driver& game) {
    game.tap(playtest::driver::find("m_dice_event").value().point);
    game.run(2);
}

void reach_the_next_milestone() {
    slot::slots_data_provider& round = *big_events_api::instance().data_provider<slot::slots_data_provider>();
    const auto& milestones = round.get_rewards_data();
    round.add_event_chips(milestones.at(round.next_reward_index()).event_points - round.current_chips());
    round.save_state();
}

void earn_investors() {
    logic::current().earn(std::max(application::world().lifetime_money, 1e12) * 100);
}

void approach_the_investors(playtest::driver& game) {
    disasters_controller::instance()->press_bottom_button(main_screen::bottom_button_name::time_travel);
    game.run(1);
}

const std::vector<operation>& operations() {
    static const std::vector<operation> s_operations = {
        {"purchase",
         big_event_type::slot,
         no_preparation,
         approach_the_gold_packs,
         "handful/m_buy_button",
         {"store_confirm"}},
        // This one opens the safe, whose cells the player then opens.
        {"spin",
         big_event_type::slot,
         no_preparation,
         enter_the_slot,
         "m_spin",
         {"m_cell_0", "m_cell_4", "m_cell_8", "m_cell_2", "m_cell_6", "m_reward_gather"}},
        {"roll", big_event_type::dice, no_preparation, enter_the_dice, "m_go", {}},
        {"reward-set",
         big_event_type::slot,
         reach_the_next_milestone,
         enter_the_slot,
         "m_progress_bar/m_reward_button",
         {"m_gather_btn", "m_reward_gather", "m_ok"}},
        {"prestige", big_event_type::slot, earn_investors, approach_the_investors, "m_reset_button", {"m_skip_button"}},
    };
    return s_operations;
}

/// A late-game save with the shipped settings, which plays both events.
constexpr std::int64_t c_fixed_seed = 6;
/// Frames without a change to the documents, nor anything that moves, after which the game is at rest.
constexpr int c_frames_of_rest = 120;
/// A victim that is told so is killed after the frame in which it came to rest and those of the rest.
constexpr std::int64_t c_to_rest = 100'000;

std::string ledger_of(const std::string& data_dir) {
    return data_dir + ".ledger";
}

/// The victim: from the fixed save to the tap, then frame by frame; killed after frame `kill_after - 1` from the tap,
/// or just before the tap when it is 0.
[[noreturn]] void do_one_operation(scenario chosen, const operation& done, std::int64_t kill_after) {
    playtest::game_driver game(chosen.game_options, chosen.engine_options);
    std::ofstream ledger(ledger_of(chosen.game_options.data_dir));
    while (!is_world_ready())
        game.step();
    random_player(c_fixed_seed).return_to_main_screen(game);
    done.approach(game);
    const auto target = playtest::driver::find(done.tap);
    if (!target) {
        ledger << "missing " << done.tap << std::endl;
        std::_Exit(3);
    }
    game.step();
    if (kill_after == 0)
        std::raise(SIGKILL);

    std::int64_t frame = 0, still = 0;
    std::string last;
    engine::on_commit().add([&] {
        for (const auto& delivery : platform::store_service::instance().unconfirmed_deliveries())
            ledger << "paid " << delivery.transaction_id << std::endl;
        std::string moment = event_moment(done.week);
        if (application::instance().m_logic) {
            const holdings held = holdings::now(done.week);
            std::string now = held.account + " " + held.world;
            const bool moves = moment != "window" && moment != "popups" && moment != "elsewhere";
            still = now == last && !moves ? still + 1 : 0;
            last = std::move(now);
        }
        ledger << "frame " << frame << " " << moment << std::endl;
        if (still == c_frames_of_rest) {
            ledger << "rest " << frame - c_frames_of_rest << std::endl;
            std::raise(SIGKILL);
        }
        if (++frame == kill_after || frame > 60 * 60)
            std::raise(SIGKILL);
    });
    engine::robot::press(target->point);
    game.step();
    engine::robot::release(target->point);
    // Looking for the answers walks all controls: not in every frame.
    for (int frames = 1;; ++frames) {
        game.step();
        if (done.answers.empty() || frames % 6 != 0)
            continue;
        for (const engine::robot::control& shown : engine::robot::controls())
            if (std::ranges::any_of(done.answers, [&](std::string_view answer) {
                    return shown.path == answer || shown.path.ends_with("/" + std::string(answer));
                })) {
                engine::robot::press(shown.point);
                game.step();
                engine::robot::release(shown.point);
                break;
            }
    }
}

/// What a victim's ledger tells.
struct victim_ledger {
    /// The frame at which the game came to rest; none when the victim was killed before.
    std::optional<std::int64_t> rest;
    std::set<std::string> payments;
    std::string last_moment = "start";
    std::string missing;
};

victim_ledger read_victim_ledger(const std::string& data_dir) {
    victim_ledger read;
    std::ifstream ledger(ledger_of(data_dir));
    for (std::string line; std::getline(ledger, line) && !ledger.eof();) {
        const auto words = strings::split(line, " ");
        if (words.size() < 2)
            continue;
        if (words[0] == "paid")
            read.payments.insert(words[1]);
        else if (words[0] == "rest")
            read.rest = std::stoll(words[1]);
        else if (words[0] == "missing")
            read.missing = words[1];
        else if (words[0] == "frame" && words.size() > 2)
            read.last_moment = words[2];
    }
    return read;
}

/// Starts this program as a victim and waits for its death by SIGKILL.
void run_operation_victim(const scenario& fixed, std::size_t index, std::int64_t kill_after,
                          const std::string& data_dir) {
    std::filesystem::remove_all(data_dir);
    std::filesystem::copy(fixed.game_options.data_dir, data_dir, std::filesystem::copy_options::recursive);
    std::ofstream(ledger_of(data_dir)).close();
    const std::int64_t date =
        std::chrono::ceil<std::chrono::seconds>(fixed.engine_options.date).time_since_epoch().count();
    std::vector<std::string> words = {"kill_test",
                                      "--operation",
                                      std::to_string(index + 1),
                                      "--kill-after",
                                      std::to_string(kill_after),
                                      "--seed",
                                      std::to_string(c_fixed_seed),
                                      "--date",
                                      std::to_string(date),
                                      "--data-dir",
                                      data_dir};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t victim = 0;
    if (posix_spawn(&victim, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0)
        throw finding("cannot start the game");
    int status = 0;
    waitpid(victim, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        const victim_ledger read = read_victim_ledger(data_dir);
        throw finding(read.missing.empty() ? "the game ended by itself" : "the script found no " + read.missing);
    }
}

/// What a start finds in the documents, before it runs a frame.
holdings saved_holdings(const scenario& save, big_event_type week, std::size_t* purchases = nullptr) {
    playtest::driver game(save.engine_options);
    platform::open_session(save.game_options);
    connect_layers();
    application::instance().initialize_save_data();
    if (purchases)
        *purchases = application::common().purchases.size();
    return holdings::now(week);
}

/// The fields of `found` that differ from `expected`, as "expected -> found".
std::string changes(const holdings& expected, const holdings& found) {
    const auto was = strings::split(expected.account + "," + expected.world, ",");
    const auto is = strings::split(found.account + "," + found.world, ",");
    std::vector<std::string> changed;
    for (std::size_t index = 0; index < std::max(was.size(), is.size()); ++index) {
        const std::string before = index < was.size() ? was[index] : "", after = index < is.size() ? is[index] : "";
        if (before != after)
            changed.push_back(before + " -> " + after);
    }
    return fmt::format("{}", fmt::join(changed, ", "));
}

/// The gold of an account, which begins with it.
std::int64_t gold_of(const holdings& held) {
    return std::stoll(held.account.substr(held.account.find('=') + 1));
}

/// Purchases granted and waiting with the store, and the gold, once a start has settled.
std::pair<std::size_t, std::int64_t> purchases_after_a_start(const scenario& save) {
    playtest::game_driver game(save.game_options, save.engine_options);
    for (int frames = 0; !is_world_ready(); ++frames, game.step())
        if (frames == 5000)
            throw finding("the game does not start");
    game.run(2);
    require_no_faults();
    return {application::common().purchases.size() +
                platform::store_service::instance().unconfirmed_deliveries().size(),
            application::common().gold};
}

/// Kills the operation after every `every`-th frame and after its last; returns the findings.
int kill_at_every_frame(const std::string& work, std::size_t index, std::int64_t every) {
    const operation& done = operations()[index];
    const std::string folder = fmt::format("{}/{}", work, done.name);
    log_to(folder + ".log");
    scenario fixed(c_fixed_seed, folder + "/fixed");
    fixed.move_into_a_round(done.week);
    fixed.prepare();
    {
        playtest::game_driver game(fixed.game_options, fixed.engine_options);
        while (!is_world_ready())
            game.step();
        // The events' lessons are done, so that their windows take taps at once.
        big_events_api::instance().set_event_tutor_stage(big_event_type::slot, -1);
        big_events_api::instance().set_event_tutor_stage(big_event_type::dice, -1);
        random_player(c_fixed_seed).return_to_main_screen(game);
        done.enable();
        application::instance().save();
        game.run(0.5);
        require_no_faults();
        fixed.engine_options.date = engine::clock::utc_now() + std::chrono::seconds(1);
    }
    const auto started = std::chrono::steady_clock::now();
    int findings = 0;
    const auto report = [&](const std::string& what) {
        fmt::print("{}: FOUND {}\n", done.name, what);
        std::fflush(stdout);
        ++findings;
    };
    try {
        scenario victim = fixed;
        victim.game_options.data_dir = folder + "/before";
        run_operation_victim(fixed, index, 0, victim.game_options.data_dir);
        std::size_t purchases_before = 0;
        const holdings before = saved_holdings(victim, done.week, &purchases_before);
        victim.game_options.data_dir = folder + "/after";
        run_operation_victim(fixed, index, c_to_rest, victim.game_options.data_dir);
        const victim_ledger to_rest = read_victim_ledger(victim.game_options.data_dir);
        if (!to_rest.rest)
            throw finding("the game never came to rest");
        const holdings after = saved_holdings(victim, done.week);
        if (before.account == after.account && before.world == after.world)
            throw finding("the operation changed nothing");

        std::map<std::string, int> outcomes, moments;
        int killed = 0;
        const std::int64_t last = *to_rest.rest;
        for (std::int64_t frame = 0; frame <= last; frame = frame == last ? last + 1 : std::min(frame + every, last)) {
            victim.game_options.data_dir = fmt::format("{}/{}", folder, frame);
            run_operation_victim(fixed, index, frame + 1, victim.game_options.data_dir);
            ++killed;
            const victim_ledger read = read_victim_ledger(victim.game_options.data_dir);
            ++moments[read.last_moment];
            const holdings found = saved_holdings(victim, done.week);
            const bool not_begun = found.account == before.account && found.world == before.world;
            const bool whole = found.account == after.account && found.world == after.world;
            if (!not_begun && !whole) {
                report(fmt::format("a kill after frame {} left what was neither before nor after it: {}; {}", frame,
                                   changes(before, found), changes(after, found)));
                continue;
            }
            ++outcomes[whole ? "whole" : read.payments.empty() ? "not begun" : "paid, and granted by the next start"];
            // A payment that the store took is granted by the next start, once.
            const std::size_t due = purchases_before + read.payments.size();
            const std::int64_t gold_due = gold_of(read.payments.empty() ? before : after);
            if (const auto [held, gold] = purchases_after_a_start(victim); held != due || gold != gold_due)
                report(fmt::format("after a kill after frame {} the store took {} payments, and the next start holds "
                                   "{} purchases and {} gold where {} and {} were due",
                                   frame, read.payments.size(), held, gold, due, gold_due));
            else
                std::filesystem::remove_all(victim.game_options.data_dir);
        }
        std::vector<std::string> figures;
        for (const auto& [outcome, count] : outcomes)
            figures.push_back(fmt::format("{} {}", count, outcome));
        for (const auto& [moment, count] : moments)
            figures.push_back(fmt::format("{} in {}", count, moment));
        log_to({});
        fmt::print("{}: {} frames from the tap to rest, {} killed: {}; {:.0f} s\n", done.name, last + 1, killed,
                   fmt::join(figures, ", "),
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    } catch (const finding& found) {
        log_to({});
        report(found.what());
    }
    std::fflush(stdout);
    return findings;
}

int run_every_frame(const std::string& only, std::int64_t every) {
    const std::string work = make_work_folder();
    fmt::print("logs, saves and ledgers are in {} until all has passed\n", work);
    int findings = 0;
    for (std::size_t index = 0; index < operations().size(); ++index)
        if (only.empty() || only == operations()[index].name)
            findings += kill_at_every_frame(work, index, std::max<std::int64_t>(every, 1));
    fmt::print("{} findings\n", findings);
    if (findings == 0)
        std::filesystem::remove_all(work);
    return findings == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    std::int64_t seed = 1, kills = 500, victim = 0, date = 0, every = 0, operation_number = 0, kill_after = 0;
    std::string only;
    big_event_type aimed = big_event_type::undefined;
    const std::vector<platform::option> options = {
        number_option("--exhaustive",
                      "kill one store purchase, spin, roll, reward set and prestige after every N-th "
                      "frame of it, and after its last",
                      every),
        {"--only", "NAME", "with --exhaustive: only purchase, spin, roll, reward-set or prestige",
         [&only](const std::string& name) {
             only = name;
             return std::ranges::any_of(operations(), [&](const operation& each) { return name == each.name; });
         }},
        number_option("--operation", "for the test's own use: do this operation, counted from 1, until killed",
                      operation_number),
        number_option("--kill-after", "for the test's own use: the frames of the operation before the kill",
                      kill_after),
        number_option("--seed", "of the first save; the next saves count on from it", seed),
        number_option("--kills", "how many", kills),
        number_option("--victim", "for the test's own use: play with this seed until killed", victim),
        number_option("--date", "for the test's own use: where the victim's clock starts", date),
        {"--slot", "", "aim the kills at the slot window: its spins, payouts, reward sets and packs",
         [&aimed](const std::string&) {
             aimed = big_event_type::slot;
             return true;
         }},
        {"--dice", "", "aim the kills at the dice window: its rolls, payouts, reward sets and packs",
         [&aimed](const std::string&) {
             aimed = big_event_type::dice;
             return true;
         }},
    };
    return platform::run_program(argc, argv, options, [&](const platform::options& given) {
        if (operation_number > 0) {
            const operation& done = operations().at(static_cast<std::size_t>(operation_number - 1));
            scenario chosen(seed, given.data_dir);
            chosen.move_into_a_round(done.week);
            chosen.engine_options.date = helpers::to_datetime(date);
            do_one_operation(chosen, done, kill_after);
        }
        if (every > 0)
            return run_every_frame(only, every);
        if (victim == 0)
            return run_trials(seed, kills, aimed);
        scenario chosen(seed, given.data_dir);
        chosen.engine_options.date = helpers::to_datetime(date);
        play_until_killed(chosen, victim, aimed);
    });
}
