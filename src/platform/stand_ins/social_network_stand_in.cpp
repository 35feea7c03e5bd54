/*
 * Plays a social network on the device itself: calls go to the journal, and replies are made up
 * here after the wait in answer(). Whether the player is logged in is kept in the preferences, not
 * in the object, while the token is new for each object. Log-in, app requests and link sharing run
 * through cover_game, which tells listeners that the game is hidden until the answer is in.
 * graph_get leaves the game visible and needs a log-in first.
 */
#include "platform/preferences.h"
#include "platform/services/social_network_service.h"
#include "platform/stand_ins/stand_in.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr const char* c_user_key = "stand_in_social_user";
constexpr const char* c_logged_in_key = "stand_in_social_logged_in";

std::string portrait_png() {
    QImage picture(128, 128, QImage::Format_RGB32);
    picture.fill(QColor(0x6a, 0x35, 0xdc));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(40, 22, 48, 48);
    // This circle reaches from y = 78 to 166, past the lower edge at 128, so only its top shows,
    // as shoulders under the head.
    painter.drawEllipse(20, 78, 88, 88);
    // Painting has to end before the picture is saved, while the painter itself lives on to the
    // end of the function.
    painter.end();
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data().toStdString();
}

class social_network_stand_in final : public social_network_service {
public:
    engine::task<> initialize() override {
        m_stand_in.record("initialize");
        m_initialized = co_await m_stand_in.answer();
    }
    bool is_initialized() const override { return m_initialized; }
    void activate_app() override { m_stand_in.record("activate_app"); }
    void set_advertiser_tracking(bool enabled) override {
        m_stand_in.record("set_advertiser_tracking", {{"enabled", enabled}});
    }
    void log_event(const std::string& name, const parameters& values) override {
        m_stand_in.record("event", {{"name", name}}, values);
    }

    engine::task<bool> log_in() override {
        m_stand_in.record("log_in");
        if (!co_await cover_game())
            co_return false;
        // The id is made at the first log-in and log_out leaves it, so a player who comes back has
        // the same one.
        if (!preferences().has_key(c_user_key))
            preferences().set_string(c_user_key, stand_in::new_id(16));
        preferences().set_int(c_logged_in_key, 1);
        co_return true;
    }
    void log_out() override {
        m_stand_in.record("log_out");
        // access() looks only at whether this key exists, so it must be deleted: setting it to 0
        // would still count as logged in.
        preferences().delete_key(c_logged_in_key);
    }
    std::optional<social_access> access() const override {
        if (!preferences().has_key(c_logged_in_key))
            return std::nullopt;
        return social_access{preferences().get_string(c_user_key), m_token, {"public_profile"}};
    }

    engine::task<social_reply> graph_get(std::string path) override {
        m_stand_in.record("graph_get", {{"path", path}});
        if (!co_await m_stand_in.answer())
            co_return social_reply{"no answer", ""};
        // Checked after the wait, so a log-out in the meantime is noticed.
        if (!access())
            co_return social_reply{"not logged in", ""};
        // Only the start of the path counts, so "/me/picture?width=64" gets the portrait too. A
        // path that matches neither prefix gets the first name.
        if (path.starts_with("/me/picture"))
            co_return social_reply{"", portrait_png()};
        if (path.starts_with("/me/friends"))
            co_return social_reply{"", R"({"data":[]})"};
        co_return social_reply{"", nlohmann::json{{"first_name", m_stand_in.text("first_name")}}.dump()};
    }
    engine::task<social_reply> send_app_request(std::string message) override {
        m_stand_in.record("app_request", {{"message", message}});
        co_return dialog_reply(co_await cover_game());
    }
    engine::task<social_reply> share_link(std::string link, std::string title, std::string description) override {
        m_stand_in.record("share_link", {{"link", link}, {"title", title}, {"description", description}});
        co_return dialog_reply(co_await cover_game());
    }

private:
    static social_reply dialog_reply(bool done) {
        return done ? social_reply{"", "{}"} : social_reply{"cancelled", ""};
    }

    engine::task<bool> cover_game() {
        on_game_shown.send(false);
        // Sends true however the coroutine is left, also by an exception, so listeners are not
        // left with a hidden game.
        const engine::scope_guard uncover([this] { on_game_shown.send(true); });
        co_return co_await m_stand_in.answer();
    }

    stand_in m_stand_in{"social_network"};
    std::string m_token = stand_in::new_id(40);
    bool m_initialized = false;
};

} // namespace

std::unique_ptr<social_network_service> social_network_service::make_stand_in() {
    return std::make_unique<social_network_stand_in>();
}

} // namespace platform
