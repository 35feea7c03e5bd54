#pragma once

#include "engine/clock.h"
#include "engine/event.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"
#include "foundation/ui/window_animators.h"

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

/// Base of every popup and panel, and the steps that their `show_and_wait` is made of. Its template has the children
/// "m_window" and "m_background", as the kit's Popup and Panel do. A window starts hidden and is shown many times.
class window_controller : public base_controller {
public:
    /// From the start of `appear`, or of `draw_unseen_before_showing` just before it, to the end of `disappear`.
    bool is_shown() const { return is_active() && (!m_unseen || m_seen_soon); }
    /// In the animation of `appear`, while its painting is the frame's heaviest work.
    bool is_growing_in() const { return is_active() && engine::clock::time() < m_grown_in_at; }
    /// Shown, seen and grown in.
    bool is_up() const { return is_shown() && !m_unseen && !is_growing_in(); }
    /// Fills in, while hidden, the part `part` (from 0) of what a showing shows whatever its moment: rows made from
    /// templates and their texts. False when there is no such part. The main screen fills the parts ahead, one in a
    /// frame with time to spare; a showing fills them all again, which then makes only what is missing and lays out
    /// only the texts that changed, so that a window filled ahead opens as current as one filled on the tap.
    virtual bool prepare(int /*part*/) { return false; }
    void prepare_all() {
        for (int part = 0; prepare(part); ++part) {
        }
    }
    /// While hidden: has it drawn, unseen and deaf to taps, until all its pictures are made, so that its first showing
    /// finds the scene's nodes of its texts and pictures made and has only to move them.
    engine::task<> draw_unseen();

protected:
    explicit window_controller(const window_animation& animation = window_animators);

    /// Lets showings come one after the other, in the order of their calls. Keep the result for the whole showing.
    engine::task<std::shared_ptr<void>> take_turn();

    /// Made in this frame and not yet shown: its first showing is drawn from the next frame, so that rows made in
    /// that frame are still in its first drawing.
    bool is_made_in_this_frame() const { return m_showing == 0 && engine::clock::frame() == m_made_in_frame; }
    /// For a heavy window made in an earlier frame than its showing, just before `appear`: it is shown unseen in this
    /// frame, held back so that the frame only walks its tree, and held back for as long as it is settling; `appear`
    /// then keeps the first frame of its animation unseen, which makes the nodes of its texts, surfaces and pictures,
    /// and the frames after have only to paint it. A window shown or drawn unseen already is left as it is.
    engine::task<> draw_unseen_before_showing();
    /// Whether work that enabling it started is still on its way, some frames later, as a leaderboard made for its
    /// button: a window shown unseen before its showing waits for it, so that it comes in a frame of its own.
    virtual bool is_settling() const { return false; }
    /// Activates the window, on top of its siblings, and waits for its animation.
    engine::task<> appear();
    /// Cancels `m_subscriptions`, waits for the animation and deactivates the window.
    engine::task<> disappear();

    /// Waits for a tap on one of these and returns it. A button clicks; `m_backdrop` is silent.
    template <class... Buttons>
    engine::task<engine::button> first_click(const Buttons&... buttons) {
        return first_click_of({buttons...});
    }

    /// `appear` and `first_click` together: a tap while the window grows in is its answer too. Returns once both the
    /// tap and the growing in are over.
    template <class... Buttons>
    engine::task<engine::button> appear_and_first_click(const Buttons&... buttons) {
        return appear_and_first_click_of({buttons...});
    }

    // For a window that stays open while its other buttons work: wait for a tap on one of these, or for `close`.
    template <class... Buttons>
    engine::task<> wait_for_close(Buttons... buttons) {
        co_await first_click(buttons...);
    }
    /// Ends the wait of the current showing, also one that has not begun yet. `first_click` then returns no button.
    void close() { m_closing = true; }

    engine::node m_window = bind("m_window");
    engine::button m_backdrop = bind("m_background");
    engine::ref<background_controller> m_background = m_backdrop.add<background_controller>();

private:
    engine::task<engine::button> first_click_of(std::vector<engine::button> buttons);
    engine::task<engine::button> appear_and_first_click_of(std::vector<engine::button> buttons);
    engine::task<> tap_where_they_will_rest(std::vector<engine::button> buttons);
    /// Active, transparent and, unless told otherwise, deaf to taps.
    void start_being_unseen(bool deaf = true);
    void stop_being_unseen();
    /// Seen again after that many frames, unless another showing has begun meanwhile.
    engine::task<> be_seen_after(int frames);

    const window_animation& m_animation;
    std::int64_t m_made_in_frame = engine::clock::frame();
    std::deque<std::weak_ptr<void>> m_turns;
    int m_showing = 0;
    /// Game time at which the animation of the last `appear` ends.
    double m_grown_in_at = 0;
    bool m_closing = false;
    /// In its frames of `draw_unseen` or `draw_unseen_before_showing`, and in the first frame of a showing after the
    /// latter.
    bool m_unseen = false;
    /// Shown unseen by `draw_unseen_before_showing`, for its showing to begin unseen.
    bool m_first_frame_unseen = false;
    /// Unseen only for the first frames of a showing, which counts as shown.
    bool m_seen_soon = false;
    /// Drawn by `draw_unseen`, so that its first showing finds its nodes made.
    bool m_drawn_unseen = false;
    float m_opacity_seen = 1;
};

/// A part of a window that is made after the window is up, so that it is not in the frame that makes the window: from
/// its own template, in the place kept for it, hidden. `made` gets its root.
template <class T, class... Args>
engine::ref<T> make_hidden_part(std::string_view template_path, const engine::node& place, engine::node& made,
                                Args&&... args) {
    made = engine::instantiate(template_path, place);
    const engine::ref<T> part = made.add<T>(std::forward<Args>(args)...);
    made.set_active(false);
    return part;
}

/// A popup that closes by itself, on its close button or its backdrop: `show` ends as soon as it is up.
class popup_controller : public window_controller {
public:
    virtual engine::task<> show(std::function<void()> on_shown = {});
    virtual engine::task<> hide(std::function<void()> on_hidden = {});

    bool m_self_exit = true;
    engine::event<> on_popup_closed_by_user;

protected:
    /// Where a subclass binds its own controls, before the popup appears.
    virtual void subscribe() {}

    engine::button m_close_button = self().find("m_close");
};

} // namespace orvanta
