#include "platform/services/game_services.h"
#include "platform/stand_ins/stand_in.h"

namespace platform {
namespace {

class game_services_stand_in final : public game_services {
public:
    engine::task<> authenticate(bool manually) override {
        m_stand_in.record("authenticate", {{"manually", manually}});
        // The result replaces the old one, so a failed second attempt signs the player out. Until
        // the answer is there, the old state holds.
        m_authenticated = co_await m_stand_in.answer() && m_stand_in.flag("has_player");
    }
    bool is_authenticated() const override { return m_authenticated; }
    engine::task<std::string> request_auth_code() override {
        m_stand_in.record("request_auth_code");
        // `m_authenticated` is read after the wait, so a sign-in that ends meanwhile counts. An
        // empty text means no code.
        co_return co_await m_stand_in.answer() && m_authenticated ? stand_in::new_id(40) : "";
    }
    void unlock_achievement(const std::string& id) override { m_stand_in.record("unlock_achievement", {{"id", id}}); }
    void show_achievements() override { m_stand_in.record("show_achievements"); }

private:
    stand_in m_stand_in{"game_services"};
    bool m_authenticated = false;
};

} // namespace

std::unique_ptr<game_services> game_services::make_stand_in() {
    return std::make_unique<game_services_stand_in>();
}

} // namespace platform
