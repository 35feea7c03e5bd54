/*
 * Runs several small popups, which bind their buttons in `show` and close through `hide`. Those
 * derived from `closable_popup` share one way of binding their exits, while `connection_lost` adds
 * a countdown and stays pending until it is closed. The rows of the equivalents list update
 * themselves in each frame.
 */
#include "services/ui/small_popups.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/clock.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder.h"
#include "foundation/text/number_text.h"
#include "platform/device.h"
#include "platform/settings.h"

#include <algorithm>

namespace orvanta {

engine::task<> common_popup_controller::show() {
    co_await appear();
    // Bound only after the appearance, so a click during it does not close the popup.
    on_click(bind("m_ok"), [this] { engine::start(hide()); });
}

engine::task<> connection_lost::show(std::function<void()> on_shown) {
    sounder::instance().play_popup_show();
    m_retry.set_interactable(false);
    co_await popup_controller::show(std::move(on_shown));
    button_extensions::on_click(m_retry, m_subscriptions, [this] {
        sounder::instance().play_button_click();
        engine::start(hide());
    });
    co_await counting();
    // The countdown ends well before the popup does, so the caller is held here until it is no
    // longer shown.
    co_await engine::wait_while([this] { return is_shown(); });
}

// Switches the button and its subscriptions together; unlocking also replaces the last number with
// the caption.
void connection_lost::lock_button(bool locked) {
    m_retry.set_interactable(!locked);
    if (locked)
        return m_subscriptions.pause();
    m_subscriptions.start();
    m_button_text.set_text(localization::localize("RETRY"));
}

engine::task<> connection_lost::counting() {
    lock_button(true);
    for (auto seconds = static_cast<float>(m_num_seconds_to_retry); seconds > 0; seconds -= engine::clock::delta()) {
        // The whole part plus one, so 0.4 seconds left reads 1 and the label does not reach 0.
        m_button_text.set_text(std::to_string(static_cast<int>(seconds) + 1));
        co_await engine::next_frame();
    }
    lock_button(false);
}

void closable_popup::bind_ways_out() {
    // Without this, each showing would add another set of handlers to the earlier ones.
    m_subscriptions.cancel();
    on_click(bind("m_close"), [this] { engine::start(hide()); });
    m_background->subscribe(m_subscriptions, [this] { engine::start(hide()); });
}

engine::task<> about_music_controller::show() {
    bind_ways_out();
    for (const std::string page : {"instagram", "tiktok"}) {
        const engine::button button = bind("m_" + page);
        const std::string address = platform::settings::text("musician/" + page);
        button.set_active(!address.empty());
        // The address is captured by value, because the loop's variable is gone when the click
        // comes.
        on_click(button, [address] { platform::device::open_link(address); });
    }
    co_await appear();
}

equivalent_controller::equivalent_controller() {
    // The rows come from the template; this gives each its behaviour.
    for (const engine::node& row : m_list.content().children())
        row.add<equivalent_item_controller>();
}

engine::task<> equivalent_controller::show() {
    bind_ways_out();
    m_list.set_scrolled(0);
    co_await appear();
}

void equivalent_item_controller::on_create() {
    const auto amount = attach<number_line_ui_controller>("m_atoms");
    const helpers::number_and_power power = helpers::get_number_and_power_of_10(m_atoms_value);
    if (config::current().use_new_numbers_format)
        amount->set_big_number(m_atoms_value);
    else
        amount->m_value.set_text(power.number_str_with_10 + "^" + power.power_str);
}

void equivalent_item_controller::on_update() {
    // Divided as doubles and capped at 1 before the cast, so huge amounts do not have to fit a
    // float. Having 50 of 200 gives 0.25.
    m_progress.set_value(static_cast<float>(std::min(1.0, application::world().total_money / m_atoms_value)));
}

} // namespace orvanta
