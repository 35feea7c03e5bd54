#pragma once

#include <cstdint>

/// The shared random source. It gives the same numbers for the same seed on every machine.
namespace engine::random {

/// Has no effect in a run whose seed was fixed from outside, as in tests.
void seed(std::uint64_t value);

/// From `min` up to but not including `max`; `min` when that range is empty.
int range(int min, int max);
/// From `min` to `max`, both included.
float range(float min, float max);
/// From 0 up to but not including 1.
double value();
std::uint64_t bits();

} // namespace engine::random
