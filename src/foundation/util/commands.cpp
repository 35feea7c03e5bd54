/*
 * Advances work by hand, tick by tick. `command_processor` ticks its commands side by side and
 * then drops the finished ones. The card commands share one `tick`, which turns the time passed
 * into a progress from 0 to 1 for the subclass's `show`. Apart from these, tasks run at once or on
 * threads, and routines are stepped until they return false.
 */
#include "foundation/util/commands.h"

#include "engine/widgets.h"
#include "foundation/util/random_choice.h"

#include <thread>

namespace math = orvanta::math;

namespace commands {

void custom_command::tick(float seconds) {
    if (m_on_command_tick_callback)
        m_on_command_tick_callback(seconds);
}

void command_processor::push_command(std::unique_ptr<command> work, on_command_callback on_started,
                                     on_command_callback on_finished) {
    m_commands.push_back({std::move(work), std::move(on_started), std::move(on_finished)});
}

void command_processor::tick(float seconds) {
    for (command_holder& holder : m_commands) {
        // Emptied before it is called, so that it runs once, just before the command's first tick.
        if (const auto on_started = std::exchange(holder.m_on_command_started_callback, {}))
            on_started();
        holder.m_command->tick(seconds);
    }
    m_commands.remove_if([](const command_holder& holder) {
        const bool finished = holder.m_command->finished();
        if (finished && holder.m_on_command_finished_callback)
            holder.m_on_command_finished_callback();
        return finished;
    });
}

void card_command::tick(float seconds) {
    // Left until the first tick, so that a flight starts from where the card is then, not from
    // where it was when the command was made.
    if (std::exchange(m_first_time, false))
        begin();
    // A duration of 0 gives 0/0 on the first tick, which `saturate` makes 1: the end state shows
    // at once.
    show(math::saturate(m_time / m_duration));
    m_is_finished = !m_card || m_time > m_duration + m_showing_duration;
    // Added last, so that the first tick shows progress 0. With a duration of 1, a showing
    // duration of 0.5 and ticks of 0.5, the times tested are 0, 0.5, 1, 1.5 and 2, and only 2
    // finishes the command.
    m_time += seconds;
}

void card_flying_animation_command::begin() {
    m_start_position = m_card.position();
    m_src_rotation = m_card.rotation();
    m_dst_rotation = orvanta::helpers::random(-c_angle_dispersion, c_angle_dispersion);
}

void card_flying_animation_command::show(float progress) {
    m_card.set_position(math::lerp(m_start_position, m_dest_position, progress));
    m_card.set_rotation(math::lerp(m_src_rotation, m_dst_rotation, progress));
}

void card_side_swap_animation_command::show(float progress) {
    if (progress >= 0.5f)
        engine::image(m_card).set_source(m_front_texture);
    // The width shrinks to nothing at the half, where the picture changes, and grows again: 0.625
    // by 1.25 at 0.25, 0 by 1.5 at 0.5, 2 by 2 at 1.
    m_card.set_scale(engine::vec2{std::abs(2 * progress - 1), 1} * (1 + progress));
}

void card_size_animation_command::show(float progress) {
    m_card.set_scale(math::lerp(m_sourceScale, m_targetScale, progress));
}

} // namespace commands

void threading::tasks::add(std::shared_ptr<task> work) {
    if (m_async)
        m_waiting.push_back(std::move(work));
    else
        work->execute();
}

void threading::tasks::wait() {
    // A `jthread` joins when destroyed, so leaving this function waits for all the tasks.
    std::vector<std::jthread> threads;
    for (const auto& work : std::exchange(m_waiting, {}))
        threads.emplace_back([work] { work->execute(); });
}

void own_coroutines::tick() {
    for (routine& steps : m_coroutines)
        if (steps && !steps())
            steps = nullptr;
}
