#pragma once

#include "app/config/config.h"
#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "services/measurement/mmp.h"
#include "support/test_game.h"
#include "web_service/server.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace orvanta {

/// Players take turns at the game, each with a data folder of their own, against one loopback web service.
class online_fixture : public testing::Test {
protected:
    using json = nlohmann::json;
    static constexpr const char* c_key = "test key";

    /// Quits the running game and starts that of `player`, who is past the tutorial, as far as the sign-in.
    void launch(const std::string& player, const std::string& invited_by = {}) {
        json settings = m_settings;
        settings["web_api"] = {{"address", m_service.address()}, {"secret_key", c_key}};
        settings["stand_ins"]["sign_in"]["user_id"] = player;
        if (!invited_by.empty())
            settings["stand_ins"]["attribution"] = {{"campaign", "general_referral_campaign"},
                                                    {"click_label", invited_by}};
        const support::game_setup setup{.settings = settings.dump(), .remote_config = "{}"};

        if (m_game)
            m_game->quit();
        const auto [entry, is_new] = m_games.try_emplace(player, setup);
        m_game = &entry->second;
        if (!is_new) {
            m_game->setup.settings = setup.settings;
            m_game->start();
        }

        application::common().tutorial_step = 6;
        config::current().social_enable = true;
        mmp::initialize(false);
        mmp::finish_initialize();
        finish(user_id::instance().request_user_id(false));
        settle();
    }

    /// Long enough for a chain of requests, each of which takes a frame.
    void settle() { m_game->run(0.25); }

    template <class T>
    T finish(engine::task<T> work) {
        return m_game->finish(std::move(work));
    }

    web_service::server m_service{{.secret_key = c_key, .country = "DE", .deposit = 150}};
    json m_settings = json::object();
    support::saved_game* m_game = nullptr;

private:
    std::map<std::string, support::saved_game> m_games;
};

} // namespace orvanta
