/*
 * Drives coroutine chains from frame to frame. `start_flow` registers a chain and runs it at once
 * until it parks on a wait; `resume_flows` and `resume_end_of_frame_flows` later ask that wait and
 * resume the innermost coroutine once it is over. Awaiting a task moves `leaf` down to it, and
 * finishing moves `leaf` back to the caller, so one pointer tells where to go on.
 */
#include "engine/task.h"

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/log.h"
#include "engine/per_run.h"

#include <vector>

namespace engine {
namespace detail {

/// A started task and the chain of tasks that it awaits, from `root` down to `leaf`.
struct flow_state {
    bool is_inside(const mortal& object) const {
        for (const promise_base* link = leaf; link; link = link->caller)
            if (link->owner == &object)
                return true;
        return false;
    }

    /// A coroutine cannot be destroyed while it executes; such a flow ends at its next wait.
    void stop() {
        // Set even while the flow executes, so that `advance` ends it once control comes back.
        stopped = true;
        if (executing || !root)
            return;
        leaf = nullptr;
        wait = nullptr;
        // `root` is cleared before the frame is destroyed: destructors of locals may call `stop`
        // again, which then returns early instead of destroying twice.
        std::exchange(root, nullptr)->handle.destroy();
    }

    void advance() {
        executing = true;
        // Stays true when an exception leaves the lambda, so a failed flow is stopped like a
        // finished one.
        bool failed = true;
        log::guarded("a flow", [&] {
            if (!wait || !wait->keep_waiting())
                resume();
            failed = false;
        });
        executing = false;
        if (failed || stopped || root->handle.done())
            stop();
    }

    void resume() {
        // Cleared first, because the resumed coroutine may park on a new wait.
        wait = nullptr;
        if (!stopped)
            leaf->handle.resume();
        // Needed for the root alone; a nested failure is rethrown in its caller by `await_resume`.
        if (root->handle.done())
            root->rethrow_failure();
    }

    promise_base* root = nullptr;
    promise_base* leaf = nullptr;
    wait_instruction* wait = nullptr;
    std::int64_t waiting_since = 0;
    bool executing = false;
    bool stopped = false;
};

namespace {

struct scheduler {
    ~scheduler() {
        stop_if([](const flow_state&) { return true; });
    }

    // By index and with a copy of each entry: a flow may start others.
    template <class Predicate>
    void advance_if(Predicate is_due) {
        // The count is taken beforehand: flows started during this pass have already run to their
        // first wait and are left for a later pass.
        for (std::size_t i = 0, count = flows.size(); i < count; ++i)
            if (const auto flow = flows[i]; flow->wait && is_due(*flow))
                flow->advance();
        std::erase_if(flows, [](const auto& flow) { return !flow->root; });
    }

    template <class Predicate>
    void stop_if(Predicate is_ended) {
        // The size is read anew each round, since destroying locals may start flows. Stopped
        // entries stay listed until `advance_if` erases them.
        for (std::size_t i = 0; i < flows.size(); ++i)
            if (const auto flow = flows[i]; is_ended(*flow))
                flow->stop();
    }

    std::vector<std::shared_ptr<flow_state>> flows;
};

bool has_lost_owner(const promise_base& promise) {
    return promise.owner && promise.owner_life.expired();
}

task<> call_after(double real_seconds, std::function<void()> action) {
    co_await wait_real_seconds(real_seconds);
    action();
}

} // namespace

std::coroutine_handle<> promise_base::enter_from(promise_base& calling) noexcept {
    flow = calling.flow;
    caller = &calling;
    flow->leaf = this;
    if (!has_lost_owner(*this))
        return handle;
    // The object died before its coroutine began. The no-op handle returns control to `advance`,
    // which then destroys the chain from its root, callers included.
    flow->stopped = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> promise_base::leave() noexcept {
    if (!caller)
        return std::noop_coroutine();
    flow->leaf = caller;
    return caller->handle;
}

void promise_base::park(wait_instruction& wait) noexcept {
    flow->wait = &wait;
    flow->waiting_since = clock::frame();
}

void promise_base::rethrow_failure() const {
    if (failure)
        std::rethrow_exception(failure);
}

flow start_flow(promise_base* root) {
    const auto state = std::make_shared<flow_state>(flow_state{.root = root, .leaf = root});
    root->flow = state.get();
    state->stopped = has_lost_owner(*root);
    // Listed before its first run, so that an object dying during that run finds the flow.
    per_run<scheduler>().flows.push_back(state);
    state->advance();
    return flow(state);
}

void resume_flows() {
    per_run<scheduler>().advance_if([frame = clock::frame()](const flow_state& flow) {
        // A wait begun in frame 10 is first asked in frame 11.
        return flow.waiting_since < frame && !flow.wait->ends_with_frame();
    });
}

void resume_end_of_frame_flows() {
    per_run<scheduler>().advance_if([](const flow_state& flow) { return flow.wait->ends_with_frame(); });
}

void end_flows_inside(const mortal& object) {
    per_run<scheduler>().stop_if([&](const flow_state& flow) { return flow.is_inside(object); });
}

void end_all_flows() {
    per_run<scheduler>().stop_if([](const flow_state&) { return true; });
}

} // namespace detail

void mortal::die() {
    if (!m_life)
        return;
    // After the reset below, `has_lost_owner` also turns away this object's tasks that were made
    // but have not begun.
    detail::end_flows_inside(*this);
    m_life.reset();
}

// The end is fixed when the wait is made, not when it is awaited: made at time 12 for 3 seconds,
// it is over from 15 on.
wait_seconds::wait_seconds(double seconds) : m_end(clock::time() + seconds) {}

bool wait_seconds::keep_waiting() {
    return clock::time() < m_end;
}

wait_real_seconds::wait_real_seconds(double seconds) : m_end(clock::real_time() + seconds) {}

bool wait_real_seconds::keep_waiting() {
    return clock::real_time() < m_end;
}

bool flow::is_running() const {
    const auto state = m_state.lock();
    return state && !state->stopped;
}

void flow::stop() const {
    if (const auto state = m_state.lock())
        state->stop();
}

flow call_later(double real_seconds, std::function<void()> action) {
    return start(detail::call_after(real_seconds, std::move(action)));
}

} // namespace engine
