#pragma once

#include "foundation/ui/number_widgets.h"
#include "foundation/ui/window_controller.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The small popups that many features share. A second call waits until the first has been answered.
namespace orvanta {

/// A title and a message, each the template's own unless a key is given.
class message_popup_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/dialogs/message_popup";

    /// Ends as soon as the popup is up; it stays until OK.
    engine::task<> show(std::string message_key_override = {}, std::string title_key_override = {});
    engine::task<> hide() { return disappear(); }

private:
    engine::button m_ok_btn = bind("m_ok");
    engine::node m_message_default = bind("m_message_default");
    engine::label m_message_ovveride = bind("m_message_ovveride");
    engine::node m_title_default = bind("m_title");
    engine::label m_title_override = bind("m_title_override");
};

/// Opens the address in the user's own program, or says in a popup why nothing opened: `unset_key` when the settings
/// give no address.
void open_link_or_explain(std::string_view address, std::string unset_key);

class message_dialog : public window_controller {
public:
    static constexpr auto c_template = "ui/dialogs/message_dialog";

    engine::task<> show_and_wait(std::string message);

private:
    engine::label m_message = bind("m_message");
    engine::button m_ok_button = bind("m_ok");
};

class yes_no_dialog : public window_controller {
public:
    static constexpr auto c_template = "ui/dialogs/yes_no_dialog";
    enum class result_type { none, yes, no };

    /// `on_result` hears the answer at once; the task returns it when the dialog has gone.
    engine::task<result_type> show_and_wait(std::string message, std::function<void(result_type)> on_result = {});

private:
    engine::label m_message = bind("m_message");
    engine::button m_yes_button = bind("m_yes");
    engine::button m_no_button = bind("m_no");
};

/// Base of the popups that go away on a tap anywhere.
class tap_away_popup : public window_controller {
protected:
    engine::task<> show_until_tap();
};

class common_congrats : public tap_away_popup {
public:
    static constexpr auto c_template = "ui/dialogs/common_congrats";

    engine::task<> show_and_wait(std::string text);

private:
    engine::label m_message = bind("m_message");
};

class not_enough_controller : public tap_away_popup {
public:
    static constexpr auto c_template = "ui/dialogs/not_enough";
    enum class enum_not_enough_element { cryptocoin, megatoken, investors };

    engine::task<> show_and_wait(enum_not_enough_element element);

private:
    engine::node m_cryptocoin = bind("m_cryptocoin");
    engine::node m_megatoken = bind("m_megatoken");
    engine::node m_investors = bind("m_investors");
};

/// How many Mind Crystals a price lacks.
class not_enough_crystals : public tap_away_popup {
public:
    static constexpr auto c_template = "ui/dialogs/not_enough_crystals";

    engine::task<> show_and_wait(std::int64_t missing);

private:
    engine::label m_message = bind("m_message");
};

/// Shows the energy and the investors that were just gained, each only when there are any.
class common_energy_congrats : public window_controller {
public:
    static constexpr auto c_template = "ui/dialogs/energy_congrats";

    engine::task<> show_and_wait(double energy, double dark_energy);
    engine::task<> hide() { return disappear(); }

private:
    engine::ref<number_line_ui_controller> m_energy2 = attach<number_line_ui_controller>("m_energy2");
    engine::ref<number_line_ui_controller> m_dark_energy2 = attach<number_line_ui_controller>("m_dark_energy2");
    engine::node m_money_image_holder = bind("m_money_image_holder");
    engine::node m_investors_image_holder = bind("m_investors_image_holder");
    engine::button m_ok_button = bind("m_ok");
};

} // namespace orvanta
