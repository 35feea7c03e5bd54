#pragma once

#include <functional>
#include <vector>

namespace engine {

/// The column of a slot reel: a fixed set of views, one `step` apart, that turn downwards over a strip of symbols.
/// A view that falls to `hide_at` or below goes back to the top with the next symbol of the strip, so that no view is
/// ever made or freed while the reel turns. Positions are worked with y up: at rest view i of the column lies at
/// step × (1 − i), so that view 1 sits on the payline at 0 and view 0 one step above it.
class reel_column {
public:
    /// Tells a view which symbol of the strip it now shows.
    using show = std::function<void(int view, int symbol)>;

    reel_column(int views, int strip_length, float step, float hide_at);

    int view_count() const { return static_cast<int>(m_order.size()); }
    float step() const { return m_step; }
    /// The strip symbol of the topmost view.
    int top_index() const { return m_top; }
    /// The symbol on the payline: the one below the top.
    int middle_index() const { return (m_top + 1) % m_strip_length; }
    /// The view at that place from the top, and where it is.
    int view_at(int place) const { return m_order[place]; }
    float position_of(int view) const { return m_positions[view]; }
    float position_at(int place) const { return m_positions[m_order[place]]; }

    /// Shows `top` at the top and the symbols after it below, at the rest positions.
    void set_top(int top, const show& each);
    /// Keeps the symbols and puts every view at its rest position plus `offset`.
    void place_at_rest(float offset = 0);
    /// Moves every view down, then brings back to the top every view that has fallen out of sight: as many as a long
    /// frame needs. Returns how many came back.
    int move_down(float distance, const show& each);
    /// Moves every view by the same amount, without bringing any back.
    void shift(float distance);

private:
    std::vector<int> m_order;
    std::vector<float> m_positions;
    int m_strip_length;
    float m_step;
    float m_hide_at;
    int m_top = 0;
};

} // namespace engine
