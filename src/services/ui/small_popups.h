#pragma once

#include "foundation/ui/number_widgets.h"
#include "foundation/ui/window_controller.h"

/// Small popups of the game scene. Their `show` ends as soon as they are up, unless it says otherwise.
namespace orvanta {

/// Says that an exchange account has been verified.
class common_popup_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/main/common_popup";

    engine::task<> show();
    engine::task<> hide() { return disappear(); }
};

/// Its retry button unlocks after a countdown.
class connection_lost : public popup_controller {
public:
    static constexpr auto c_template = "ui/main/connection_lost";

    /// Ends when the popup has closed, by the retry button or otherwise.
    engine::task<> show(std::function<void()> on_shown = {}) override;

    int m_num_seconds_to_retry = 5;

private:
    void lock_button(bool locked);
    engine::task<> counting();

    engine::button m_retry = bind("m_retry");
    engine::label m_button_text = bind("m_retry/caption");
};

/// Base of the popups that go away by their close button or their backdrop.
class closable_popup : public window_controller {
public:
    engine::task<> hide() { return disappear(); }

protected:
    void bind_ways_out();
};

/// Links to the musician's pages. A page that the settings do not name has no button.
class about_music_controller : public closable_popup {
public:
    static constexpr auto c_template = "ui/main/about_music";

    engine::task<> show();
};

/// How far the energy earned has come towards some real amounts, which the template lists.
class equivalent_controller : public closable_popup {
public:
    static constexpr auto c_template = "ui/main/equivalents";

    equivalent_controller();
    engine::task<> show();

private:
    engine::scroll_view m_list = bind("m_list");
};

class equivalent_item_controller : public engine::component {
private:
    void on_create() override;
    void on_update() override;

    double m_atoms_value = self().get_number("atoms");
    engine::slider m_progress = bind("m_progress");
};

} // namespace orvanta
