/*
 * Learns the player's country and brings the state of two promotions up to date from the web
 * service. After the user id request and the wait for mmp, up to three tasks are started side by
 * side, each behind its own configuration switch. They store what they learn in the cross_promo
 * state and the social service, and an empty country leaves the stored one alone.
 */
#include "startup/startup_identity.h"

#include "app/config/config.h"
#include "app/identity/user_id.h"
#include "foundation/util/debug.h"
#include "online/cross_promo.h"
#include "online/social_service.h"
#include "services/measurement/mmp.h"

namespace orvanta {
namespace {

using namespace cross_promo_config;

/// Empty when the web service does not say. The answer is logged after `log_line`, unless that is empty.
engine::task<std::string> look_up_country(std::string event_id, std::string game_id, std::string log_line) {
    const auto answer = co_await cross_promo_api::lookup(cross_promo::user_id(), event_id, game_id);
    if (!log_line.empty())
        debug::log("{}{}", log_line, answer.text);
    // A failed lookup and an answer without a country look the same to the callers, which test
    // just for empty text.
    co_return answer.status ? answer.result : "";
}

// Borrows the ids of the Vorrinth promotion to ask for the country, whether or not that promotion
// is switched on. The empty log line keeps the answer out of the log.
engine::task<> learn_social_country() {
    const std::string country = co_await look_up_country(vorrinth_cross_promo_event_id, vorrinth_cross_promo_id, "");
    if (!country.empty())
        social_service::set_current_country_code(country);
}

engine::task<> vorrinth_cross_promo_logic() {
    // Once the reward is collected there is nothing left to ask, so neither the country nor the
    // status is requested.
    if (cross_promo::is_collected(vorrinth_cross_promo_event_id))
        co_return;

    const std::string country = co_await look_up_country(vorrinth_cross_promo_event_id, vorrinth_cross_promo_id,
                                                         "cross_promo.lookup result = ");
    if (!country.empty()) {
        cross_promo::state().vn_current_country_code = country;
        cross_promo::state().vn_gold_reward_value = get_vn_reward_by_country_code(country);
        social_service::set_current_country_code(country);
    }

    // Asked for even when the country stayed unknown, as the status does not depend on it.
    const auto answer = co_await cross_promo_api::status(cross_promo::user_id(), vorrinth_cross_promo_event_id,
                                                         vorrinth_cross_promo_id);
    // On failure the stored status stays as it was and the update at the end is skipped, though a
    // country learned above is kept.
    if (!answer.status) {
        debug::error("Cannot get cross promo status due to: {}", answer.text);
        co_return;
    }
    debug::log("cross_promo.status result = {}", answer.text);
    if (answer.result == cross_promo_status::collected)
        cross_promo::set_collected(vorrinth_cross_promo_event_id);
    else if (answer.result == cross_promo_status::can_claim)
        cross_promo::set_available_to_claim(vorrinth_cross_promo_event_id);
    // Reached for any successful answer, also for a result that is neither collected nor claimable
    // and so changes no status.
    cross_promo::update_new_and_unclaimed_status();
}

engine::task<> okx_cross_promo_logic() {
    if (cross_promo::is_all_stages_rewards_collected(okx_cross_promo_event_id, okx_stages_count))
        co_return;

    // Stages are asked for only once the account is verified; with any other status the task goes
    // straight on to the country.
    if (cross_promo::get_status(okx_cross_promo_event_id) == cross_promo_status::verified) {
        const auto answer = co_await cross_promo_api::status_multi(cross_promo::user_id());
        if (answer.status && answer.result.state)
            cross_promo::evaluate_okx_stages(*answer.result.state);
        cross_promo::update_new_and_unclaimed_status();
    }

    // The country of a linked account holds over the one that the player is in.
    if (!cross_promo::state().okx_current_country_code.empty())
        co_return;
    const std::string country =
        co_await look_up_country(okx_cross_promo_event_id, okx_cross_promo_id, "okx cross_promo.lookup result = ");
    if (!country.empty()) {
        // Storing it also ends the lookups: the next run finds the country filled in and returns
        // before asking.
        cross_promo::state().okx_current_country_code = country;
        cross_promo::update_new_and_unclaimed_status();
    }
}

} // namespace

engine::task<> request_location_async() {
    co_await user_id::instance().request_user_id(false);
    co_await engine::wait_until(mmp::is_initialized);

    // Started without waiting, like the two below. This task and the Vorrinth one may both set the
    // social country; they look it up with the same ids, and the last answer that is not empty
    // stays.
    if (config::current().social_enable && social_service::current_country_code().empty())
        engine::start(learn_social_country());
    if (config::current().use_vorrinth_cross_promo)
        engine::start(vorrinth_cross_promo_logic());
    if (config::current().use_okx_cross_promo)
        engine::start(okx_cross_promo_logic());
}

} // namespace orvanta
