/*
 * Registers an invited player under the inviter and reports completed tasks and lifetime incomes
 * to the web service. Registration and the status of each task live in the preferences, so they
 * outlast a run. A completed task is stored as pending, reported, and marked completed once the
 * service confirms it; flush_incomes_and_pending_tasks can send the pending ones again, but it
 * does nothing before registration.
 */
#include "online/social_service.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/clock.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "online/social_api.h"
#include "platform/preferences.h"
#include "services/measurement/mmp.h"

namespace orvanta {
namespace {

using platform::preferences;

constexpr const char* c_registered_key = "was_social_init";
constexpr int c_last_tutorial_step = 5;
constexpr double c_seconds_between_task_reports = 0.5;

std::string task_status_key(int task_id) {
    return "social_taks_status_" + std::to_string(task_id);
}

// The status is stored as the enum's number, with pending as 1 and completed as 2, so reordering
// social_task_status would change the meaning of what is already stored.
void set_task_status(int task_id, social_task_status status) {
    preferences().set_int(task_status_key(task_id), static_cast<int>(status));
}

/// After a game over a world no longer earns the inviter anything.
double lifetime_income(int world_index) {
    const auto income_of = [](const world_data& world) { return world.num_game_overs > 0 ? 0 : world.lifetime_money; };
    // The current world is read from memory, where its income is up to date; the others are loaded
    // from their saves, and one that does not exist counts as 0.
    if (world_index == application::common().world_index)
        return income_of(application::world());
    return world_data::is_world_exists(world_index) ? income_of(world_data::load(world_index)) : 0;
}

engine::task<> report_incomes(std::string user) {
    const std::array incomes = {lifetime_income(0), lifetime_income(1), lifetime_income(2)};
    const auto answer = co_await social_api::notify_total_income(user, application::common().lifetime_gold, incomes);
    if (config::current().developer_build)
        debug::log("SOCIAL: Flush income status: {}! at {}", strings::title_case(answer.status), engine::clock::time());
}

} // namespace

bool social_service::was_user_ivited() const {
    return mmp::get_campaign_name() == adjust_campaign_id;
}

std::string social_service::user_parent_id() const {
    return mmp::referrer();
}

bool social_service::was_init() const {
    return preferences().get_int(c_registered_key) == 1;
}

void social_service::init_social_if_need() {
    // Step 6 is the first that qualifies.
    const bool is_due = !was_init() && was_user_ivited() && application::common().tutorial_step > c_last_tutorial_step;
    // The registered mark is not set until an answer arrives, so the running flow is what stops a
    // second call from sending the request twice.
    if (is_due && !user_parent_id().empty() && !user_id().empty() && !m_registration.is_running())
        m_registration = engine::start(register_under_inviter());
}

engine::task<> social_service::register_under_inviter() {
    // A refusal is final. Without any answer the next launch tries again.
    if ((co_await social_api::init_friend_state(user_id(), user_parent_id())).http_status == 0)
        co_return;
    preferences().set_int(c_registered_key, 1);
    engine::start(social_api::set_user_nick(user_id(), user_nick()));
    engine::start(social_api::set_user_avatar(user_id(), current_avatar_id()));
}

void social_service::notify_tutorial_finished() {
    if (!was_user_ivited())
        return;
    // Number 0 belongs to the tutorial; the tasks use their id plus one, so the two never share a
    // number.
    mmp::on_friend_task_event(user_parent_id(), 0, social_tasks::task_desc(social_tasks::tutorial_finished));
    init_social_if_need();
}

social_task_status social_service::get_task_status(int task_id) const {
    return static_cast<social_task_status>(preferences().get_int(task_status_key(task_id)));
}

void social_service::notify_task_completed(int task_id) {
    if (!was_user_ivited() || get_task_status(task_id) != social_task_status::unfinished)
        return;
    // Stored before the request starts: a repeated call then stops at the check above, and a
    // report that fails leaves the task pending for report_pending_tasks.
    set_task_status(task_id, social_task_status::completed_pending);
    mmp::on_friend_task_event(user_parent_id(), task_id + 1, social_tasks::task_desc(task_id));
    engine::start(report_task(task_id));
}

engine::task<> social_service::report_task(int task_id) {
    const auto answer = co_await social_api::notify_task_completed(user_id(), social_tasks::task_key(task_id));
    // The service may have recorded an earlier report whose answer was lost. Its "already
    // completed" therefore counts as a confirmation; otherwise the task would stay pending and be
    // sent again and again.
    if (answer.status || answer.text.find("already completed") != std::string::npos)
        set_task_status(task_id, social_task_status::completed);
}

void social_service::flush_incomes_and_pending_tasks(bool with_tasks) {
    if (!was_init())
        return;
    // One interval governs incomes and tasks alike, so a call that comes too early sends neither.
    // With a timeout of 60, a flush at 100 holds back calls until 160, when the next one passes.
    // The first call of a run has no earlier time and goes through.
    const double now = engine::clock::time();
    if (m_last_flush_income_time &&
        now - *m_last_flush_income_time < static_cast<double>(config::current().min_flush_incomes_timeout_sec))
        return;
    m_last_flush_income_time = now;
    engine::start(report_incomes(user_id()));
    if (with_tasks)
        engine::start(report_pending_tasks());
}

// Starts a report every half second without waiting for its answer: five pending tasks go out at
// 0.5, 1, 1.5, 2 and 2.5 seconds. The status is read just before each one, so a task confirmed in
// the meantime is skipped.
engine::task<> social_service::report_pending_tasks() {
    co_await engine::wait_seconds(c_seconds_between_task_reports);
    for (int task_id = 0; task_id < social_tasks::tasks_count; ++task_id) {
        if (get_task_status(task_id) != social_task_status::completed_pending)
            continue;
        engine::start(report_task(task_id));
        co_await engine::wait_seconds(c_seconds_between_task_reports);
    }
}

} // namespace orvanta
