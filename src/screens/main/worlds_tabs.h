#pragma once

#include "economy/event_schedule.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <cstdint>
#include <vector>

/// The two lists of the worlds window, and their rows. The rows bind their buttons in the window's set.
namespace orvanta {

/// A main world: its price until it is unlocked, then the way in.
class worlds_item_controller : public engine::component {
public:
    explicit worlds_item_controller(int world_index);

    /// Binds the buttons in the window's set, and shows the world as it now is.
    void bind_to(subscriptions& set);

private:
    void update() const;
    void try_to_unlock() const;

    int m_world_index;
    engine::button m_open_button = bind("m_open_button");
    engine::button m_buy_button = bind("m_buy_button");
};

/// A core event with the player's results in it.
class events_item_controller : public engine::component {
public:
    enum class event_type { previous, current, future };

    events_item_controller(const scheduled_event& event, event_type type, subscriptions& set);

private:
    void on_update() override;

    /// What the row counts down to: a start or an end, or 0.
    std::int64_t m_target_time = 0;
    const char* m_countdown_key = "";
    engine::label m_time_text = bind("m_time_text");
};

/// A ScrollView with the template "m_item_template".
class worlds_list : public engine::component {
protected:
    void clear();
    engine::node add_row();

private:
    engine::node m_item_template = bind("m_item_template");
    std::vector<engine::node> m_items;
};

class planets_tab : public worlds_list {
public:
    /// Makes the rows, unless those made before are in the order that the current world gives.
    void make();
    /// Makes them if need be, and binds them in `set`.
    void fill(subscriptions& set);

private:
    std::vector<engine::ref<worlds_item_controller>> m_rows;
    /// The world that was being played when the rows were made.
    int m_made_for = -1;
};

class events_tab : public worlds_list {
public:
    void fill(subscriptions& set);
};

} // namespace orvanta
