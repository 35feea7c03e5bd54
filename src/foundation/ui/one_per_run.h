#pragma once

#include "engine/component.h"
#include "engine/per_run.h"

namespace orvanta {

/// A component of which the run knows one: the last of class `T` made is the one that `instance` gives, and empty
/// once it has gone. `T` derives from it, over `Base`.
template <class T, class Base = engine::component>
class one_per_run : public Base {
public:
    static engine::ref<T> instance() { return engine::per_run<engine::ref<T>>(); }

protected:
    /// A class that has more to do when it is made calls this first.
    void on_create() override { engine::per_run<engine::ref<T>>() = static_cast<T*>(this); }
};

} // namespace orvanta
