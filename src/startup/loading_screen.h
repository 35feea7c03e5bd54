#pragma once

#include "foundation/ui/window_controller.h"

namespace orvanta {

/// Covers a change of world, from the loading scene until the new main screen is ready.
class loading_screen : public engine::component {
public:
    static engine::ref<loading_screen> instance();

    /// Shows the world that the player travels to.
    void show_destination(int world_index) const;
    engine::task<> load_game();
    void hide();

private:
    void on_create() override;
};

class loading_indicator : public base_controller {
public:
    static constexpr auto c_template = "ui/startup/loading_indicator";

    loading_indicator() { hide(); }
    void show() const { set_active(true); }
    void hide() const { set_active(false); }
    bool is_shown() const { return is_active(); }
};

class intro_video_controller : public base_controller {
public:
    void show() const;
    void hide() const { set_active(false); }
};

} // namespace orvanta
