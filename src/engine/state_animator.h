#pragma once

#include "engine/event.h"
#include "engine/task.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An animation state machine without a look of its own: named states of a length, moved between by triggers,
/// integer parameters and the end of a state, with marks inside a state that call back when the time passes them.
/// Its owner advances it every frame and poses its pictures from the current state and its normalised time, so that
/// code can drive a character by triggers and wait for its moments as it would with clips made in an editor.
///
/// - building: states, their marks, transitions
/// - parameters: triggers, which a transition consumes, and integers
/// - queries: the current state, whether it is being left, its normalised time
/// - time: `update`, which moves states and raises the marks passed
class state_animator {
public:
    struct mark {
        std::string name;
        /// Seconds from the start of the state.
        float time = 0;
    };
    struct state {
        std::string name;
        float length = 1;
        bool loops = false;
        std::vector<mark> marks;
    };
    struct transition {
        /// Empty: from any state but the target.
        std::string from;
        std::string to;
        /// Empty: taken when `from` has played to its end (a looping state, at the end of each pass).
        std::string trigger;
        /// When set, the transition also needs that integer to equal `equals`.
        std::string parameter;
        int equals = 0;
        /// Seconds during which the machine is leaving `from`; the target's time runs meanwhile.
        float duration = 0;
    };

    /// The first state added is the one the machine starts in.
    void add_state(state added);
    void add_transition(transition added);

    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool is_trigger_set(std::string_view name) const { return m_triggers.contains(name); }
    void set_integer(std::string_view name, int value) { m_integers[std::string(name)] = value; }
    int integer(std::string_view name) const;
    /// A factor of the time of every state; 1 plays them at their length.
    float speed = 1;

    const std::string& current_state() const { return m_current; }
    /// The state being entered while a transition runs; empty otherwise.
    const std::string& next_state() const { return m_next; }
    bool is_in_transition() const { return !m_next.empty(); }
    /// Passes of the current state: 0 at its start, 1 at its end, above 1 for a state that has looped.
    float normalized_time() const;
    /// The length of a state in seconds; 0 for an unknown one.
    float length(std::string_view name) const;
    /// The state is the current one and is not being left.
    bool is_current(std::string_view name) const { return !is_in_transition() && m_current == name; }
    /// The state is current, or a transition leads to it.
    bool is_active(std::string_view name) const { return m_current == name || m_next == name; }

    /// Starts the machine again in `name`, at its start, without a transition and without raising marks.
    void jump_to(std::string_view name);
    /// Moves time on by game seconds, times `speed`.
    void update(float seconds);

    /// Raised with the mark's name, once each time the time of its state passes it.
    event<std::string> e_mark;
    /// Raised with the state's name when a state becomes current.
    event<std::string> e_state_entered;

    /// Waits until the state is current; at once when it is already.
    wait_until wait_for_current(std::string name) const;

private:
    const state* find(std::string_view name) const;
    const transition* due_transition(float time_before, float time_after) const;
    void begin(const transition& taken);
    void raise_marks(const std::string& name, float from, float to);
    void enter(const std::string& name);

    std::vector<state> m_states;
    std::vector<transition> m_transitions;
    std::set<std::string, std::less<>> m_triggers;
    std::map<std::string, int, std::less<>> m_integers;
    std::string m_current;
    std::string m_next;
    /// Seconds in the current state, and in the state being entered.
    float m_time = 0;
    float m_next_time = 0;
    float m_transition_left = 0;
};

} // namespace engine
