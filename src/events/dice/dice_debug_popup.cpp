/*
 * Turns the developer's choices into calls on the dice round's provider and on the dice window.
 * The lists of what can be forced are filled from the provider's own tables, so the order of a
 * table decides which position a line stands for. The buttons only pass the choices on; nothing is
 * rolled here. The popup owns neither the round nor the window: init() lends them and the button
 * handlers reach them through the stored pointers.
 */
#include "events/dice/dice_debug_popup.h"

#include "events/big/big_event_state.h"
#include "events/big/i_slots_holder.h"
#include "events/dice/dice_data_provider.h"

#include <fmt/format.h>

#include <array>

namespace orvanta::dice {
namespace {

using big_event_type = big_events_api::big_event_type;

std::string name_of(dice_roll_type type) {
    // The names stand in the order of the enum's numeric values, so value 3 reads "add_gold". A
    // new type needs its name at the same position; at() throws for a value past the end.
    static constexpr std::array<const char*, 7> c_names = {"none",     "add_ether",       "add_dice",     "add_gold",
                                                           "add_gift", "run_lucky_wheel", "run_mini_slot"};
    return c_names.at(static_cast<std::size_t>(type));
}

} // namespace

void dice_debug_popup::init(slot::i_slots_holder& holder, dice_data_provider& data_provider,
                            i_dice_debug_window& window) {
    // Plain addresses are kept, so the three objects must live as long as the buttons may use
    // them; a later call replaces them all.
    m_holder = &holder;
    m_data_provider = &data_provider;
    // The inherited buttons work through this base pointer, so it must change together with
    // m_data_provider.
    m_base_provider = &data_provider;
    m_window = &window;
}

void dice_debug_popup::add_option_lists() {
    // Without a round the lists get no lines, while build_content() still goes on to its buttons.
    if (!m_data_provider)
        return;
    std::vector<std::string> tiles;
    // A value of -1 means that the tile has no amount to print: it reads as the bare type name,
    // while an add_ether tile of value 50 reads "add_ether x50".
    for (const auto& [name, tile] : m_data_provider->get_dice_game_data().dice_game_tile_data)
        tiles.push_back(name_of(get_dice_tile_type(tile.type)) +
                        (tile.value == -1 ? std::string() : fmt::format(" x{}", tile.value)));
    add_numbered_options(m_predefined_dice_roll_id, tiles);

    add_numbered_options(m_predefined_wheel_roll_id, wheel_cell_texts(m_data_provider->get_wheel_mini_game_data()));

    const mini_slot_data& mini_slot = m_data_provider->get_dice_mini_slot_data();
    std::vector<std::string> amounts;
    for (const reward_data& amount : mini_slot.value_reward_data)
        amounts.push_back(std::to_string(amount.award_value));
    add_numbered_options(m_predefined_mini_slot_roll_id, amounts);

    std::vector<std::string> factors;
    // These lines carry their own position, counted from 0, and so go through add_options(): a
    // third multiplier of 5 reads "2 - x5".
    for (std::size_t position = 0; position < mini_slot.value_multiplier_data.size(); ++position)
        factors.push_back(fmt::format("{} - x{}", position, mini_slot.value_multiplier_data[position].award_value));
    m_predefined_mini_slot_wheel_roll_id.add_options(factors);
}

void dice_debug_popup::build_content() {
    add_option_lists();
    // Each list has one leading line, which forces nothing.
    bind_overrides({
        {m_set_rolls_btn, m_predefined_dice_roll_id, m_predefined_dice_rolls_count, 1,
         [this](int what, int times) { m_data_provider->set_predefined_rolls(what, times); }},
        {m_set_wheel_rolls_btn, m_predefined_wheel_roll_id, m_predefined_wheel_rolls_count, 1,
         [this](int what, int times) { m_data_provider->set_predefined_wheel_rolls(what, times); }},
        {m_set_mini_slot_btn, m_predefined_mini_slot_roll_id, m_predefined_mini_slot_rolls_count, 1,
         [this](int what, int times) { m_data_provider->set_predefined_mini_slot_rolls(what, times); }},
        {m_set_mini_slot_wheel_rolls_btn, m_predefined_mini_slot_wheel_roll_id,
         m_predefined_mini_slot_wheel_rolls_count, 1,
         [this](int what, int times) { m_data_provider->set_predefined_mini_slot_wheel_rolls(what, times); }},
    });

    for (const auto& [capture, chips] :
         {std::pair{"Add 10 Etherchip", 10}, {"Add 100 Etherchips", 100}, {"Add 1000 Etherchips", 1000}})
        add_button(capture, [this, chips] { add_chips(chips); });
    // Directly: the progress bar shows the old chips until it is next refreshed.
    add_button("Set Etherchips to Zero", [this] {
        if (m_data_provider)
            m_data_provider->state().current_etherchips = 0;
    });
    add_energy_buttons("Set Dices to Zero", {{"Add 1 Dice", 1}, {"Add 10 Dices", 10}, {"Add 100 Dices", 100}});
    add_task_and_tutorial_buttons(big_event_type::dice);
    add_button("DELETE ALL DICE DATA", [this] { delete_all_dice_data(); });
    add_button("Toggle dice algo board debug", [this] {
        if (m_window)
            m_window->toggle_dice_board_debug();
    });
}

// The order matters: the showing ends before the data under it is reset, and the window takes the
// live round only after the reset, so it does not go on with the deleted one.
void dice_debug_popup::delete_all_dice_data() {
    hide();
    if (m_window)
        m_window->close_at_once();
    big_events_api::instance().reset_all_data(big_event_type::dice);
    if (m_window)
        m_window->reinit_dice_game_controller();
}

} // namespace orvanta::dice
