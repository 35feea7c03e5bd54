/*
 * Runs the slot machine on the screen: three reels, the energy text, the factor and the developer
 * overlay. start_spin asks the provider for a result, keeps it in m_pending, holds an energy prize
 * back from the text and sends the reels to the result's symbols. Once is_spinning turns false,
 * on_update claims the result and, if it pays, raises is_claiming_reward and sends
 * e_apply_reward_request; auto-spin goes on only after that flag is cleared. The reels hold
 * m_model by reference, so init fills it in place before it sets their symbols.
 */
#include "events/slot/slot_machine_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/sound/sound_manager.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace orvanta::slot {

namespace {

constexpr int c_views_per_reel = 5;

bool sounds_on() {
    return application::system().sounds.data();
}

} // namespace

slot_drum_animator::slot_drum_animator(const slots_model& model, slot_drum_animator* stop_after)
    : m_model(model), m_stop_after_drum(stop_after) {}

void slot_drum_animator::on_create() {
    for (int i = 0; i < c_views_per_reel; ++i)
        m_item_views.emplace_back(bind("m_item_" + std::to_string(i)));
    // The views are laid out one step apart in the template: view 0 above view 1.
    m_item_y_step = m_item_views[1].position().y - m_item_views[0].position().y;
    if (m_item_y_step <= 0)
        m_item_y_step = m_item_views[0].size().y;
    // The strip has a length of at least 1 even when the model has no symbols, which is why
    // show_symbol and current_mid_item check an index against the table before they use it.
    m_motion.emplace(c_views_per_reel, std::max<int>(static_cast<int>(m_model.slot_items.size()), 1), m_item_y_step);
    m_motion->set_item(0, [this](int view, int symbol) { show_symbol(view, symbol); });
    place_views();
}

void slot_drum_animator::show_symbol(int view, int symbol) const {
    if (symbol >= 0 && symbol < static_cast<int>(m_model.slot_items.size()))
        m_item_views[view].set_source(m_model.slot_items[symbol].icon);
}

// The one place where the reel's y-up column meets the screen: the payline is the middle of the reel's node.
void slot_drum_animator::place_views() const {
    const float payline = self().size().y / 2;
    for (int view = 0; view < static_cast<int>(m_item_views.size()); ++view) {
        const engine::image& picture = m_item_views[view];
        const float centre = payline + engine::y_up(0, m_motion->column().position_of(view)).y;
        // The column gives centres, while the picture is placed by its top edge: 100 high with its
        // centre at 150, it goes to y 100.
        picture.set_position({picture.position().x, centre - picture.size().y / 2});
    }
}

void slot_drum_animator::set_item(std::string_view item_id) {
    m_motion->set_item(m_model.get_item_index(item_id), [this](int view, int symbol) { show_symbol(view, symbol); });
    place_views();
}

void slot_drum_animator::spin_to(std::string_view item_id, float spin_duration, bool slow) {
    const float random_a = engine::random::range(0.0f, 1.0f);
    const float random_b = engine::random::range(0.0f, 1.0f);
    m_motion->spin_to(m_model.get_item_index(item_id), spin_duration, slow, static_cast<float>(engine::clock::time()),
                      random_a, random_b);
    play(m_loop_sound, true);
}

std::string slot_drum_animator::current_mid_item() const {
    const int index = m_motion->current_mid_index();
    return index < static_cast<int>(m_model.slot_items.size()) ? m_model.slot_items[index].item_id : std::string();
}

engine::image slot_drum_animator::current_mid_item_view() const {
    return m_item_views[m_motion->column().view_at(c_mid_item_index)];
}

void slot_drum_animator::on_update() {
    if (!m_motion->is_spinning())
        return;
    // A left reel that is already rolling back counts as stopped, so this one may brake while its
    // neighbour still settles. The first reel has no neighbour and never waits.
    const bool linked_turning = m_stop_after_drum && !m_stop_after_drum->is_stopped_or_rolling_back();
    const bool stopped = m_motion->update(static_cast<float>(engine::clock::time()), engine::clock::delta(),
                                          linked_turning, [this](int view, int symbol) { show_symbol(view, symbol); });
    place_views();
    // update returns true once in a spin, when braking ends, so the stop sound replaces the loop
    // before the rollback has played out.
    if (stopped)
        play(m_end_sound, false);
}

void slot_drum_animator::play(const engine::audio_clip& clip, bool looped) {
    m_sound_wait.stop();
    if (!m_sounds || !sounds_on()) {
        m_audio_source->stop();
        return;
    }
    m_sound_wait = AudioSourceExtension::play_clip(m_audio_source, clip, looped);
}

slot_machine_controller::slot_machine_controller() = default;

void slot_machine_controller::on_enable() {
    // init calls on_enable as well, so the reels are built only while the list is empty; a second
    // pass would add three more on the same nodes.
    if (m_drum_animators.empty()) {
        slot_drum_animator* left = nullptr;
        // Each reel waits for the one on its left, so the reels stop from left to right.
        for (const char* name : {"m_reel_0", "m_reel_1", "m_reel_2"}) {
            const auto reel = bind(name).add<slot_drum_animator>(m_model, left);
            m_drum_animators.push_back(reel);
            left = reel.get();
        }
    }
    if (!m_provider)
        return;
    refresh_energy();
    m_factor_value.set_text("X" + std::to_string(m_current_factor));
}

void slot_machine_controller::init(slots_data_provider* provider) {
    m_provider = provider;
    if (!m_provider) {
        engine::log::error("slot machine: no round to play, the machine stays idle");
        return;
    }
    m_model = m_provider->model();
    on_enable();
    // A spin whose reels were still turning when the last machine went (its scene changed) was paid when it was
    // taken; the reels below come to rest on its symbols, so it has been shown, and the next spin may come.
    if (m_provider->has_unclaimed_spin())
        m_provider->claim_spin_result();
    m_pending.reset();
    m_unshown_energy = 0;
    is_claiming_reward = false;
    m_auto_spin = false;
    // The last combination is used only if it has a symbol for each reel. Otherwise the reels take
    // the table in order and wrap: with two symbols, three reels show 0, 1, 0.
    const auto& previous = m_provider->state().previous_drum_combination;
    for (std::size_t i = 0; i < m_drum_animators.size(); ++i)
        if (previous.size() >= m_drum_animators.size())
            m_drum_animators[i]->set_item(previous[i]);
        else
            m_drum_animators[i]->set_item(
                m_model.slot_items.empty() ? "" : m_model.slot_items[i % m_model.slot_items.size()].item_id);
    // A factor that the round's energy no longer reaches goes back to 1.
    if (!factor_is_affordable(m_current_factor_index))
        set_factor_index(0, false);
    refresh_energy();
}

int slot_machine_controller::current_energy() const {
    if (!m_provider)
        return 0;
    // The round's balance already holds the prize, so the part not yet shown is taken off. The
    // text stays at 0 if more is held back than the round has.
    return static_cast<int>(std::max<std::int64_t>(m_provider->state().current_energy - m_unshown_energy, 0));
}

void slot_machine_controller::refresh_energy() const {
    m_energy_value.set_text(std::to_string(current_energy()));
}

void slot_machine_controller::show_energy_gain(std::int64_t amount) {
    m_unshown_energy = std::max<std::int64_t>(m_unshown_energy - amount, 0);
    refresh_energy();
}

bool slot_machine_controller::is_spinning() const {
    // A start time of -1 means that no timed spin is on. The time test keeps the machine busy for
    // the full drawn duration even if the reels come to rest sooner.
    if (m_start_spin_time >= 0 && engine::clock::time() - m_start_spin_time < m_spin_duration)
        return true;
    return std::ranges::any_of(m_drum_animators, [](const auto& reel) { return reel->is_spinning(); });
}

bool slot_machine_controller::factor_is_affordable(int index) const {
    // The range tests come first because they guard the table access; next_factor relies on this
    // when it asks for one index past the end.
    return index >= 0 && index < static_cast<int>(m_model.factors.size()) && m_provider &&
           m_provider->can_use_factor(m_model.factors[index]);
}

void slot_machine_controller::set_factor_index(int index, bool notify) {
    m_current_factor_index = index;
    m_current_factor = index > 0 && index < static_cast<int>(m_model.factors.size()) ? m_model.factors[index] : 1;
    m_factor_value.set_text("X" + std::to_string(m_current_factor));
    if (notify)
        e_factor_changed.send(m_current_factor);
}

bool slot_machine_controller::start_spin(bool auto_spin) {
    // One result at a time: the next spin waits until the reels have shown this one and it has been handed on.
    if (!m_provider || has_unclaimed_reward())
        return false;
    const spin_outcome outcome = m_provider->spin(m_current_factor);
    if (!outcome.spun()) {
        // A refusal for an unclaimed result leaves the factor alone. After any other refusal a
        // raised factor drops to 1, and the caller has to try again.
        if (outcome.refusal != spin_refusal::result_unclaimed && m_current_factor_index > 0)
            set_factor_index(0, true);
        return false;
    }
    m_auto_spin = auto_spin;
    m_start_spin_time = engine::clock::time();
    const bool slow = outcome.slow;
    const float low = slow ? m_model.spin_duration_slow_min : m_model.spin_duration_min;
    const float high = slow ? m_model.spin_duration_slow_max : m_model.spin_duration_max;
    m_spin_duration = engine::random::range(std::min(low, high), std::max(low, high)) * m_duration_scale;
    // These prizes are in the round's balance already. They are held back before refresh_energy
    // below, so the text shows the price of the spin at once without giving the win away: 100 less
    // 10 plus a prize of 50 reads 90, not 140.
    if (outcome.kind == slot_combination::add_energy)
        m_unshown_energy += outcome.value;
    if (outcome.kind == slot_combination::run_wheel_minigame && outcome.wheel_item_id == slots_model::c_energy_id)
        m_unshown_energy += outcome.wheel_amount;
    m_pending = outcome;
    refresh_energy();
    for (std::size_t i = 0; i < m_drum_animators.size(); ++i)
        m_drum_animators[i]->spin_to(i < outcome.symbols.size() ? outcome.symbols[i] : std::string(), m_spin_duration,
                                     slow && i + 1 == m_drum_animators.size());
    e_spin_started.send();
    return true;
}

int slot_machine_controller::next_factor() {
    // A result that is known keeps the factor that paid it.
    if (!m_provider || has_unclaimed_reward() || is_claiming_reward || m_auto_spin || is_factor_scripted())
        return m_current_factor;
    // Steps through the table and wraps to 0 at the first index that is past the end or not
    // affordable: with three affordable factors, 0, 1, 2, then 0.
    int index = m_current_factor_index + 1;
    if (!factor_is_affordable(index))
        index = 0;
    set_factor_index(index, true);
    return m_current_factor;
}

float slot_machine_controller::play_zoom_animation() {
    const float seconds = m_zoom_curve.keys.empty() ? 0 : m_zoom_curve.keys.back().time;
    for (const auto& reel : m_drum_animators) {
        const engine::image view = reel->current_mid_item_view();
        // The linear ease keeps t * seconds equal to the time on the curve, whose value of 1 gives
        // a scale of m_max_zoom. The kill handler puts the scale back because the reel uses the
        // same view again in later spins.
        engine::tween::run(
            view, seconds,
            [view, this, seconds](float t) { view.set_scale(1 + (m_max_zoom - 1) * m_zoom_curve(t * seconds)); })
            .with_ease(engine::ease::linear)
            .on_kill([view] { view.set_scale(1); });
    }
    return seconds;
}

void slot_combination_debug_view::show(const combination_info* combination, int spins_since) {
    if (!combination) {
        for (const auto& [text, prefix] : {std::pair{combination_id_debug_text, "ID = "},
                                           {guarantee_debug_text, "G = "},
                                           {pass_debug_text, "P = "},
                                           {probability_debug_text, "Pr = "}})
            text.set_text(std::string(prefix) + "-");
        return;
    }
    combination_id_debug_text.set_text(fmt::format("ID = {}", combination->id));
    // The count stops at the guarantee: 12 spins against a guarantee of 10 read G = 10/10.
    guarantee_debug_text.set_text(
        combination->guarantee <= 0
            ? "G = -1"
            : fmt::format("G = {}/{}", std::min(spins_since, combination->guarantee), combination->guarantee));
    pass_debug_text.set_text(
        fmt::format("P = {}", combination->pass <= 0 ? -1 : std::max(0, combination->pass - spins_since)));
    probability_debug_text.set_text(fmt::format("Pr = {}", combination->probability));
}

void slot_machine_controller::toggle_slot_debug() {
    // Outside a developer build this is false whatever it was before, so the overlay can be
    // switched off there but never on.
    m_is_debug_enabled = config::current().developer_build && !m_is_debug_enabled;
    if (m_is_debug_enabled && m_combination_views.empty()) {
        const engine::node row_template = m_debug_content.child("m_debug_row");
        for (int row = 0; row < c_debug_rows; ++row) {
            const engine::node made = row_template.clone();
            made.set_name("m_debug_row_" + std::to_string(row));
            m_combination_views.push_back(made.add<slot_combination_debug_view>());
        }
    }
    m_debug_content.set_active(m_is_debug_enabled);
    update_debug_views();
}

void slot_machine_controller::update_debug_views() {
    if (!m_is_debug_enabled || !m_provider)
        return;
    const auto& combinations = m_provider->get_slot_combinations_data().slot_event_combination_params;
    auto next = combinations.begin();
    for (const engine::ref<slot_combination_debug_view>& view : m_combination_views) {
        // Rows past the end of the table get dashes, and combinations past the last row are not
        // shown.
        if (next == combinations.end()) {
            view->show(nullptr, 0);
            continue;
        }
        const combination_info& combination = next->second;
        view->show(&combination, m_provider->state().slot_rolls_count -
                                     m_provider->state().get_combination_last_spin_index(combination.id));
        ++next;
    }
}

void slot_machine_controller::on_update() {
    update_debug_views();
    // Within this class only init clears is_claiming_reward, so whoever handles
    // e_apply_reward_request must clear it after the payout, or no further result is taken here.
    if (!m_provider || is_spinning() || is_claiming_reward)
        return;
    if (m_pending) {
        // The result is taken out and claimed before the event goes out, so a listener that asks
        // has_unclaimed_reward already gets false. The next auto-spin is left to a later frame.
        const spin_outcome outcome = *std::exchange(m_pending, std::nullopt);
        m_start_spin_time = -1;
        m_provider->claim_spin_result();
        if (outcome.kind != slot_combination::none) {
            is_claiming_reward = true;
            e_apply_reward_request.send(outcome);
        }
        return;
    }
    if (!m_auto_spin)
        return;
    // Goes down one factor a frame, telling listeners at each step, until one is affordable or the
    // index is 0; from there start_spin decides whether auto-spin ends.
    if (m_current_factor_index > 0 && !factor_is_affordable(m_current_factor_index)) {
        set_factor_index(m_current_factor_index - 1, true);
        return;
    }
    if (!start_spin(true)) {
        m_auto_spin = false;
        e_out_of_energy.send();
    }
}

} // namespace orvanta::slot
