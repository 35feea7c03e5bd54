#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

/// Base of everything that flows and weak references can be tied to: components, and plain objects that die before
/// the run ends. When it dies, every flow that is inside one of its member coroutines ends.
class mortal {
public:
    mortal() = default;
    mortal(const mortal&) = delete;
    mortal& operator=(const mortal&) = delete;
    virtual ~mortal() { die(); }

    /// Expires when this object dies.
    std::weak_ptr<const void> life() const { return m_life; }

protected:
    /// Ends the flows, then the references. Call it first in a destructor whose members a flow's guards still use.
    void die();

private:
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

/// A weak pointer to a `mortal`. Using it after the object has died throws, which ends only the flow that did it.
template <class T>
class ref {
public:
    ref() = default;
    ref(std::nullptr_t) {}
    ref(T* object) : m_object(object) {
        if (object)
            m_life = object->life();
    }
    template <std::derived_from<T> U>
    ref(const ref<U>& other) : ref(other.get()) {}

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    explicit operator bool() const { return !m_life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (m_life.expired())
            throw std::logic_error("use of an object that is gone");
        return *m_object;
    }
    bool operator==(const ref& other) const { return get() == other.get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

/// Runs an action when its scope ends, also when a flow is ended in the middle of a wait.
template <class Action>
class [[nodiscard]] scope_guard {
public:
    explicit scope_guard(Action action) : m_action(std::move(action)) {}
    scope_guard(const scope_guard&) = delete;
    scope_guard& operator=(const scope_guard&) = delete;
    ~scope_guard() { m_action(); }

private:
    Action m_action;
};

} // namespace engine
