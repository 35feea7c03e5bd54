/*
 * Shows the popup for a completed world and runs the question that starts the world over. The
 * reset button and outside callers share ask_and_reset_game, which hands its callbacks to a
 * coroutine and returns.
 */
#include "screens/main/game_over_controller.h"

#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"

namespace orvanta {
namespace {

// Takes the callbacks by value, since they must live on in the coroutine after the caller has
// returned. Either may be empty, hence the test before the call. on_reset runs before the reset
// itself.
engine::task<> ask_and_reset(std::function<void()> on_reset, std::function<void()> on_not_reset) {
    const std::string question = localization::format(
        "RESET_GAME_DESC_X", localization::counted("MIND_CRYSTALS_COUNTED", logic::current().get_game_over_crystals()));
    const bool agreed = co_await window<yes_no_dialog>()->show_and_wait(question) == yes_no_dialog::result_type::yes;
    if (const auto& answer = agreed ? on_reset : on_not_reset)
        answer();
    if (agreed)
        logic::current().reset_from_settings(true);
}

} // namespace

engine::task<> game_over_controller::show_and_wait() {
    // Buying in bulk can complete the world several times in one frame.
    if (is_shown())
        co_return;
    m_crystal_reward.set_text(
        localization::counted("MIND_CRYSTALS_COUNTED", logic::current().get_game_over_crystals()));
    co_await appear();
    on_click(m_reset_button, [this] {
        // Paused so that a second tap can't ask twice; a no brings the buttons back.
        m_subscriptions.pause();
        ask_and_reset_game([this] { close(); }, [this] { m_subscriptions.start(); });
    });
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
}

void game_over_controller::ask_and_reset_game(std::function<void()> on_reset, std::function<void()> on_not_reset) {
    engine::start(ask_and_reset(std::move(on_reset), std::move(on_not_reset)));
}

} // namespace orvanta
