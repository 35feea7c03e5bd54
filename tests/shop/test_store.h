#pragma once

#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/text/strings.h"
#include "platform/services/store_service.h"
#include "shop/purchaser.h"
#include "shop/purchasing.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <string>

namespace orvanta {

inline std::string store_id(const std::string& name) {
    return std::string(helpers::c_product_prefix) + name;
}

/// The plain rules of the game and a connected store that sells without asking, but no main screen.
class test_store : public support::saved_game {
public:
    explicit test_store(std::string_view remote_config = "{}", const std::string& store_settings = R"({"ask": false})",
                        engine::date_time date = engine::runtime_options().date)
        : saved_game({.settings = R"({"stand_ins": {"store": )" + store_settings + "}}",
                      .remote_config = support::plain_rules(remote_config),
                      .engine = {.date = date}}) {
        open();
    }

    /// Call it after each start.
    void open() {
        context::current().refresh_dual_purpose_purchases();
        logic::enter_world();
        purchaser::instance().initialize();
        run(1);
    }

    void kill_and_reopen(double seconds_later = 0) {
        kill();
        start(seconds_later);
        open();
    }

    static void enter_event_world(int world_index = 10) {
        application::instance().save();
        application::common().world_index = world_index;
        application::world() = {};
        logic::enter_world();
        application::world().event_end_time = network_time::now_seconds() + helpers::c_day;
        application::instance().save();
    }

    bool buy(const std::string& name) { return finish(purchasing::buy_product(store_id(name))); }

    static std::size_t unconfirmed() { return platform::store_service::instance().unconfirmed_deliveries().size(); }

    /// Kills the game when the store has taken the money and the game has not heard of it yet.
    void kill_while_buying(const std::string& name) {
        const auto purchases = application::common().purchases;
        engine::start(purchasing::buy_product(store_id(name)));
        run_until([] { return unconfirmed() > 0; });
        ASSERT_EQ(application::common().purchases, purchases);
        kill();
    }
};

} // namespace orvanta
