#pragma once

#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/task.h"

#include <functional>

namespace engine {

/// The one way to make a long list over frames: the pieces in view at once, the others a few in each frame after, so
/// that a window opened for the first time fills in one frame. A member of the window or list that it makes for.
class in_turn : public mortal {
public:
    /// Makes the next piece, and says false when none was left to make.
    using make_next = std::function<bool()>;

    /// The same pieces, of which the first frame after gets none: that frame first draws a window made with them, and
    /// has enough to do. `per_frame` is what `make` is given.
    static make_next after_a_frame(make_next next, int per_frame = 1);

    /// Ends what an earlier call left to make, makes up to `at_once` pieces now and the others `per_frame` in each
    /// frame after. With `owner`, those frames end when that node leaves the scene.
    void make(int at_once, int per_frame, make_next next, const node& owner = {});
    /// The frames after a `make` make nothing while `holds` says so: pieces out of view wait while their window grows
    /// in, when painting it is the frame's work.
    void hold_while(std::function<bool()> holds) { m_holds = std::move(holds); }
    /// Makes now what is left.
    void finish();
    void stop();
    bool is_making() const { return m_making.is_running(); }

private:
    task<> make_the_rest(int per_frame);

    make_next m_next;
    std::function<bool()> m_holds;
    flow m_making;
};

} // namespace engine
