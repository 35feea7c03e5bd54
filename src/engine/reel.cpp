#include "engine/reel.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {
constexpr int c_most_per_move = 4096;
}

reel_column::reel_column(int views, int strip_length, float step, float hide_at)
    : m_order(static_cast<std::size_t>(std::max(views, 1))),
      m_positions(m_order.size()),
      m_strip_length(std::max(strip_length, 1)),
      m_step(step),
      m_hide_at(hide_at) {
    std::iota(m_order.begin(), m_order.end(), 0);
    place_at_rest();
}

void reel_column::set_top(int top, const show& each) {
    m_top = ((top % m_strip_length) + m_strip_length) % m_strip_length;
    for (int place = 0; place < view_count(); ++place)
        if (each)
            each(m_order[place], (m_top + place) % m_strip_length);
    place_at_rest();
}

void reel_column::place_at_rest(float offset) {
    for (int place = 0; place < view_count(); ++place)
        m_positions[m_order[place]] = m_step * static_cast<float>(1 - place) + offset;
}

void reel_column::shift(float distance) {
    for (float& position : m_positions)
        position += distance;
}

int reel_column::move_down(float distance, const show& each) {
    shift(-distance);
    int recycled = 0;
    const float column = m_step * static_cast<float>(view_count());
    // Each pass takes the lowest view; a stalled frame can drop several, or all, out of sight at once. The bound
    // only stops a distance that is not a number of steps, such as an infinite one.
    while (recycled < c_most_per_move && m_positions[m_order.back()] <= m_hide_at) {
        const int view = m_order.back();
        m_order.pop_back();
        m_positions[view] += column;
        m_order.insert(m_order.begin(), view);
        m_top = (m_top + m_strip_length - 1) % m_strip_length;
        if (each)
            each(view, m_top);
        ++recycled;
    }
    return recycled;
}

} // namespace engine
