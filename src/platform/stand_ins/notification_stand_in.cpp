/*
 * Records notifications in place of showing them. The permission is a key in the preferences, so
 * once granted it lasts from run to run; `schedule` records without asking for it.
 */
#include "platform/preferences.h"
#include "platform/services/notification_service.h"
#include "platform/stand_ins/stand_in.h"

#include <stdexcept>

namespace platform {
namespace {

constexpr const char* c_allowed_key = "stand_in_notifications_allowed";

class notification_stand_in final : public notification_service {
public:
    void initialize(const notification_channel& channel) override {
        m_stand_in.record("initialize", {{"channel", channel.id}, {"description", channel.description}});
        // Thrown after the record is made, so a failed start can be seen there too.
        if (m_stand_in.flag("fail"))
            throw std::runtime_error("the notification centre does not answer");
    }
    bool is_allowed() const override { return preferences().has_key(c_allowed_key); }

    engine::task<bool> request_permission() override {
        m_stand_in.record("request_permission");
        co_await engine::wait_real_seconds(m_stand_in.number("delay"));
        // `deny` does not take back an earlier permission: if the key is already there, a denied
        // request still returns true.
        if (!m_stand_in.flag("deny"))
            preferences().set_int(c_allowed_key, 1);
        co_return is_allowed();
    }

    void schedule(const notification& planned) override {
        // Rounded down to whole seconds, so 12.9 is recorded as 12.
        const auto fire_time = std::chrono::floor<std::chrono::seconds>(planned.fire_time);
        m_stand_in.record(
            "schedule",
            {{"title", planned.title}, {"body", planned.body}, {"fire_time", fire_time.time_since_epoch().count()}});
    }
    void cancel_all() override { m_stand_in.record("cancel_all"); }

private:
    stand_in m_stand_in{"notifications"};
};

} // namespace

std::unique_ptr<notification_service> notification_service::make_stand_in() {
    return std::make_unique<notification_stand_in>();
}

} // namespace platform
