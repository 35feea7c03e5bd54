/*
 * Checks the player's gold, asks for consent if configured, and spends it. Each step builds on the
 * one before and stops at the first refusal.
 */
#include "shop/gold_spending.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "shop/shop_controller.h"

namespace orvanta {
namespace {

/// Whether the gold may be spent. It asks only when the configuration says so.
engine::task<bool> show_prompt_spending_mind_crystals_and_wait(std::int64_t amount) {
    if (!config::current().confirm_of_hard_expend)
        co_return true;
    const auto answer = co_await window<yes_no_dialog>()->show_and_wait(
        localization::format("WARN_OF_SPENDING_GOLD_X", localization::counted("MIND_CRYSTALS_COUNTED", amount)));
    co_return answer == yes_no_dialog::result_type::yes;
}

/// First what is missing, then the offer of more.
engine::task<> explain_and_open_gold_shop(std::int64_t missing) {
    // Waits for the explanation to close, so that the shop does not open over it.
    co_await window<not_enough_crystals>()->show_and_wait(missing);
    open_gold_shop();
}

} // namespace

void open_gold_shop() {
    engine::start(window<shop_controller>()->show());
}

bool has_gold_or_open_shop(std::int64_t price) {
    // A price of 100 with 60 gold misses 40. The popup is started and not awaited, so the caller
    // gets its false at once.
    const std::int64_t missing = price - application::common().gold;
    if (missing > 0)
        engine::start(explain_and_open_gold_shop(missing));
    return missing <= 0;
}

engine::task<bool> confirm_gold_purchase(std::int64_t price) {
    if (!has_gold_or_open_shop(price))
        co_return false;
    co_return co_await show_prompt_spending_mind_crystals_and_wait(price);
}

engine::task<bool> try_spend_gold(std::int64_t price) {
    if (!co_await confirm_gold_purchase(price))
        co_return false;
    // The gold may have changed while the prompt was open, so the result comes from `spend_gold`
    // and not from the earlier check.
    co_return application::common().spend_gold(price);
}

} // namespace orvanta
