/*
 * Holds the window until the device reports a network and a second has passed since it appeared,
 * so a network that returns at once doesn't make it flash.
 */
#include "app/time/wait_internet_connection.h"

#include "app/time/network_time.h"
#include "engine/clock.h"

namespace orvanta {

engine::task<> wait_internet_connection::show_and_wait_connection() {
    const auto turn = co_await take_turn();
    co_await appear();
    const double earliest_close = engine::clock::time() + c_min_close_timeout_sec;
    co_await engine::wait_until(
        [=] { return internet_connection::valid() && engine::clock::time() >= earliest_close; });
    co_await disappear();
}

} // namespace orvanta
