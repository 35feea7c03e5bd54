#pragma once

#include <string_view>

namespace engine {

/// A point or size in design units: the canvas is at least 1080 wide and 1819 high, y down.
struct vec2 {
    float x = 0;
    float y = 0;

    friend vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend vec2 operator*(vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const vec2&) const = default;
};

/// An offset that was worked out with y up, as the engine wants it.
constexpr vec2 y_up(float x, float y) {
    return {x, -y};
}
constexpr vec2 y_up(vec2 point) {
    return y_up(point.x, point.y);
}

/// Rules of motion are often written with y up and angles counter-clockwise; the engine has y down and turns
/// clockwise. These convert, so that the formulas can stay as they were worked out.
constexpr float clockwise(float counter_clockwise_degrees) {
    return -counter_clockwise_degrees;
}
/// The point at that distance from the origin, at that angle counter-clockwise from the x axis, on the screen.
vec2 polar_y_up(float radius, float counter_clockwise_degrees);

struct rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    vec2 position() const { return {x, y}; }
    vec2 size() const { return {width, height}; }
    vec2 center() const { return {x + width / 2, y + height / 2}; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool contains(vec2 point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool operator==(const rect&) const = default;
};

/// A map of the plane, x' = a x + c y + tx and y' = b x + d y + ty, for a property of the type `matrix4x4`.
struct affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;
};

struct color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#rrggbb" or "#aarrggbb", as in templates.
    static color from_hex(std::string_view text);
    bool operator==(const color&) const = default;
};

} // namespace engine
