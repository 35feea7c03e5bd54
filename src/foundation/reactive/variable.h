#pragma once

#include "foundation/reactive/stream.h"

#include <concepts>
#include <utility>

namespace orvanta {

/// A value that tells its handlers when it changes. Copying copies the value alone and tells nobody.
template <class T>
class variable {
public:
    using value_type = T;

    variable() = default;
    explicit variable(T initial) : m_data(std::move(initial)) {}

    const T& data() const { return m_data; }
    void set(T value) {
        if (equals(value))
            return;
        m_data = value;
        m_on_changed.send(value);
    }

    /// Calls the handler with the current value now, and with every later one.
    template <std::invocable<const T&> Handler>
    void subscribe(subscriptions& set, Handler handler) const {
        handler(T(m_data));
        m_on_changed.subscribe(set, std::move(handler));
    }

private:
    bool equals(const T& value) const {
        if constexpr (std::floating_point<T>)
            return m_data == value || (m_data != m_data && value != value);
        else
            return m_data == value;
    }

    T m_data{};
    stream<T> m_on_changed;
};

class toggle_variable : public variable<bool> {
public:
    using variable::variable;
    void toggle() { set(!data()); }
};

} // namespace orvanta
