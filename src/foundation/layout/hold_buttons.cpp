/*
 * Turns pointer events and updates into clicks, hold progress and a pressed look. HoldButton adds
 * up the time held and ends each press as a fast click, a hold click or neither. MoveContentButton
 * compares the button's state with the look it last showed and acts only on a change, so a block
 * becomes visible at its next update. MoveContentHoldButton does the same first, then repeats the
 * click on a timer.
 */
#include "foundation/layout/hold_buttons.h"

#include "engine/clock.h"
#include "foundation/sound/sounder2.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

using phase = engine::pointer_event::phase;

namespace tavrun::common {

button_click_sound::button_click_sound() {
    engine::button(self()).on_click().add([] { orvanta::sounder2::instance().play_button_click(); });
}

UI::HoldButton::HoldButton(float hold_duration) : _holdDuration(hold_duration) {
    engine::button(self()).on_pointer().add([this](const engine::pointer_event& event) {
        // The release has to be judged before the toggle below, which clears the held state and
        // the elapsed time.
        if (event.what == phase::up)
            ManageButtonInteraction(true);
        if (event.what != phase::move)
            ToggleHoldingButton(event.what == phase::down);
    });
}

void UI::HoldButton::ToggleHoldingButton(bool holding) {
    _isHoldingButton = holding;
    _elapsedTime = 0;
    OnHoldProgressChanged.send(0);
    (holding ? OnPressedState : OnIdleState).send();
}

// With a hold duration of 1 and the default tap limit of 0.1, a release at 0.05 seconds is a fast
// click and one at 0.5 is neither. The hold click fires during the press and ends it, so the
// release that follows returns at once. BlockHold lets the progress reach 1 without a click.
void UI::HoldButton::ManageButtonInteraction(bool released) {
    if (!_isHoldingButton)
        return;
    _elapsedTime += engine::clock::delta();
    OnHoldProgressChanged.send(orvanta::math::saturate(_elapsedTime / _holdDuration));
    const bool is_hold = _elapsedTime > _holdDuration && !BlockHold;
    if (is_hold || (released && _elapsedTime <= _maxRegularClickHoldDuration)) {
        (is_hold ? OnHoldClick : OnFastClick).send();
        ToggleHoldingButton(false);
    }
}

UI::wait_hold_button::wait_hold_button(const HoldButton& button) {
    for (const engine::event<>& click : {button.OnFastClick, button.OnHoldClick})
        m_subscriptions.add(click, [this] { m_keep_waiting = false; });
}

} // namespace tavrun::common

namespace common::ui {

MoveContentButton::MoveContentButton(std::vector<engine::node> children_to_move, engine::vec2 pressed_delta,
                                     std::string blocked_sprite)
    : _childrensToMove(std::move(children_to_move)),
      _pressedDeltaPos(pressed_delta),
      _blockedSprite(std::move(blocked_sprite)) {}

void MoveContentButton::set_IsBlocked(bool blocked) {
    _isBlocked = blocked;
    m_button.set_interactable(!blocked);
}

void MoveContentButton::on_update() {
    const look now = !m_button.is_interactable() ? look::disabled : m_button.is_held() ? look::pressed : look::normal;
    if (std::exchange(_look, now) != now)
        show(now);
}

void MoveContentButton::show(look now) {
    // A press sends neither event, but its end does: going back to normal sends OnUnblocked even
    // if nothing was blocked.
    if (now != look::pressed)
        (now == look::disabled ? OnBlocked : OnUnblocked).send();

    // The saved picture goes back first; otherwise a pressed sprite still showing could be saved
    // below as the one to restore.
    if (!_restSprite.empty())
        engine::image(self()).set_source(std::exchange(_restSprite, {}));
    if (now == look::pressed && !_pressedSprite.empty()) {
        _restSprite = engine::image(self()).source();
        engine::image(self()).set_source(_pressedSprite);
    } else if (now == look::disabled && _isBlocked && !_blockedSprite.empty()) {
        engine::image(self()).set_source(_blockedSprite);
    }

    for (std::size_t i = 0; i < _childrensToMove.size(); ++i) {
        if (!_childrensToMove[i] && now != look::pressed)
            orvanta::debug::error("Child #{0} not set for object {1}!", i, self().name());
        _childrensToMove[i].set_offset(now == look::pressed ? _pressedDeltaPos : engine::vec2());
    }
}

void MoveContentHoldButton::on_create() {
    m_button.on_pointer().add([this](const engine::pointer_event& event) {
        if (event.what != phase::down) {
            // This can only clear the flag, so a pointer that slides off and comes back does not
            // resume the repeats.
            _isHoldingButton &= event.what == phase::move && event.inside;
            return;
        }
        _isHoldingButton = true;
        _timeout = _startTimeout;
        _startTime = engine::clock::time();
    });
}

void MoveContentHoldButton::on_update() {
    MoveContentButton::on_update();
    _isHoldingButton &= m_button.is_interactable();
    if (!_isHoldingButton)
        return;
    // With updates of 0.25 seconds and a start timeout of 0.5, two updates count down and the
    // third clicks.
    if (_timeout > 0) {
        _timeout -= engine::clock::delta();
    } else {
        m_button.click();
        _timeout = _clickTimeoutByHoldDuration(static_cast<float>(engine::clock::time() - _startTime));
    }
}

} // namespace common::ui
