#pragma once

#include "engine/task.h"

#include <memory>
#include <optional>
#include <utility>

namespace orvanta {

namespace detail {
template <class T>
engine::task<> keep_result(engine::task<T> work, std::shared_ptr<std::optional<T>> result) {
    result->emplace(co_await work);
}
} // namespace detail

/// Awaits `work` as a flow of its own, which goes on when the awaiting flow is ended. Once a server has acted
/// on a request the game must do its part, even though the window that asked has gone.
template <class T>
engine::task<T> detached(engine::task<T> work) {
    const auto result = std::make_shared<std::optional<T>>();
    co_await engine::start(detail::keep_result(std::move(work), result));
    co_return std::move(result->value());
}

} // namespace orvanta
