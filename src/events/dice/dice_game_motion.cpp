// The pawn's hops round the board and the wave of tiles that runs with them.
#include "events/dice/dice_game_controller.h"
#include "events/dice/dice_pawn_controller.h"
#include "events/dice/dice_tile_view.h"

#include <algorithm>
#include <memory>

namespace orvanta::dice {

namespace {

/// A call placed in a sequence: an empty sequence that only calls.
engine::tween call(const engine::node& target, std::function<void()> action) {
    // `insert` places a tween at a given time, so a bare call is wrapped in a sequence of its own
    // to be placed there.
    return engine::tween::sequence(target).append_call(std::move(action));
}

} // namespace

// Collects the start and the path into `m_animated_tile_indexes`, which `update_wave` and
// `start_wave_finish` then walk. Every tile in it is put back to rest before the wave begins.
void dice_game_controller::prepare_tiles_for_position_based_animation(const std::vector<int>& path, int start) {
    m_animated_tile_indexes = {start};
    m_animated_tile_indexes.insert(path.begin(), path.end());
    for (const int position : m_animated_tile_indexes)
        if (dice_tile_view* view = view_at(position)) {
            view->set_highlight_visibility(false);
            view->reset_raise_position();
        }
    // Raised after the loop, because the start is in the set too and the loop has just lowered it.
    if (dice_tile_view* view = view_at(start))
        view->set_raised_position(1, m_tile_landed_raise_animation_max_height);
}

/// A tile's place on the path: 0 for the start, k for the k-th hop; -1 for tiles off it.
static int path_position(const std::vector<int>& path, int start, int position) {
    // Tested first, so a path that comes round to its own start still counts that tile as 0.
    if (position == start)
        return 0;
    // For start 4 and path {5, 6, 7}, tile 6 is found at index 1 and gets place 2. A tile listed
    // twice keeps its first place.
    const auto found = std::ranges::find(path, position);
    return found == path.end() ? -1 : static_cast<int>(found - path.begin()) + 1;
}

// Builds one sequence of take-off, hops and descent, and awaits it; the returned task ends only
// when the landing's impact wait has ended too. `length` adds up the appended times, so that the
// landing can be inserted at an absolute moment.
engine::task<> dice_game_controller::move_pawn(std::vector<int> path, int from, dice_tile_rarity rarity) {
    // Both tweens of an earlier move stop before the path is looked at, so an empty path also ends
    // them.
    m_pawn_moving_tween.kill();
    m_tile_wave_finish_tween.kill();
    if (path.empty())
        co_return;
    // A negative start counts as tile 0; `update_wave` clamps the outcome's start in the same way,
    // and the two must agree.
    from = std::max(from, 0);
    prepare_tiles_for_position_based_animation(path, from);
    co_await m_pawn_controller->play_move_animation();

    const int steps = static_cast<int>(path.size());
    const int target = path.back();
    const bool epic = rarity == dice_tile_rarity::epic;
    const float base = m_pawn_base_position_y_offset;
    const float flight = m_pawn_flight_y_offset;
    // The anchor that the pawn left last; the hops move it on.
    const auto anchor = std::make_shared<engine::vec2>(pawn_foot() - engine::y_up(0, base));
    const engine::node pawn = m_pawn_rect;
    const engine::node space = m_pawn_rect_parent;
    // The landing's wait for its impact; a landing that never started is over at once.
    const auto landing = std::make_shared<engine::flow>();

    engine::tween sequence = engine::tween::sequence(pawn);
    float length = 0;
    sequence =
        sequence.append(engine::tween::run(pawn, m_pawn_take_off_duration, [this, anchor, base, flight](float p) {
                            set_pawn_foot(*anchor + engine::y_up(0, base + p * flight));
                        }).with_ease(engine::ease::out_quad));
    length += m_pawn_take_off_duration;
    for (int i = 0; i < steps; ++i) {
        dice_tile_view* view = view_at(path[static_cast<std::size_t>(i)]);
        // Fixed while the sequence is built, whereas `*anchor` inside the tweens is read while
        // they run.
        const engine::vec2 to = view ? view->pawn_anchored_position(space) : *anchor;
        const bool last = i + 1 == steps;
        // Only the last hop of an epic move is stretched; the wave follows the same progress and
        // slows with it.
        const float duration =
            m_pawn_flight_step_duration * (last && epic ? m_epic_landing_step_duration_multiplier : 1);
        // The moment this hop's flight begins, counted from the start of the sequence.
        const float t0 = length;
        sequence = sequence.append_call([this] { m_pawn_controller->play_move_sound(); });
        sequence = sequence.append(
            engine::tween::run(pawn, duration, [this, anchor, to, base, flight, i, steps, target](float p) {
                set_pawn_foot(*anchor + (to - *anchor) * p + engine::y_up(0, base + flight));
                update_wave(i, p, steps, target);
            }).with_ease(engine::ease::linear));
        // The start tile sinks during the first hop, from fully raised at p = 0 to flat at p = 1.
        // It is joined to the flight, so it adds nothing to `length`, and `update_wave` leaves
        // this tile alone.
        if (i == 0)
            if (dice_tile_view* left = view_at(from)) {
                const float height = m_tile_landed_raise_animation_max_height;
                sequence = sequence.join(engine::tween::run(left->self(), duration, [left, height](float p) {
                                             left->set_raised_position(1 - smoothstep(p), height);
                                         }).with_ease(engine::ease::linear));
            }
        // With t0 = 1.0, a duration of 0.2 and a progress of 0.75, a common or rare landing starts
        // at 1.15. An epic one starts before the flight, but not before the sequence: t0 = 0.05
        // with a lead of 0.1 gives 0.
        if (last) {
            const float at =
                epic ? std::max(0.0f, t0 - m_epic_landing_animation_pre_start_time)
                     : t0 + std::clamp(m_pawn_landing_animation_start_final_step_progress, 0.0f, 1.0f) * duration;
            // The landing runs as its own flow beside the hops, and its handle is kept so that the
            // end of `move_pawn` can wait for it.
            sequence = sequence.insert(at, call(pawn, [this, rarity, landing] {
                                           *landing = start(m_pawn_controller->play_landing_animation(rarity));
                                       }));
        }
        length += duration;
        sequence = sequence.append_pause(m_pawn_between_tile_stop_duration);
        length += m_pawn_between_tile_stop_duration;
        // Moved only after the flight, which measures from the old anchor in every frame; an
        // earlier move would make the pawn jump.
        sequence = sequence.append_call([anchor, to] { *anchor = to; });
    }
    dice_tile_view* final_view = view_at(target);
    const float landed = m_tile_landed_raise_animation_max_height;
    // The wave's finish is a separate tween, so it can run on after the pawn has landed.
    sequence = sequence.append_call([this, steps, from, target] { start_wave_finish(steps, from, target); });
    // The descent gives back the height won at take-off. The final tile is held fully raised
    // meanwhile, as `start_wave_finish` leaves it out.
    sequence = sequence.append(
        engine::tween::run(pawn, m_pawn_landing_duration, [this, anchor, base, flight, final_view, landed](float p) {
            set_pawn_foot(*anchor + engine::y_up(0, base + flight * (1 - p)));
            if (final_view)
                final_view->set_raised_position(1, landed);
        }).with_ease(engine::ease::in_quad));
    sequence = sequence.append_call([final_view] {
        if (final_view)
            final_view->set_highlight_visibility(true);
    });
    // Kept in the member so that the next `move_pawn` can kill it.
    m_pawn_moving_tween = sequence;
    co_await sequence;
    update_final_tile(target);
    // The impact may come later than the sequence's end; a pawn hidden meanwhile ends this wait as
    // well.
    if (landing->is_running())
        co_await *landing;
}

// Sets the height of each path tile from its distance to the wave. The path comes from
// `m_outcome`; without an outcome it is empty, every tile gets place -1 and nothing moves.
void dice_game_controller::update_wave(int step, float progress, int steps, int target) const {
    const float wave = m_wave.position(step, progress);
    const int from = m_outcome ? std::max(m_outcome->from_index, 0) : -1;
    const auto path = m_outcome ? m_outcome->path(m_provider->board_size()) : std::vector<int>();
    for (const int position : m_animated_tile_indexes) {
        if (position == from)
            continue;
        const int k = path_position(path, from, position);
        dice_tile_view* view = view_at(position);
        if (k < 0 || !view)
            continue;
        const float factor = m_wave.raise_factor(static_cast<float>(k), wave);
        // During the last hop the final tile rises to the landed height and may not dip below 0,
        // so it meets the pose that the descent holds. Other tiles may go down to the wave's dip.
        if (position == target && step + 1 == steps)
            view->set_raised_position(std::clamp(factor, 0.0f, 1.0f), m_tile_landed_raise_animation_max_height);
        else
            view->set_raised_position(std::clamp(factor, m_wave.dip(), 1.0f), m_wave.raise_animation_max_height);
    }
}

// Lets the wave run on beyond the last tile until the passed tiles have settled.
void dice_game_controller::start_wave_finish(int steps, int from_position, int target) {
    m_tile_wave_finish_tween.kill();
    // With 5 steps and a lead-in of 1 the wave starts at 6; over a distance of 4 it stands at 8
    // when p is 0.5. The duration is one flight step per tile of distance.
    const float from = static_cast<float>(steps) + m_wave.lead_in_steps;
    const float distance =
        m_wave.fall_width() + m_wave.return_width() + c_tile_wave_finish_extra_distance_in_steps * m_wave.width();
    const auto path = m_outcome ? m_outcome->path(m_provider->board_size()) : std::vector<int>();
    // The start has already sunk and the target must stay raised, so neither takes part.
    std::vector<std::pair<dice_tile_view*, int>> passed;
    for (const int position : m_animated_tile_indexes)
        if (position != from_position && position != target)
            if (dice_tile_view* view = view_at(position); view && path_position(path, from_position, position) > 0)
                passed.emplace_back(view, path_position(path, from_position, position));
    // A copy, so the running tween keeps its shape whatever happens to `m_wave`.
    const tile_wave wave = m_wave;
    m_tile_wave_finish_tween =
        engine::tween::run(
            self(), distance * m_pawn_flight_step_duration,
            [passed, wave, from, distance](float p) {
                for (const auto& [view, k] : passed)
                    view->set_raised_position(
                        std::clamp(wave.raise_factor(static_cast<float>(k), from + distance * p), wave.dip(), 1.0f),
                        wave.raise_animation_max_height);
            })
            .with_ease(engine::ease::linear)
            .on_complete([passed] {
                // Puts the tiles exactly at rest, whatever the last factor left.
                for (const auto& [view, k] : passed)
                    view->reset_raise_position();
            });
}

void dice_game_controller::update_final_tile(int position) const {
    if (dice_tile_view* view = view_at(position)) {
        view->set_highlight_visibility(true);
        view->set_raised_position(1, m_tile_landed_raise_animation_max_height);
    }
}

} // namespace orvanta::dice
