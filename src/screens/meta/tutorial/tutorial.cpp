/*
 * Starts the tutorial's coroutines with the scene and gives the lessons a shared way to point at a
 * control. Tint, click filter, hand and message are switched here, and `tutorial_name` in the
 * saved data is filled while a lesson points, which keeps the newcomer's nudges away. Lessons
 * advance through `save_step`, so a later start resumes from the last step saved.
 */
#include "screens/meta/tutorial/tutorial.h"

#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "engine/per_run.h"
#include "foundation/reactive/coroutines.h"
#include "online/social_service.h"
#include "screens/main/disasters_controller.h"

namespace orvanta {
namespace {

/// The registration under an inviter may have failed in an earlier run.
engine::task<> register_invitation() {
    co_await engine::wait_until([] { return user_id::instance().is_ready(); });
    social_service::instance().init_social_if_need();
}

} // namespace

engine::ref<tutorial> tutorial::instance() {
    return engine::per_run<engine::ref<tutorial>>();
}

void tutorial::on_create() {
    engine::per_run<engine::ref<tutorial>>() = this;
    stop_pointing();
    dim_screen(false);
}

void tutorial::on_start() {
    const common_data& common = application::common();
    if (common.tutorial_step >= main_stages_done)
        start(register_invitation());
    // In another world with the first lessons unfinished, the follow-ups are started and end at
    // once on the same flag.
    m_flow = start(common.tutorial && common.is_main_world() ? run_main_stages() : run_follow_ups());
    if (common.sessions_count <= 1 && common.is_main_world())
        m_nudges = start(nudge_newcomer());
}

engine::task<> tutorial::present(stage lesson, engine::button target) {
    dim_screen(true);
    point_at(lesson, target);
    wait_button tap(target);
    // A window may rebuild its list, and a lesson must never wait for a button that has gone.
    co_await engine::wait_while([&] { return tap.keep_waiting() && target.is_active_in_scene(); });
    stop_pointing();
}

engine::task<> tutorial::present_on_main_screen(stage lesson, engine::button target) {
    const auto screen = disasters_controller::instance();
    for (bool tapped = false; !tapped;) {
        co_await on_main_screen();
        dim_screen(true);
        point_at(lesson, target);
        wait_button tap(target);
        // A window that opens ends this wait with `tapped` still false, so the loop frees the
        // screen, waits for the main screen and points again.
        co_await engine::wait_until([&] {
            tapped = !tap.keep_waiting();
            return tapped || !screen->is_main_screen_only();
        });
        stop_pointing();
        dim_screen(false);
    }
}

void tutorial::point_at(const stage& lesson, const engine::button& target) const {
    // `present_on_main_screen` calls this again for the same button after each interruption, so a
    // target that is already highlighted gets nothing added twice.
    if (!target.get<tutorial_highlight>()) {
        target.add<ui_for_tutorial>(lesson.name);
        target.add<ui_canvas_for_tutorial>(lesson.name, m_lifted);
    }
    application::common().tutorial_name = lesson.name;
    m_filter->set_acceptable_object(target);
    m_hand->show(target, lesson.direction, lesson.hand_offset);
    m_message->show(lesson.message_key, target);
}

void tutorial::stop_pointing() const {
    application::common().tutorial_name.clear();
    m_filter->set_acceptable_object({});
    m_hand->hide();
    m_message->hide();
}

void tutorial::dim_screen(bool dimmed) const {
    m_tint.set_active(dimmed);
    m_filter->set_active(dimmed);
}

engine::wait_until tutorial::on_main_screen(std::function<bool()> condition) {
    return engine::wait_until([condition = std::move(condition)] {
        // The order matters: the caller's condition is evaluated only once the game is
        // initialized, so it may read the economy's tables.
        const auto screen = disasters_controller::instance();
        return screen->m_game_initialized && screen->is_main_screen_only() && (!condition || condition());
    });
}

void tutorial::save_step(step reached) {
    application::common().tutorial_step = reached;
    application::instance().save();
}

} // namespace orvanta
