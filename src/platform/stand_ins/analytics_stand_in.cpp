/*
 * Records analytics calls in place of sending them; an event can arrive late or be recorded as
 * lost, while the other calls are recorded at once.
 */
#include "platform/services/analytics_service.h"
#include "platform/stand_ins/stand_in.h"

namespace platform {
namespace {

class analytics_stand_in final : public analytics_service {
public:
    void set_collection_enabled(bool enabled) override {
        m_stand_in.record("set_collection_enabled", {{"enabled", enabled}});
    }
    void set_session_timeout(std::chrono::seconds timeout) override {
        m_stand_in.record("set_session_timeout", {{"seconds", timeout.count()}});
    }
    void set_user_id(const std::string& id) override { m_stand_in.record("set_user_id", {{"id", id}}); }
    void log_event(const std::string& name, const parameters& values) override {
        // Holds copies of the name and the values, since after a delay the caller's own may be
        // gone. `fail` is read when the event arrives, not when it is logged.
        const auto receive = [this, name, values] {
            m_stand_in.record(m_stand_in.flag("fail") ? "lost_event" : "event", {{"name", name}}, values);
        };
        if (const double delay = m_stand_in.number("delay"); delay > 0)
            engine::call_later(delay, receive);
        else
            receive();
    }

private:
    stand_in m_stand_in{"analytics"};
};

} // namespace

std::unique_ptr<analytics_service> analytics_service::make_stand_in() {
    return std::make_unique<analytics_stand_in>();
}

} // namespace platform
