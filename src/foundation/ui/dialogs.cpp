/*
 * Runs the shared dialogs as coroutines. Most take a turn, fill in their content, appear, wait for
 * an answer and disappear, holding the turn in a local until the coroutine ends.
 * message_popup_controller differs: its show() takes no turn and ends once the popup is up,
 * leaving the hiding to the click bound there.
 */
#include "foundation/ui/dialogs.h"

#include "foundation/localization/localization.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/reactive/events.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/device.h"

namespace orvanta {
namespace {

// Exactly one of the two nodes is active afterwards: the template's own for an empty key, the
// replacement for any other.
void show_own_or(const std::string& key, const engine::node& own, const engine::label& replacement) {
    own.set_active(key.empty());
    replacement.set_active(!key.empty());
    replacement.set_key(key);
}

} // namespace

engine::task<> message_popup_controller::show(std::string message_key_override, std::string title_key_override) {
    show_own_or(message_key_override, m_message_default, m_message_ovveride);
    self().set("explains", !title_key_override.empty());
    show_own_or(title_key_override, m_title_default, m_title_override);
    co_await appear();
    // Without this, a second show() would leave the earlier OK binding beside the new one, and one
    // click would start hide() twice.
    m_subscriptions.cancel();
    on_click(m_ok_btn, [this] { coroutines::execute(hide()); });
}

void open_link_or_explain(std::string_view address, std::string unset_key) {
    using platform::device::link_opening;
    const link_opening result = platform::device::open_link(address);
    // With no holder there is nowhere to build the popup, so a failure then goes unreported.
    if (result == link_opening::opened || !popups2::instance())
        return;
    // Started without waiting, so the caller goes on while the popup appears.
    engine::start(window<message_popup_controller>()->show(result == link_opening::no_address ? std::move(unset_key)
                                                                                              : "LINK_NOT_OPENED"));
}

engine::task<> message_dialog::show_and_wait(std::string message) {
    // The turn comes before the text is set; the other way round, a second call would overwrite
    // the message of a dialog still open.
    const auto turn = co_await take_turn();
    m_message.set_text(message);
    co_await appear();
    co_await first_click(m_ok_button);
    co_await disappear();
}

engine::task<yes_no_dialog::result_type> yes_no_dialog::show_and_wait(std::string message,
                                                                      std::function<void(result_type)> on_result) {
    const auto turn = co_await take_turn();
    m_message.set_text(message);
    co_await appear();
    // Anything but the yes button counts as no, so `none` is not produced here.
    const auto result =
        co_await first_click(m_yes_button, m_no_button) == m_yes_button ? result_type::yes : result_type::no;
    // The turn is still held during the callback, so another showing of this dialog begun there
    // waits until this one has gone.
    if (on_result)
        on_result(result);
    co_await disappear();
    co_return result;
}

// Takes no turn itself: callers take one and fill in the content first. The wait for a touch
// begins after appear(), so a touch that ended during the opening does not close the popup.
engine::task<> tap_away_popup::show_until_tap() {
    co_await appear();
    // The backdrop is what a tap anywhere lands on, and this makes it count as a control.
    m_background->subscribe(m_subscriptions, [] {});
    co_await events::wait<events::end_touch_event>();
    co_await disappear();
}

engine::task<> common_congrats::show_and_wait(std::string text) {
    const auto turn = co_await take_turn();
    m_message.set_text(text);
    co_await show_until_tap();
}

engine::task<> not_enough_controller::show_and_wait(enum_not_enough_element element) {
    const auto turn = co_await take_turn();
    m_cryptocoin.set_active(element == enum_not_enough_element::cryptocoin);
    m_megatoken.set_active(element == enum_not_enough_element::megatoken);
    m_investors.set_active(element == enum_not_enough_element::investors);
    co_await show_until_tap();
}

engine::task<> not_enough_crystals::show_and_wait(std::int64_t missing) {
    const auto turn = co_await take_turn();
    // The count is first made into a counted phrase, which then fills the place in the MISSING_X
    // sentence.
    m_message.set_text(localization::format("MISSING_X", localization::counted("MIND_CRYSTALS_COUNTED", missing)));
    co_await show_until_tap();
}

engine::task<> common_energy_congrats::show_and_wait(double energy, double dark_energy) {
    const auto turn = co_await take_turn();
    m_energy2->set_big_number(energy);
    // Number, line and image of each kind follow the same test, so an amount of zero or less hides
    // all three together.
    m_energy2->set_active(energy > 0);
    m_money_image_holder.set_active(energy > 0);
    bind("m_energy_line").set_active(energy > 0);
    bind("m_dark_energy_line").set_active(dark_energy > 0);
    m_dark_energy2->set_big_number(dark_energy);
    m_dark_energy2->set_active(dark_energy > 0);
    m_investors_image_holder.set_active(dark_energy > 0);
    co_await appear();
    // This popup waits for its OK button, not for a tap anywhere.
    co_await wait_button(m_ok_button);
    co_await hide();
}

} // namespace orvanta
