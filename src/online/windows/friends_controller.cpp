/*
 * Fills the friends window from `social_service` and the config, and shows earned rewards in a
 * window of their own. `friends_controller::show` ties the filling of each tab to its button and
 * selects the invitation before the window appears; the rows of the tasks are left until the slide
 * is over. The invitation tab builds its friend rows anew at each filling, while the tasks tab
 * keeps its rows and only updates the numbers. Both link buttons end in `hand_out_link`.
 */
#include "online/windows/friends_controller.h"

#include "app/config/config.h"
#include "economy/avatars_model.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"
#include "foundation/ui/main_screen.h"
#include "foundation/ui/notices.h"
#include "foundation/util/debug.h"
#include "online/social_service.h"
#include "platform/device.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <utility>

namespace orvanta {
namespace {

/// Among fewer, a ranking would say nothing.
constexpr int c_friends_count_to_show_frame = 4;

social_service& social() {
    return social_service::instance();
}

void set_text(const engine::node& label, const std::string& text) {
    engine::label(label).set_text(text);
}

void set_number(const engine::node& label, std::int64_t number) {
    set_text(label, std::to_string(number));
}

} // namespace

friends_invite_tab::friends_invite_tab() {
    on_click(bind("m_copy_invite_link_btn"), [this] { hand_out_link(false); });
    on_click(bind("m_invite_btn"), [this] { hand_out_link(true); });

    const config& settings = config::current();
    // Gold and income have separate percentages but share one label, which shows the larger: 5 and
    // 10 read as 10. This is set in the constructor, and `fill` does not refresh it.
    set_number(bind("m_mmm_friends_percent"),
               std::max(settings.social_mmm_gold_percent_1, settings.social_mmm_soft_percent_1));
    set_number(bind("m_mmm_friends_of_friends_percent"),
               std::max(settings.social_mmm_gold_percent_2, settings.social_mmm_soft_percent_2));
    self().set("sharesGold", settings.social_mmm_use_gold);
    self().set("sharesIncome", settings.social_mmm_use_soft);
}

void friends_invite_tab::fill() {
    set_text(bind("m_invite_gold_value"),
             localization::counted("MIND_CRYSTALS_COUNTED", social().social_invite_gold()));
    // Hides a notice that may still be showing from an earlier use of the link buttons.
    m_notice.set_active(false);
    bind("m_social_info").set_active(config::current().developer_build);
    set_text(bind("m_social_info"), fmt::format("Is referal = {} ; campaign = {}; parent_id = {}",
                                                strings::title_case(social().was_user_ivited()),
                                                mmp::get_campaign_name(), social().user_parent_id()));
    update_dynamic_stats();
    build_friends();
}

void friends_invite_tab::update_dynamic_stats() const {
    set_number(bind("m_friends_count"), social().friends_count());
    set_number(bind("m_friends_of_friends_count"), social().friends_of_friends_count());
    const social_service::summary_income summary = social().friends_summary_income();
    set_number(bind("m_summary_gold"), summary.gold);
    m_summary_income->set_big_number(summary.income);
}

void friends_invite_tab::build_friends() {
    // The exchange empties the member before the new rows are added. That matters because
    // `build_friends` numbers the places by the size of this list.
    for (const engine::node& view : std::exchange(m_friend_views, {}))
        view.destroy();
    // With four friends the rows get places 1 to 4, in the order in which the service lists them.
    // With three, each row gets 0, which stands for no place.
    const bool is_ranked = social().friends_count() >= c_friends_count_to_show_frame;
    for (const friend_profile& profile : social().get_friends_profiles())
        add_friend(profile, is_ranked ? static_cast<int>(m_friend_views.size()) + 1 : 0);
    bind("m_no_friend_item").set_active(m_friend_views.empty());
}

void friends_invite_tab::add_friend(const friend_profile& profile, int place) {
    // The clone is kept in the list so that the next `build_friends` can destroy it. The list also
    // decides the next place and whether the item for an empty list shows.
    const engine::node row = m_friend_views.emplace_back(bind("m_friend_item").clone());
    row.set("icon", social().avatar_models().get_or_default(profile.avatar_id).icon);
    row.set("place", place);
    set_text(row.child("m_name"), profile.name);
    set_number(row.child("m_gold"), profile.total_gold_earned);
    set_text(row.child("m_income"), helpers::get_number_and_name_as_string(profile.soft_earned));
}

void friends_invite_tab::hand_out_link(bool with_invitation) const {
    const std::string link = social().invite_friend_link();
    // Without a link the method stops before the clipboard and `set_can_have_children` are
    // touched, and the player sees only the failure notice.
    if (link.empty()) {
        debug::warning("no address is set for the invite link");
        return notices::tell(m_notice, "FRIENDS_NO_LINK", false);
    }
    social().set_can_have_children(true);
    platform::device::copy_to_clipboard(link);
    // The link is on the clipboard by now for both buttons; the invitation opens sharing in
    // addition.
    if (with_invitation)
        platform::device::share_text(localization::localize("PUSH") + "\n" + link);
    notices::tell(m_notice, "FRIENDS_LINK_COPIED");
}

void friends_tasks_tab::make() {
    // Both `fill` and the delayed flow of the window call this, in either order. The first call
    // clones the template and later ones change nothing.
    if (!m_rows)
        m_rows = m_template.clone();
}

void friends_tasks_tab::fill() {
    // The rows looked up below by task key are in the clone, so it must exist first, even if the
    // player opens this tab before the delayed flow has run.
    make();
    for (int task = 0; task < social_tasks::tasks_count; ++task) {
        const engine::node row = bind(social_tasks::task_key(task));
        set_number(row.child("m_gold_value"), config::current().social_reward_gold_by_task(task));
        set_number(row.child("m_finished_friends_count"), social().get_task_competed_count(task));
    }
}

engine::task<> friends_controller::show() {
    restart_bindings();
    logic::current().m_changes_notifier.visited("social_rewards");
    // Both subscriptions come before `select`, so that the handler is in place when the first tab
    // is selected and fills it before the window appears.
    m_tab_button_invite->subscribe(m_subscriptions, [this](bool selected) {
        if (selected)
            m_friends_invite_tab->fill();
    });
    m_tab_button_tasks->subscribe(m_subscriptions, [this](bool selected) {
        if (selected)
            m_friends_tasks_tab->fill();
    });
    m_tab_button_invite->select();
    main_screen::instance()->try_to_accept_pending_social_rewards();
    co_await appear();
    // Started rather than awaited, so `show` can end with the slide while the rows are still to be
    // made.
    m_making_tasks = engine::start(make_tasks_after_slide());
}

// Once the window has slid in, whose every frame until then draws it whole: its clip draws the last step of the slide
// in the frame after its wait ends, so the page is made in the frame after that one.
engine::task<> friends_controller::make_tasks_after_slide() {
    co_await engine::next_frame();
    co_await engine::next_frame();
    m_friends_tasks_tab->make();
}

engine::task<> social_reward_receive_controller::show_and_wait(std::int64_t gold, double soft_bonus) {
    // Held until both panels are done, as the two use the same window and the same label.
    const auto turn = co_await take_turn();
    // Gold 50 with a bonus of 0 gives one panel; if both are 0, no panel appears.
    if (gold > 0)
        co_await show_panel(true, std::to_string(gold));
    if (soft_bonus > 0)
        co_await show_panel(false, helpers::get_number_and_name_as_string(soft_bonus));
}

engine::task<> social_reward_receive_controller::show_panel(bool is_gold, std::string amount) {
    // The kind and the amount are set before the window appears, so the second panel does not open
    // with the content of the first.
    self().set("gold", is_gold);
    set_text(bind("m_value"), amount);
    co_await appear();
    co_await first_click(bind("m_ok"));
    co_await disappear();
}

} // namespace orvanta
