#pragma once

#include <memory>

namespace engine {

namespace detail {
void destroy_at_end_of_run(void (*destroy)());
void end_run();
} // namespace detail

/// The one `T` of this run of the game: made on first use, destroyed with the `runtime`, newest first.
/// All state that would be a mutable static lives here, so that a test can quit the game and start it again.
/// The constructor of `T` must not ask for `per_run<T>()`.
template <class T>
T& per_run() {
    static T* s_object = nullptr;
    if (!s_object) {
        s_object = new T();
        detail::destroy_at_end_of_run([] {
            delete s_object;
            s_object = nullptr;
        });
    }
    return *s_object;
}

} // namespace engine
