#pragma once

#include "engine/geometry.h"

#include <vector>

namespace engine {

/// A smooth line through every one of its points, made of Catmull-Rom segments. It is walked at an even pace: the
/// part of the way is measured along the line, which each segment approximates with `subdivisions` straight pieces.
class catmull_rom_path {
public:
    explicit catmull_rom_path(std::vector<vec2> points, int subdivisions = 10);

    /// The point at that part of the whole length, 0 to 1; the first point before 0 and the last after 1.
    vec2 at(float part) const;
    float length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }

    /// The point of one segment, from `b` at 0 to `c` at 1, with `a` and `d` its neighbours.
    static vec2 segment_point(vec2 a, vec2 b, vec2 c, vec2 d, float t);

private:
    std::vector<vec2> m_samples;
    /// The length from the first sample to each.
    std::vector<float> m_lengths;
};

} // namespace engine
