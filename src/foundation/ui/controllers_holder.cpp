#include "foundation/ui/controllers_holder.h"

#include "engine/clock.h"
#include "engine/scenes.h"

namespace orvanta {
namespace {

// A window takes some milliseconds to build: it is built only early in a frame that came on time after the one before.
constexpr double c_spare_seconds_into_frame = 0.002;
constexpr double c_frames_on_time = 1.25;

} // namespace

bool has_time_to_spare() {
    return engine::clock::seconds_into_frame() < c_spare_seconds_into_frame &&
           engine::clock::real_delta() < c_frames_on_time / engine::clock::target_frame_rate();
}

engine::task<> controllers_holder::build_ahead_in_turn() {
    while (!m_ahead.empty()) {
        co_await engine::wait_until(
            [this] { return engine::scenes::is_compiled(m_ahead.front().template_path) && has_time_to_spare(); });
        // Left in the queue until it is filled in, so that a window asked for meanwhile does not start a second turn.
        const std::function<void()> build = std::move(m_ahead.front().build);
        const std::function<bool(int)> prepare = std::move(m_ahead.front().prepare);
        const std::function<engine::task<>()> draw_unseen = std::move(m_ahead.front().draw_unseen);
        build();
        co_await engine::next_frame();
        for (int part = 0; prepare; ++part) {
            co_await engine::wait_until(has_time_to_spare);
            if (!prepare(part))
                break;
            co_await engine::next_frame();
        }
        co_await engine::wait_until(has_time_to_spare);
        co_await draw_unseen();
        m_ahead.pop_front();
    }
}

std::string windows::path_of(layout folder, std::string_view own_template) {
    constexpr const char* c_folders[] = {"games/", "screens/", "popups/"};
    return std::string("prefabs/windows/")
        .append(c_folders[static_cast<int>(folder)])
        .append(own_template.substr(own_template.rfind('/') + 1));
}

} // namespace orvanta
