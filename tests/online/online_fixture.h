#pragma once

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/runtime.h"
#include "online/user_id.h"
#include "platform/session.h"
#include "services/measurement/mmp.h"
#include "web_service/server.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace orvanta {

/// Players take turns at the game, each with a data folder of their own, against one loopback web service.
class online_fixture : public testing::Test {
protected:
    static constexpr const char* c_key = "test key";

    ~online_fixture() override {
        m_runtime.reset();
        std::filesystem::remove_all(m_folder);
    }

    /// Quits the running game and starts that of `player`, who is past the tutorial, as far as the sign-in.
    void launch(const std::string& player, const std::string& invited_by = {}) {
        if (m_runtime)
            m_runtime->set_focus(false);
        m_runtime.reset();

        nlohmann::json settings = m_settings;
        settings["web_api"] = {{"address", m_service.address()}, {"secret_key", c_key}};
        settings["stand_ins"]["sign_in"]["user_id"] = player;
        if (!invited_by.empty())
            settings["stand_ins"]["attribution"] = {{"campaign", "general_referral_campaign"}, {"click_label", invited_by}};
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "settings.json") << settings;

        m_runtime.emplace();
        platform::open_session({.data_dir = m_folder / player, .settings_file = m_folder / "settings.json"});
        application::instance().initialize_save_data();
        application::common().tutorial_step = 6;
        config::current().social_enable = true;
        mmp::initialize(false);
        mmp::finish_initialize();
        engine::start(user_id::instance().request_user_id(false));
        settle();
    }

    /// Long enough for a chain of requests, each of which takes a frame.
    void settle() { m_runtime->step_seconds(0.25); }

    template <class T>
    T result_of(engine::task<T> work) {
        std::optional<T> result;
        const engine::flow running = engine::start(keep(std::move(work), &result));
        settle();
        running.stop();
        return std::move(result).value();
    }

    web_service::server m_service{{.secret_key = c_key, .country = "DE", .deposit = 150}};
    nlohmann::json m_settings = nlohmann::json::object();
    std::optional<engine::runtime> m_runtime;

private:
    template <class T>
    static engine::task<> keep(engine::task<T> work, std::optional<T>* result) {
        result->emplace(co_await work);
    }

    std::filesystem::path m_folder = std::filesystem::temp_directory_path() / ("orvanta_online_" + std::to_string(getpid()));
};

} // namespace orvanta
