/*
 * Gives service tests a save, a configuration and a synchronised clock, plus short readers for
 * what was sent to attribution and analytics.
 */
#pragma once

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "platform/service_run.h"

namespace orvanta {

/// The save documents and the built-in configuration, without start-up or screens.
class bare_game : public service_run {
protected:
    void launch(const std::string& settings = "{}") {
        service_run::launch(settings);
        application::instance().initialize_save_data();
        finish(network_time::instance().sync_time());
    }

    std::vector<std::string> tokens() const { return journal("attribution", "event", "token"); }
    std::vector<std::string> analytics_events() const { return journal("analytics", "event", "name"); }
    // Call it only after an attribution event has gone out: back() needs a list that isn't empty.
    json last_event() const { return journal("attribution", "event").back(); }
};

} // namespace orvanta
