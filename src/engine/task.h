#pragma once

#include "engine/lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

/// Flows: coroutines that run on the main thread and wait between frames.
///
/// A `task` does nothing until it is awaited or started. Coroutines take their arguments by value and are never
/// capturing lambdas. A member coroutine of a `mortal` is tied to it: when the object dies, the whole flow that waits
/// inside it ends and its locals are destroyed.
namespace engine {

class wait_instruction;

namespace detail {

struct flow_state;

struct promise_base {
    promise_base() = default;
    explicit promise_base(const mortal& object) : owner(&object), owner_life(object.life()) {}

    struct return_to_caller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().leave();
        }
        void await_resume() noexcept {}
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    return_to_caller final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    /// Both return the coroutine to run next.
    std::coroutine_handle<> enter_from(promise_base& calling) noexcept;
    std::coroutine_handle<> leave() noexcept;

    void park(wait_instruction& wait) noexcept;
    void rethrow_failure() const;

    std::coroutine_handle<> handle;
    flow_state* flow = nullptr;
    promise_base* caller = nullptr;
    const mortal* owner = nullptr;
    std::weak_ptr<const void> owner_life;
    std::exception_ptr failure;
};

template <class T>
struct promise_result : promise_base {
    using promise_base::promise_base;
    void return_value(T value) { result.emplace(std::move(value)); }
    T take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct promise_result<void> : promise_base {
    using promise_base::promise_base;
    void return_void() {}
    void take() {}
};

} // namespace detail

/// The result type of every coroutine.
template <class T = void>
class [[nodiscard("await a task or start it")]] task {
public:
    struct promise_type : detail::promise_result<T> {
        promise_type() = default;
        template <std::derived_from<mortal> Self, class... Args>
        explicit promise_type(const Self& self, const Args&...) : detail::promise_result<T>(self) {}

        task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return task(this);
        }
    };

    task(task&& other) noexcept : m_promise(std::exchange(other.m_promise, nullptr)) {}
    task& operator=(task&& other) noexcept {
        std::swap(m_promise, other.m_promise);
        return *this;
    }
    ~task() {
        if (m_promise)
            m_promise->handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        return m_promise->enter_from(caller.promise());
    }
    T await_resume() {
        m_promise->rethrow_failure();
        return m_promise->take();
    }

    /// Hands the coroutine over to the scheduler.
    detail::promise_base* release() && { return std::exchange(m_promise, nullptr); }

private:
    explicit task(promise_type* promise) : m_promise(promise) {}
    promise_type* m_promise;
};

/// Something a flow can wait for. It is asked once a frame, from the frame after the wait began.
class wait_instruction {
public:
    virtual ~wait_instruction() = default;
    virtual bool keep_waiting() = 0;
    virtual bool ends_with_frame() const { return false; }

    bool await_ready() { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) noexcept {
        waiting.promise().park(*this);
    }
    void await_resume() {}
};

struct [[nodiscard]] next_frame final : wait_instruction {
    bool keep_waiting() override { return false; }
};

/// Goes on in this frame, after all after-updates.
struct [[nodiscard]] end_of_frame final : wait_instruction {
    bool keep_waiting() override { return false; }
    bool ends_with_frame() const override { return true; }
};

/// Seconds of game time; at least one frame.
class [[nodiscard]] wait_seconds final : public wait_instruction {
public:
    explicit wait_seconds(double seconds);
    bool keep_waiting() override;

private:
    double m_end;
};

/// Seconds of real time; at least one frame.
class [[nodiscard]] wait_real_seconds final : public wait_instruction {
public:
    explicit wait_real_seconds(double seconds);
    bool keep_waiting() override;

private:
    double m_end;
};

/// Does not wait at all when the condition already holds, so an endless loop needs another wait as well.
class [[nodiscard]] wait_until : public wait_instruction {
public:
    explicit wait_until(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool keep_waiting() override { return !m_condition(); }
    bool await_ready() { return m_condition(); }

private:
    std::function<bool()> m_condition;
};

inline wait_until wait_while(std::function<bool()> condition) {
    return wait_until([condition = std::move(condition)] { return !condition(); });
}

/// A weak handle of a started flow. Awaiting it waits for the flow's end.
class flow {
public:
    flow() = default;
    explicit flow(std::weak_ptr<detail::flow_state> state) : m_state(std::move(state)) {}

    bool is_running() const;
    void stop() const;
    wait_until operator co_await() const {
        return wait_until([self = *this] { return !self.is_running(); });
    }

private:
    std::weak_ptr<detail::flow_state> m_state;
};

namespace detail {
flow start_flow(promise_base* root);
} // namespace detail

/// Starts a flow on the global runner and runs it to its first wait. An exception ends the flow and is a fault.
template <class T>
flow start(task<T> routine) {
    return detail::start_flow(std::move(routine).release());
}

/// Calls `action` after that many real seconds, in the next frame at the earliest.
flow call_later(double real_seconds, std::function<void()> action);

} // namespace engine
