#include "engine/random.h"

#include "engine/frame.h"
#include "engine/per_run.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's numbers, but not those of its distributions; so the ranges are our own.
struct source {
    std::mt19937_64 generator;
    bool fixed = false;
};

} // namespace

void detail::fix_random_seed(std::optional<std::uint64_t> seed) {
    per_run<source>() = {std::mt19937_64(seed ? *seed : std::random_device()()), seed.has_value()};
}

void random::seed(std::uint64_t value) {
    if (source& shared = per_run<source>(); !shared.fixed)
        shared.generator.seed(value);
}

std::uint64_t random::bits() {
    return per_run<source>().generator();
}

double random::value() {
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

int random::range(int min, int max) {
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(bits() % count));
}

float random::range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * value());
}

} // namespace engine
