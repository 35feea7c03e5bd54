/*
 * Finds an item's named animations, plays them and works out how long they take. Each call looks
 * its clip up afresh by name, so nothing is cached here. Starting goes through `trigger`, which
 * stops the item's other clips first. The waits come from `measure`, which adds up declared
 * durations and does not watch the running animation.
 */
#include "engine/animator.h"

#include "engine/log.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <QQmlListReference>
#include <private/qquickanimation_p.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using clip = QQuickAbstractAnimation;

// Only direct children count, so the parts of a group are not clips themselves. An empty node has
// no clips, which makes playing on it do nothing.
QList<clip*> clips_of(const node& holder) {
    if (!holder)
        return {};
    auto clips = detail::item_of(holder)->findChildren<clip*>(Qt::FindDirectChildrenOnly);
    clips.removeIf([](const clip* candidate) { return !candidate->property("name").isValid(); });
    return clips;
}

bool is_named(const QObject& animation, std::string_view name) {
    return animation.property("name").toString() == detail::to_qt(name);
}

clip* find_clip(const node& holder, std::string_view name) {
    const auto clips = clips_of(holder);
    const auto found = std::ranges::find_if(clips, [&](const clip* candidate) { return is_named(*candidate, name); });
    return found == clips.end() ? nullptr : *found;
}

/// Walks an animation that begins at `start`, notes when `mark` comes, and returns when it ends; in milliseconds.
int measure(clip& animation, int start, std::string_view mark, std::optional<int>& mark_time) {
    if (is_named(animation, mark))
        mark_time = start;
    // An animation without a `duration` property, such as a group, counts as 0 here; a group gets
    // its end from its parts.
    int end = start + animation.property("duration").toInt();
    if (qobject_cast<QQuickAnimationGroup*>(&animation)) {
        const bool in_turn = qobject_cast<QQuickSequentialAnimation*>(&animation);
        const QQmlListReference parts(&animation, "animations");
        // Parts of 200 and 300 ms end at 500 in a sequence, where each starts at the end so far,
        // but at 300 side by side.
        for (qsizetype i = 0; i < parts.count(); ++i)
            end = std::max(end, measure(*static_cast<clip*>(parts.at(i)), in_turn ? end : start, mark, mark_time));
    }
    // An endless animation has a negative loop count and is measured as one round. From 100 to 600
    // with 3 loops ends at 1600. A mark inside keeps its time in the first round.
    return start + (end - start) * std::max(animation.loops(), 1);
}

} // namespace

bool animator::has_clip(std::string_view name) const {
    return find_clip(*this, name);
}

// In seconds, or -1 when there is no such clip.
float animator::length(std::string_view name) const {
    clip* found = find_clip(*this, name);
    std::optional<int> unused;
    return found ? static_cast<float>(measure(*found, 0, name, unused)) / 1000 : -1;
}

float animator::time_of(std::string_view name, std::string_view mark) const {
    std::optional<int> time;
    if (clip* found = find_clip(*this, name))
        measure(*found, 0, mark, time);
    if (!time && *this)
        log::fault("template " + detail::describe(*this) + " has no mark " + std::string(mark));
    return static_cast<float>(time.value_or(0)) / 1000;
}

void animator::play(std::string_view name) const {
    if (*this && !has_clip(name))
        log::fault("template " + detail::describe(*this) + " has no clip " + std::string(name));
    trigger(name);
}

// Does nothing when the clip is missing; `play` is the one that reports it. Stopping first also
// makes a clip that is already running begin again.
void animator::trigger(std::string_view name) const {
    if (clip* found = find_clip(*this, name)) {
        stop();
        found->start();
    }
}

void animator::play_resource(std::string_view path) const {
    if (*this && !has_clip(path)) {
        detail::stage& stage = detail::stage::current();
        // The path becomes the name of the new clip, so that `trigger` finds it below and a later
        // call does not load it again.
        if (QObject* made =
                stage.create(stage.load_template(path, QQmlComponent::PreferSynchronous), detail::item_of(*this)))
            made->setProperty("name", detail::to_qt(path));
    }
    trigger(path);
}

void animator::stop() const {
    for (clip* playing : clips_of(*this))
        playing->stop();
}

bool animator::is_playing(std::string_view name) const {
    const clip* found = find_clip(*this, name);
    return found && found->isRunning();
}

wait_seconds animator::play_and_wait(std::string_view name) const {
    play(name);
    return wait_seconds(length(name));
}

wait_seconds animator::play_until(std::string_view name, std::string_view mark) const {
    play(name);
    return wait_seconds(time_of(name, mark));
}

} // namespace engine
