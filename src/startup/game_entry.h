#pragma once

#include "engine/component.h"

namespace orvanta {

/// Comes with the first game scene and stays for the run: it counts the session, turns touches into input events and
/// sees to the reminders when the game is left.
class main : public engine::component {
public:
    /// Does nothing when a later game scene calls it.
    static void create_once();

private:
    void on_start() override;
    void on_update() override;
    void on_after_update() override;
    void on_focus_changed(bool focus) override { on_focus(focus, false); }
    void on_pause_changed(bool paused) override { on_focus(!paused, true); }
    void on_focus(bool focus, bool from_pause);

    bool focused = true;
};

} // namespace orvanta
