/*
 * Builds the goals tab: a row for each goal of the world, and a track of reward stops with one of
 * them selected. fill clears the old nodes and hands m_making a step that creates one node per
 * call, so the work can be spread over frames. The selection is a single index in the tab, written
 * by a click on a stop and read by the stops and by the detail view on their next update. Claims
 * and refreshes go through event_claims, and the displays pick up the result from the world data.
 */
#include "events/core/goals_and_rewads_tab.h"

#include "app/save/application.h"
#include "events/core/event_claims.h"
#include "events/core/event_goal_texts.h"
#include "events/core/event_pictures.h"
#include "events/core/event_widgets.h"
#include "events/core/feature_popups.h"
#include "events/core/goal_item_controller.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/util/math.h"
#include "services/ui/reward_receive_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace orvanta {
namespace {

// The track has a fixed number of stops. A world with any other number of rewards gets no track,
// and code that indexes the rewards by stop checks this first.
bool has_track() {
    return std::ssize(application::world().event_goal_rewards) == goals_and_rewads_tab::c_rewards_on_track;
}

/// On a template with the properties of `RewardView`.
void show_reward(const engine::node& view, int index) {
    const world_data& world = application::world();
    const event_goal_reward& reward = world.event_goal_rewards[index];
    // Progress covers the stretch from the previous reward to this one, and the first stretch
    // starts at 0. With the previous reward at 100, this one at 300 and 150 points, it is (150 -
    // 100) / (300 - 100) = 0.25.
    const int previous_points = index > 0 ? world.event_goal_rewards[index - 1].m_point_to_unlock : 0;
    view.set("picture", event_pictures::of_reward(reward.m_type));
    view.set("amount", reward.m_amount);
    view.set("claimed", reward.m_claimed);
    view.set("ready", event_claims::can_claim_reward(index));
    view.set("progress",
             math::linstep<double>(previous_points, reward.m_point_to_unlock, static_cast<double>(world.event_points)));
}

/// One stop on the track.
class rewards_item_controller : public base_controller {
public:
    rewards_item_controller(int order, engine::ref<goals_and_rewads_tab> tab) : m_order(order), m_tab(std::move(tab)) {
        self().set("order", order);
        // The click just stores the index; the highlight and the detail view follow on their own
        // updates.
        on_click(self(), [this] { m_tab->m_selected_reward_index = m_order; });
    }

private:
    void on_enable() override { on_update(); }
    void on_update() override {
        // The stop may outlive the reward list it was made for, so the length is checked again
        // before m_order is used as an index.
        if (!has_track())
            return;
        show_reward(self(), m_order);
        self().set("selected", m_tab->m_selected_reward_index == m_order);
    }

    int m_order;
    engine::ref<goals_and_rewads_tab> m_tab;
};

} // namespace

void goals_and_rewads_tab::on_create() {
    attach<event_end_time_text_controller>("m_end_time");
    on_click(bind("m_refresh_goals_button"), [this] { engine::start(offer_refresh()); });
    on_click(m_selected_reward_button, [this] { claim_selected_reward(); });
}

void goals_and_rewads_tab::on_enable() {
    base_controller::on_enable();
    // fill sets the flag when it leaves the rows to follow one by one. The first enabling uses the
    // flag up and lets them come; on any other enabling the remaining rows are finished at once,
    // so that a tab opened later is not seen half built.
    if (!std::exchange(m_track_follows, false))
        m_making.finish();
}

void goals_and_rewads_tab::fill(std::function<void()> on_goal_claimed) {
    // Stored before any row is made, because make_next_goal passes it on to the rows.
    m_on_goal_claimed = std::move(on_goal_claimed);
    m_selected_reward_index = 0;
    std::ranges::for_each(std::exchange(m_goal_rows, {}), &engine::node::destroy);
    // The button belonged to the first row, which has just been destroyed, so the reference is
    // dropped with it.
    m_ftue_claim_first_goal_button = {};
    std::ranges::for_each(std::exchange(m_track_items, {}), &engine::node::destroy);
    m_selected_reward.set_active(has_track());
    if (self().is_active() && !self().is_active_in_scene()) {
        // The tab that its window opens on, as it slides in: nothing in the frame that makes the window nor in its
        // first drawing, the two heaviest of the slide, and then a row in each frame.
        m_making.make(0, 1,
                      engine::in_turn::after_a_frame([this] { return make_next_goal() || make_next_track_item(); }));
        m_track_follows = true;
    } else {
        // A tab in view makes all its rows now. A hidden one starts with none and makes
        // c_rows_per_frame in each frame. The step tries a goal first and comes to the track when
        // no goal is left; it gives false when both are complete.
        m_making.make(self().is_active() ? std::numeric_limits<int>::max() : 0, c_rows_per_frame,
                      [this] { return make_next_goal() || make_next_track_item(); });
    }
    // Sets the points and the selected reward now, without waiting for the rows.
    on_update();
}

// Rebuilds the goal rows at once and leaves the track and the selection as they are.
void goals_and_rewads_tab::fill_goals() {
    std::ranges::for_each(std::exchange(m_goal_rows, {}), &engine::node::destroy);
    m_ftue_claim_first_goal_button = {};
    while (make_next_goal()) {
    }
}

// Makes the row after the last one, and gives false when every goal has one. The next index is the
// number of rows that exist, so calls from m_making and from fill_goals can mix without making a
// row twice.
bool goals_and_rewads_tab::make_next_goal() {
    const auto& goals = application::world().event_goals;
    const int index = static_cast<int>(std::ssize(m_goal_rows));
    if (index >= std::ssize(goals))
        return false;
    const engine::node& row = m_goal_rows.emplace_back(m_goal_template.clone());
    row.set_name(fmt::format("goal_{}", index));
    const auto item = row.add<goal_item_controller>(index, m_on_goal_claimed);
    // The tutorial gets its button just when the first goal is the one for entering the event and
    // the event tutorial is on; otherwise the reference stays empty.
    if (index == 0 && goals[0].m_type == event_goal::type::enter_event && application::common().event_tutorial)
        m_ftue_claim_first_goal_button = item->m_claim_button;
    return true;
}

// Counts by existing nodes as make_next_goal does, and makes nothing in a world without a full
// track.
bool goals_and_rewads_tab::make_next_track_item() {
    const int order = static_cast<int>(std::ssize(m_track_items));
    if (!has_track() || order >= c_rewards_on_track)
        return false;
    const engine::node& item = m_track_items.emplace_back(m_reward_template.clone());
    item.set_name(fmt::format("reward_{}", order));
    item.add<rewards_item_controller>(order, this);
    return true;
}

void goals_and_rewads_tab::on_update() {
    m_total_points.set_text(std::to_string(application::world().event_points));
    if (has_track())
        show_selected_reward();
}

// Needs a full track, which on_update checks before calling: the selected index is used on the
// reward list without a check here.
void goals_and_rewads_tab::show_selected_reward() const {
    const world_data& world = application::world();
    const event_goal_reward& reward = world.event_goal_rewards[m_selected_reward_index];
    const std::int64_t needed = reward.m_point_to_unlock;
    show_reward(m_selected_reward, m_selected_reward_index);
    m_selected_reward_name.set_text(event_goal_texts::get_localized_name(reward));
    // The first number stops at the goal: 120 points of 300 read "120/300", and 350 read
    // "300/300".
    m_selected_reward_points.set_text(fmt::format("{}/{}", std::min(needed, world.event_points), needed));
    m_selected_reward_button_text.set_text(
        engine::to_upper(localization::localize(reward.m_claimed ? "CLAIMED" : "CLAIM")));
    m_selected_reward_button.set_interactable(event_claims::can_claim_reward(m_selected_reward_index));
}

void goals_and_rewads_tab::claim_selected_reward() const {
    // An empty result means that nothing was granted, and then no window opens. The world data has
    // changed by the time the window shows the reward.
    if (const auto granted = event_claims::claim_reward(m_selected_reward_index))
        engine::start(window<reward_receive_controller>()->show_and_wait(*granted));
}

engine::task<> goals_and_rewads_tab::offer_refresh() {
    // Asked before the paying popup opens, so that no gold is taken for a refresh that is not
    // allowed.
    if (!event_claims::can_refresh_goals()) {
        co_await window<message_dialog>()->show_and_wait(localization::localize("UPDATE_GOALS_WARNING"));
        co_return;
    }
    // The callback runs once the gold is spent. The goals are replaced first, because fill_goals
    // builds its rows from the world's list as it then stands.
    co_await window<refresh_goals_controller>()->show_and_wait([this] {
        event_claims::refresh_goals();
        fill_goals();
    });
}

} // namespace orvanta
