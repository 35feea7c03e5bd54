/*
 * Makes random choices out of the engine's random ranges: a point on a circle, a shuffle, and
 * draws by weight, evenly or along a curve. All of them go through the two `random` overloads, and
 * the argument types pick between float and int. `shuffle` and `random_list` rely on the int one
 * leaving out its upper bound, as they pass a count there.
 */
#pragma once

#include "engine/random.h"
#include "foundation/util/math.h"

#include <utility>
#include <vector>

namespace orvanta {

namespace helpers {

inline float random(float inclusive_min, float inclusive_max) {
    return engine::random::range(inclusive_min, inclusive_max);
}
inline int random(int inclusive_min, int exclusive_max) {
    return engine::random::range(inclusive_min, exclusive_max);
}
inline engine::vec2 random_position_on_circle(float radius) {
    const float angle = random(0.0f, math::pi_x2);
    return engine::vec2{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace helpers

namespace math {

template <class T>
void shuffle(std::vector<T>& list) {
    // Settles one place at a time from the back, with an element drawn from those up to and
    // including it: for three elements, place 2 draws from 0 to 2, then place 1 from 0 to 1. An
    // empty list is left alone.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[helpers::random(0, i + 1)], list[i]);
}

} // namespace math

/// A weighted choice, given in percent. What the entries leave of 100 falls to the default value.
template <class T>
class probability_random {
public:
    struct key_value {
        T k;
        /// A fraction of 1.
        float v;
    };

    explicit probability_random(T default_value = {}) : m_default_value(std::move(default_value)) {}

    void add_value_probability(T value, float probability_percentage) {
        m_probabilities.push_back({std::move(value), probability_percentage / 100});
    }
    void set_value_probability(int index, float probability_percentage) {
        if (index >= 0 && index < std::ssize(m_probabilities))
            m_probabilities[index].v = probability_percentage / 100;
    }
    // The weights in here are fractions, not the percentages that the setters take.
    std::vector<key_value>& get_probabilities() { return m_probabilities; }

    void normalize() {
        // Dropping entries below 0.01 percent first keeps the sum above zero for the division, but
        // moves later entries to lower indices for `set_value_probability`. Weights of 30 and 10
        // percent become 0.75 and 0.25.
        std::erase_if(m_probabilities, [](const key_value& entry) { return entry.v < 0.0001f; });
        float sum = 0;
        for (const key_value& entry : m_probabilities)
            sum += entry.v;
        for (key_value& entry : m_probabilities)
            entry.v /= sum;
    }

    T get_random_value() const {
        const float drawn = helpers::random(0.0f, 1.0f);
        float before = 0;
        // Each entry owns a stretch of 0 to 1 as long as its weight. With 30 and 20 percent, a
        // draw below 0.3 gives the first, one from 0.3 to below 0.5 the second, and the rest the
        // default. Entries past a total of 100 percent are out of reach.
        for (const key_value& entry : m_probabilities) {
            if (before <= drawn && drawn < before + entry.v)
                return entry.k;
            before += entry.v;
        }
        return m_default_value;
    }

private:
    std::vector<key_value> m_probabilities;
    T m_default_value;
};

/// An even choice. Drawing from an empty list throws.
template <class T>
class random_list {
public:
    void add_value(T value) { m_values.push_back(std::move(value)); }
    T get_random_value() const { return m_values.at(helpers::random(0, static_cast<int>(m_values.size()))); }

private:
    std::vector<T> m_values;
};

/// Draws from 0 to 1: crowded towards 1 for a power above 1, towards 0 for one below.
class cosine_distribution_random {
public:
    explicit cosine_distribution_random(float power) : m_power(power) {}

    float get_random() const {
        // A draw of 0 makes the base 1.0001, and `acos` of more than 1 is not a number, hence the
        // inner `saturate`. With a power of 1, a draw of 0.5 gives about 0.667.
        const float cosine = math::saturate(std::pow(1.0001f - helpers::random(0.0f, 1.0f), m_power));
        return math::saturate(std::acos(cosine) / math::half_pi);
    }

private:
    float m_power;
};

} // namespace orvanta
