/*
 * Carries out what the player does in cross promotions: opening the right window, claiming rewards
 * and verifying an exchange account. Both kinds of claim run through `send_claim`, which waits for
 * the service and calls `pay` only on success. Verification stores the account first and then asks
 * for its status to evaluate the stages. Claims in flight and the progress stream are shared
 * through one state per run, and listeners are told through that stream after a payment, a
 * verification or an evaluation.
 */
#include "online/windows/promotion_actions.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/per_run.h"
#include "foundation/text/strings.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/ui/main_screen.h"
#include "foundation/util/debug.h"
#include "online/cross_promo.h"
#include "online/windows/promotion_windows.h"
#include "services/ads/ad_popups.h"
#include "services/measurement/mmp.h"
#include "services/ui/reward_receive_controller.h"
#include "services/ui/small_popups.h"

#include <set>
#include <utility>

namespace orvanta::promotion_actions {
namespace {

using namespace cross_promo_config;

struct actions_state {
    // The key is the event with the stage, so different stages of one event can be claimed at the
    // same time.
    std::set<std::pair<std::string, int>> claims_in_flight;
    empty_stream on_progress;
};

struct claim {
    std::string event_id;
    std::string game_id;
    // The default serves a promotion with a single reward, as in `claim_sister_game`, which sets
    // no stage.
    int stage = cross_promo::c_whole_event;
    int gold = 0;
};

actions_state& state() {
    return engine::per_run<actions_state>();
}

bool says(const web_api::answer& answer, std::string_view words) {
    return answer.text.find(words) != std::string::npos;
}

void log_for_developers(std::string_view request, const web_api::answer& answer) {
    if (config::current().developer_build)
        debug::log("{}: {}; raw response: {}", request, strings::title_case(answer.status), answer.text);
}

void tell_of_progress() {
    // The status is brought up to date first, so listeners to the signal find the new one.
    cross_promo::update_new_and_unclaimed_status();
    state().on_progress.send();
}

/// The empty key gives the general excuse.
void show_failure(std::string key) {
    // Without `popups2` the message is dropped and not kept for later.
    if (popups2::instance())
        engine::start(window<message_popup_controller>()->show(std::move(key)));
}

void pay(const claim& paid) {
    cross_promo::set_collected(paid.event_id, paid.stage);
    application::common().add_gold(paid.gold);
    application::common().save();
    // A negative stage is reported as "reward", others by their number, so stage 2 is sent as "2".
    mmp::on_hard_event("get", "cross promo", paid.game_id, paid.stage < 0 ? "reward" : std::to_string(paid.stage),
                       paid.gold);
    tell_of_progress();
    if (popups2::instance())
        engine::start(window<reward_receive_controller>()->show_and_wait({.mind_crystals = paid.gold}));
    else
        application::push_pending_reward(paid.gold, 0);
}

engine::task<> send_claim(claim asked, engine::task<web_api::answer> request) {
    const std::pair key(asked.event_id, asked.stage);
    // `insert` reports false when the same claim is already waiting, so a second click ends here
    // without a second payment. The collected check stands first, so a finished claim does not
    // enter the set.
    if (cross_promo::is_collected(asked.event_id, asked.stage) || !state().claims_in_flight.insert(key).second)
        co_return;
    // Created after the check above on purpose: a rejected duplicate must not erase the entry of
    // the claim that is still running. The entry goes after a failure too, so the player can try
    // again.
    const engine::scope_guard landed([&key] { state().claims_in_flight.erase(key); });

    const web_api::answer answer = co_await request;
    if (answer.status) {
        debug::log("cross_promo.claim result = {}", answer.text);
        pay(asked);
    } else {
        debug::error("Cannot claim {} reward due to {}", asked.game_id, answer.text);
        // The special text is for numbered stages only. Other failures pass the empty key.
        show_failure(asked.stage >= 0 && says(answer, "already been received") ? "OKX_ERROR_TASK_ALREADY_DONE" : "");
    }
}

} // namespace

engine::task<> open() {
    // The exchange tasks take precedence when both promotions are available. If neither is,
    // nothing opens.
    if (cross_promo::are_okx_tasks_available()) {
        main_screen::instance()->close_others();
        co_await window<crosspromos_controller>()->show();
    } else if (cross_promo::is_vorrinth_cross_promo_available()) {
        co_await window<cross_promo_controller>()->show_and_wait();
    }
}

engine::task<> claim_sister_game() {
    return send_claim(
        {.event_id = vorrinth_cross_promo_event_id,
         .game_id = vorrinth_cross_promo_id,
         .gold = cross_promo::state().vn_gold_reward_value},
        cross_promo_api::claim(cross_promo::user_id(), vorrinth_cross_promo_event_id, vorrinth_cross_promo_id));
}

engine::task<> claim_exchange_stage(int stage) {
    // The amount is fixed before the request goes out, so a change of country during the wait does
    // not alter what is paid.
    const int gold = get_okx_reward_by_country_code(cross_promo::state().okx_current_country_code, stage);
    return send_claim({okx_cross_promo_event_id, okx_cross_promo_id, stage, gold},
                      cross_promo_api::okx_claim_task(cross_promo::user_id(), stage));
}

engine::task<> verify_exchange_account(std::string account_id) {
    // The popup's steps are flows of their own, as this one must outlive its scene. The request has a time-out.
    const auto waiting = window<ad_opening_message_controller>();
    // The popup appears while the request runs, so its animation does not delay the request.
    const engine::flow appearing = engine::start(waiting->show(false));
    const web_api::answer answer = co_await cross_promo_api::okx_verify(account_id, cross_promo::user_id());
    log_for_developers("OKX verification", answer);
    // Stored as soon as the answer is in, ahead of the waits for the popup.
    if (answer.status)
        cross_promo::okx_set_verified(okx_cross_promo_event_id, account_id);
    // A quick answer may come while the popup is still appearing, and hiding must not start before
    // that has ended. By then the popup may be gone, hence the check before it is hidden.
    co_await appearing;
    if (waiting)
        co_await engine::start(waiting->hide());

    if (!answer.status) {
        // The first match wins and the words are compared case-sensitively. Any other refusal
        // gives the general verification text.
        show_failure(says(answer, "user already linked")  ? "OKX_ERROR_USER_ALREADY_LINKED"
                     : says(answer, "OKX upstream error") ? "OKX_ERROR_USER_NOT_FOUND"
                                                          : "OKX_VERIFICATION_FAILED");
        co_return;
    }
    if (popups2::instance())
        engine::start(window<common_popup_controller>()->show());
    tell_of_progress();

    const auto account = co_await cross_promo_api::status_multi(cross_promo::user_id());
    log_for_developers("OKX status", account);
    // If the status request fails, the verification stored above stays and the stages are left as
    // they were. Otherwise progress is announced a second time, now with the evaluated stages.
    if (account.status && account.result.state) {
        cross_promo::evaluate_okx_stages(*account.result.state);
        tell_of_progress();
    }
}

const empty_stream& on_progress() {
    return state().on_progress;
}

} // namespace orvanta::promotion_actions
