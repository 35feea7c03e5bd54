/*
 * Begins, serves and ends the rounds of the slot and dice events and brings purchases and task
 * progress to them. Asking for a provider first ends a round that has run out, then makes a live
 * one if its type is current. Ending marks the cycle concluded, captures the leaderboard result,
 * erases the state and moves the provider to the retired slot. A store delivery goes to the live
 * round, or its event goods wait in the type record for the next one. Rounds marked as changed are
 * saved by a hook before the preferences are committed.
 */
#include "events/big/big_events_api.h"

#include "app/config/big_event_settings.h"
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/rewards_mediator.h"
#include "engine/runtime.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "events/leaderboard/leaderboard_models.h"
#include "foundation/data/value_range.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/util/debug.h"
#include "platform/preferences.h"
#include "platform/services/store_service.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <limits>

namespace orvanta {
namespace {

using event_type = big_events_api::big_event_type;

// The logic object is tested first, so the schedule is not asked for before a game exists.
bool has_game() {
    return application::instance().m_logic != nullptr && !logic::m_big_events_schedule().empty();
}

bool is_tutorial_running() {
    const common_data& common = application::common();
    return common.tutorial || common.event_tutorial || common.investors_tutorial;
}

const mmp::minigame_reports& reports_of(event_type type) {
    return big_event_kind_of(type).reports;
}

bool is_any_event_enabled() {
    return std::ranges::any_of(big_event_kinds(),
                               [](const big_event_kind& kind) { return logic::is_big_event_enabled(kind.type); });
}

/// The game's schedule of big events as one kind's rounds ask it: the events' API of this run, and configuration.
class game_schedule final : public big_event_round_schedule {
public:
    // The name is kept as a pointer, not copied, so the kind has to outlive this schedule.
    explicit game_schedule(const big_event_kind& kind) : m_type(kind.type), m_name(kind.name) {}

    bool tutorial_finished() const override { return api().was_event_tutor_finished(m_type); }
    std::optional<bool> decide_mechanic(mechanic which, std::int64_t start, std::int64_t duration_s,
                                        std::int64_t min_time_left_s) override {
        return api().try_decide_mechanic_availability(m_type, which, start, duration_s, min_time_left_s);
    }
    void conclude_cycle(std::int64_t start) override { api().mark_cycle_concluded(m_type, start); }
    // Asked anew at each call, so a round sees the start that belongs to the present time, not the
    // one it was made with.
    std::int64_t scheduled_start() const override {
        return logic::get_big_event_start_time(network_time::instance().get_time());
    }
    std::int64_t duration_h() const override { return big_event_state_base::get_schedule_duration_h(m_name); }
    void note_boosted_payment(std::string product, float multiplier) override {
        api().note_boosted_payment(m_type, std::move(product), multiplier);
    }
    float take_boosted_payment(std::string_view product) override {
        return api().take_boosted_payment(m_type, product);
    }
    void tasks_changed() override { api().e_on_tasks_progress_updated.send(); }

private:
    static big_events_api& api() { return big_events_api::instance(); }

    big_event_type m_type;
    const char* m_name;
};

/// The kind's reports to the game's attribution journal, which sends them when configuration has it on.
class journal_reports final : public big_event_round_reports {
public:
    // Keeps a reference: the kind's reports must live as long as the rounds that send through it.
    explicit journal_reports(const mmp::minigame_reports& reports) : m_reports(reports) {}

    void on_event_start(const std::string& stage, bool has_tutorial) const override {
        m_reports.on_event_start(stage, has_tutorial);
    }
    void on_energy(const std::string& get_spent, int delta, int energy_left,
                   const std::optional<std::string>& action_name,
                   const std::optional<std::string>& object_name) const override {
        m_reports.on_energy(get_spent, delta, energy_left, action_name, object_name);
    }
    void on_task_progress(const std::string& status, const std::string& task_name, int task_level) const override {
        m_reports.on_task_progress(status, task_name, task_level);
    }

private:
    const mmp::minigame_reports& m_reports;
};

} // namespace

// Gives a round its access to the game as functions, so settings, time, purchases and payer status
// are read when the round asks and not frozen at its making. The functions copy the name or type
// they need, while the schedule and the reports still lean on the kind itself.
big_event_round_sources big_event_round_sources::of_game(const big_event_kind& kind) {
    return {
        .settings = [name = kind.name] { return config::current().big_event(name); },
        .now = [] { return network_time::now_seconds(); },
        .credit =
            [](const std::vector<data::reward_info>& rewards) {
                return data::rewards_mediator::instance().credit_rewards(rewards);
            },
        .spend_gold = [](std::int64_t gold) { return application::common().spend_gold(gold); },
        .reports = std::make_shared<journal_reports>(kind.reports),
        .report_goods =
            [](std::string_view item_id, std::int64_t amount, const std::string& group, const std::string& object) {
                using ids = data::rewards_mediator;
                // Gold, crypto coins and the express time warp are the goods reported here;
                // another item passes without a report.
                if (item_id == ids::c_gold_id)
                    mmp::on_hard_event("get", group, "-", object, amount);
                else if (item_id == ids::c_crypto_coin_id)
                    mmp::on_crypto_coin_event("get", group, "-", object, amount);
                else if (item_id == ids::c_time_warp_express_id)
                    mmp::on_boosters_event("get", group, "-", object, ids::c_time_warp_express_id, amount);
            },
        .store = []() -> platform::preferences_store& { return platform::preferences(); },
        .schedule = std::make_shared<game_schedule>(kind),
        .is_payer = [] { return logic::is_user_payer(); },
        .event_world = []() -> std::optional<int> {
            // The world index means an event world only while a game event runs, so at other times
            // there is no value instead of the index of an ordinary world.
            const common_data& common = application::common();
            return common.is_game_event() ? std::optional(common.world_index) : std::nullopt;
        },
        .offers_payer_pack_4 = [] { return config::current().use_new_logic_pack_4 && logic::is_user_payer(); },
        .purchases = [] { return application::common().purchases; },
        .last_purchase_time = [] { return application::common().last_purchase_time; },
        .energy_text = [type = kind.type](std::int64_t amount) { return big_events_api::energy_text(type, amount); },
        .withdraw_store_sheet =
            [](const std::string& product) { platform::store_service::instance().withdraw(product); },
        .developer_build = [] { return config::current().developer_build; }};
}

// Holds a single delivery, so one that was not taken is replaced by the next.
struct big_events_api::store_delivery {
    std::string product_name;
    reward_set_outcome outcome;
};

// The constructor and destructor are defined here, after the types held by the unique pointers are
// complete; the header only declares those types, and destroying them needs their full
// definitions.
big_events_api::big_events_api() = default;
big_events_api::~big_events_api() = default;

// The answer is `undefined` while no event is enabled, a tutorial runs, no schedule is loaded, or
// the scheduled cycle is already concluded. A player who has not met the event before must also be
// in a main world with enough time left. With a minimum of 3600 seconds, 3600 left hides the event
// and 3601 shows it.
big_events_api::big_event_type big_events_api::current_event_type() const {
    const config& settings = config::current();
    if (!is_any_event_enabled() || is_tutorial_running() || !has_game())
        return big_event_type::undefined;
    const big_event_type type = logic::get_active_big_event_type();
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind)
        return big_event_type::undefined;
    // Looking up a concluded cycle may load the type record into the cache, which a const method
    // cannot do directly.
    auto& self = const_cast<big_events_api&>(*this);
    const std::int64_t start = logic::get_big_event_start_time(network_time::instance().get_time());
    // Without this test a round that was just ended would be current again and be begun anew, as
    // the schedule can still give the same start.
    if (self.is_cycle_marked_concluded(type, start))
        return big_event_type::undefined;
    // One sign of earlier contact is enough to skip the limits for a first start below, so a round
    // already begun does not vanish when its time runs low or the player enters an event world.
    const bool is_live = live_provider(type) != nullptr;
    if (is_live || get_event_play_count(type) > 0 || platform::preferences().has_key(round_key(type)) ||
        was_event_tutor_finished(type))
        return type;
    const std::int64_t min_left = settings.big_event(kind->name).first_start_min_time_s;
    const bool is_main_world = application::common().world_index < application::events_start_index;
    const double time_left = logic::get_big_event_time_left_sec(network_time::instance().get_time());
    return time_left > static_cast<double>(min_left) && is_main_world ? type : big_event_type::undefined;
}

// Looks only at a provider that already exists, so drawing the side button does not begin a round.
bool big_events_api::show_notification(big_event_type type) const {
    big_event_data_provider_base* provider = live_provider(type);
    return provider && current_event_type() == type && provider->show_event_notification();
}

big_event_data_provider_base* big_events_api::live_provider(big_event_type type) const {
    const auto found = m_rounds.find(type);
    return found != m_rounds.end() ? found->second.live.get() : nullptr;
}

// The order matters: a round that has run out is ended first, which frees the live slot, and only
// then is the slot looked at. The check for the current type guards the making of a new round; a
// live one that has not run out is returned before it.
big_event_data_provider_base* big_events_api::data_provider(big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind)
        return nullptr;
    watch_frames();
    ensure_leaderboard_reward_captured(type);
    rounds& of_type = m_rounds[type];
    if (of_type.live)
        return of_type.live.get();
    if (current_event_type() != type)
        return nullptr;
    // The provider itself tells afterwards whether it began a new round or took up a saved one,
    // and the steps for a first start below depend on that.
    of_type.live = kind->round.make_live(logic::get_big_event_start_time(network_time::instance().get_time()),
                                         !was_event_tutor_finished(type));
    big_event_data_provider_base& provider = *of_type.live;
    of_type.is_new = provider.is_new();
    if (of_type.is_new) {
        // Read once before the stage is touched, as the start report needs it too. For an
        // unfinished tutorial the stage key is removed, so a stage left from an earlier round does
        // not carry over.
        const bool was_finished = was_event_tutor_finished(type);
        if (!was_finished)
            set_event_tutor_finished(type, false);
        // From here on the count is above 0, which lifts the first-start limits in
        // `current_event_type`.
        inc_event_play_count(type);
        provider.advance_task(big_events_constants::c_task_enter_game_id, 1);
        reports_of(type).on_event_start("start", !was_finished);
    }
    hand_over_waiting_goods(provider, type);
    // Started and not waited for, so the caller gets the provider in this frame.
    engine::start(read_milestones_ahead(type));
    return &provider;
}

engine::task<> big_events_api::read_milestones_ahead(big_event_type type) {
    // The milestones are the largest table of a round's settings, read at their first use: in a frame with time to
    // spare, not in the one that opens the event's window and fills in its bar. The leaderboards' models, which the
    // window's leaderboard button reads in its first drawing, come in another such frame.
    co_await engine::wait_until(has_time_to_spare);
    // The round is looked up again after the wait, since it may have ended meanwhile and a pointer
    // kept from before could be stale. The result is not used: the call is made for the parsing.
    if (const big_event_data_provider_base* round = live_provider(type))
        round->get_rewards_data();
    // Moves on to a new frame first; otherwise the next wait could pass in the very frame that has
    // just parsed the milestones.
    co_await engine::next_frame();
    co_await engine::wait_until(has_time_to_spare);
    // The instance is asked for only so that it is ready later.
    tavrun::leaderboard::leaderboards_models_registry::instance();
}

big_event_data_provider_base* big_events_api::get_current_data_provider() {
    return data_provider(current_event_type());
}

// The round is saved at once and not merely marked as changed. When no round is current the energy
// is not kept, and the caller learns it from the false.
bool big_events_api::add_free_reward_energy(std::int64_t amount) {
    big_event_data_provider_base* round = get_current_data_provider();
    if (!round)
        return false;
    round->add_energy(amount, item_source::free_reward);
    round->save_state();
    return true;
}

// A live provider takes precedence, so the answer can change once a round begins. The display-only
// provider is made once and stays in place when that happens, so a pointer to it taken earlier
// still holds.
i_leaderboard_display_provider* big_events_api::get_leaderboard_display_provider(big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind)
        return nullptr;
    rounds& of_type = m_rounds[type];
    if (of_type.live)
        return of_type.live.get();
    if (!of_type.display_only)
        of_type.display_only = kind->round.make_display_only();
    return of_type.display_only.get();
}

void big_events_api::set_active_event_start_time(big_event_type type, std::int64_t start_time_seconds) {
    big_event_data_provider_base* provider = live_provider(type);
    if (!provider)
        return;
    provider->base_state().start_time = start_time_seconds;
    provider->save_state();
}

// Without a live provider nothing moves: assigning an empty pointer would destroy the retired one
// that a window may still be showing.
void big_events_api::retire(rounds& of_type) {
    // A retired provider is dropped only when the next one takes its place: a window may still show it.
    if (of_type.live)
        of_type.retired = std::move(of_type.live);
}

// This does not mark the cycle as concluded; a caller that ends a round for good does so first, as
// `ensure_leaderboard_reward_captured` does.
void big_events_api::erase_active_event_data(big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind)
        return;
    rounds& of_type = m_rounds[type];
    if (of_type.live) {
        // The result is taken from the state that the next line erases, so the two cannot be
        // swapped.
        of_type.live->capture_leaderboard_result_if_pending();
        of_type.live->erase_state();
    }
    retire(of_type);
}

// Unlike `erase_active_event_data`, this captures no leaderboard result, so a wiped round leaves
// nothing to pay.
void big_events_api::drop_live_provider(big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind)
        return;
    rounds& of_type = m_rounds[type];
    // Its round is being wiped: a window that still holds it must not write it back.
    if (of_type.live)
        of_type.live->erase_state();
    retire(of_type);
}

void big_events_api::apply_schedule_duration_to_round(big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind)
        return;
    // With a live provider the change must go to the state in memory: a new duration written only
    // to the saved round would be overwritten at the provider's next save.
    if (big_event_data_provider_base* live = live_provider(type))
        live->apply_schedule_duration_to_state();
    else
        kind->round.apply_schedule_duration_to_saved_state();
}

void big_events_api::ensure_leaderboard_reward_captured(big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind)
        return;
    big_event_data_provider_base* provider = live_provider(type);
    if (!provider) {
        // A saved round without a provider is checked and ended by the kind itself, so no provider
        // has to be made for it.
        kind->round.try_capture_and_erase_expired_state();
        return;
    }
    // The schedule's duration is applied before the end is tested, so a round that was lengthened
    // or shortened ends by its new length.
    provider->apply_schedule_duration_to_state();
    const big_event_state_base& state = provider->base_state();
    // A spin, roll or pack being credited finishes first; the next look ends the round.
    if (!state.is_out_dated(network_time::now_seconds()) || provider->is_in_transaction())
        return;
    // The start is read while the state is still whole, as the next call erases it and moves its
    // provider away.
    mark_cycle_concluded(type, state.start_time);
    erase_active_event_data(type);
}

bool big_events_api::has_saved_event(big_event_type type) const {
    return live_provider(type) != nullptr || platform::preferences().has_key(round_key(type));
}

// What the rest of the game reports

bool big_events_api::inc_task_progress(std::string_view task_id, std::int64_t delta) {
    // This may begin the round, so the first report of a cycle can be what creates it.
    big_event_data_provider_base* provider = get_current_data_provider();
    if (!provider)
        return false;
    provider->advance_task(task_id, delta);
    return true;
}

bool big_events_api::inc_task_progress_if_not_new(std::string_view task_id, int delta) {
    if (current_event_type() == big_event_type::undefined)
        return false;
    big_event_data_provider_base* provider = get_current_data_provider();
    // Tested only after the provider was asked for, because that call may have just begun the
    // round and set the mark; read earlier, a round begun by this very call would pass as an old
    // one.
    if (!provider || m_rounds[current_event_type()].is_new)
        return false;
    provider->advance_task(task_id, delta, false);
    return true;
}

bool big_events_api::notify_current_event_world_id(int event_world_id) {
    if (current_event_type() == big_event_type::undefined)
        return false;
    big_event_data_provider_base* provider = get_current_data_provider();
    if (!provider)
        return false;
    // The state tells whether the world was news to it. A repeated world causes neither a save nor
    // a message to the windows, yet the method still returns true because a round was there to
    // hear it.
    if (provider->base_state().notify_current_event_world_id(event_world_id)) {
        provider->mark_dirty();
        e_on_tasks_progress_updated.send();
    }
    return true;
}

// Saving

void big_events_api::watch_frames() {
    // The exchange sets the flag and gives its old value in one step, so the hook is added at the
    // first call and later calls return here.
    if (std::exchange(m_watches_frames, true))
        return;
    engine::on_before_commit().add([] { big_events_api::instance().save_changed_rounds(); });
}

void big_events_api::save_changed_rounds() {
    const bool has_focus = engine::has_focus();
    // True only in the call where focus goes away: had true and has false gives true, and the next
    // call, with both false, gives false. The exchange stands first so that the remembered value
    // is updated whatever the rest yields.
    const bool lost_focus = std::exchange(m_had_focus, has_focus) && !has_focus;
    for (const auto& [type, of_type] : m_rounds) {
        // Only live providers are written; a retired one has been erased, and saving it would
        // bring the ended round back.
        big_event_data_provider_base* provider = of_type.live.get();
        if (provider && lost_focus)
            provider->save_state();
        else if (provider)
            provider->save_if_dirty();
    }
}

// The store

namespace {

/// The pack that a store product delivers, and the event whose settings sell it; null when neither event does.
const slot_shop_pack* find_store_pack(std::string_view product_name, bool& is_offer, event_type& type) {
    const config& settings = config::current();
    const auto is_product = [&](const slot_shop_pack& pack) {
        // A pack without a store product is passed over, so it cannot match a name.
        return !pack.iap_package().empty() && helpers::get_product_name_only(pack.iap_package()) == product_name;
    };
    for (const big_event_kind& kind : big_event_kinds()) {
        // Set before the search, so after a miss it holds the last kind tried; callers may use it
        // only when a pack was found. Within a kind the shop is searched before the offers, so a
        // product listed in both counts as a shop pack.
        type = kind.type;
        const big_event_settings event_settings = settings.big_event(kind.name);
        const std::vector<slot_shop_pack>& shop = *event_settings.shop;
        if (const auto in_shop = std::ranges::find_if(shop, is_product); in_shop != shop.end()) {
            is_offer = false;
            return &*in_shop;
        }
        const std::vector<slot_shop_pack>& offers = event_settings.trigger_offer->tiers;
        if (const auto in_offers = std::ranges::find_if(offers, is_product); in_offers != offers.end()) {
            is_offer = true;
            return &*in_offers;
        }
    }
    return nullptr;
}

} // namespace

bool big_events_api::has_store_pack(std::string_view product_name) const {
    bool is_offer = false;
    event_type type = event_type::undefined;
    return find_store_pack(product_name, is_offer, type) != nullptr;
}

bool big_events_api::grant_store_delivery(std::string_view product_name, reward_set_outcome& outcome) {
    bool is_offer = false;
    event_type type = event_type::undefined;
    const slot_shop_pack* found = find_store_pack(product_name, is_offer, type);
    if (!found)
        return false;
    // A copy, so the pack stays the same while the round is made and the goods are credited, even
    // if the configuration it came from is replaced.
    const slot_shop_pack pack = *found;
    outcome = {};
    // This can end an expired round or begin the current one, so a purchase may itself open the
    // round that receives it.
    big_event_data_provider_base* provider = data_provider(type);
    // A round that ran out during a spin, roll or delivery is still live at this point, so its end
    // is tested separately and the goods wait for the next round. On that path the noted booster
    // is applied to shop packs, while the goods of a trigger offer are kept as they are.
    if (provider && !provider->has_round_ended())
        outcome = provider->grant_store_pack(pack, is_offer);
    else if (is_offer)
        outcome = keep_for_next_round(type, pack.rewards);
    else
        outcome = keep_for_next_round(
            type, big_event_data_provider_base::boosted(pack.rewards, take_boosted_payment(type, product_name)));
    // Kept for the row that bought the product, which takes it by name through
    // `take_store_delivery`; an earlier delivery still waiting there is replaced.
    m_last_store_delivery = std::make_unique<store_delivery>(std::string(product_name), outcome);
    return true;
}

// A payment that arrives after its round has ended keeps its worth: the event's energy and chips wait in the event's
// record, which is saved in the same commit as the purchase, and the next round of the event takes them at its start.
reward_set_outcome big_events_api::keep_for_next_round(big_event_type type, const ordered_map<int>& rewards) {
    const std::string_view chip_id = big_event_kind_of(type).names.chip_item_id;
    big_event_type_record& record = get_type_record(type);
    // Adds to what already waits, so several late purchases build up: 40 waiting and 10 bought
    // make 50. A negative amount adds nothing, and the sum is held within the limit used when the
    // record is read.
    const auto kept_up = [](std::int64_t& waiting, int amount) {
        waiting = std::clamp<std::int64_t>(waiting + std::max(0, amount), 0, value_range::c_large_limit);
    };
    reward_set_outcome outcome{.granted = true};
    std::vector<data::reward_info> game_rewards;
    for (const auto& [item_id, amount] : rewards) {
        // Energy and the event's chips mean something only inside a round, so they go to the
        // record. Other goods are collected to be credited now, and both sorts are listed in
        // `all_items`.
        if (item_id == big_events_constants::c_energy_id || item_id == chip_id) {
            kept_up(item_id == chip_id ? record.waiting_chips : record.waiting_energy, amount);
            outcome.waiting_items.push_back({item_id, amount});
            debug::log("big_events_api: {} {} waits for the next {} round", amount, item_id, name_of(type));
        } else {
            game_rewards.push_back({item_id, amount});
        }
        outcome.all_items.push_back({item_id, amount});
    }
    outcome.game_items = data::rewards_mediator::instance().credit_rewards(game_rewards);
    // Saved after the loop has added the amounts; until then they exist only in the cached record.
    save_type_record(type);
    if (!outcome.waiting_items.empty() && popups2::instance()) {
        // The message gives the total now waiting, earlier purchases included: 20 from before and
        // 10 now are shown as 30. Chips are named only when no energy waits.
        const std::int64_t energy = record.waiting_energy;
        const std::string goods = energy > 0 ? energy_text(type, energy) : fmt::format("{}", record.waiting_chips);
        // The dialog runs on its own, so the delivery does not wait for the player to close it.
        engine::start(
            window<message_dialog>()->show_and_wait(localization::format("BIG_EVENT_PAID_AFTER_ROUND_END", goods)));
    }
    return outcome;
}

std::string big_events_api::energy_text(big_event_type type, std::int64_t amount) {
    return localization::counted(big_event_kind_of(type).energy_counted_key, amount);
}

void big_events_api::hand_over_waiting_goods(big_event_data_provider_base& round, big_event_type type) {
    big_event_type_record& record = get_type_record(type);
    // A round that is ending (a spin still being credited as its time ran out) is not the next one.
    if ((record.waiting_energy <= 0 && record.waiting_chips <= 0) || round.has_round_ended())
        return;
    // Bought with money, so the energy plays the payer tables as a pack delivered in the round would.
    round.add_energy(std::exchange(record.waiting_energy, 0), item_source::shop_iap);
    // The exchange empties the record in the same step as the goods are given, so a later call
    // finds nothing left.
    round.add_event_chips(std::exchange(record.waiting_chips, 0));
    // The round and the record are both written: saving only the round would hand the goods over
    // again after a restart, and saving only the record would lose them.
    round.save_state();
    save_type_record(type);
}

// Turns the outcome into texts such as "10 energy", with the goods that wait for the next round
// included. No value means that the product is unknown, while an empty list means a pack that gave
// nothing.
std::optional<std::vector<std::string>> big_events_api::grant_store_pack(std::string_view product_name) {
    reward_set_outcome outcome;
    if (!grant_store_delivery(product_name, outcome))
        return std::nullopt;
    std::vector<std::string> items;
    for (const granted_item& item : outcome.all_items)
        items.push_back(fmt::format("{} {}", item.amount, item.item_id));
    return items;
}

// One note is kept per kind of event. A multiplier of 1 or less clears it, so a booster noted for
// an earlier payment does not reach a purchase made without one.
void big_events_api::note_boosted_payment(big_event_type type, std::string product_name, float multiplier) {
    big_event_type_record& record = get_type_record(type);
    record.boosted_payment_product = multiplier > 1 ? std::move(product_name) : std::string();
    record.boosted_payment_multiplier = multiplier > 1 ? multiplier : 0;
    save_type_record(type);
}

float big_events_api::take_boosted_payment(big_event_type type, std::string_view product_name) {
    big_event_type_record& record = get_type_record(type);
    // Another product gets 1 and leaves the note in place for the payment it belongs to.
    if (record.boosted_payment_product.empty() || record.boosted_payment_product != product_name)
        return 1;
    // Read into a local first, as the record is a reference and is reset just below. Once that is
    // saved, a repeated delivery of the product gets 1.
    const float multiplier = record.boosted_payment_multiplier;
    record.boosted_payment_product.clear();
    record.boosted_payment_multiplier = 0;
    save_type_record(type);
    return multiplier;
}

bool big_events_api::take_store_delivery(std::string_view product_name, reward_set_outcome& outcome) {
    // On a different name the delivery stays for its own row, and the caller's outcome is left
    // untouched.
    if (!m_last_store_delivery || m_last_store_delivery->product_name != product_name)
        return false;
    outcome = std::move(m_last_store_delivery->outcome);
    m_last_store_delivery.reset();
    return true;
}

} // namespace orvanta
