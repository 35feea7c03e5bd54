#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "foundation/reactive/coroutines.h"

#include <string>
#include <vector>

/// Behaviours for the button on a node.
namespace tavrun::common {

struct button_click_sound : engine::component {
    button_click_sound();
};

namespace UI {

/// Tells a quick tap from a long hold. A release between the two is neither.
class HoldButton : public engine::component {
public:
    explicit HoldButton(float hold_duration);

    engine::event<> OnFastClick;
    engine::event<> OnHoldClick;
    engine::event<float> OnHoldProgressChanged;
    engine::event<> OnPressedState;
    engine::event<> OnIdleState;
    bool BlockHold = false;
    float _maxRegularClickHoldDuration = 0.1f;

private:
    void on_update() override { ManageButtonInteraction(false); }
    void ToggleHoldingButton(bool holding);
    void ManageButtonInteraction(bool released);

    float _holdDuration;
    bool _isHoldingButton = false;
    float _elapsedTime = 0;
};

/// Waits for one click of either kind.
class [[nodiscard]] wait_hold_button : public orvanta::wait_once {
public:
    explicit wait_hold_button(const HoldButton& button);
};

} // namespace UI
} // namespace tavrun::common

namespace common::ui {

/// Shifts some children while the button is pressed, and swaps its picture when it is pressed or blocked.
class MoveContentButton : public engine::component {
public:
    MoveContentButton(std::vector<engine::node> children_to_move, engine::vec2 pressed_delta,
                      std::string blocked_sprite = {});

    bool IsBlocked() const { return _isBlocked; }
    void set_IsBlocked(bool blocked);
    void SetPressedSprite(std::string sprite) { _pressedSprite = std::move(sprite); }

    engine::event<> OnBlocked;
    engine::event<> OnUnblocked;

protected:
    void on_update() override;

    engine::button m_button = self();

private:
    enum class look { normal, pressed, disabled };
    void show(look now);

    std::vector<engine::node> _childrensToMove;
    engine::vec2 _pressedDeltaPos;
    std::string _blockedSprite;
    std::string _pressedSprite;
    std::string _restSprite;
    bool _isBlocked = false;
    look _look = look::normal;
};

/// Also repeats its click while it is held.
class MoveContentHoldButton : public MoveContentButton {
public:
    using MoveContentButton::MoveContentButton;

    float _startTimeout = 0.5f;
    /// Seconds to the next click, by the seconds held.
    engine::curve _clickTimeoutByHoldDuration;

private:
    void on_create() override;
    void on_update() override;
    void on_disable() override { _isHoldingButton = false; }

    bool _isHoldingButton = false;
    float _timeout = -1;
    double _startTime = -1;
};

} // namespace common::ui
