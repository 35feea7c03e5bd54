#pragma once

#include "app/config/config.h"
#include "app/context/purchase_item.h"
#include "foundation/reactive/events.h"

#include <string_view>
#include <vector>

namespace orvanta {

/// The root of the game: its configuration, its input events and the catalogue of products.
class context {
public:
    static constexpr std::string_view c_base_perm_no_ads_pass_iap_id = "com.pellwyn.orvanta.noadspass.dis0_new";

    static context& current();
    /// What start-up adds to the first use of the context, before the catalogue is read: the features that come up
    /// with it. Nothing is added where they are not started.
    static void set_on_initialize(void (*action)());

    /// Null for an id that is not in the catalogue. The rows stay where they are for the whole run.
    purchase_item* find_purchase(std::string_view id);
    /// Seven ids are smart offers or the older packs, as configuration now says.
    void refresh_dual_purpose_purchases();

    config m_config;
    /// The game's queue.
    events& m_events = events::instance();
    std::vector<purchase_item> m_purchases;

private:
    void initialize();

    bool m_initialized = false;
    /// Those seven, as packs.
    std::vector<purchase_item> m_dual_purpose_packs;
};

} // namespace orvanta
