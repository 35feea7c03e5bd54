#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace orvanta {

/// Small formulas. Where the standard library has the same function, it is that one.
namespace math {

using engine::color;
using engine::vec2;
using std::abs, std::cos, std::max, std::min, std::pow, std::sin;

inline constexpr float pi = 3.14159f;
inline constexpr float pi_x2 = 6.28318f;
inline constexpr float half_pi = 1.570795f;

/// When the bounds cross, the lower one wins.
template <class T>
constexpr T clamp(T value, T min_value, T max_value) {
    return max(min_value, min(max_value, value));
}
/// What is not a number counts as full.
template <std::floating_point T>
constexpr T saturate(T value) {
    return clamp<T>(value, 0, 1);
}
template <std::floating_point T>
constexpr T linstep(T edge0, T edge1, T x) {
    return saturate((x - edge0) / (edge1 - edge0));
}

/// Cuts towards zero. What does not fit gives the nearest limit, and what is not a number gives 0.
template <std::signed_integral Integer>
constexpr Integer saturating_cast(double value) {
    using limits = std::numeric_limits<Integer>;
    if (value >= -static_cast<double>(limits::min()))
        return limits::max();
    return value > static_cast<double>(limits::min()) ? static_cast<Integer>(value) : value < 0 ? limits::min() : 0;
}

template <class T>
T lerp(T a0, T b0, float f) {
    return a0 + (b0 - a0) * saturate(f);
}
/// Each channel by its own factor.
inline color lerp(color a0, color b0, color f) {
    return {lerp(a0.r, b0.r, f.r), lerp(a0.g, b0.g, f.g), lerp(a0.b, b0.b, f.b), lerp(a0.a, b0.a, f.a)};
}
inline color lerp(color a0, color b0, float f) {
    return lerp(a0, b0, color{f, f, f, f});
}
template <class T>
T lerp3(T a, T b, T c, float f) {
    return f < 0.5f ? lerp(a, b, 2 * f) : lerp(b, c, 2 * f - 1);
}

inline float frac(float value) {
    return value - std::floor(value);
}
inline bool is_zero(float value, float epsilon = 0.001f) {
    return abs(value) < epsilon;
}
inline bool similar(float a, float b, float epsilon = 0.001f) {
    return is_zero(b - a, epsilon);
}
inline bool similar(vec2 a, vec2 b, float epsilon = 0.001f) {
    return similar(a.x, b.x, epsilon) && similar(a.y, b.y, epsilon);
}
inline float dot(vec2 a, vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float squared_distance(vec2 a, vec2 b) {
    return dot(b - a, b - a);
}
inline float distance(vec2 a, vec2 b) {
    return std::sqrt(squared_distance(a, b));
}

struct bbox2d {
    vec2 min;
    vec2 max;

    vec2 center() const { return (min + max) * 0.5f; }
    float size_x() const { return max.x - min.x; }
    float size_y() const { return max.y - min.y; }
    engine::rect get_rect() const { return {min.x, min.y, size_x(), size_y()}; }
    void extend(vec2 point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
};

struct int2 {
    int x = 0;
    int y = 0;
};

struct rect2d {
    int min_x = 0;
    int min_y = 0;
    int max_x = 0;
    int max_y = 0;

    int width() const { return max_x - min_x; }
    int height() const { return max_y - min_y; }
    int2 size() const { return {width(), height()}; }
};

} // namespace math

namespace helpers {

/// The Hermite curve from `p0` to `p1`, with the tangents `m0` and `m1`.
template <class Point>
Point cubic_interpolation(Point p0, Point m0, Point p1, Point m1, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (3 * t2 - 2 * t3) + m1 * (t3 - t2);
}

template <class T>
T identity(T v) {
    return v;
}

} // namespace helpers
} // namespace orvanta
