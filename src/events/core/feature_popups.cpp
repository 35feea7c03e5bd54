/*
 * Runs two popups that act on the player's answer: one takes gold and then calls back to its
 * owner, the other opens the store's review page.
 */
#include "events/core/feature_popups.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/ui/dialogs.h"
#include "services/measurement/analytics.h"
#include "shop/gold_spending.h"

namespace orvanta {

engine::task<> refresh_goals_controller::show_and_wait(std::function<void()> on_paid) {
    // Read once, so the price on the button and the price charged stay the same through repeated
    // attempts.
    const std::int64_t price = config::current().gold_to_refresh_goals;
    m_crystals_to_use.set_text(std::to_string(price));
    co_await appear();
    co_await logic::wait_internet();
    // A payment that fails leaves the popup open and waits for the next click. Cancel, close and
    // the backdrop end the loop without calling on_paid.
    while (co_await first_click(m_use_crystals_button, m_cancel_button, m_close_button, m_backdrop) ==
           m_use_crystals_button) {
        if (co_await try_spend_gold(price)) {
            on_paid();
            break;
        }
    }
    co_await disappear();
}

engine::task<> rate_app_controller::show_and_wait() {
    co_await appear();
    // Kept in a local because the answer is needed again after the popup has gone. Closing leaves
    // show_rate_app as it was, so just the rate button turns it off.
    const bool rates = co_await first_click(m_rate_button, m_close_button) == m_rate_button;
    if (rates) {
        application::common().show_rate_app = false;
        analytics::log_event("rate_app_pressed");
    }
    co_await disappear();
    // After this popup has gone, so that a word of why no page opened is not hidden behind it.
    if (rates)
        open_link_or_explain(application::get_store_write_review_url(), "LINK_UNSET_STORE");
}

} // namespace orvanta
