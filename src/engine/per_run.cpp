/*
 * Keeps the destroy functions of one run on a stack and calls them newest first.
 */
#include "engine/per_run.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> s_destroyers;
    return s_destroyers;
}

} // namespace

void destroy_at_end_of_run(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void end_run() {
    while (!destroyers().empty()) {
        // Taken off before the call, so that a destroyer may register another, which then runs
        // next.
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

} // namespace engine::detail
