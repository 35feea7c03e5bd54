#pragma once

#include "foundation/ui/number_widgets.h"
#include "foundation/ui/window_controller.h"
#include "shop/window/permanent_no_ads_pass.h"

namespace orvanta {

/// Says what the time away has earned, which is paid already, and offers to double it.
class after_offline_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/main/after_offline";

    /// With `show_immediately` it is simply there, as at the start of the game.
    engine::task<> show_and_wait(bool show_immediately);

private:
    void on_update() override { update(); }
    void update() const;
    /// Returns whether the player wants to double.
    engine::task<bool> ask(bool show_immediately);

    engine::button m_watch_button = bind("m_watch_button");
    engine::button m_continue_button = bind("m_continue_button");
    engine::label m_watch_button_text = bind("m_watch_button/caption");
    engine::label m_watch_text = bind("m_watch_text");
    engine::label m_time_offline = bind("m_time_offline");
    engine::label m_earnings_amount = bind("m_earnings_amount");
    engine::ref<number_line_ui_controller> m_energy2 = attach<number_line_ui_controller>("m_energy2");
    using pass_strip = permanent_no_ads_pass_popup_bottom_controller;
    engine::ref<pass_strip> m_pass_offer = engine::spawn<pass_strip>(pass_strip::c_template, bind("m_pass_offer"));
};

} // namespace orvanta
