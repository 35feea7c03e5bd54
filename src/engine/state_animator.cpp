/*
 * Plays named states over time and moves between them by triggers, integer conditions or the end
 * of a state. Each `update` either advances the current state, or takes one due transition and
 * carries the rest of the frame into its target. During a transition with a duration the old state
 * stays current with its time at a standstill, while the next one already runs and raises its
 * marks; it is entered when the duration is over.
 */
#include "engine/state_animator.h"

#include "engine/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void state_animator::add_state(state added) {
    // The minimum keeps every later division by the length valid.
    added.length = std::max(added.length, 0.001f);
    m_states.push_back(std::move(added));
    // The first state added becomes current without an event.
    if (m_current.empty())
        m_current = m_states.back().name;
}

void state_animator::add_transition(transition added) {
    // States have to be added before the transitions that lead to them.
    if (!find(added.to))
        log::fault("animator: a transition leads to the unknown state " + added.to);
    m_transitions.push_back(std::move(added));
}

void state_animator::set_trigger(std::string_view name) {
    m_triggers.emplace(name);
}

void state_animator::reset_trigger(std::string_view name) {
    if (const auto found = m_triggers.find(name); found != m_triggers.end())
        m_triggers.erase(found);
}

int state_animator::integer(std::string_view name) const {
    const auto found = m_integers.find(name);
    // An integer never set reads as 0, so a condition that wants 0 holds from the start.
    return found == m_integers.end() ? 0 : found->second;
}

const state_animator::state* state_animator::find(std::string_view name) const {
    const auto found = std::ranges::find(m_states, name, &state::name);
    return found == m_states.end() ? nullptr : &*found;
}

float state_animator::length(std::string_view name) const {
    const state* found = find(name);
    return found ? found->length : 0;
}

float state_animator::normalized_time() const {
    const state* current = find(m_current);
    // Not wrapped for loops: a time of 5 in a state of length 2 gives 2.5, the middle of the third
    // pass.
    return current ? m_time / current->length : 0;
}

void state_animator::jump_to(std::string_view name) {
    if (!find(name)) {
        log::fault("animator: no state " + std::string(name));
        return;
    }
    // A transition under way is dropped, and the time is reset before listeners hear of the new
    // state. Triggers stay set.
    m_next.clear();
    m_transition_left = 0;
    m_time = 0;
    enter(std::string(name));
}

void state_animator::enter(const std::string& name) {
    m_current = name;
    e_state_entered.send(name);
}

const state_animator::transition* state_animator::due_transition(float time_before, float time_after) const {
    const state* current = find(m_current);
    if (!current)
        return nullptr;
    const auto leaves_current = [&](const transition& candidate) {
        // An empty `from` means any state except the target itself; only a transition that names
        // its `from` can restart the same state.
        if (!candidate.from.empty())
            return candidate.from == m_current;
        return candidate.to != m_current;
    };
    const auto condition_holds = [&](const transition& candidate) {
        return candidate.parameter.empty() || integer(candidate.parameter) == candidate.equals;
    };
    // A trigger is answered at once; the end of a state only when the time reaches it.
    for (const transition& candidate : m_transitions)
        if (!candidate.trigger.empty() && leaves_current(candidate) && condition_holds(candidate) &&
            m_triggers.contains(candidate.trigger))
            return &candidate;
    const float length = current->length;
    // A loop ends at each pass: with length 2, going from 3.9 to 4.1 crosses the end at 4. A state
    // that does not loop counts as ended in every later update too, so a condition that comes true
    // afterwards is still answered.
    const bool ended =
        current->loops ? std::floor(time_after / length) > std::floor(time_before / length) : time_after >= length;
    if (!ended)
        return nullptr;
    for (const transition& candidate : m_transitions)
        if (candidate.trigger.empty() && candidate.from == m_current && condition_holds(candidate))
            return &candidate;
    return nullptr;
}

void state_animator::raise_marks(const std::string& name, float from, float to) {
    const state* played = find(name);
    if (!played || to <= from)
        return;
    for (const mark& moment : played->marks) {
        if (!played->loops) {
            if (moment.time > from && moment.time <= to)
                e_mark.send(moment.name);
            continue;
        }
        // The span excludes `from` and includes `to`, so updates that follow each other raise no
        // mark twice. With length 2 and a mark at 0.5, going from 1.9 to 4.6 raises it at 2.5 and
        // 4.5.
        for (float pass = std::floor(from / played->length); pass * played->length <= to; ++pass) {
            const float at = pass * played->length + moment.time;
            if (at > from && at <= to)
                e_mark.send(moment.name);
        }
    }
}

void state_animator::begin(const transition& taken) {
    // Taking a transition uses up its trigger, which must be set at this point; `due_transition`
    // has checked that.
    if (!taken.trigger.empty())
        m_triggers.erase(m_triggers.find(taken.trigger));
    if (taken.duration <= 0) {
        m_time = 0;
        enter(taken.to);
        return;
    }
    m_next = taken.to;
    m_next_time = 0;
    m_transition_left = taken.duration;
}

void state_animator::update(float seconds) {
    float step = std::max(seconds * speed, 0.0f);
    if (!is_in_transition()) {
        const float before = m_time;
        const float after = m_time + step;
        const transition* taken = due_transition(before, after);
        if (!taken) {
            raise_marks(m_current, before, after);
            m_time = after;
            return;
        }
        // At the end of a state its marks up to the end still come, and the time beyond it goes to the next one.
        const state& current = *find(m_current);
        // A trigger leaves at once, so the whole step goes to the target. At length 1, going from
        // 0.9 to 1.2 ends at 1 and passes on 0.2. The `max` keeps time from running back when the
        // end was passed earlier.
        const float end = !taken->trigger.empty() ? before
                          : current.loops         ? std::floor(after / current.length) * current.length
                                                  : std::max(current.length, before);
        raise_marks(m_current, before, end);
        m_time = end;
        step = after - end;
        const std::string target = taken->to;
        begin(*taken);
        if (!is_in_transition()) {
            raise_marks(target, 0, step);
            m_time = step;
            return;
        }
    }
    // Copied because `m_next` is cleared before `enter` needs the name.
    const std::string entering = m_next;
    raise_marks(entering, m_next_time, m_next_time + step);
    m_next_time += step;
    m_transition_left -= step;
    // The tolerance absorbs rounding from the repeated subtraction, which could otherwise cost an
    // extra frame. The entered state keeps the time it has already played.
    if (m_transition_left <= 1e-5f) {
        m_time = m_next_time;
        m_next.clear();
        enter(entering);
    }
}

wait_until state_animator::wait_for_current(std::string name) const {
    // The condition holds `this`, so the animator must outlive the wait.
    return wait_until([this, name = std::move(name)] { return is_current(name); });
}

} // namespace engine
