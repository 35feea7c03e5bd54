#pragma once

#include "app/config/big_event_params.h"
#include "engine/widgets.h"
#include "events/big/big_events_api.h"
#include "events/big/slot_popup_base.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

class big_event_data_provider_base;
namespace slot {
class i_slots_holder;
}

/// What the developer popups of the slot and the dice windows share. Each lays itself out at its first showing, when
/// its window has given it the round; its lists then stay as that round had them, while its buttons act on the round
/// that the window gives it last.
///
/// Its template has "m_button_prototype", a `Template` of the buttons that the code adds under "m_conent_root".
class big_event_debug_popup : public base_slot_popup {
protected:
    /// One forced outcome: its set button passes the chosen line of `what` less its `leading_lines`, and the index + 1
    /// of `count`, to `apply`.
    struct override_row {
        engine::button set;
        engine::dropdown what;
        engine::dropdown count;
        int leading_lines = 0;
        std::function<void(int what, int times)> apply;
    };
    /// The captions and amounts of the buttons that add energy.
    using energy_rows = std::initializer_list<std::pair<const char*, int>>;

    /// A copy of the prototype under the content root, captioned so; a tap plays the click sound and acts.
    void add_button(std::string capture, std::function<void()> action);
    /// A button of the template, which acts without a sound.
    static void on_press(const engine::button& button, std::function<void()> action);
    /// The lines "{position} - {text}" after those that the dropdown has.
    static void add_numbered_options(const engine::dropdown& list, const std::vector<std::string>& texts);
    /// Binds each row's set button; it acts only while the popup has a round.
    void bind_overrides(std::vector<override_row> rows);
    /// "Set ... to Zero" and then one button for each of `rows`; the energy goes to the round and to the window's
    /// counter at once.
    void add_energy_buttons(const char* zero_caption, energy_rows rows);
    /// The chips go to the round and to the window's counter at once.
    void add_chips(std::int64_t chips);
    /// The wheel's cells as "{reward} x{value}", in the round's order.
    static std::vector<std::string> wheel_cell_texts(const std::vector<slot_crypto_wheel_param>& cells);
    /// The buttons that both events have: the tasks' progress and the event's tutorial.
    void add_task_and_tutorial_buttons(big_events_api::big_event_type type);

    /// Builds the popup; runs once, at the first showing.
    virtual void build_content() = 0;

    big_event_data_provider_base* m_base_provider = nullptr;
    slot::i_slots_holder* m_holder = nullptr;

private:
    void on_showing() override;

    engine::node m_button_prototype = bind("m_button_prototype");
    bool m_is_built = false;
};

} // namespace orvanta
