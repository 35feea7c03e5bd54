#pragma once

#include "engine/node.h"
#include "engine/task.h"

#include <string>
#include <string_view>

namespace engine {

/// Plays the named animations that a template declares directly inside an item:
///
///     Clip { name: "warp"; NumberAnimation { ... } Mark { name: "flash" } NumberAnimation { ... } }
///
/// One clip of a node plays at a time. A missing clip or mark is a fault.
class animator : public node {
public:
    animator() = default;
    animator(const node& holder) : node(holder) {}

    bool has_clip(std::string_view name) const;
    /// Seconds; -1 when there is no such clip.
    float length(std::string_view name) const;
    float time_of(std::string_view name, std::string_view mark) const;

    void play(std::string_view name) const;
    /// Like `play`, but a node without that clip ignores it.
    void trigger(std::string_view name) const;
    /// Plays the `Clip` that is a resource of its own, with this node as its `target`.
    void play_resource(std::string_view path) const;
    void stop() const;
    bool is_playing(std::string_view name) const;

    /// Plays the clip and waits for its end, or for one of its marks.
    wait_seconds play_and_wait(std::string_view name) const;
    wait_seconds play_until(std::string_view name, std::string_view mark) const;
};

/// A `Particles` item.
class particles : public node {
public:
    particles() = default;
    particles(const node& holder) : node(holder) {}

    void burst() const { animator(*this).play("burst"); }
    void set_emitting(bool emitting) const { set("emitting", emitting); }
};

} // namespace engine
