/*
 * Runs the event popups as coroutines: a popup fills its fields, appears, waits for a click and
 * disappears, so the caller resumes after it has gone. The announcing popup differs in that it
 * looks at the schedule again on each update and can change from a coming event to a running one
 * while open. The tier popups share one content view, which has to be filled before they appear.
 * That view lists what a tier pays from the configuration and credits nothing.
 */
#include "events/core/event_popups.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/core/event_controller.h"
#include "events/core/event_goal_texts.h"
#include "events/core/event_pictures.h"
#include "events/core/event_settlement.h"
#include "events/core/event_widgets.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/main_screen.h"
#include "foundation/util/debug.h"
#include "online/social_service.h"
#include "services/ads/ads.h"

#include <algorithm>
#include <utility>

namespace orvanta {
namespace {

std::string world_name_key(int world_index) {
    return fmt::format("WORLD_NAME_{}", world_index);
}

/// The tutorial event tells the story of the first.
int story_number(int world_index) {
    // The world at events_start_index gives 1 and the next one 2. The tutorial world is handled
    // apart because its index is not counted from there.
    return world_index == application::tutorial_basic_event_index ? 1
                                                                  : world_index - application::events_start_index + 1;
}

} // namespace

enter_event_controller::enter_event_controller()
    : m_color(
          attach<world_dependent_color_controller>("m_header", world_dependent_color_controller::type::event_header)) {
    // Both time texts are attached once, and on_update shows one of the two nodes at a time.
    m_end_time.add<event_end_time_text_controller>();
    m_start_time.add<event_start_time_text_controller>();
}

engine::task<> enter_event_controller::show_and_wait() {
    // The turn is held in a local, so it lasts until the coroutine ends, the interstitial after
    // the popup included.
    const auto turn = co_await take_turn();
    // Run by hand before the popup appears, so that the texts and the button state are already
    // set, and so that the check below sees the world that was found.
    on_update();
    if (m_world_index == application::invalid_world_index)
        debug::error("there is no event to announce");
    co_await appear();
    // Go is handled beside the wait and is not among the controls passed to wait_for_close.
    on_click(m_go_button, [this] { enter_running_event(); });
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-popup");
}

void enter_event_controller::set_world_index(int world_index) {
    // The exchange stores the new index and compares the old one in a single step. on_update comes
    // here again and again, and an unchanged world returns before any text or picture is set anew.
    if (std::exchange(m_world_index, world_index) == world_index)
        return;
    m_color->set_world_index(world_index);
    m_event_name.set_key(world_name_key(world_index));
    m_preview.set_source(data_helper::world_picture(world_index, "enter_event_banner"));
    m_description_title.set_key(fmt::format("ENTER_EVENT_{}_TITLE", story_number(world_index)));
    m_description.set_key(fmt::format("ENTER_EVENT_{}_DESC", story_number(world_index)));
}

// A running event wins over a coming one. With neither, the texts of the last announced world
// stay, Go is off and the start time node is the visible one. The same moment serves for the
// schedule and for both lookups, so they cannot disagree when an event begins or ends in between.
void enter_event_controller::on_update() {
    const engine::date_time now = network_time::instance().get_time();
    const logic::schedule schedule = logic::current().build_events_schedule_around_date(now);
    const auto running = logic::get_current_event(now, schedule);
    if (const auto announced = running ? running : logic::get_future_event(now, schedule))
        set_world_index(announced->world_index);
    m_go_button.set_interactable(running.has_value());
    m_end_time.set_active(running.has_value());
    m_start_time.set_active(!running);
}

// The schedule is asked again at the click, because the event may have ended since the last
// update; in that case nothing is changed.
void enter_event_controller::enter_running_event() {
    const auto running = logic::current().get_current_event();
    if (!running)
        return;
    // Both sets of subscriptions are cancelled before change_world is started, so that they are no
    // longer in force while the world changes.
    m_subscriptions.cancel();
    main_screen::instance()->m_subscriptions.cancel();
    application::instance().m_event_last_placement_open = "popup";
    engine::start(application::instance().change_world(running->world_index, true));
}

engine::task<> event_welcome_controller::show_and_wait() {
    m_image.set_source(logic::current().m_event_welcome_sprite);
    co_await appear();
    co_await first_click(m_ok_button);
    co_await disappear();
}

engine::task<> leaderboard_welcome_controller::show_and_wait() {
    co_await appear();
    co_await first_click(m_go_to_goals_button);
    const auto event_window = window<event_controller>();
    // A window already on screen just switches its tab. Otherwise its coroutine is started and not
    // awaited, so that this popup can disappear while the event window stays open.
    if (event_window->is_shown())
        event_window->select_tab(event_controller::tab_name::tab_goals);
    else
        engine::start(event_window->show(event_controller::tab_name::tab_goals));
    co_await disappear();
}

void tier_reward_content_view::fill(int tier, int world_index) {
    // The exchange leaves m_items empty before the old nodes are destroyed, so a second fill
    // starts from an empty list.
    std::ranges::for_each(std::exchange(m_items, {}), &engine::node::destroy);
    const std::string cup = event_pictures::cup(tier);
    // The cup path doubles as the test for a valid tier: an empty one hides the whole view, and
    // the lookups below run for tiers 1 to c_tiers.
    self().set_active(!cup.empty());
    if (cup.empty())
        return;
    m_cup.set_source(cup);
    m_tier_title.set_text(tier_awards_tab::get_tier_title(tier));
    m_rank_text.set_text(localization::format("TIER_REWARDS_X", tier_awards_tab::get_tier_dest_by_tier(tier)));

    using enum event_goal_reward::type;
    const auto add_reward = [this](event_goal_reward::type kind, int count) {
        add_item(count, event_pictures::of_reward(kind), event_goal_texts::get_localized_name({.m_type = kind}));
    };
    const event_rank_reward* listed = event_settlement::find_rank_reward(world_index, tier);
    // A tier with a cup but no entry in the configuration is shown with a default reward instead
    // of reading through null.
    const event_rank_reward reward = listed ? *listed : event_rank_reward{};
    add_reward(timewarp_14d, reward.d14_warps);
    add_reward(timewarp_7d, reward.d7_warps);
    add_reward(timewarp_1d, reward.d1_warps);
    add_reward(timewarp_express, reward.express_warps);
    // The count is fixed at 1, so the trophy is listed whatever the configuration pays.
    add_item(1, cup, localization::format("TROPHY_FOR_LEVEL_X", tier));
    add_reward(cryptocoin, reward.cryptocoins);
}

void tier_reward_content_view::add_item(int count, const std::string& picture, const std::string& name) {
    // Zero means that the tier does not pay this kind, and such a kind gets no row.
    if (count <= 0)
        return;
    const engine::node& item = m_items.emplace_back(m_item_template.clone());
    item.set("count", count);
    item.set("picture", picture);
    item.set("name", name);
}

engine::task<> tier_reward_view_controller::show_and_wait(int tier, int world_index) {
    m_content->fill(tier, world_index);
    co_await appear();
    co_await first_click(m_close_button, m_backdrop);
    co_await disappear();
}

engine::task<> event_finished_controller::show_and_wait(int tier, int world_index) {
    m_title.set_text(localization::format("EVENT_IS_FINISHED_X", localization::localize(world_name_key(world_index))));
    // Tier 1 is reported as the first place before the popup appears, so the report does not
    // depend on the click on the claim button.
    if (tier == 1)
        social_service::instance().notify_task_completed(social_tasks::event_finish_first_place);
    m_content->fill(tier, world_index);
    co_await appear();
    co_await first_click(m_claim_rewards_button);
    co_await disappear();
}

} // namespace orvanta
