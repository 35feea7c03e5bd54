/*
 * Runs the board of the dice event from the throw to the payout request. `init` supplies the
 * provider, `on_enable` redraws the ring from its state, and `start_move` takes a roll that
 * `run_move` then shows. A finished and an interrupted showing both end in `claim`, which hands
 * `m_outcome` on once. `m_is_moving`, `m_claim_pending` and `is_claiming_reward` tell which stage
 * a roll is in, and `on_update` reads them to hand on pending landings and to drive auto-moves.
 * The counter shows the provider's dice less `m_unshown_dices`.
 */
#include "events/dice/dice_game_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "events/dice/dice_animation.h"
#include "events/dice/dice_pawn_controller.h"
#include "events/dice/dice_tile_view.h"
#include "foundation/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace orvanta::dice {

namespace {

// Read at each landing rather than stored, so a change of the setting takes effect from the next
// throw.
bool sounds_on() {
    return application::system().sounds.data();
}

// Negative counts become 0 and counts beyond the range of int stick at its maximum, so the
// narrowing cast cannot wrap.
int clamp_to_int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

/// The dice that a roll wins, which the counter holds back until the window has shown them.
std::int64_t dice_won(const roll_outcome& outcome) {
    std::int64_t won = 0;
    if (outcome.type == dice_roll_type::add_dice)
        won += outcome.value;
    // The wheel can win other items too; its amount counts as dice only when the item is energy.
    if (outcome.type == dice_roll_type::run_lucky_wheel && outcome.wheel_item_id == "energy")
        won += outcome.wheel_amount;
    // A negative amount holds nothing back; otherwise the counter would show more dice than the
    // round has.
    return std::max<std::int64_t>(won, 0);
}

} // namespace

// Eases from 0 to 1 with a flat slope at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives
// 0.5. Input outside 0..1 is clamped, so callers may overshoot.
float smoothstep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// The floor keeps `raise_factor` from dividing by zero when the width is set to 0 or less.
float tile_wave::width() const {
    return std::max(width_in_steps, 0.01f);
}

// Multiplied by the maximum height, the factor gives back the depth: with the defaults -4 / 15 =
// -0.267, and -0.267 * 15 = -4.
float tile_wave::dip() const {
    return raise_animation_max_height > 0 ? -fall_below_zero_height / raise_animation_max_height : 0;
}

// Four stretches by distance from the crest: rising ahead of it, falling to the dip behind it,
// returning to rest, then flat. With the defaults and the wave at 3, tile 3 has factor 1, tile 4
// about 0.17, tile 1 about -0.27 and tile 0 is back at 0. Neighbouring stretches meet at the same
// value, so a tile doesn't jump between them.
float tile_wave::raise_factor(float k, float wave) const {
    const float d = k - wave;
    const float w = width();
    const float f = fall_width();
    const float r = return_width();
    const float b = dip();
    if (d >= 0)
        return d < w ? smoothstep(1 - d / w) : 0;
    // `d` is negative from here on, so a fall width of 0 fails this test before the division, and
    // a return width of 0 likewise fails the next one.
    if (-d <= f)
        return 1 + (b - 1) * smoothstep(-d / f);
    if (-d <= f + r)
        return b * (1 - smoothstep((-d - f) / r));
    return 0;
}

dice_game_controller::dice_game_controller() = default;
dice_game_controller::~dice_game_controller() = default;

std::vector<std::pair<int, int>> dice_game_controller::face_pairs(int steps) {
    std::vector<std::pair<int, int>> pairs;
    if (steps < c_min_dice_sum_value || steps > c_max_dice_sum_value)
        return pairs;
    // The second face is what remains after the first, kept if a die can show it: 4 steps give
    // (1,3), (2,2), (3,1), and 12 gives just (6,6).
    for (int a = c_min_dice_value; a <= c_max_dice_value; ++a)
        if (steps - a >= c_min_dice_value && steps - a <= c_max_dice_value)
            pairs.emplace_back(a, steps - a);
    return pairs;
}

// Three ordinary steps take 0.12 + 0.16 + 3 * (0.25 + 0.025) = 1.105 seconds. With an epic target
// the last flight lasts 0.375 instead of 0.25, which makes 1.23.
float dice_game_controller::move_duration(int steps, bool epic_target) const {
    float seconds = m_pawn_take_off_duration + m_pawn_landing_duration;
    for (int i = 0; i < steps; ++i) {
        const bool epic_step = epic_target && i + 1 == steps;
        seconds += m_pawn_flight_step_duration * (epic_step ? m_epic_landing_step_duration_multiplier : 1) +
                   m_pawn_between_tile_stop_duration;
    }
    return seconds;
}

// Must run before `init`, which measures in the coordinates of `m_pawn_rect_parent`, and before
// `on_enable`, which listens to the two dice.
void dice_game_controller::on_create() {
    m_pawn_rect_parent = m_pawn_rect.parent();
    // Looking for tiles that a board made without them does not have would walk the whole board for each.
    if (self().get_number("tiles") > 0)
        bind_tiles();
    m_pawn_controller = m_pawn_rect.add<dice_pawn_controller>();
    m_first_dice_animations = bind("m_die_0").add<dice_animation>();
    m_second_dice_animations = bind("m_die_1").add<dice_animation>();
    m_first_dice_audio_source = std::make_shared<engine::audio_source>();
    m_second_dice_audio_source = std::make_shared<engine::audio_source>();
}

void dice_game_controller::init(dice_data_provider* provider) {
    m_provider = provider;
    if (!m_provider) {
        engine::log::error("dice board: no round to play, the board stays idle");
        return;
    }
    // The threshold is measured once the layout stands.
    engine::force_layout();
    // The centre of the threshold rect, in the pawn's parent's coordinates, so that
    // `set_pawn_draw_order_for_throw` can compare it directly with the pawn's centre.
    const engine::vec2 threshold = m_pawn_rect_sibling_index_threshold_rect.map_to(
        m_pawn_rect_parent, m_pawn_rect_sibling_index_threshold_rect.size() * 0.5f);
    m_pawn_sibling_index_threshold_y = threshold.y;
    if (!m_game_tiles.empty())
        check_tile_count();
    // The index may not fit the factors of this provider; it has to be valid before `factor_at`
    // reads it.
    if (!m_provider->is_factor_index_valid(m_current_factor_index))
        m_current_factor_index = 0;
    m_current_factor = m_provider->factor_at(m_current_factor_index);
    // A roll that a hidden or earlier board did not finish showing is handed on at once.
    if (const roll_outcome* unresolved = m_provider->unresolved_roll(); unresolved && !m_is_moving) {
        m_outcome = *unresolved;
        // Assigned, not added: the dice of this roll are the ones the counter has to hold back,
        // and calling `init` again must not count them twice.
        m_unshown_dices = dice_won(*unresolved);
        m_claim_pending = !is_claiming_reward;
    }
    if (is_active_in_scene())
        on_enable();
}

void dice_game_controller::make_tiles() {
    if (!m_game_tiles.empty())
        return;
    // The views have to exist before `bind_tiles` looks them up by name.
    self().set("tiles", c_tile_views);
    bind_tiles();
    if (!m_provider)
        return;
    check_tile_count();
    // A hidden board shows them as it is enabled.
    if (is_active_in_scene())
        full_refresh();
}

// Views are pushed in rising order because the rest of the class takes a view's place in
// `m_game_tiles` as its board position.
void dice_game_controller::bind_tiles() {
    for (int i = 0; i < c_tile_views; ++i)
        if (const engine::node view = self().find("m_tile_" + std::to_string(i)))
            m_game_tiles.push_back(view.add<dice_tile_view>());
}

void dice_game_controller::check_tile_count() const {
    if (m_provider->board_size() != static_cast<int>(m_game_tiles.size()))
        engine::log::error("dice board: the round has " + std::to_string(m_provider->board_size()) + " positions for " +
                           std::to_string(m_game_tiles.size()) + " tile views");
}

void dice_game_controller::on_enable() {
    // Without a round the board waits for `init`.
    if (!m_provider)
        return;
    // Also places the pawn, so a move that was cut short shows its end position before `on_update`
    // hands the landing on.
    full_refresh();
    set_pawn_above_dice(true);
    set_dice_amount_instant();
    show_factor();
    // With a landing pending, the flag is left to `claim`, which sets it according to the outcome.
    if (!m_claim_pending)
        is_claiming_reward = false;
    // The handler holds its own share of the audio source, so the source lives as long as the
    // handler does.
    const auto landed = [this](const std::shared_ptr<engine::audio_source>& source) {
        return [this, source] {
            if (m_sounds && sounds_on())
                AudioSourceExtension::play_clip(*source, engine::audio_clip("sound/dice_land"));
        };
    };
    // `init` calls `on_enable` directly on a board that shows already, so this can run twice
    // without `on_disable` between. Removing the old listeners first keeps a landing from sounding
    // twice.
    m_first_dice_animations->e_on_landed.remove(m_first_landed_listener);
    m_second_dice_animations->e_on_landed.remove(m_second_landed_listener);
    m_first_landed_listener = m_first_dice_animations->e_on_landed.add(landed(m_first_dice_audio_source));
    m_second_landed_listener = m_second_dice_animations->e_on_landed.add(landed(m_second_dice_audio_source));
}

void dice_game_controller::on_disable() {
    for (const auto& view : m_game_tiles) {
        view->set_highlight_visibility(false);
        view->reset_raise_position();
    }
    m_pawn_moving_tween.kill();
    m_tile_wave_finish_tween.kill();
    m_dice_amount_tween.kill();
    m_move_flow.stop();
    if (m_first_dice_animations)
        m_first_dice_animations->e_on_landed.remove(m_first_landed_listener);
    if (m_second_dice_animations)
        m_second_dice_animations->e_on_landed.remove(m_second_landed_listener);
    // A move cut short is over for the board: the round already holds where it lands, and the landing is handed on
    // when the board shows again.
    if (m_is_moving) {
        // Stopping the flow may already have run the guard in `run_move`, which sets the same two
        // flags. Whichever comes first clears `m_is_moving`, and the other then does nothing.
        m_is_moving = false;
        m_claim_pending = true;
    }
}

void dice_game_controller::full_refresh() {
    const dice_model& model = m_provider->model();
    const auto& positions = m_provider->state().dice_game_tile_states;
    for (std::size_t i = 0; i < m_game_tiles.size(); ++i) {
        dice_tile_view& view = *m_game_tiles[i];
        // Views beyond the round's positions are hidden, which also keeps `positions[i]` below in
        // range.
        view.set_active(i < positions.size());
        if (i >= positions.size())
            continue;
        const tile_data* entry = m_provider->tile_at(static_cast<int>(i));
        // -1 stands for a position without a table entry; otherwise the value is scaled, so 5 at
        // factor 3 shows 15.
        view.init(model.get_tile_icon(positions[i].type), entry ? entry->value * m_current_factor : -1);
        view.set_debug_visibility(m_is_board_debug_enabled);
    }
    if (m_provider->state().dice_rolls_count <= 0 && !m_game_tiles.empty()) {
        // The start tile's flag shows only once the pawn has left it.
        m_game_tiles.front()->set_content_visibility(false);
    }
    put_pawn_on_tile();
}

void dice_game_controller::refresh_tile_values() {
    if (!m_provider)
        return;
    for (std::size_t i = 0; i < m_game_tiles.size(); ++i) {
        // The entry is fetched anew each time, since the table behind it can change when bought
        // dice come in or run out.
        const tile_data* entry = m_provider->tile_at(static_cast<int>(i));
        m_game_tiles[i]->set_value(entry ? entry->value * m_current_factor : -1);
    }
}

dice_tile_view* dice_game_controller::view_at(int position) const {
    return position >= 0 && position < static_cast<int>(m_game_tiles.size()) ? m_game_tiles[position].get() : nullptr;
}

// The foot is the middle of the bottom edge and y grows downwards: a 40 x 60 pawn with its foot at
// (100, 200) is positioned at (80, 140). `pawn_foot` is the exact inverse.
void dice_game_controller::set_pawn_foot(engine::vec2 foot) const {
    const engine::vec2 size = m_pawn_rect.size();
    m_pawn_rect.set_position(foot - engine::vec2{size.x / 2, size.y});
}

engine::vec2 dice_game_controller::pawn_foot() const {
    const engine::vec2 size = m_pawn_rect.size();
    return m_pawn_rect.position() + engine::vec2{size.x / 2, size.y};
}

void dice_game_controller::put_pawn_on_tile() {
    // Both tweens are stopped before anything is placed, or they could go on moving the pawn and
    // tiles afterwards.
    m_pawn_moving_tween.kill();
    m_tile_wave_finish_tween.kill();
    const int position = m_provider->state().current_tile_index;
    // Starts the set afresh with the pawn's own tile. Callers that need the tiles of the old move
    // reset must do so first, as `finish_showing` does.
    m_animated_tile_indexes = {position};
    dice_tile_view* view = view_at(position);
    if (!view)
        return;
    set_pawn_foot(view->pawn_anchored_position(m_pawn_rect_parent) + engine::y_up(0, m_pawn_base_position_y_offset));
    view->set_highlight_visibility(true);
    view->set_raised_position(1, m_tile_landed_raise_animation_max_height);
}

// The factor

void dice_game_controller::show_factor() const {
    m_factor_value_text.set_text("X" + std::to_string(m_current_factor));
}

// The index must be valid for the provider; without one the factor is 1. Listeners are told before
// the tiles are redrawn.
void dice_game_controller::set_factor_index(int index, bool notify) {
    m_current_factor_index = index;
    m_current_factor = m_provider ? m_provider->factor_at(index) : 1;
    show_factor();
    if (notify)
        e_factor_changed.send(m_current_factor);
    refresh_tile_values();
}

// A press is ignored while a roll is shown, paid out or repeated automatically, so the tile values
// stay at the factor that was rolled.
int dice_game_controller::next_factor() {
    if (!m_provider || m_is_moving || m_is_auto_moving || is_claiming_reward || is_factor_scripted())
        return m_current_factor;
    set_factor_index(m_provider->next_factor_index(m_current_factor_index), true);
    return m_current_factor;
}

void dice_game_controller::step_factor_down() {
    set_factor_index(m_provider->affordable_factor_index(m_current_factor_index), true);
}

// The dice counter

int dice_game_controller::current_dice_amount() const {
    if (!m_provider)
        return 0;
    return clamp_to_int(m_provider->state().current_energy - m_unshown_dices);
}

void dice_game_controller::set_dice_amount_instant() {
    m_dice_amount_tween.kill();
    m_displayed_dices = current_dice_amount();
    m_dice_amount_text.set_text(std::to_string(m_displayed_dices));
}

engine::task<> dice_game_controller::animate_dice_amount() {
    m_dice_amount_tween.kill();
    // Counting starts from the number on screen, not from the old target, so a count that
    // interrupts another goes on without a jump.
    const int from = m_displayed_dices;
    const int to = current_dice_amount();
    // One die would take 0.05 seconds and is stretched to 0.15, ten take 0.5, and thirty or more
    // stop at 1.5.
    const float seconds = std::clamp(static_cast<float>(std::abs(to - from)) * c_dice_amount_duration_per_item,
                                     c_dice_amount_animation_duration_min, c_dice_amount_animation_duration_max);
    m_dice_amount_tween = engine::tween::run(self(), seconds, [this, from, to](float p) {
                              m_displayed_dices = from + static_cast<int>(std::lround((to - from) * p));
                              m_dice_amount_text.set_text(std::to_string(m_displayed_dices));
                          }).with_ease(engine::ease::out_quad);
    co_await m_dice_amount_tween;
}

void dice_game_controller::show_dice_gain(std::int64_t amount) {
    // Neither a negative amount nor one larger than what is held back can push the counter above
    // the round's real count.
    m_unshown_dices = std::max<std::int64_t>(m_unshown_dices - std::max<std::int64_t>(amount, 0), 0);
    start(animate_dice_amount());
}

engine::task<> dice_game_controller::top_up_dices(int delta, item_source source) {
    if (!m_provider)
        co_return;
    m_provider->add_energy(delta, source);
    // Saved before the counting starts, so hiding the board during the animation loses no dice.
    m_provider->save_state();
    // Bought dice may bring the payer table in.
    if (m_provider->state().is_energy_from_iap())
        refresh_tile_values();
    co_await animate_dice_amount();
}

void dice_game_controller::set_dices(int value) {
    if (!m_provider)
        return;
    m_provider->state().current_energy = std::max(value, 0);
    m_provider->save_state();
    // The count is set outright: nothing is held back from it.
    m_unshown_dices = 0;
    set_dice_amount_instant();
}

// Moves

bool dice_game_controller::start_move(bool auto_move) {
    // A pending landing refuses too: a new roll would overwrite `m_outcome` before `claim` has
    // handed it on.
    if (!m_provider || m_is_moving || m_claim_pending)
        return false;
    // A factor that the dice no longer pay steps down to one whose threshold they reach; the thresholds choose the
    // factor, the roll asks only for its dice.
    if (m_current_factor_index > 0 && current_dice_amount() < m_current_factor)
        step_factor_down();
    // Checked again because the step down may not have found a factor that the dice reach.
    if (current_dice_amount() < m_current_factor)
        return false;
    // Read before the roll, which may spend the last bought dice and change the answer.
    const bool bought_before = m_provider->state().is_energy_from_iap();
    const roll_outcome outcome = m_provider->roll(m_current_factor);
    if (!outcome.rolled())
        return false;
    m_outcome = outcome;
    // Held back before the counter starts, so it first shows the cost alone: from 20 dice, a roll
    // that costs 5 and wins 10 leaves 25 in the round, and the counter falls to 15.
    m_unshown_dices += dice_won(outcome);
    start(animate_dice_amount());
    // The bought dice ran out with this roll: the tiles show the ordinary table again.
    if (m_provider->state().is_energy_from_iap() != bought_before)
        refresh_tile_values();
    m_is_auto_moving = auto_move;
    // Set before the flow starts, since `run_move` may run on at once and its guard and
    // `finish_move` rely on the flag.
    m_is_moving = true;
    m_pawn_controller->pause_idle_special_animations();
    e_move_started.send();
    m_move_flow = start(run_move(outcome));
    // A flow that ended without clearing the flag would leave the board refusing moves for good,
    // so the landing is finished here. A move that completed inside `start` has cleared it
    // already.
    if (!m_move_flow.is_running() && m_is_moving)
        finish_move();
    return true;
}

// The outcome is taken by value because the coroutine outlives the call that started it.
engine::task<> dice_game_controller::run_move(roll_outcome outcome) {
    // A move whose showing is cut short (the board hidden, a fault) is never left running: its landing is handed on
    // at the board's next update while it shows.
    bool finished = false;
    const engine::scope_guard cut_short([this, &finished] {
        if (!finished && m_is_moving) {
            m_is_moving = false;
            m_claim_pending = true;
        }
    });
    set_pawn_draw_order_for_throw();
    const auto pairs = face_pairs(outcome.steps);
    // A distance that two dice cannot show skips the throw and its wait, and the pawn goes
    // straight on.
    if (!pairs.empty()) {
        // Picks one of the pairs for the distance, so the same distance doesn't always show the
        // same faces.
        m_last_faces = pairs[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(pairs.size())))];
        m_first_dice_animations->play_anim(m_last_faces.first,
                                           engine::random::range(0.0f, c_max_dice_random_rotation_value));
        m_second_dice_animations->play_anim(m_last_faces.second,
                                            engine::random::range(0.0f, c_max_dice_random_rotation_value));
        if (m_dice_roll_wait > 0)
            co_await engine::wait_seconds(m_dice_roll_wait);
    }
    set_pawn_above_dice(true);
    // The first roll brings back the start tile's content, which `full_refresh` hides while no
    // roll has been made.
    if (outcome.roll_index == 0)
        if (dice_tile_view* left = view_at(outcome.from_index))
            left->set_content_visibility(true);
    // A roll that ends where it began has no hops to show and goes straight to its payout.
    if (outcome.to_index != outcome.from_index) {
        const dice_game_tile_state* target = m_provider->state().get_tile_state(outcome.tile_id);
        co_await move_pawn(outcome.path(m_provider->board_size()), outcome.from_index,
                           target ? target->rarity : dice_tile_rarity::common);
    }
    // Set before `finish_move`: a listener of the payout could start the next move while this
    // frame still exists, and the guard would then take that move for a cut-short one.
    finished = true;
    finish_move();
}

void dice_game_controller::finish_move() {
    // Cleared before `claim`, so listeners of the payout find the board at rest.
    m_is_moving = false;
    claim();
    m_pawn_controller->resume_idle_special_animations();
}

void dice_game_controller::claim() {
    m_claim_pending = false;
    if (!m_outcome) {
        is_claiming_reward = false;
        return;
    }
    // Emptying `m_outcome` before anything is sent means a second `claim`, even from inside a
    // listener, cannot send the same payout again.
    const roll_outcome outcome = *std::exchange(m_outcome, std::nullopt);
    if (outcome.type == dice_roll_type::none) {
        is_claiming_reward = false;
        // No payout is requested for this type, so the roll is marked resolved here.
        m_provider->mark_roll_resolved();
        return;
    }
    // Raised before sending, so that a listener that finishes at once can lower it again. While it
    // is up, `on_update` starts no further auto-move.
    is_claiming_reward = true;
    e_apply_reward_request.send(outcome);
}

void dice_game_controller::finish_showing() {
    if (!m_provider)
        return;
    // Tested before the flow is stopped, because stopping it can change both flags.
    if (!m_is_moving && !m_claim_pending)
        return;
    m_move_flow.stop();
    m_tile_wave_finish_tween.kill();
    // The tiles of the interrupted wave are put to rest before `put_pawn_on_tile` replaces the set
    // and raises the landing tile again.
    for (const int position : m_animated_tile_indexes)
        if (dice_tile_view* view = view_at(position)) {
            view->reset_raise_position();
            view->set_highlight_visibility(false);
        }
    put_pawn_on_tile();
    set_pawn_above_dice(true);
    m_is_moving = false;
    claim();
    m_pawn_controller->resume_idle_special_animations();
}

void dice_game_controller::on_update() {
    if (!m_provider)
        return;
    // Pending landings come first and end this update, so a payout is requested before an
    // auto-move can roll again.
    if (m_claim_pending && !m_is_moving) {
        claim();
        return;
    }
    if (m_is_moving || is_claiming_reward)
        return;
    // Whatever the window has not shown of the last roll's dice is let go once the roll is over.
    if (m_unshown_dices > 0 && !m_provider->is_roll_in_progress()) {
        m_unshown_dices = 0;
        start(animate_dice_amount());
    }
    // Moving and pending are ruled out by now, so a refusal means that the dice don't reach or the
    // provider gave no roll. The flag is cleared before the event, which is therefore sent once.
    if (m_is_auto_moving && !start_move(true)) {
        m_is_auto_moving = false;
        e_out_of_dices.send();
    }
    refresh_debug_overlay();
}

// Draw order of the pawn and the dice, which share a parent.

void dice_game_controller::set_pawn_draw_order_for_throw() const {
    const engine::vec2 centre = m_pawn_rect.map_to(m_pawn_rect_parent, m_pawn_rect.size() * 0.5f);
    // A pawn nearer the player than the dice is drawn over them.
    set_pawn_above_dice(centre.y >= m_pawn_sibling_index_threshold_y);
}

// Siblings are drawn in order, the later one on top. The pawn is moved just when the order is
// wrong, and takes the index of the dice: at 2 with the dice at 5, it goes to 5 to be above them.
void dice_game_controller::set_pawn_above_dice(bool above) const {
    const int pawn = m_pawn_rect.sibling_index();
    const int dice = m_dices_rect.sibling_index();
    if (above ? dice >= pawn : pawn >= dice)
        m_pawn_rect.set_sibling_index(dice);
}

// Positions

engine::vec2 dice_game_controller::get_tile_center_position(int tile_index) const {
    if (const dice_tile_view* view = view_at(tile_index))
        return view->center_position(engine::screen::canvas());
    return get_pawn_position();
}

engine::vec2 dice_game_controller::get_pawn_position() const {
    return m_pawn_rect.map_to(engine::screen::canvas(), m_pawn_rect.size() * 0.5f);
}

// The developer overlay

void dice_game_controller::toggle_dice_board_debug() {
    // Outside a developer build the result is false whatever the flag was, so a toggle there can
    // only hide the overlay.
    m_is_board_debug_enabled = config::current().developer_build && !m_is_board_debug_enabled;
    for (const auto& view : m_game_tiles)
        view->set_debug_visibility(m_is_board_debug_enabled);
    refresh_debug_overlay();
}

void dice_game_controller::refresh_debug_overlay() const {
    if (!m_is_board_debug_enabled || !m_provider)
        return;
    const auto& positions = m_provider->state().dice_game_tile_states;
    for (std::size_t i = 0; i < m_game_tiles.size() && i < positions.size(); ++i) {
        const tile_data* entry = m_provider->tile_at(static_cast<int>(i));
        // A pass of -1 in the table takes precedence over the pass kept in the round's state.
        m_game_tiles[i]->set_debug_lines(positions[i].guarantee, entry && entry->pass == -1 ? -1 : positions[i].pass,
                                         entry ? entry->probability : 0);
    }
}

} // namespace orvanta::dice
