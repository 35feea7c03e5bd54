/*
 * Sells the permanent upgrades in two stages: first one megatoken upgrade for each business, then
 * super upgrades paid in cryptocoins. The rows are made in business order and kept for later
 * showings; an upgraded business only has its row hidden. Both purchases check the balance, change
 * the save data and write it out without waiting in between. Each update of the page reads whether
 * all businesses are upgraded and swaps the rows and their balance for the super upgrades and
 * theirs.
 */
#include "screens/main/crystals_tab.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/click_handling.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/upgrade_texts.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"

#include <optional>

namespace orvanta {
namespace {

using lacking = not_enough_controller::enum_not_enough_element;

// Only printed in the row's description. Changing it does not change what buy() does, which is to
// set the upgrade count.
constexpr int c_shown_reality_multiplier = 7;

void show_business(const engine::image& tile, int index) {
    tile.set_source(logic::current().m_disasters.at(index).icon);
    tile.set("shade", index);
}

} // namespace

reality_crystals_upgrade_item_controller::reality_crystals_upgrade_item_controller(int disaster_index)
    : m_disaster_index(disaster_index) {
    self().set_name("crystal_row_" + std::to_string(disaster_index));
    show_business(bind("m_icon"), disaster_index);
    // The condition is a function, so it compares the current balance with the current price
    // whenever it is asked, not the values from when the row was made.
    m_use_rc_button.add<price_reach>(
        [] { return application::common().megatokens >= config::current().crystal_upgrade_0_price; });
}

// An upgraded row is hidden, not removed, so a row's place in the list keeps matching its business
// index.
void reality_crystals_upgrade_item_controller::refresh() const {
    set_active(application::world().businesses.at(m_disaster_index).megatoken_upgrades_count == 0);
    engine::label(bind("m_name")).set_text(upgrade_texts::business_name(m_disaster_index));
    engine::label(bind("m_locked_description"))
        .set_text(localization::format("UPGRADES_USE_RC", c_shown_reality_multiplier));
    engine::label(m_use_rc_button).set_text(std::to_string(config::current().crystal_upgrade_0_price));
}

void reality_crystals_upgrade_item_controller::buy() const {
    const std::int64_t price = config::current().crystal_upgrade_0_price;
    if (application::common().megatokens < price) {
        engine::start(window<not_enough_controller>()->show_and_wait(lacking::megatoken));
        return;
    }
    sounder2::instance().play_upgrade_button_click();
    auto& business = application::world().businesses.at(m_disaster_index);
    // A click on a row whose business is already upgraded leaves here, before any megatokens are
    // taken.
    if (business.megatoken_upgrades_count != 0)
        return;
    business.megatoken_upgrades_count = 1;
    application::common().megatokens -= price;
    analytics::log_event("crystal_upgrades_1");
    mmp::on_boosters_event("spent", "use", "use", "use", "megatoken upgrade", price);
    // Saved after both the count and the balance have changed, so the written state never holds
    // the upgrade without its cost. With 25 megatokens and a price of 10, it holds a count of 1
    // and 15 megatokens.
    application::instance().save();
    refresh();
}

void business_image_list_group::add_item(int business_index) const {
    show_business(m_item.clone(), business_index);
}

void power_crystals_upgrade_item_controller::on_start() {
    // After the last super upgrade there is no price, and the 0 that stands in for it counts as
    // reached. That has no effect on screen, because update() hides the button then.
    m_use_pc_button.add<price_reach>([] {
        return application::common().cryptocoins >= logic::current().get_next_super_upgrade_price().value_or(0);
    });
    const auto count = std::ssize(logic::current().m_disasters);
    // Lays the icons out in lines of c_places and pads the last one with dummies, so that all
    // lines have the same number of places. Twelve businesses start lines at 0, 5 and 10, and the
    // third gets two icons and three dummies.
    for (int first = 0; first < count; first += business_image_list_group::c_places) {
        const auto group = m_group.clone().add<business_image_list_group>();
        for (int index = first; index < first + business_image_list_group::c_places; ++index) {
            if (index < count)
                group->add_item(index);
            else
                group->add_dummy();
        }
    }
}

void power_crystals_upgrade_item_controller::update() const {
    const logic& rules = logic::current();
    const auto price = logic::current().get_next_super_upgrade_price();
    const auto step = [](const char* key, double multiplier) {
        return localization::localize(key) + " x" + helpers::to_general_text(multiplier);
    };

    std::string description = step("PROFIT_ALL", rules.get_power_crystals_upgrade_multiplier(false));
    // Without a next price there is no further step, so the line about it is left out and the
    // button is hidden below.
    if (price)
        description += "\n" + step("NEXT", rules.get_next_power_crystals_upgrade_multiplier(false));
    m_description.set_text(description);
    m_use_pc_button.set_active(price.has_value());
    m_pc_price.set_text(price ? std::to_string(*price) : "");
}

void power_crystals_upgrade_item_controller::buy() {
    const auto price = logic::current().get_next_super_upgrade_price();
    if (!price)
        return;
    if (application::common().cryptocoins < *price) {
        engine::start(window<not_enough_controller>()->show_and_wait(lacking::cryptocoin));
        return;
    }
    sounder2::instance().play_upgrade_button_click();
    // Raised before it is turned into text, so the reports carry the number of the upgrade just
    // bought: the first purchase is reported as 1. The price charged is the one read before the
    // count changed.
    const std::string count = std::to_string(++application::world().cryptocoin_upgrades);
    application::common().cryptocoins -= *price;
    analytics::log_event("cryptocoin_upgrades_" + count);
    mmp::on_crypto_coin_event("spent", "super upgrade", "super upgrade", count, *price);
    application::instance().save();
}

bool crystals_tab::add_row() {
    if (m_rows.size() >= application::world().businesses.size())
        return false;
    // The size is read before the new row goes in, so with three rows present the next one gets
    // index 3. The rows therefore have to be added in order and never taken out.
    m_rows.push_back(
        m_row_template.clone().add<reality_crystals_upgrade_item_controller>(static_cast<int>(m_rows.size())));
    m_rows.back()->refresh();
    return true;
}

void crystals_tab::fill_rows() {
    if (application::common().is_game_event())
        return;
    // What a showing left to make is made now, deaf until the next showing binds it.
    m_adding.stop();
    // Only the rows already present need this, because add_row() refreshes the ones it makes.
    for (const auto& row : m_rows)
        row->refresh();
    while (add_row()) {
    }
}

void crystals_tab::build_crystals(subscriptions& bindings, bool share_with_next_frame) {
    if (application::common().is_game_event())
        return;
    // The row is captured by value, since the click comes long after this call, while the
    // subscriptions are captured by reference and have to outlive every later use of this
    // function.
    const auto bind_row = [&bindings](const engine::ref<reality_crystals_upgrade_item_controller>& row) {
        button_extensions::on_click(row->m_use_rc_button, bindings, [row] { row->buy(); });
    };
    for (const auto& row : m_rows) {
        row->refresh();
        bind_row(row);
    }
    // `bindings` are the window's, which lives as long as this page.
    const engine::in_turn::make_next add_bound_row = [this, bind_row] {
        if (!add_row())
            return false;
        bind_row(m_rows.back());
        return true;
    };
    // In a window first drawn in the next frame, where its slide shows at most the top of the first row, the others
    // come from the frame after, ahead of what the slide uncovers.
    constexpr int c_rows_per_frame = 3;
    // Three cases: nothing is missing and nothing is made; all missing rows are asked for at once;
    // or one is made here and the rest are left to m_adding. With ten missing and the work shared,
    // one is made now and nine follow, up to three a frame.
    if (const auto missing = static_cast<int>(application::world().businesses.size() - m_rows.size());
        missing > 0 && !share_with_next_frame)
        m_adding.make(missing, missing, add_bound_row);
    else if (missing > 0 && add_bound_row())
        m_adding.make(0, c_rows_per_frame, engine::in_turn::after_a_frame(add_bound_row, c_rows_per_frame));
    button_extensions::on_click(m_cryptocoin_upgrades_holder->m_use_pc_button, bindings,
                                power_crystals_upgrade_item_controller::buy);

    const auto lead_to = [&](const engine::button& indicator, adventures_tab tab) {
        // The tab is copied into the handler because the parameter is gone by the time of the
        // click.
        button_extensions::on_click(indicator, bindings, [tab] {
            sounder2::instance().play_button_click();
            disasters_controller::instance()->goto_adventures_tab(tab);
        });
    };
    lead_to(m_resource_indicator_megatoken, adventures_tab::tab_megatoken);
    lead_to(m_resource_indicator_cryptocoin, adventures_tab::tab_exchange);
    on_update();
    // on_update() fills the super upgrades only when they go from hidden to shown. If they were
    // already visible, this brings their text up to date for the new showing.
    if (m_cryptocoin_upgrades_holder->is_active())
        m_cryptocoin_upgrades_holder->update();
}

void crystals_tab::on_update() {
    // The holder's old state has to be tested before set_active() changes it, and its text is
    // filled before it becomes visible.
    const bool all_used = logic::current().is_all_disasters_used_reality_crystal();
    m_megatoken_upgrades_holder.set_active(!all_used);
    m_resource_indicator_megatoken.set_active(!all_used);
    // The super upgrades stay hidden, and unformatted, until every business has its crystal.
    if (all_used && !m_cryptocoin_upgrades_holder->is_active())
        m_cryptocoin_upgrades_holder->update();
    m_cryptocoin_upgrades_holder->set_active(all_used);
    m_resource_indicator_cryptocoin.set_active(all_used);
    engine::label(m_resource_indicator_megatoken).set_text(std::to_string(application::common().megatokens));
    engine::label(m_resource_indicator_cryptocoin).set_text(std::to_string(application::common().cryptocoins));
}

} // namespace orvanta
