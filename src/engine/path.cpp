/*
 * Turns a list of points into a smooth line that can be walked at an even pace. The constructor
 * does all the curve work once, filling two parallel lists: sampled points and the running length
 * up to each. Afterwards `at` turns a part of the way into a length, finds the straight piece
 * holding it and goes along that piece.
 */
#include "engine/path.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At `b` the line heads along (c - a) / 2 and at `c` along (d - b) / 2, so neighbouring segments
// meet without a kink.
vec2 catmull_rom_path::segment_point(vec2 a, vec2 b, vec2 c, vec2 d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto axis = [&](float p0, float p1, float p2, float p3) {
        return 0.5f *
               (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
    };
    return {axis(a.x, b.x, c.x, d.x), axis(a.y, b.y, c.y, d.y)};
}

catmull_rom_path::catmull_rom_path(std::vector<vec2> points, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    if (points.empty())
        return;
    m_samples.push_back(points.front());
    // The ends are mirrored, so that the line leaves the first point towards the second.
    const auto point = [&](int index) {
        const int last = static_cast<int>(points.size()) - 1;
        // For the points (0, 0) and (2, 0) the mirrored neighbour is (-2, 0).
        if (index < 0)
            return points[0] * 2 - points[std::min(1, last)];
        if (index > last)
            return points[last] * 2 - points[std::max(last - 1, 0)];
        return points[index];
    };
    // Steps begin at 1 because the previous segment already ended on this point: 3 points with 10
    // subdivisions give 21 samples.
    for (int segment = 0; segment + 1 < static_cast<int>(points.size()); ++segment)
        for (int step = 1; step <= subdivisions; ++step)
            m_samples.push_back(segment_point(point(segment - 1), point(segment), point(segment + 1),
                                              point(segment + 2), static_cast<float>(step) / subdivisions));
    m_lengths.push_back(0);
    for (std::size_t i = 1; i < m_samples.size(); ++i) {
        const vec2 piece = m_samples[i] - m_samples[i - 1];
        m_lengths.push_back(m_lengths.back() + std::hypot(piece.x, piece.y));
    }
}

vec2 catmull_rom_path::at(float part) const {
    if (m_samples.empty())
        return {};
    if (m_samples.size() == 1 || length() <= 0 || part <= 0)
        return part >= 1 ? m_samples.back() : m_samples.front();
    if (part >= 1)
        return m_samples.back();
    const float wanted = part * length();
    // Finds the first sample beyond `wanted`. Since 0 < part < 1, it lies between the second
    // sample and the last. With lengths 0, 3, 4 and part 0.5, `wanted` is 2, index is 1 and t is
    // 2/3.
    const auto after = std::ranges::upper_bound(m_lengths, wanted);
    const auto index = static_cast<std::size_t>(after - m_lengths.begin());
    const float span = m_lengths[index] - m_lengths[index - 1];
    const float t = span > 0 ? (wanted - m_lengths[index - 1]) / span : 0;
    return m_samples[index - 1] + (m_samples[index] - m_samples[index - 1]) * t;
}

} // namespace engine
