/*
 * Sells an event's packs: each row shows one pack's price, limits and rewards and runs its
 * purchase, and the popup lays the rows out and keeps them and the checkout banner up to date. The
 * pack's type string picks both the price shown and the way of paying. Purchase counts, exclusions
 * and the booster are read from the round's data provider at each refresh, not kept in the rows. A
 * tap starts a coroutine that blocks the button, pays, has the slots holder show what was granted
 * and then refreshes the row. Rows appear over several frames, so a refresh may meet a list that
 * is only partly made.
 */
#include "events/big/slot_shop_popup.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/i_slots_holder.h"
#include "events/big/reward_set_popups.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/number_widgets.h"
#include "foundation/util/debug.h"
#include "services/ads/ads.h"
#include "services/measurement/mmp.h"
#include "shop/price_label.h"
#include "shop/purchasing.h"
#include "shop/shop_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta {
namespace {

// Compared with the type in the pack data. A type that matches none of them gets no price text,
// and its purchase grants nothing.
constexpr auto c_free_type = "free";
constexpr auto c_ads_type = "ads";
constexpr auto c_hard_type = "hard";
constexpr auto c_iap_type = "iap";
constexpr auto c_action_name = "event shop";

std::string limit_text(std::string_view key, int count, int limit) {
    return localization::format(key, fmt::format("{}/{}", count, limit));
}

} // namespace

void slot_shop_item::init(big_event_data_provider_base& data_provider, slot::i_slots_holder& slot_holder,
                          slot_shop_pack pack_data) {
    // The link comes first, since the update at the end reads the provider and the holder through
    // it.
    link_round(data_provider, slot_holder);
    m_pack_data = std::move(pack_data);
    m_on_sale_root.set_active(m_pack_data.discount > 0);
    m_sale_value.set_text(localization::format("PERCENT_X", m_pack_data.discount));
    m_limit_root.set_active(m_pack_data.limit_daily > 0 || m_pack_data.limit_event > 0);
    self().set("kind", m_pack_data.type);
    self().set("picture", data_provider.get_energy_sprite_for_pack(m_pack_data.description));
    // The flag is tested here as well as in the button's state, so a second tap cannot start
    // another purchase while one runs.
    on_click(m_buy_button, [this] {
        if (!m_is_buying)
            start(buy());
    });
    update_localization();
}

void slot_shop_item::update_localization() {
    base_slot_item::update_localization();
    // Before init there is no round, and the pack's text, price and state have nothing to read
    // from.
    if (!m_data_provider)
        return;
    m_description.set_text(localization::localize(m_data_provider->get_shop_item_localization_key(pack_id())));
    set_buy_price();
    update_state();
}

void slot_shop_item::set_buy_price() const {
    const std::string& type = m_pack_data.type;
    m_gold_price.set_active(type == c_hard_type);
    m_buy_price.set_active(type != c_hard_type);
    if (type == c_free_type) {
        m_buy_price.set_text(engine::to_upper(localization::localize("FREE")));
    } else if (type == c_ads_type) {
        update_ads_buy_price();
    } else if (type == c_hard_type) {
        m_gold_value.set_text(fmt::format("{}", m_pack_data.hard_price));
    } else if (type == c_iap_type) {
        // A missing product is only logged; the price label is still asked to show it.
        if (!context::current().find_purchase(m_pack_data.iap_package()))
            debug::error("Cannot find iap {} in purchaser!", m_pack_data.iap_package());
        show_price(m_buy_price, m_pack_data.iap_package());
    }
}

// The removal pass is tested first, so its wording wins when both passes are active.
void slot_shop_item::update_ads_buy_price() const {
    const char* key = logic::is_ad_removal_pass_active()         ? "CONTINUE"
                      : logic::is_permanent_no_ads_pass_active() ? "CLAIM"
                                                                 : "WATCH";
    m_buy_price.set_text(engine::to_upper(localization::localize(key)));
}

// Only store packs take the checkout booster.
void slot_shop_item::refresh_reward_display() {
    const float multiplier = m_pack_data.type == c_iap_type ? m_slot_holder->get_checkout_booster_multiplier() : 1.0f;
    const auto views = m_reward_views.make(m_pack_data.rewards.size());
    std::size_t index = 0;
    for (const auto& [item_id, amount] : m_pack_data.rewards) {
        const bool is_energy = item_id == m_data_provider->get_energy_item_id();
        // -1 stands for no boost. A multiplier of 1.5 turns 50 energy into 75, while other items
        // in the same pack keep their plain amount.
        const int boosted = multiplier > 1 && is_energy ? static_cast<int>(std::nearbyint(multiplier * amount)) : -1;
        views[index++]->init(*m_data_provider, item_id, amount, boosted,
                             is_energy ? m_data_provider->get_energy_sprite_for_pack(pack_id()) : std::string());
    }
}

void slot_shop_item::update_state() {
    if (!m_data_provider)
        return;
    refresh_reward_display();
    const int total = m_data_provider->shop_item_purchase_count(pack_id());
    const int today = m_data_provider->shop_item_today_purchases_count(pack_id());
    // A pack with both limits shows the daily one, yet both are enforced below.
    if (m_pack_data.limit_daily > 0)
        m_limit_text.set_text(limit_text("SLOT_SHOP_DAILY_LIMIT", today, m_pack_data.limit_daily));
    else if (m_pack_data.limit_event > 0)
        m_limit_text.set_text(limit_text("SLOT_SHOP_EVENT_LIMIT", total, m_pack_data.limit_event));
    // A limit of 0 or less means none. With a daily limit of 3, the third purchase of the day
    // turns the button off even if the event limit leaves room.
    const bool within_limits = (m_pack_data.limit_event <= 0 || total < m_pack_data.limit_event) &&
                               (m_pack_data.limit_daily <= 0 || today < m_pack_data.limit_daily);
    m_buy_button.set_interactable(within_limits && !m_is_purchase_pending && !m_is_buying &&
                                  !m_data_provider->has_round_ended());
    // A pass may start or end while the row stands, so the wording is chosen again at each update.
    if (m_pack_data.type == c_ads_type)
        update_ads_buy_price();
}

engine::task<> slot_shop_item::buy() {
    // The button's state dates from the last update, so the round may have ended since. Leaving
    // before the guard exists keeps the flags untouched.
    if (m_data_provider->has_round_ended())
        co_return;
    m_is_buying = true;
    m_buy_button.set_interactable(false);
    // Runs on every way out, including a failed payment or too little gold, so the button cannot
    // stay blocked. The flags are cleared before the update, which reads them.
    const engine::scope_guard done([this] {
        m_is_buying = false;
        m_is_purchase_pending = false;
        update_state();
    });
    const std::string& type = m_pack_data.type;
    if (type == c_free_type) {
        co_await show_granted(m_data_provider->buy_shop_pack(pack_id()));
    } else if (type == c_ads_type) {
        m_is_purchase_pending = true;
        // The pass stands in for the ad, and the task of watching counts either way.
        if (co_await ads::instance().watch_rewarded_unless_pass(m_data_provider->get_shop_ads_pack_id())) {
            m_is_purchase_pending = false;
            co_await show_granted(m_data_provider->buy_shop_pack(pack_id()));
        }
    } else if (type == c_hard_type) {
        // Too little gold opens the shop window instead, and nothing is bought.
        if (application::common().gold < m_pack_data.hard_price) {
            coroutines::execute(window<shop_controller>()->show());
            co_return;
        }
        // Kept in a variable because the event needs its result before it is moved into the
        // showing.
        reward_set_outcome outcome = m_data_provider->buy_shop_pack(pack_id());
        if (outcome.granted)
            mmp::on_hard_event("spent", m_data_provider->get_event_action_group(), c_action_name, pack_id(),
                               m_pack_data.hard_price);
        co_await show_granted(std::move(outcome));
    } else if (type == c_iap_type) {
        co_await buy_in_store();
    }
}

engine::task<> slot_shop_item::buy_in_store() {
    m_is_purchase_pending = true;
    const std::string product_id = m_pack_data.iap_package();
    // Noted before the store is asked, so the note is in place by the time the payment is
    // confirmed.
    m_data_provider->note_store_payment(m_pack_data);
    // The shop's granting credits the pack in the commit that confirms the payment; this row only shows what it gave.
    if (!co_await purchasing::buy_product(product_id))
        co_return;
    debug::log("BOUGHT:{}", product_id);
    // The button stays off all the same, as m_is_buying holds until buy ends.
    m_is_purchase_pending = false;
    co_await show_granted(reward_sets::as_delivered(product_id));
}

engine::task<> slot_shop_item::show_granted(reward_set_outcome outcome) {
    // A refused purchase shows nothing.
    if (!outcome.granted)
        co_return;
    // Brings the counts up to date before the popups open, rather than once they have closed.
    update_state();
    // The popups run on their own: a shop that closes in the same frame ends this row's flow, and would leave one of
    // them open with nobody waiting for its button.
    std::vector<engine::task<>> popups;
    popups.push_back(m_slot_holder->gather_rewards(std::move(outcome), c_action_name, pack_id()));
    co_await coroutines::wait_all(std::move(popups));
}

void slot_shop_popup::build_content() {
    if (!clear_rows())
        return;
    make_rows_in_turn(m_data_provider->get_shop_data_with_all_optional_packs());
    // Cleared so that the update below treats a running offer as new and sets its timer and title
    // again.
    m_is_checkout_offer_active = false;
    update_checkout_offer_banner_view_visibility();
}

engine::ref<slot_shop_item> slot_shop_popup::make_row(const engine::node& row, const slot_shop_pack& pack) {
    row.set_name(pack.description);
    const engine::ref<slot_shop_item> item = row.add<slot_shop_item>();
    item->init(*m_data_provider, *m_slot_holder, pack);
    // An excluded pack still gets a row, only hidden, so a later refresh can bring it back without
    // laying the list out again.
    row.set_active(!m_data_provider->is_shop_pack_excluded(pack.description));
    return item;
}

void slot_shop_popup::on_showing() {
    if (!m_data_provider)
        return;
    if (!m_checkout_offer_timer_view)
        m_checkout_offer_timer_view = bind("m_checkout_offer_timer").add<countdown_timer_view>();
    // Start and duration are read at each call, so the timer follows the provider's values: a
    // start of 1000 and 3600 seconds end at 4600.
    const auto round_end = [provider = m_data_provider] {
        return provider->round_start_time() + provider->round_duration_sec();
    };
    if (!m_shop_timer.get<countdown_timer_view>())
        m_shop_timer.add<countdown_timer_view>()->initialize(round_end, countdown_timer_view::format_type::padded);
    // build_content may have set this before the timer view existed, leaving the timer unset;
    // cleared, it lets the refresh set it now.
    m_is_checkout_offer_active = false;
    refresh_content();
}

void slot_shop_popup::refresh_content() {
    if (!m_data_provider)
        return;
    update_checkout_offer_banner_view_visibility();
    // Holds only the rows made so far; the others read the current state when their turn comes.
    for (const auto& row : m_items) {
        const bool excluded = m_data_provider->is_shop_pack_excluded(row->pack_id());
        row->self().set_active(!excluded);
        if (!excluded)
            row->update_state();
    }
}

// Callers check first that there is a round.
void slot_shop_popup::update_checkout_offer_banner_view_visibility() {
    const bool active = m_data_provider->is_checkout_booster_active();
    m_checkout_offer_banner_container.set_active(active);
    // Only the change from off to on sets the timer, so repeated refreshes leave it running. The
    // end is fixed at that moment: at 1000 with 600 seconds left, it is 1600.
    if (active && !m_is_checkout_offer_active && m_checkout_offer_timer_view) {
        const auto end_time = network_time::now_seconds() + m_data_provider->get_checkout_booster_time_left_sec();
        m_checkout_offer_timer_view->initialize([end_time] { return end_time; },
                                                countdown_timer_view::format_type::padded);
        // The banner names the doubled energy as a share, whatever the multiplier.
        m_checkout_offer_title.set_text(localization::format(
            m_data_provider->get_checkout_booster_offer_shop_banner_localization_id(),
            localization::format("PERCENT_X", big_events_constants::c_checkout_offer_shop_percentage_value)));
    }
    m_is_checkout_offer_active = active;
}

} // namespace orvanta
