/*
 * Turns a radius and angle into an offset with y flipped: 10 at 90 degrees gives about (0, -10).
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

vec2 polar_y_up(float radius, float counter_clockwise_degrees) {
    const float radians = counter_clockwise_degrees * std::numbers::pi_v<float> / 180;
    return y_up(radius * std::cos(radians), radius * std::sin(radians));
}

} // namespace engine
