#pragma once

#include "foundation/ui/window_controller.h"

#include <string>

namespace orvanta {

/// Asks for the acceptance of the terms, where the law wants it.
class accept_privacy_and_terms_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/startup/accept_terms";

    engine::task<> show_and_wait();
    static std::string as_link(const std::string& text, const std::string& link);

private:
    void on_create() override;

    engine::label m_message = bind("m_message");
    engine::button m_accept_button = bind("m_accept");
};

/// Frames come faster from the launch for a little while, or until the main screen is ready, as the start-up steps
/// wait for services that answer in the next frame. Not when stepped.
engine::task<> hurry_while_starting();

/// The first thing on the screen. It brings up the saves and every service, loads the game scene, and stays until the
/// main screen is ready.
class startup_screen : public engine::component {
public:
    static engine::ref<startup_screen> instance();

    void hide();
    void copy_id() const;

private:
    void on_create() override;
    void on_start() override;

    // The start-up, in its order
    engine::task<> start_up();
    engine::task<> ask_for_consent();
    engine::task<> start_services();
    engine::task<> apply_configuration();
    engine::task<> learn_identity_and_time();
    engine::task<> load_game_scene();

    /// Holds the start-up, behind a panel, for as long as there is no network.
    engine::task<> check_no_internet();
    static engine::task<> initialize_game_services_and_wait();

    engine::slider m_progress_bar_slider = bind("m_progress");
    engine::label m_version = bind("m_version");
    engine::node m_no_internet = bind("m_no_internet");
    engine::button m_no_internet_ok = bind("m_no_internet_ok");
    engine::button m_copy_id = bind("m_copy_id");
    engine::node m_copied = bind("m_copied");
    bool cloud_ready = false;
};

} // namespace orvanta
