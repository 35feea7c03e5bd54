/*
 * Turns a finished purchase into one attribution event that carries the revenue and a set of
 * analytics parameters. The product id is reduced to a bare name, and the product kind found in
 * the context selects how action_name, type and action_group are filled. Shop goods get fixed
 * texts, while packs and standard smart offers are sorted by their name, through a table of known
 * packs, the big event schedule and a fallback. The code keeps no state of its own and does
 * nothing when use_mmp is off.
 */
#include "services/measurement/mmp.h"

#include "app/config/config.h"
#include "app/context/context.h"
#include "economy/event_schedule.h"
#include "foundation/text/strings.h"
#include "platform/services/attribution_service.h"

#include <algorithm>
#include <string_view>

namespace orvanta::mmp {
namespace {

using platform::text_parameters;
using product = purchase_item::product;

struct pack_type {
    std::string_view name;
    const char* type;
    // Whether the row also holds when the product is sold as a smart offer; if not, such a sale is
    // typed "regular offer".
    bool also_as_smart_offer;
};

constexpr pack_type c_pack_types[] = {
    {"ultimate.offer.0", "less price offer", false},
    {"ultimate.offer.1", "less price offer", false},
    {"ultimate.offer.2", "less price offer", false},
    {"ultimate.offer.3", "less price offer", false},
    {"investors.power.pack.1", "investor pack", false},
    {"investors.power.pack.2", "investor pack", false},
    {"pack1", "starter offer", true},
    {"sooo.special.offer", "one-time offer", true},
    {"cheaperthanever", "one-time offer", true},
};

bool mentions(const std::string& name, std::string_view word) {
    return name.find(word) != std::string::npos;
}

/// The analytics group of a big event whose name the product's has; null for a product of none.
const char* event_action(const std::string& name) {
    // The first matching kind wins, so the order of the schedule decides when a name holds several
    // prefixes. The null tests must come before mentions, because a string_view cannot be built
    // from a null pointer.
    for (const big_event_schedule_kind& kind : big_event_schedule_kinds())
        if (kind.store_product_prefix && kind.action_group && mentions(name, kind.store_product_prefix))
            return kind.action_group;
    return nullptr;
}

const char* offer_action(const std::string& name) {
    // Looks for the word anywhere in the name, while offer_type compares whole names with its
    // table.
    return mentions(name, "cheaperthanever") ? "cheaper" : "special";
}

const char* offer_type(const std::string& name, bool is_smart_offer) {
    // As a pack, "investors.power.pack.1" is an "investor pack"; as a smart offer its row is
    // passed over and it becomes a "regular offer". "pack1" is a "starter offer" both ways.
    const auto* row = std::ranges::find(c_pack_types, name, &pack_type::name);
    if (row != std::end(c_pack_types) && (row->also_as_smart_offer || !is_smart_offer))
        return row->type;
    // The event schedule is consulted only for packs, so a smart offer with an event's name stays
    // a "regular offer".
    return !is_smart_offer && event_action(name) ? "event shop" : "regular offer";
}

// The arguments run from group to type, and all three are texts, so a swapped pair would compile
// unnoticed.
text_parameters sold_in(const char* group, const char* action, const char* type) {
    return {{"action_name", action}, {"type", type}, {"action_group", group}};
}

// An event's group takes precedence as the action name. A trigger pack that belongs to no event
// gets no action_name at all, where an ordinary one falls back to "special" or "cheaper".
text_parameters describe_pack(const std::string& name, bool is_trigger) {
    text_parameters values{{"type", is_trigger ? "trigger" : offer_type(name, false)}};
    if (const char* action = event_action(name))
        values.emplace_back("action_name", action);
    else if (!is_trigger)
        values.emplace_back("action_name", offer_action(name));
    values.emplace_back("action_group", "offer");
    return values;
}

// Only packs look at is_trigger. A kind without a case gives an empty list, which adds nothing to
// the event.
text_parameters describe(product kind, const std::string& name, bool is_trigger) {
    switch (kind) {
    case product::pack: return describe_pack(name, is_trigger);
    case product::crystals: return sold_in("shop", "simple", "hard");
    case product::ad_removal_pass: return sold_in("shop", "pass", "30 days pass");
    case product::vip_pass: return sold_in("shop", "pass", "vip club");
    case product::perm_no_ads_pass: return sold_in("shop", "pass", "no ads pass");
    case product::event_big_offer_v0:
    case product::event_small_offer_v0:
    case product::event_offer_x7_to_x28:
    case product::event_offer_multiplier_x12:
    case product::event_offer_multiplier_x27: return sold_in("shop", "special event", "event offer");
    // Unlike a pack, a smart offer never takes its action name from the event schedule.
    case product::smart_offer_standard:
        return {{"type", offer_type(name, true)}, {"action_name", offer_action(name)}, {"action_group", "offer"}};
    case product::smart_offer_one_plus_one: return sold_in("offer", "one", "one-plus offer");
    case product::smart_offer_tripple: return sold_in("offer", "triple", "triple offer");
    default: return {};
    }
}

} // namespace

void on_purchase_for_mmp(const std::string& product_id, const std::string& purchase_token, const std::string& order_id,
                         float price, const std::string& currency, const std::string& purchase_source) {
    if (!config::current().use_mmp)
        return;
    const std::string name = helpers::get_product_name_only(product_id);
    const bool is_trigger = purchase_source == c_trigger_offer_purchase_source;

    text_parameters values{{"order_id", order_id}, {"order_name", name}};
    // A product that the context does not know is still reported, with its order, name, source and
    // revenue but without the three descriptive values.
    if (const purchase_item* item = context::current().find_purchase(product_id))
        std::ranges::copy(describe(item->m_product, name, is_trigger), std::back_inserter(values));
    // A trigger purchase sends an empty source here; among the parameters it shows only as the
    // type "trigger", and only for packs.
    values.insert(values.end(), {{"object_name", name}, {"source", is_trigger ? "" : purchase_source}});

    track_event({.token = config::current().mmp_purchase_event,
                 .callback_parameters = std::move(values),
                 .partner_parameters = {},
                 .revenue = price * get_revenue_multiplier(),
                 .currency = currency,
                 .product_id = product_id,
                 .purchase_token = purchase_token});
}

} // namespace orvanta::mmp
