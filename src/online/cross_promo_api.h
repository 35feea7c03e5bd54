#pragma once

#include "foundation/data/record.h"
#include "online/web_api.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// How far a promotion, or one stage of it, has come. The preferences store these numbers.
enum class cross_promo_status { not_started, started, can_claim, collected, error, verified };

/// The player's exchange account, as the web service sees it.
struct cross_promo_okx_state {
    std::vector<int> claimed_tasks;
    std::string country;
    float depAmt = 0;
    float volMonth = 0;

    RECORD_FIELDS(cross_promo_okx_state, claimed_tasks, country, depAmt, volMonth)
};

/// The web service's requests about promotions.
namespace cross_promo_api {

using web_api::answer;
using web_api::answer_with;

struct exchange_status {
    cross_promo_status status = cross_promo_status::error;
    std::optional<cross_promo_okx_state> state;
};

/// The result is the player's country code, or empty.
engine::task<answer_with<std::string>> lookup(std::string user, std::string event_id, std::string game_id);
engine::task<answer_with<cross_promo_status>> status(std::string user, std::string event_id, std::string game_id);
engine::task<answer> claim(std::string user, std::string event_id, std::string game_id);

// The exchange
engine::task<answer> okx_verify(std::string okx_user_id, std::string user);
engine::task<answer_with<exchange_status>> status_multi(std::string user);
engine::task<answer> okx_claim_task(std::string user, int task_id);

} // namespace cross_promo_api
} // namespace orvanta
