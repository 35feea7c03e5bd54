/*
 * Guards purchases made with gold: a price out of reach opens the shop, and one within reach has
 * to be confirmed by the player.
 */
#include "screens/main/gold_spending.h"

#include "app/save/application.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/main/disasters_controller.h"
#include "shop/shop_controller.h"

namespace orvanta {

void open_gold_shop() {
    engine::start(window<shop_controller>()->show());
}

bool has_gold_or_open_shop(std::int64_t price) {
    const bool enough = application::common().gold >= price;
    if (!enough)
        open_gold_shop();
    return enough;
}

engine::task<bool> confirm_gold_purchase(std::int64_t price) {
    if (!has_gold_or_open_shop(price))
        co_return false;
    co_return co_await disasters_controller::instance()->show_prompt_spending_mind_crystals_and_wait(price);
}

engine::task<bool> try_spend_gold(std::int64_t price) {
    if (!co_await confirm_gold_purchase(price))
        co_return false;
    // The prompt may stay open for a while, so the result of the spending itself decides, not the
    // earlier check.
    co_return application::common().spend_gold(price);
}

} // namespace orvanta
