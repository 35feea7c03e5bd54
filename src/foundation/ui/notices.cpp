/*
 * Plays a panel's fade in, pause and fade out as one tween sequence, which ends by switching the
 * panel off.
 */
#include "foundation/ui/notices.h"

#include "engine/tween.h"
#include "engine/widgets.h"

namespace orvanta::notices {
namespace {

using engine::tween;

constexpr float c_appear_seconds = 0.1f;
constexpr float c_notice_seconds = 2;
constexpr float c_fade_seconds = 0.5f;

void end_by_fading(const tween& sequence, const engine::node& panel) {
    sequence.append(tween::fade(panel, 0, c_fade_seconds)).append_call([panel] { panel.set_active(false); });
}

} // namespace

void show_for(const engine::node& panel, float seconds) {
    // Without this, the closing call of an earlier sequence could hide the panel in the middle of
    // the new message.
    tween::kill_all(panel);
    panel.set_opacity(0);
    panel.set_active(true);
    end_by_fading(tween::sequence(panel).append(tween::fade(panel, 1, c_appear_seconds)).append_pause(seconds), panel);
}

void fade_out(const engine::node& panel) {
    tween::kill_all(panel);
    // Starts from the opacity the panel has now, so a half-shown notice doesn't jump.
    end_by_fading(tween::sequence(panel), panel);
}

void tell(const engine::node& notice, std::string_view key, bool is_good_news) {
    engine::label(notice).set_key(key);
    notice.set("good", is_good_news);
    show_for(notice, c_notice_seconds);
}

} // namespace orvanta::notices
