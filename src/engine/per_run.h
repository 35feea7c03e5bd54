#pragma once

#include <memory>

namespace engine {

namespace detail {
void destroy_at_end_of_run(void (*destroy)());
void end_run();

template <class T>
T*& per_run_slot() {
    static T* s_object = nullptr;
    return s_object;
}
} // namespace detail

/// The one `T` of this run of the game: made on first use, destroyed with the `runtime`, newest first.
/// All state that would be a mutable static lives here, so that a test can quit the game and start it again.
/// The constructor of `T` must not ask for `per_run<T>()`.
template <class T>
T& per_run() {
    T*& object = detail::per_run_slot<T>();
    if (!object) {
        object = new T();
        detail::destroy_at_end_of_run([] {
            T*& made = detail::per_run_slot<T>();
            delete made;
            made = nullptr;
        });
    }
    return *object;
}

/// Whether this run has made its `T` yet, for a test that shows some code needs none.
template <class T>
bool per_run_made() {
    return detail::per_run_slot<T>() != nullptr;
}

} // namespace engine
