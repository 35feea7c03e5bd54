/*
 * Fills the upgrade window's energy and dark energy lists from the economy's tables, sells their
 * rows, and runs the bulk buttons and the offer paid for with gold or an ad. A showing first
 * renews its bindings, then selects a tab, and the tab's subscription builds the page behind it.
 * After a purchase the list concerned is filled again from the tables, so rows hold no state
 * beyond an upgrade's index. Filling the energy list also renews the ad offer, whose name depends
 * on how far that list reaches. A timer keeps the buttons and the offer in step with the economy
 * while the window is open.
 */
#include "screens/main/upgrades_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/clock.h"
#include "events/big/big_events_api.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder2.h"
#include "foundation/ui/dialogs.h"
#include "screens/main/upgrade_texts.h"
#include "services/ads/ads.h"
#include "services/measurement/mmp.h"
#include "shop/gold_spending.h"

#include <algorithm>

namespace orvanta {
namespace {

using upgrade_texts::upgrade_id;

// At 60 frames a second a frame takes about 0.017 s, so the timer passes this on every second
// frame.
constexpr float c_tick_seconds = 0.03f;
constexpr auto c_ads_upgrade_placement = "upgrade money";

// The most that one purchase may cost without a question: with 1000 dark energy, 20.
double dark_energy_spent_unasked() {
    return application::world().investors / 50;
}

bool is_bought(upgrade_id upgrade) {
    return logic::is_upgrade_bought(upgrade.is_dark_energy, upgrade.index);
}

void report_upgrade(const std::string& name_key) {
    mmp::try_fire_one_time_event(application::common().world_index, name_key);
}

// Returns false when the rules refuse the purchase, and then nothing is reported. The bulk loops
// rely on this: they offer whole tables and ignore the answer.
bool buy(upgrade_id upgrade) {
    logic& rules = logic::current();
    const bool bought =
        upgrade.is_dark_energy ? rules.buy_dark_energy_upgrade(upgrade.index) : rules.buy_energy_upgrade(upgrade.index);
    if (bought)
        report_upgrade(upgrade_texts::name_key(upgrade));
    return bought;
}

/// For an upgrade that was paid for with something other than energy.
void grant_energy_upgrade(int index, const std::string& name_key) {
    // The upgrade may have been bought in the list while an ad was running. The test keeps its
    // index from entering the activated upgrades twice.
    if (!is_bought({.index = index}))
        application::world().activated_upgrades.push_back(index);
    report_upgrade(name_key);
    big_events_api::instance().inc_task_progress(big_events_constants::c_task_soft_upgrade_id);
    application::instance().save_at_end_of_frame();
}

// Called for a price above a fiftieth of the dark energy and at most all of it, so the divisor is
// above zero. Any answer but yes drops `act`.
engine::task<> ask_to_spend_dark_energy(double price, std::function<void()> act) {
    // The cast cuts off the fraction, and the small addend keeps rounding errors from costing a
    // whole percent. A price of 29 out of 100 gives 28.999999999999996, which would be shown as 28
    // without it.
    const int percent = static_cast<int>(price / application::world().investors * 100 + 1e-9);
    co_await window<yes_no_dialog>()->show_and_wait(
        localization::format("UPGRADES_SPEND_WARN", localization::format("PERCENT_X", percent)),
        [act](yes_no_dialog::result_type answer) {
            if (answer == yes_no_dialog::result_type::yes)
                act();
        });
}

std::function<void()> with_upgrade_sound(std::function<void()> action) {
    return [action = std::move(action)] {
        sounder2::instance().play_upgrade_button_click();
        action();
    };
}

} // namespace

// The order matters: bindings are renewed first, since everything after binds into them, and the
// tabs are bound before one is selected, since the selection is what builds a list.
engine::task<> upgrades_controller::show(bool preload_only, tab_name tab) {
    restart_bindings();
    fill_fast_activate_rows();
    button_extensions::on_click(m_ads_upgrade_item->m_buy_button, m_subscriptions,
                                with_upgrade_sound([this] { engine::start(take_ads_upgrade()); }));
    // A build still pending from an earlier showing is stopped before the flag is cleared.
    // Otherwise it could run in the middle of this showing.
    m_building_crystals.stop();
    m_crystals_built = false;
    if (is_made_in_this_frame()) {
        m_energy_items->share_rows_with_next_frame();
        m_dark_energy_items->share_rows_with_next_frame();
    }
    // Built ahead of the slide when the page is wanted at once. The flag then keeps the tab's own
    // subscription from building it again.
    if (preload_only || tab == tab_name::tab_crystals)
        build_crystals();
    bind_tabs();
    // With no tab selected, no subscription builds the lists, so they are built and made visible
    // directly.
    if (preload_only) {
        build_energy_items();
        build_dark_energy_items();
        m_energy_items->set_active(true);
        m_dark_energy_items->set_active(true);
    } else {
        select_tab(tab);
    }
    // Sets the buttons and the ad offer now, instead of leaving them stale until the first tick.
    update();
    m_energy_items->scroll_to_top();
    m_dark_energy_items->scroll_to_top();
    co_await appear();
    // Tested after the slide, because the player may have chosen the crystals tab during it and so
    // had the page built.
    if (!m_crystals_built)
        m_building_crystals = engine::start(build_crystals_next_frame());
}

// Does one part of the work per call and returns false for a part past the last, here from 2 on.
bool upgrades_controller::prepare(int part) {
    if (part == 0) {
        // The rows are made with their handlers, which are taken off again at once: until `show`
        // fills the list anew, a tap must not buy anything.
        build_energy_items();
        m_energy_items->unbind();
        // The upgrades button opens this page: drawn unseen on it, the window has its rows and its tab drawn when it
        // first shows there.
        m_tab_button_energy->change_state(true, false);
        m_tab_button_dark_energy->change_state(false, false);
        m_tab_button_crystals->change_state(false, false);
    } else if (part == 1) {
        m_crystals->fill_rows();
    }
    return part <= 1;
}

// Once the window has slid in, whose every frame until then draws it whole.
engine::task<> upgrades_controller::build_crystals_next_frame() {
    co_await engine::next_frame();
    build_crystals();
}

// Reached from `show`, from the crystals tab and from the delayed flow, in whichever order they
// come. The exchange sets the flag and returns its old value, so the first caller builds and the
// later ones do nothing until `show` clears it.
void upgrades_controller::build_crystals() {
    if (!std::exchange(m_crystals_built, true))
        m_crystals->build_crystals(m_subscriptions, is_made_in_this_frame());
}

// A list is built only when its tab is chosen.
void upgrades_controller::bind_tabs() {
    m_tab_button_energy->subscribe(m_subscriptions, [this](bool selected) {
        if (selected)
            build_energy_items();
    });
    m_tab_button_dark_energy->subscribe(m_subscriptions, [this](bool selected) {
        if (selected)
            build_dark_energy_items();
    });
    m_tab_button_crystals->subscribe(m_subscriptions, [this](bool selected) {
        if (selected)
            build_crystals();
    });
    // Game events do without the crystals page. `select_tab` reads this state, so the button has
    // to be set before a tab is selected.
    m_tab_button_crystals->set_active(!application::common().is_game_event());
}

// A request for the crystals tab while its button is hidden leaves the selection as it was.
void upgrades_controller::select_tab(tab_name tab) {
    if (tab == tab_name::tab_energy)
        m_tab_button_energy->select();
    else if (tab == tab_name::tab_dark_energy)
        m_tab_button_dark_energy->select();
    else if (m_tab_button_crystals->is_active())
        m_tab_button_crystals->select();
}

void upgrades_controller::on_hiding() {
    // A page not yet built waits for the next opening, which builds it anew.
    m_building_crystals.stop();
    application::instance().save();
    // The rows remain in the closed window, but their buttons must no longer buy.
    m_energy_items->unbind();
    m_dark_energy_items->unbind();
}

void upgrades_controller::on_update() {
    m_timer += engine::clock::delta();
    if (m_timer > c_tick_seconds) {
        m_timer = 0;
        update();
    }
}

// Called by the timer and once by `show`. It changes states only and never refills the two lists,
// which happens on opening, on choosing a tab and after a purchase.
void upgrades_controller::update() {
    logic& rules = logic::current();
    // Being in the window counts as having seen all three pages, whichever tab is open, so the
    // badges are cleared again on each tick.
    for (const char* badge : {"upgrades_energy", "upgrades_dark_energy", "upgrades_crystals"})
        rules.m_changes_notifier.visited(badge);
    // One test serves both rows, because `fill_fast_activate_rows` always shows or hides them
    // together.
    if (m_energy_fast_activate->is_active()) {
        m_energy_fast_activate->m_buy_button.set_interactable(rules.get_num_energy_upgrades_available() > 0);
        // Counts with the same limit that bulk buying obeys. The button would otherwise be enabled
        // for upgrades that a tap passes over.
        m_dark_energy_fast_activate->m_buy_button.set_interactable(
            rules.get_num_dark_energy_upgrades_available(dark_energy_spent_unasked()) > 0);
    }
    update_ads_upgrade_item_based_on_ads_upgrade_availability();
}

// The lists

void upgrades_controller::build_energy_items() {
    // Rows follow the table's order, without bought upgrades and those of type `level_up`, until
    // the limit is reached. If the first three are bought and none is of that type, a long table
    // gives rows for 3 to 17.
    const auto& table = logic::current().m_all_energy_upgrades;
    std::vector<upgrade_list::offered_row> rows;
    for (int index = 0; index < std::ssize(table) && std::ssize(rows) < c_max_energy_rows; ++index) {
        const upgrade_id upgrade{.index = index};
        if (is_bought(upgrade) || table[index].m_type == logic::upgrade_data::type_t::level_up)
            continue;
        // The handler keeps the index in the table, not the row's position, which shifts as
        // earlier upgrades are bought.
        rows.push_back({upgrade_texts::offer(upgrade, upgrade_texts::name_key(upgrade)),
                        with_upgrade_sound([this, index] { buy_energy_upgrade(index); })});
        m_last_listed_energy_upgrade = index;
    }
    m_energy_items->refill(std::move(rows));
    // Has to follow the loop, since the offer's name is chosen by the last listed index.
    build_ads_upgrade_item();
}

void upgrades_controller::build_dark_energy_items() {
    // Unlike the energy list, this one leaves out no type, only what is bought.
    const auto count = std::ssize(logic::current().m_all_dark_energy_upgrades);
    std::vector<upgrade_list::offered_row> rows;
    for (int index = 0; index < count && std::ssize(rows) < c_max_dark_energy_rows; ++index) {
        const upgrade_id upgrade{.is_dark_energy = true, .index = index};
        if (!is_bought(upgrade))
            rows.push_back({upgrade_texts::offer(upgrade, upgrade_texts::name_key(upgrade)),
                            with_upgrade_sound([this, index] { buy_dark_energy_upgrade(index); })});
    }
    m_dark_energy_items->refill(std::move(rows));
}

// A refused purchase leaves the list alone. After a successful one the refill drops the row and
// lets the next upgrade move in.
void upgrades_controller::buy_energy_upgrade(int index) {
    if (buy({.index = index}))
        build_energy_items();
}

void upgrades_controller::buy_dark_energy_upgrade(int index) {
    // The callback may run much later, after the dialog is answered, so it goes through `buy` and
    // refills only if the rules still agree.
    call_or_ask_to_spend_dark_energy(logic::current().m_all_dark_energy_upgrades[index].m_price, true, [this, index] {
        if (buy({.is_dark_energy = true, .index = index}))
            build_dark_energy_items();
    });
}

// With 1000 dark energy, a price of 20 runs `act` at once, and one of 250 asks first, naming 25
// percent. A price of 1001 does nothing. When expensive items are not allowed, 250 does nothing
// either.
void upgrades_controller::call_or_ask_to_spend_dark_energy(double upgrade_price, bool can_buy_expensive_item,
                                                           std::function<void()> act) {
    if (upgrade_price <= dark_energy_spent_unasked())
        act();
    else if (can_buy_expensive_item && upgrade_price <= application::world().investors)
        engine::start(ask_to_spend_dark_energy(upgrade_price, std::move(act)));
}

// Buying in bulk

void upgrades_controller::fill_fast_activate_rows() {
    const logic& rules = logic::current();
    // A game event shows its first villain instead of the usual one. With neither, both rows stay
    // hidden and keep their old icon and name.
    std::optional<logic::villain> manager = rules.m_fast_activate_villain;
    if (application::common().is_game_event() && !rules.m_villains.empty())
        manager = rules.m_villains.front();

    for (const auto& row : {m_energy_fast_activate, m_dark_energy_fast_activate}) {
        row->set_active(manager && application::world().fast_upgrade);
        if (manager) {
            row->m_icon.set_source(manager->icon);
            row->m_name.set_key(manager->localization_id);
        }
    }
    button_extensions::on_click(m_energy_fast_activate->m_buy_button, m_subscriptions,
                                with_upgrade_sound([this] { fast_activate_energy(); }));
    button_extensions::on_click(m_dark_energy_fast_activate->m_buy_button, m_subscriptions,
                                with_upgrade_sound([this] { fast_activate_dark_energy(); }));
}

void upgrades_controller::fast_activate_energy() {
    // Goes through the whole table, so it also tries upgrades that have no row: those past the
    // limit and those of type `level_up`.
    for (int index = 0; index < std::ssize(logic::current().m_all_energy_upgrades); ++index)
        buy({.index = index});
    build_energy_items();
}

void upgrades_controller::fast_activate_dark_energy() {
    const auto& table = logic::current().m_all_dark_energy_upgrades;
    // The limit is worked out again for each upgrade, so it falls as dark energy is spent: 20 at
    // 1000, but 19 once 950 is left. Passing false means no dialog opens, so every purchase is
    // finished before the list is refilled below.
    for (int index = 0; index < std::ssize(table); ++index)
        call_or_ask_to_spend_dark_energy(table[index].m_price, false,
                                         [index] { buy({.is_dark_energy = true, .index = index}); });
    build_dark_energy_items();
}

// The upgrade for an ad

void upgrades_controller::build_ads_upgrade_item() {
    logic& rules = logic::current();
    if (!rules.can_ads_upgrade_be_generated()) {
        m_ads_upgrade_item->update_for_unavailable_state();
        return;
    }
    // Read only once the check above has passed; without an offer the index may be negative, as
    // `take_ads_upgrade` allows for.
    const upgrade_id upgrade{.index = rules.m_cheapest_available_upgrade_index};
    // An upgrade further down the table than the last row gets the fallback name. If the list ends
    // at 17, upgrade 17 has its own name and 18 the fallback. The key is kept, so that the
    // purchase is reported under the name that was shown.
    m_ads_upgrade_name_key = upgrade.index <= m_last_listed_energy_upgrade ? upgrade_texts::name_key(upgrade)
                                                                           : upgrade_texts::fallback_name_key(upgrade);
    m_ads_upgrade_item->initialize(upgrade_texts::offer(upgrade, m_ads_upgrade_name_key));
}

// Runs on every tick, so the offer is built anew only when it turns from unavailable to available.
// Otherwise just the part that depends on the payer's status is refreshed.
void upgrades_controller::update_ads_upgrade_item_based_on_ads_upgrade_availability() {
    const logic& rules = logic::current();
    if (!rules.m_is_ads_upgrade_available)
        m_ads_upgrade_item->update_for_unavailable_state();
    else if (m_ads_upgrade_item->state() == ads_upgrade_item_controller::availability_state::unavailable &&
             rules.m_can_ads_upgrade_be_generated)
        build_ads_upgrade_item();
    else
        m_ads_upgrade_item->update_ui_based_on_user_payer_status();
}

engine::task<> upgrades_controller::take_ads_upgrade() {
    using enum ads_upgrade_item_controller::availability_state;
    // Index, name and kind of offer are copied before anything is awaited. The ticks may put
    // another offer in the item while an ad runs, and the player must get the one that was tapped.
    const int index = logic::current().m_cheapest_available_upgrade_index;
    const std::string name_key = m_ads_upgrade_name_key;
    const auto offer = m_ads_upgrade_item->state();
    if (index < 0)
        co_return;

    if (offer == buy) {
        const int price = m_ads_upgrade_item->price_in_gold();
        // Nothing is granted or reported unless the gold has really been taken.
        if (!has_gold_or_open_shop(price) || !application::common().spend_gold(price))
            co_return;
        mmp::on_hard_event("spent", c_ads_upgrade_placement, c_ads_upgrade_placement, c_ads_upgrade_placement, price);
        grant_energy_upgrade(index, name_key);
        logic::current().reset_ads_upgrade_cached_data();
    } else if (offer == free) {
        // Nothing is played on this path, yet it counts as a finished rewarded ad and towards the
        // task of watching ads.
        mmp::on_advertisement_finished(ad_type::rewarded, c_ads_upgrade_placement);
        grant_energy_upgrade(index, name_key);
        big_events_api::instance().inc_task_progress(big_events_constants::c_task_watch_ad_id);
        logic::current().consume_ads_upgrade_free_use();
    } else if (offer == watch) {
        // An ad that was not watched to its reward grants nothing and uses up none of the offers.
        if (!co_await ads::instance().watch_rewarded(c_ads_upgrade_placement))
            co_return;
        grant_energy_upgrade(index, name_key);
        logic::current().consume_ads_upgrade_watch_use();
    }
    // By then the economy has chosen the next upgrade to offer.
    co_await engine::next_frame();
    // Drops the granted upgrade's row and, through the same call, puts up the next offer.
    build_energy_items();
}

} // namespace orvanta
