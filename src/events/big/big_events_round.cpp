#include "events/big/big_events_api.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/rewards_mediator.h"
#include "engine/runtime.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "events/dice/dice_data_provider.h"
#include "events/leaderboard/leaderboard_models.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/data/value_range.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/util/debug.h"
#include "platform/preferences.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace orvanta {
namespace {

using event_type = big_events_api::big_event_type;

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

/// The event's own class of model, as its provider keeps it.
template <class Provider>
using model_of = std::remove_cvref_t<decltype(std::declval<const Provider&>().model())>;

} // namespace

struct big_events_api::store_delivery {
    std::string product_name;
    reward_set_outcome outcome;
};

big_events_api::big_events_api() = default;
big_events_api::~big_events_api() = default;

big_events_api::big_event_type big_events_api::current_event_type() const {
    const config& settings = config::current();
    if ((!settings.use_slot_event && !settings.use_dice_event) || is_tutorial_running() || !has_game())
        return big_event_type::undefined;
    const big_event_type type = logic::get_active_big_event_type();
    if (type == big_event_type::undefined)
        return type;
    auto& self = const_cast<big_events_api&>(*this);
    const std::int64_t start = logic::get_big_event_start_time(network_time::instance().get_time());
    if (self.is_cycle_marked_concluded(type, start))
        return big_event_type::undefined;
    const bool is_live = live_provider(type) != nullptr;
    if (is_live || get_event_play_count(type) > 0 || platform::preferences().has_key(round_key(type)) ||
        was_event_tutor_finished(type))
        return type;
    const std::int64_t min_left =
        type == big_event_type::slot ? settings.slot_first_start_min_time_s : settings.dice_first_start_min_time_s;
    const bool is_main_world = application::common().world_index < application::events_start_index;
    const double time_left = logic::get_big_event_time_left_sec(network_time::instance().get_time());
    return time_left > static_cast<double>(min_left) && is_main_world ? type : big_event_type::undefined;
}

bool big_events_api::show_slot_notification() const {
    big_event_data_provider_base* provider = live_provider(big_event_type::slot);
    return current_event_type() == big_event_type::slot && provider && provider->show_event_notification();
}

bool big_events_api::show_dice_notification() const {
    big_event_data_provider_base* provider = live_provider(big_event_type::dice);
    return current_event_type() == big_event_type::dice && provider && provider->show_event_notification();
}

template <class Visit>
decltype(auto) big_events_api::visit_providers(big_event_type type, Visit&& visit) {
    if (type == big_event_type::slot)
        return visit(m_slot_data_provider, m_slot_display_provider);
    return visit(m_dice_data_provider, m_dice_display_provider);
}

big_event_data_provider_base* big_events_api::live_provider(big_event_type type) const {
    switch (type) {
    case big_event_type::slot: return m_slot_data_provider.get();
    case big_event_type::dice: return m_dice_data_provider.get();
    case big_event_type::undefined: break;
    }
    return nullptr;
}

template <class Provider>
Provider* big_events_api::get_live_provider(std::unique_ptr<Provider>& live, big_event_type type) {
    watch_frames();
    ensure_leaderboard_reward_captured(type);
    if (live)
        return live.get();
    if (current_event_type() != type)
        return nullptr;
    const std::int64_t start = logic::get_big_event_start_time(network_time::instance().get_time());
    live = std::make_unique<Provider>(model_of<Provider>::load(big_event_kind_of(type).model_path), start);
    Provider& provider = *live;
    if (provider.is_new()) {
        const bool was_finished = was_event_tutor_finished(type);
        if (!was_finished)
            set_event_tutor_finished(type, false);
        inc_event_play_count(type);
        provider.advance_task(big_events_constants::c_task_enter_game_id, 1);
        reports_of(type).on_event_start("start", !was_finished);
    }
    hand_over_waiting_goods(provider, type);
    provider.set_allow_predefined_rolls(!was_event_tutor_finished(type));
    engine::start(read_milestones_ahead(type));
    return &provider;
}

engine::task<> big_events_api::read_milestones_ahead(big_event_type type) {
    // The milestones are the largest table of a round's settings, read at their first use: in a frame with time to
    // spare, not in the one that opens the event's window and fills in its bar. The leaderboards' models, which the
    // window's leaderboard button reads in its first drawing, come in another such frame.
    co_await engine::wait_until(has_time_to_spare);
    if (const big_event_data_provider_base* round = live_provider(type))
        round->get_rewards_data();
    co_await engine::next_frame();
    co_await engine::wait_until(has_time_to_spare);
    tavrun::leaderboard::leaderboards_models_registry::instance();
}

slot::slots_data_provider* big_events_api::get_slot_data_provider() {
    return get_live_provider(m_slot_data_provider, big_event_type::slot);
}

dice::dice_data_provider* big_events_api::get_dice_data_provider() {
    return get_live_provider(m_dice_data_provider, big_event_type::dice);
}

big_event_data_provider_base* big_events_api::get_current_data_provider() {
    switch (current_event_type()) {
    case big_event_type::slot: return get_slot_data_provider();
    case big_event_type::dice: return get_dice_data_provider();
    case big_event_type::undefined: break;
    }
    return nullptr;
}

bool big_events_api::add_free_reward_energy(std::int64_t amount) {
    big_event_data_provider_base* round = get_current_data_provider();
    if (!round)
        return false;
    round->add_energy(amount, item_source::free_reward);
    round->save_state();
    return true;
}

i_leaderboard_display_provider* big_events_api::get_leaderboard_display_provider(big_event_type type) {
    if (type == big_event_type::undefined)
        return nullptr;
    return visit_providers(
        type,
        [type]<class Provider>(std::unique_ptr<Provider>& live,
                               std::unique_ptr<Provider>& display) -> i_leaderboard_display_provider* {
            if (live)
                return live.get();
            if (!display)
                display = std::make_unique<Provider>(model_of<Provider>::load(big_event_kind_of(type).model_path));
            return display.get();
        });
}

void big_events_api::set_active_event_start_time(big_event_type type, std::int64_t start_time_seconds) {
    big_event_data_provider_base* provider = live_provider(type);
    if (!provider)
        return;
    provider->base_state().start_time = start_time_seconds;
    provider->save_state();
}

template <class Provider>
void big_events_api::retire(std::unique_ptr<Provider>& live) {
    if constexpr (std::is_same_v<Provider, slot::slots_data_provider>)
        m_retired_slot_provider = std::move(live);
    else
        m_retired_dice_provider = std::move(live);
}

void big_events_api::erase_active_event_data(big_event_type type) {
    if (type == big_event_type::undefined)
        return;
    visit_providers(type, [this](auto& live, auto& /*display*/) {
        if (live) {
            live->capture_leaderboard_result_if_pending();
            live->erase_state();
        }
        retire(live);
    });
}

void big_events_api::drop_live_provider(big_event_type type) {
    if (type != big_event_type::undefined)
        visit_providers(type, [this](auto& live, auto& /*display*/) {
            // Its round is being wiped: a window that still holds it must not write it back.
            if (live)
                live->erase_state();
            retire(live);
        });
}

void big_events_api::apply_schedule_duration_to_round(big_event_type type) {
    if (type == big_event_type::undefined)
        return;
    visit_providers(type, []<class Provider>(std::unique_ptr<Provider>& live, auto& /*display*/) {
        if (live)
            live->apply_schedule_duration_to_state();
        else
            Provider::apply_schedule_duration_to_saved_state();
    });
}

void big_events_api::ensure_leaderboard_reward_captured(big_event_type type) {
    if (type == big_event_type::undefined)
        return;
    big_event_data_provider_base* provider = live_provider(type);
    if (!provider) {
        visit_providers(type, []<class Provider>(std::unique_ptr<Provider>& /*live*/, auto& /*display*/) {
            Provider::try_capture_and_erase_expired_state();
        });
        return;
    }
    provider->apply_schedule_duration_to_state();
    const big_event_state_base& state = provider->base_state();
    // A spin, roll or pack being credited finishes first; the next look ends the round.
    if (!state.is_out_dated(network_time::now_seconds()) || provider->is_in_transaction())
        return;
    mark_cycle_concluded(type, state.start_time);
    erase_active_event_data(type);
}

bool big_events_api::has_saved_event(big_event_type type) const {
    return live_provider(type) != nullptr || platform::preferences().has_key(round_key(type));
}

// What the rest of the game reports

bool big_events_api::inc_task_progress(std::string_view task_id, std::int64_t delta) {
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
    const bool is_new =
        visit_providers(current_event_type(), [](auto& live, auto& /*display*/) { return live && live->is_new(); });
    if (!provider || is_new)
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
    if (provider->base_state().notify_current_event_world_id(event_world_id)) {
        provider->mark_dirty();
        e_on_tasks_progress_updated.send();
    }
    return true;
}

// Saving

void big_events_api::watch_frames() {
    if (std::exchange(m_watches_frames, true))
        return;
    engine::on_before_commit().add([] { big_events_api::instance().save_changed_rounds(); });
}

void big_events_api::save_changed_rounds() {
    const bool has_focus = engine::has_focus();
    const bool lost_focus = std::exchange(m_had_focus, has_focus) && !has_focus;
    for (const big_event_type type : c_types) {
        big_event_data_provider_base* provider = live_provider(type);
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
        return !pack.iap_package().empty() && helpers::get_product_name_only(pack.iap_package()) == product_name;
    };
    struct event_goods {
        event_type type;
        const std::vector<slot_shop_pack>& shop;
        const std::vector<slot_shop_pack>& offers;
    };
    const event_goods events[] = {
        {event_type::slot, settings.slot_shop_data().slot_shop,
         settings.slot_trigger_offer_data().slot_event_offers_params.tiers},
        {event_type::dice, settings.dice_shop_data().dice_shop,
         settings.dice_trigger_offer_data().slot_event_offers_params.tiers},
    };
    for (const event_goods& goods : events) {
        type = goods.type;
        if (const auto in_shop = std::ranges::find_if(goods.shop, is_product); in_shop != goods.shop.end()) {
            is_offer = false;
            return &*in_shop;
        }
        if (const auto in_offers = std::ranges::find_if(goods.offers, is_product); in_offers != goods.offers.end()) {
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
    const slot_shop_pack pack = *found;
    outcome = {};
    big_event_data_provider_base* provider = type == event_type::slot
                                                 ? static_cast<big_event_data_provider_base*>(get_slot_data_provider())
                                                 : get_dice_data_provider();
    if (provider && !provider->has_round_ended())
        outcome = provider->grant_store_pack(pack, is_offer);
    else if (is_offer)
        outcome = keep_for_next_round(type, pack.rewards);
    else
        outcome = keep_for_next_round(
            type, big_event_data_provider_base::boosted(pack.rewards, take_boosted_payment(type, product_name)));
    m_last_store_delivery = std::make_unique<store_delivery>(std::string(product_name), outcome);
    return true;
}

// A payment that arrives after its round has ended keeps its worth: the event's energy and chips wait in the event's
// record, which is saved in the same commit as the purchase, and the next round of the event takes them at its start.
reward_set_outcome big_events_api::keep_for_next_round(big_event_type type, const ordered_map<int>& rewards) {
    const std::string_view chip_id =
        type == event_type::slot ? slot::slots_model::c_bitchip_id : dice::dice_model::c_etherchip_id;
    big_event_type_record& record = get_type_record(type);
    const auto kept_up = [](std::int64_t& waiting, int amount) {
        waiting = std::clamp<std::int64_t>(waiting + std::max(0, amount), 0, value_range::c_large_limit);
    };
    reward_set_outcome outcome{.granted = true};
    std::vector<data::reward_info> game_rewards;
    for (const auto& [item_id, amount] : rewards) {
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
    save_type_record(type);
    if (!outcome.waiting_items.empty() && popups2::instance()) {
        const std::int64_t energy = record.waiting_energy;
        const std::string goods = energy > 0 ? energy_text(type, energy) : fmt::format("{}", record.waiting_chips);
        engine::start(
            window<message_dialog>()->show_and_wait(localization::format("BIG_EVENT_PAID_AFTER_ROUND_END", goods)));
    }
    return outcome;
}

std::string big_events_api::energy_text(big_event_type type, std::int64_t amount) {
    return localization::counted(type == event_type::dice ? "DICE_ROLLS_COUNTED" : "SLOT_SPINS_COUNTED", amount);
}

void big_events_api::hand_over_waiting_goods(big_event_data_provider_base& round, big_event_type type) {
    big_event_type_record& record = get_type_record(type);
    // A round that is ending (a spin still being credited as its time ran out) is not the next one.
    if ((record.waiting_energy <= 0 && record.waiting_chips <= 0) || round.has_round_ended())
        return;
    // Bought with money, so the energy plays the payer tables as a pack delivered in the round would.
    round.add_energy(std::exchange(record.waiting_energy, 0), item_source::shop_iap);
    round.add_event_chips(std::exchange(record.waiting_chips, 0));
    round.save_state();
    save_type_record(type);
}

std::optional<std::vector<std::string>> big_events_api::grant_store_pack(std::string_view product_name) {
    reward_set_outcome outcome;
    if (!grant_store_delivery(product_name, outcome))
        return std::nullopt;
    std::vector<std::string> items;
    for (const granted_item& item : outcome.all_items)
        items.push_back(fmt::format("{} {}", item.amount, item.item_id));
    return items;
}

void big_events_api::note_boosted_payment(big_event_type type, std::string product_name, float multiplier) {
    big_event_type_record& record = get_type_record(type);
    record.boosted_payment_product = multiplier > 1 ? std::move(product_name) : std::string();
    record.boosted_payment_multiplier = multiplier > 1 ? multiplier : 0;
    save_type_record(type);
}

float big_events_api::take_boosted_payment(big_event_type type, std::string_view product_name) {
    big_event_type_record& record = get_type_record(type);
    if (record.boosted_payment_product.empty() || record.boosted_payment_product != product_name)
        return 1;
    const float multiplier = record.boosted_payment_multiplier;
    record.boosted_payment_product.clear();
    record.boosted_payment_multiplier = 0;
    save_type_record(type);
    return multiplier;
}

bool big_events_api::take_store_delivery(std::string_view product_name, reward_set_outcome& outcome) {
    if (!m_last_store_delivery || m_last_store_delivery->product_name != product_name)
        return false;
    outcome = std::move(m_last_store_delivery->outcome);
    m_last_store_delivery.reset();
    return true;
}

} // namespace orvanta
