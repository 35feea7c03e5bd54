/*
 * Gives a service its settings, its journal lines and its simulated answers, all filed under the
 * name it was built with. Settings are looked up at each call, not kept.
 */
#include "platform/stand_ins/stand_in.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "platform/stand_ins/journal.h"

#include <random>

namespace platform {

std::string stand_in::path_of(std::string_view setting) const {
    return "stand_ins/" + m_name + "/" + std::string(setting);
}

bool stand_in::flag(std::string_view setting) const {
    return settings::flag(path_of(setting));
}

double stand_in::number(std::string_view setting) const {
    return settings::number(path_of(setting));
}

std::string stand_in::text(std::string_view setting) const {
    return settings::text(path_of(setting));
}

void stand_in::record(std::string_view call, parameters values, const parameters& grouped) const {
    // The group is flattened into the names: "level" becomes "parameters/level".
    for (const auto& [name, value] : grouped)
        values.emplace_back("parameters/" + name, value);
    journal::write(m_name, call, values);
}

engine::task<bool> stand_in::answer() const {
    co_await engine::wait_real_seconds(number("delay"));
    // "fail" is read after the wait, so switching it on during the delay still counts.
    co_return !flag("fail") && device::is_reachable();
}

std::string stand_in::new_id(int hex_digits) {
    std::random_device source;
    std::string id;
    // A digit carries 4 bits, so 16 digits give 64. A count of 0 gives an empty id.
    for (int i = 0; i < hex_digits; ++i)
        id += "0123456789abcdef"[source() % 16];
    return id;
}

} // namespace platform
