/*
 * Makes pieces through a callback, a first batch inside make and the rest from a flow that wakes
 * once a frame until the callback returns false.
 */
#include "engine/in_turn.h"

#include <utility>

namespace engine {

in_turn::make_next in_turn::after_a_frame(make_next next, int per_frame) {
    return [next = std::move(next), skipped = 0, per_frame]() mutable { return skipped++ < per_frame || next(); };
}

void in_turn::make(int at_once, int per_frame, make_next next, const node& owner) {
    stop();
    m_next = std::move(next);
    for (int made = 0; made < at_once; ++made)
        if (!m_next())
            return;
    m_making = owner ? owner.start(make_the_rest(per_frame)) : start(make_the_rest(per_frame));
}

void in_turn::finish() {
    m_making.stop();
    // The callback can be asked again after it has returned false, so it must go on returning
    // false.
    while (m_next && m_next()) {
    }
}

void in_turn::stop() {
    m_making.stop();
}

task<> in_turn::make_the_rest(int per_frame) {
    for (;;) {
        co_await next_frame();
        if (m_holds && m_holds())
            continue;
        for (int made = 0; made < per_frame; ++made)
            if (!m_next())
                co_return;
    }
}

} // namespace engine
