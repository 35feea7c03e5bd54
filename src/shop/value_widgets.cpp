/*
 * Each widget here copies a number, sprite or colour out of the save, the config or the current
 * world into its own label, image or node. The `live_widget` base calls `update()` on creation, on
 * enabling and in every frame, so values are read afresh and no change has to be announced. That
 * makes `update()` a hot path that must give the same result when repeated. The world name and the
 * event-only display stand outside this: they are set once, when told.
 */
#include "shop/value_widgets.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/main_screen.h"
#include "shop/gold_spending.h"
#include "shop/shop_section.h"

#include <cmath>
#include <string>

namespace orvanta {
namespace {

constexpr float c_tap_guard_seconds = 0.25f;

/// A world counts "no multiplier" as 0.
std::string multiplier_text(double multiplier) {
    // A plain 0 would read as "x0", so it is shown as "x1"; a 3 stays "x3".
    return "x" + helpers::to_general_text(multiplier == 0 ? 1 : multiplier);
}

// The kinds are named after what the player sees, not after the save's fields: energy is `money`,
// dark energy is `investors`, and atoms are `total_money`.
double value_of(big_value kind) {
    const world_data& world = application::world();
    switch (kind) {
    case big_value::energy: return world.money;
    case big_value::dark_energy: return world.investors;
    case big_value::atoms: return world.total_money;
    }
    // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
    // when a new kind is left out above.
    return 0;
}

} // namespace

// The node itself has to be a button. The tap is bound in either case, and the flag only decides
// whether the button can be pressed.
resource_indicator_controller::resource_indicator_controller(type kind, bool open_corresponding_resource_window)
    : m_type(kind) {
    const engine::button button = self();
    button.set_interactable(open_corresponding_resource_window);
    button_extensions::on_click(button, m_subscriptions, [this] { open_window(); });
}

void resource_indicator_controller::update() {
    const common_data& common = application::common();
    // Only the three currencies heed `m_auto_value`; the booster count and the multiplier are
    // written regardless.
    const auto show_amount = [this](std::int64_t amount) {
        if (m_auto_value)
            m_value.set_text(std::to_string(amount));
    };
    switch (m_type) {
    case type::none: return;
    case type::gold:
    case type::gold_popup_shop: return show_amount(common.gold);
    case type::cryptocoin: return show_amount(common.cryptocoins);
    case type::megatoken: return show_amount(common.megatokens);
    case type::speed_up_boost: return m_value.set_text(std::to_string(application::world().num_speed_up_boosters));
    // Adds the VIP bonus to the world's own multiplier, so "x1" appears only when the sum is 0 or
    // 1. `global_value_text_controller` shows the world's part alone.
    case type::permanent_multiplier:
        return m_value.set_text(multiplier_text(application::world().permanent_multipliers +
                                                logic::current().get_additive_vip_permanent_multiplier()));
    }
}

void resource_indicator_controller::open_window() {
    // The button's own click is among the paused subscriptions, so a quick second tap does not
    // navigate twice.
    m_subscriptions.pause_for_seconds(c_tap_guard_seconds);
    const auto screen = main_screen::instance();
    if (m_type == type::gold)
        screen->goto_shop_tab(shop_section::list_golds);
    else if (m_type == type::cryptocoin)
        screen->goto_adventures_tab(adventures_tab::tab_exchange);
    else if (m_type == type::megatoken)
        screen->goto_adventures_tab(adventures_tab::tab_megatoken);
    else if (m_type == type::gold_popup_shop)
        open_gold_shop();
}

// The node's layout picks the display once: a child "m_number" means number and name, otherwise
// the node is a single line. Exactly one of the two references is set, and `update()` relies on
// that.
big_number_ui_updater_controller::big_number_ui_updater_controller(type kind) : m_type(kind) {
    if (self().find("m_number"))
        m_with_name = self().add<number_with_name_ui_controller>();
    else
        m_line = self().add<number_line_ui_controller>();
}

void big_number_ui_updater_controller::update() {
    // Atoms are shown whole, so 12.7 counts as 12; the other kinds keep their fraction.
    const double value = m_type == type::atoms ? std::floor(value_of(m_type)) : value_of(m_type);
    if (m_line)
        m_line->set_big_number(value);
    else
        m_with_name->set_big_number(value);
}

void value_with_power_updater_controller::update() {
    // 15000 splits into 1.5 and 4, with the power on a label of its own.
    const auto split = helpers::get_number_and_power_of_10(value_of(m_type));
    m_texts->m_value.set_text(helpers::to_general_text(split.number) + "*10");
    m_texts->m_power.set_text(helpers::to_general_text(split.power));
}

void global_value_text_controller::update() {
    const common_data& common = application::common();
    switch (m_type) {
    case type::unknown: return;
    case type::mind_crystals: return m_text.set_text(std::to_string(common.gold));
    case type::power_crystals: return m_text.set_text(std::to_string(common.cryptocoins));
    case type::reality_crystals: return m_text.set_text(std::to_string(common.megatokens));
    case type::permanent_multiplier:
        return m_text.set_text(multiplier_text(application::world().permanent_multipliers));
    }
}

void text_value_from_config_view::update() {
    const config& settings = config::current();
    const auto show = [this](const char* prefix, std::int64_t value) {
        m_text.set_text(prefix + std::to_string(value));
    };
    switch (m_type) {
    case value_type::none: return;
    case value_type::event_golden_boost_multiplier: return show("x", settings.event_boost_gold_multiplier);
    case value_type::event_platinum_boost_multiplier: return show("x", settings.event_boost_platinum_multiplier);
    case value_type::event_golden_boost_price: return show("", settings.event_boost_gold_price);
    case value_type::event_platinum_boost_price: return show("", settings.event_boost_platinum_price);
    case value_type::event_gold_to_platinum_boost_price: return show("", settings.event_boost_gold_to_platinum_price);
    }
}

// Redraws at once instead of waiting for the next frame. The preset then stays in force even when
// the current world changes, as nothing here empties it.
void world_dependent_color_controller::set_world_index(int world_index) {
    m_color_preset = logic::load_color_preset(world_index);
    update();
}

void world_dependent_color_controller::update() {
    const disaster_color_preset& colors = m_color_preset ? *m_color_preset : logic::current().m_world_color_preset;
    const auto tint = [this](const disaster_color_preset::preset& entry) {
        // The entry works on the colour the node has now, so one frame's result is the next
        // frame's input. `get_modified_color` must leave its own result unchanged, or the tint
        // would drift.
        self().set("tint", entry.get_modified_color(self().get_color("tint")));
    };
    switch (m_type) {
    case type::none: return;
    case type::business_bar_color: return tint(colors.m_background_panel);
    case type::business_upgrade_button_color: return tint(colors.m_level_up_button);
    case type::event_header: return tint(colors.m_event_header);
    case type::upgrades_and_managers_text_color:
        // This declaration can do without braces only while no case label follows it.
        const engine::label text = self();
        return text.set_color(colors.m_upgrades_managers_button_text.get_modified_color(text.text_color()));
    }
}

void world_dependent_image_controller::update() {
    const logic& world = logic::current();
    switch (m_type) {
    case type::none: return;
    case type::main_currency: return m_image.set_source(world.m_main_current_sprite);
    case type::avatar: return m_image.set_source(world.m_avatar_sprite);
    case type::tiled_background: return m_image.set_source(world.m_background_sprite);
    case type::main_currency_congrats: return m_image.set_source(world.m_main_current_congrats_sprite);
    case type::join_event_banner: return m_image.set_source(world.m_join_event_banner_sprite);
    }
}

void world_name_text_controller::set_world_index(int world_index) const {
    // Index 3 gives the key "WORLD_NAME_3".
    engine::label(self()).set_key("WORLD_NAME_" + std::to_string(world_index));
}

show_in_event_controller::show_in_event_controller(const engine::node& target) {
    // Decided once, at construction, so a later change of world does not reach the target through
    // this component.
    target.set_active(application::common().is_game_event());
}

} // namespace orvanta
