#include "platform/services/online_services.h"
#include "platform/stand_ins/stand_in.h"

namespace platform {
namespace {

class online_services_stand_in final : public online_services {
public:
    engine::task<bool> initialize(std::string environment) override {
        m_stand_in.record("initialize", {{"environment", environment}});
        // Not a coroutine itself: it hands on the task of the answer.
        return m_stand_in.answer();
    }

private:
    stand_in m_stand_in{"online_services"};
};

} // namespace

std::unique_ptr<online_services> online_services::make_stand_in() {
    return std::make_unique<online_services_stand_in>();
}

} // namespace platform
