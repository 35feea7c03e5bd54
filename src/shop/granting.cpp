/*
 * Delivers what was bought. `on_product_bought` checks that the item can be granted, records the
 * purchase, hands out the contents by kind of product, and saves at the end. Most grants gather
 * their contents in a `goods` value, which is credited to the save, reported to attribution
 * through a `sale`, and shown in the reward popup. Passes and big event packs have paths of their
 * own. Free packs and restored purchases enter by separate functions, which skip the record of a
 * paid purchase.
 */
#include "shop/granting.h"

#include "app/config/config.h"
#include "app/config/feature_params.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/screen.h"
#include "foundation/data/record_mapping.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"
#include "services/big_event_link.h"
#include "services/measurement/mmp.h"
#include "shop/cloud_database_user.h"
#include "shop/offers/offer_terms.h"
#include "shop/smart_offers/smart_offers_api.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace orvanta::granting {
namespace {

using product = purchase_item::product;
using boost_type = shop_config::business_boost_desc::type_t;
using namespace smart_offers;

/// What packs are made of.
struct goods {
    // Also the amounts that `c_kinds` points at. A new member needs a row there to be shown and
    // reported, and a line in `credit` to be given.
    std::int64_t gold = 0;
    std::int64_t crypto_coins = 0;
    std::int64_t express_warps = 0;
    std::int64_t warps_1d = 0;
    std::int64_t warps_7d = 0;
    std::int64_t warps_14d = 0;
    std::int64_t multiplier = 0;
    std::int64_t investor_claims = 0;
    std::int64_t speed_ups = 0;

    /// As few warps as make up that many days.
    void add_warps(std::int64_t days, std::int64_t times = 1) {
        // Splits from the largest warp down: 24 days make one of 14, one of 7 and three of 1.
        // `times` multiplies each part, so the same split twice gives 2, 2 and 6. Zero days add
        // nothing.
        warps_14d += days / 14 * times;
        warps_7d += days % 14 / 7 * times;
        warps_1d += days % 7 * times;
    }
};

// Ties an amount to its place in the popup and its names in the reports, so that one loop over the
// table serves each of these uses.
struct kind_of_goods {
    std::int64_t goods::* amount;
    int reward_collection::* shown_as;
    /// How attribution lists it in an order, and its name as a booster if it is one.
    const char* order_text;
    // Null for kinds that are not reported as boosters from the table. The multiplier is one of
    // them, because `report_boosters` handles it separately.
    const char* booster_name;
};

// In the order in which an order lists them.
constexpr kind_of_goods c_kinds[] = {
    {&goods::multiplier, &reward_collection::permanent_multiplier, "multiplier x{}", nullptr},
    {&goods::gold, &reward_collection::mind_crystals, "{} gold", nullptr},
    {&goods::crypto_coins, &reward_collection::power_crystals, "{} crypto coins", nullptr},
    {&goods::express_warps, &reward_collection::quick_time_warps, "express time warp x{}", "express time warp"},
    {&goods::warps_1d, &reward_collection::time_warps_1d, "time warp 1d x{}", "time_warps_1d"},
    {&goods::warps_7d, &reward_collection::time_warps_7d, "time warp 7d x{}", "time_warps_7d"},
    {&goods::warps_14d, &reward_collection::time_warps_14d, "time warp 14d x{}", "time_warps_14d"},
    {&goods::investor_claims, &reward_collection::investor_claim, "investor claim x{}", "investors claim"},
    {&goods::speed_ups, &reward_collection::speed_up, "speed up x{}", "speed up"},
};

// Only changes the save; reporting and showing are left to the caller. The multiplier goes to the
// current world, the rest to the data common to all worlds.
void credit(const goods& given) {
    common_data& common = application::common();
    common.add_gold(given.gold);
    if (given.crypto_coins > 0)
        common.add_cryptocoin(given.crypto_coins);
    common.quick_warps_available += given.express_warps;
    common.time_warps_1d += given.warps_1d;
    common.time_warps_7d += given.warps_7d;
    common.time_warps_14d += given.warps_14d;
    common.available_free_investor_claims += given.investor_claims;
    common.num_speed_up_to_use += given.speed_ups;
    application::world().permanent_multipliers += static_cast<double>(given.multiplier);
}

/// `besides` holds what is not among the goods.
void show(const goods& given, reward_collection besides = {}) {
    // Overwrites the field of every kind in the table, even with zero. What a caller puts in
    // `besides` therefore survives only for fields that the table lacks, such as the passes.
    // Counts too large for an int are capped.
    for (const kind_of_goods& kind : c_kinds)
        besides.*kind.shown_as = math::saturating_cast<int>(static_cast<double>(given.*kind.amount));
    economy_screen::show_rewards(besides, false);
}

// Kinds without a positive amount are left out: 500 gold and one 7-day warp give "500 gold, time
// warp 7d x1". With nothing to list the text is empty.
std::string order_text(const goods& given) {
    std::vector<std::string> parts;
    for (const kind_of_goods& kind : c_kinds)
        if (given.*kind.amount > 0)
            parts.push_back(fmt::format(fmt::runtime(kind.order_text), given.*kind.amount));
    return fmt::format("{}", fmt::join(parts, ", "));
}

/// One sale, as attribution hears of it.
struct sale {
    std::string product_id;
    /// A free pack has none.
    std::optional<std::string> order_id;

    std::string name() const { return helpers::get_product_name_only(product_id); }

    void report_order(const std::string& text) const {
        // Without an order there is nothing to report, so free packs can go through the same code
        // as paid ones.
        if (order_id)
            mmp::on_purchase_get(product_id, *order_id, text);
    }
    void report_gold(const std::string& action_name, std::int64_t gold) const {
        if (gold > 0)
            mmp::on_hard_event("get", "shop", action_name, name(), gold);
    }
    void report_booster(const std::string& action_name, const std::string& booster, std::int64_t count = 1) const {
        mmp::on_boosters_event("get", "shop", action_name, name(), booster, count);
    }
    void report_boosters(const std::string& action_name, const goods& given) const {
        if (given.multiplier > 0) {
            // A multiplier is used the moment it is bought.
            const std::string booster = fmt::format("multiplier x{}", given.multiplier);
            report_booster(action_name, booster);
            // The counterpart of the "get" just above, so that the multiplier does not look like
            // unused stock. Its count is 1 whatever its size, which is in the name.
            mmp::on_boosters_event("spent", "use", "use", "use", booster, 1);
        }
        for (const kind_of_goods& kind : c_kinds)
            if (kind.booster_name && given.*kind.amount > 0)
                report_booster(action_name, kind.booster_name, given.*kind.amount);
    }
};

// Gold and bundles

void grant_gold(const purchase_item& item, const sale& sold) {
    const goods given{.gold = item.m_amount};
    credit(given);
    mmp::try_fire_one_time_event(sold.name() + " of gold");
    sold.report_order(order_text(given));
    sold.report_gold("simple", given.gold);
    show(given);
}

void grant_pack(const purchase_item::pack& pack, const sale& sold) {
    // The multipliers are combined before crediting: two of x3 add 6 to the world's permanent
    // multiplier.
    goods given{.gold = pack.m_crystals,
                .multiplier = pack.m_multiplier * pack.m_multiplier_count,
                .investor_claims = pack.m_investors_claim};
    given.add_warps(pack.m_time_warp);
    credit(given);

    // A copy for the order text only. It leaves out the investor claims and a multiplier below 2,
    // while crediting, boosters and the popup use the full `given`.
    goods listed = given;
    listed.investor_claims = 0;
    listed.multiplier = given.multiplier >= 2 ? given.multiplier : 0;
    sold.report_order(order_text(listed));
    sold.report_boosters(sold.name().starts_with("investors.power.pack") ? "investor pack" : "special", given);
    sold.report_gold("special", given.gold);
    show(given);
}

// Passes

void grant_ad_removal_pass(const sale& sold) {
    // Read once, so that the stored end and the span applied to the worlds agree exactly. The end
    // is counted from now and replaces the one stored before.
    const std::int64_t now = network_time::now_seconds();
    const std::int64_t end = now + config::current().ad_removal_pass_duration_s;
    application::common().ad_removal_pass_end_time = end;
    logic::apply_ad_removal_pass_to_all_worlds(now, end);
    mmp::try_fire_one_time_event("30 days without ads");
    mmp::update_session_ad_removal_pass_parameter();
    logic::current().m_on_ad_wached_stream.send();
    sold.report_order("ad removal pass");
    show({}, {.ad_removal_pass = 1});
}

void grant_vip_pass(const sale& sold) {
    // The pass keeps the terms on which it was bought.
    const config& terms = config::current();
    common_data& common = application::common();
    // These copies are what protects the pass from later changes of the configuration; the end
    // time is fixed in the same way.
    common.vip_pass_duration_s = terms.vip_pass_duration_s;
    common.vip_pass_reward_period_s = terms.vip_pass_reward_period_s;
    common.vip_pass_gold_reward_per_period = terms.vip_pass_gold_reward_per_period;
    common.vip_pass_multiplier_one_time = terms.vip_pass_multiplier_one_time;
    common.vip_pass_end_time = network_time::now_seconds() + terms.vip_pass_duration_s;
    common.vip_pass_period_index = 0;
    const std::int64_t gold = terms.vip_pass_gold_reward_per_period;
    // The first period's gold is paid here, together with the purchase, and the period index
    // starts from 0. It is added directly and does not go through `credit`.
    common.add_gold(gold);

    mmp::update_session_vip_pass_parameter(true);
    mmp::try_fire_one_time_event("31 days with profit boost + gold");
    sold.report_booster("simple", "multiplier x9");
    sold.report_order(fmt::format("ad removal pass, multiplier x9, {} gold", gold));
    sold.report_gold("special", gold);
    show({}, {.vip_pass = 1});
    // Display only. The gold has been added above and the multiplier is kept among the pass's
    // terms, so crediting these goods would pay the gold twice.
    show({.gold = gold, .multiplier = terms.vip_pass_multiplier_one_time});
}

void grant_permanent_no_ads_pass(const sale& sold) {
    const std::int64_t bonus = config::current().permanent_no_ads_pass_data().no_ads_pass_perm_data.gold_bonus;
    // Decided before the pass is applied on the next line, because afterwards it would count as
    // active and the bonus would be lost. Buying it again gives no gold, and a negative setting
    // counts as 0.
    const goods given{.gold = logic::is_permanent_no_ads_pass_active() ? 0 : std::max<std::int64_t>(bonus, 0)};
    logic::current().apply_permanent_no_ads_pass();
    credit(given);
    sold.report_gold("no ads pass", given.gold);
    sold.report_order(fmt::format("no ads pass, {} gold", given.gold));
    show({}, {.no_ads_pass = 1});
    show(given);
}

// Smart offers

void add_reward(goods& total, const smart_offer_reward_entry& entry) {
    using enum smart_offer_reward_type;
    // Keeps a zero or negative entry from taking away what other entries have added.
    if (entry.value <= 0)
        return;
    // The type says how long a warp is and the value how many there are: a 7-day type with value 3
    // adds three 7-day warps.
    total.add_warps(get_time_warp_days(entry.type), entry.value);
    // Type and value multiply here too, so an x2 type with value 3 adds 6.
    total.multiplier += get_multiplier_value(entry.type) * entry.value;
    switch (entry.type) {
    case gold: total.gold += entry.value; break;
    case crypto_coin: total.crypto_coins += entry.value; break;
    case express_time_warps: total.express_warps += entry.value; break;
    case investor_claims: total.investor_claims += entry.value; break;
    case speed_up: total.speed_ups += entry.value; break;
    // Warps and multipliers were added before the switch and need no case of their own.
    default: break;
    }
}

void grant_smart_offer_rewards(const std::vector<smart_offer_product>& packs, const std::string& action_name,
                               const sale& sold) {
    // All packs are summed first, so a paid pack and its free partner make one credit, one order
    // and one popup.
    goods given;
    for (const smart_offer_product& pack : packs)
        for (const smart_offer_reward_entry& entry : pack.reward.entries)
            add_reward(given, entry);
    credit(given);

    sold.report_gold(action_name, given.gold);
    if (given.crypto_coins > 0)
        mmp::on_crypto_coin_event("get", "shop", action_name, sold.name(), given.crypto_coins);
    sold.report_boosters(action_name, given);
    sold.report_order(order_text(given));
    show(given);
}

void grant_smart_offer(const std::string& action_name, const sale& sold) {
    const smart_offers_data_provider& offers = smart_offers_api::instance().data_provider();
    // The pointer is not checked here: `on_product_bought` comes this way only after `can_grant`
    // has found the same product. The vector holds a copy of it.
    std::vector packs = {*offers.get_smart_offer_product(sold.product_id)};
    const smart_offer_model* running = offers.get_active_offer_model();
    // The free half is added only if it is set to come by itself and the product sold is the paid
    // half of the running offer. Otherwise the player gets it through
    // `claim_one_plus_one_free_pack`, which takes the same second product.
    if (offers.grant_one_plus_one_reward_automatically() && running && running->is_paid_half(sold.product_id))
        packs.push_back(running->products[1]);
    grant_smart_offer_rewards(packs, action_name, sold);
}

// Event packs

const shop_config::offer_pack_data* find_event_offer(product kind) {
    // Null when no event runs, when there is no event shop, or when the shop lacks this product.
    // The result points into the shop's own list and is not a copy.
    const common_data& common = application::common();
    const auto& shop = logic::current().m_event_shop_config;
    if (!common.is_game_event() || !shop)
        return nullptr;
    const auto found = std::ranges::find(shop->offers, kind, &shop_config::offer_pack_data::product_id);
    return found == shop->offers.end() ? nullptr : &*found;
}

void report_event_offer(const shop_config::offer_pack_data& offer, const goods& given, const sale& sold) {
    constexpr const char* c_action_name = "special event";
    std::string text = order_text({.warps_1d = given.warps_1d,
                                   .warps_7d = given.warps_7d,
                                   .warps_14d = given.warps_14d,
                                   .investor_claims = given.investor_claims});
    // The boost is read from the world, not from the offer, so `grant_event_offer` has to update
    // the world before it reports.
    if (given.investor_claims > 0)
        text += ", " + record_mapping::write(application::world().event_boost, "").text;
    sold.report_order(text);

    if (offer.boost.type == boost_type::permanent_multiplier)
        sold.report_booster(c_action_name, fmt::format("multiplier x{}", offer.boost.multiplier));
    else if (offer.boost.type != boost_type::none)
        sold.report_booster(c_action_name,
                            offer.boost.type == boost_type::golden_boost ? "golden boost" : "platinum boost");
    sold.report_booster(c_action_name, fmt::format("time warp {}d", offer.time_warp.amount));
    sold.report_booster(c_action_name, fmt::format("investors x{}", offer.num_investor_claims));
}

void grant_event_offer(const shop_config::offer_pack_data& offer, const sale& sold) {
    constexpr int c_warp_days[] = {1, 7, 14};
    goods given{.investor_claims = offer.num_investor_claims};
    // The warp type is used as an index, so its values must stay 0, 1 and 2 in the order of the
    // table. Type 1 with amount 3 becomes three warps of 7 days.
    given.add_warps(c_warp_days[static_cast<int>(offer.time_warp.type)], offer.time_warp.amount);

    world_data& world = application::world();
    if (offer.boost.type == boost_type::permanent_multiplier)
        given.multiplier = math::saturating_cast<std::int64_t>(offer.boost.multiplier);
    else // A golden pack that is delivered late must not take a platinum boost away.
        world.event_boost = std::max(world.event_boost, static_cast<world_data::event_boost_t>(offer.boost.type));
    credit(given);
    world.bought_event_offers.push_back(offer.product_id);

    report_event_offer(offer, given, sold);
    show(given, {.event_boost_golden = offer.boost.type == boost_type::golden_boost,
                 .event_boost_platinum = offer.boost.type == boost_type::platinum_boost});
}

// Every purchase

bool is_event_offer(product kind) {
    // Rests on the order of the enum: a new event offer has to be declared between these two, and
    // nothing else may be.
    return kind >= product::event_big_offer_v0 && kind <= product::event_offer_multiplier_x27;
}

/// A pack of a big event's shop or its trigger offer, whose goods the event's settings hold.
bool is_big_event_pack(const purchase_item& item) {
    const std::string name = helpers::get_product_name_only(item.m_id);
    return std::ranges::any_of(big_event_schedule_kinds(), [&name](const big_event_schedule_kind& kind) {
        // Kinds without a prefix are passed over first, since comparing with a null pointer is
        // undefined.
        return kind.store_product_prefix && name.starts_with(kind.store_product_prefix);
    });
}

void grant_big_event_pack(const sale& sold) {
    big_event_link* events = big_event_link::instance();
    // This call does the granting and returns the texts of the parts, which are needed only for
    // the order. An empty result means that no event took the name, and no order is reported.
    const auto parts = events ? events->grant_store_pack(sold.name()) : std::nullopt;
    if (!parts) {
        debug::error("shop controller: no big event sells {}", sold.name());
        return;
    }
    sold.report_order(fmt::format("{}", fmt::join(*parts, ", ")));
}

void grant_contents(const purchase_item& item, const sale& sold) {
    // Asked before the switch, because such a pack is known by the prefix of its name and not by
    // its product value.
    if (is_big_event_pack(item))
        return grant_big_event_pack(sold);
    switch (item.m_product) {
    case product::crystals: return grant_gold(item, sold);
    case product::pack: return grant_pack(item.m_pack.value(), sold);
    case product::ad_removal_pass: return grant_ad_removal_pass(sold);
    case product::vip_pass: return grant_vip_pass(sold);
    case product::perm_no_ads_pass: return grant_permanent_no_ads_pass(sold);
    case product::smart_offer_standard: return grant_smart_offer("special", sold);
    case product::smart_offer_one_plus_one: return grant_smart_offer("one-plus offer", sold);
    case product::smart_offer_tripple: return grant_smart_offer("triple offer", sold);
    // Whatever has no case above is taken for an event offer, and the pointer is used unchecked.
    // `can_grant` has confirmed it for the event range, so a new product outside that range needs
    // its own case.
    default: return grant_event_offer(*find_event_offer(item.m_product), sold);
    }
}

void record_purchase(const purchase_item& item) {
    world_data& world = application::world();
    application::common().purchases.push_back(item.m_price_value);
    world.purchases.push_back(item.m_price_value);
    world.purchases_value.set(world.purchases_value.data() + item.m_price_value);
    logic::current().m_on_purchase_stream.send(item.m_price_value);
    // The snapshot is written before any goods are credited. It already contains this price among
    // the purchases, but still the time of the previous purchase, which is replaced only below.
    if (config::current().add_purchase_to_db)
        cloud_database_user::signed_in().on_purchase(item, world, application::common());
    application::common().last_purchase_time = network_time::now_seconds();
}

/// A payer's next ad time warp comes sooner than everybody else's.
void shorten_ad_time_warp_wait() {
    const config& settings = config::current();
    std::int64_t& reset_time = application::common().ad_time_warp_reset_time;
    const std::int64_t latest = network_time::now_seconds() + settings.ad_time_warp_payers_cooldown_s;
    // A wait that is already shorter is left alone. With now at 10000 and a cooldown of 3600 the
    // latest is 13600, so a reset time of 20000 becomes 13598.
    if (settings.use_special_ad_time_warp_for_payers && reset_time > latest)
        reset_time = latest - 2;
}

} // namespace

// The gate in front of `grant_contents`, which relies on these answers when it uses its pointers
// and the optional pack. A change to one of the two has to be matched in the other.
bool can_grant(const purchase_item& item) {
    if (is_event_offer(item.m_product))
        return find_event_offer(item.m_product) && !application::common().has_game_event_finished();
    if (is_smart_offer(item.m_product))
        return smart_offers_api::instance().data_provider().get_smart_offer_product(item.m_id) != nullptr;

    const std::string name = helpers::get_product_name_only(item.m_id);
    // A big event's pack is granted also after its round: what is not bound to the round is kept.
    if (is_big_event_pack(item))
        return big_event_link::instance() && big_event_link::instance()->has_store_pack(name);
    // Only a plain pack can lack its contents; the remaining products need nothing more to be
    // granted.
    return item.m_product != product::pack || item.m_pack;
}

void on_product_bought(const purchase_item& item, const std::string& order_id,
                       const std::function<void()>& on_welcome) {
    // Stops before anything is recorded, so a refused item leaves neither a price in the purchases
    // nor a report.
    if (!can_grant(item)) {
        debug::error("shop controller: there is nothing to grant for {}", item.m_id);
        return;
    }
    record_purchase(item);
    grant_contents(item, {item.m_id, order_id});
    note_offer_bought(item);
    debug::log("shop controller: bought:{}", record_mapping::write(item.m_product, "").text);
    // Runs when the goods are already credited but not yet saved, so what the callback changes in
    // the save goes into the same write.
    if (on_welcome)
        engine::log::guarded("the welcome of a purchase", on_welcome);

    shorten_ad_time_warp_wait();
    logic::current().on_purchase(item, false);
    mmp::send_ad_and_purchase_dependent_one_time_events(true);
    // Nothing above waits, so the record of the purchase and its goods reach the save together.
    application::instance().save();
}

void claim_one_plus_one_free_pack() {
    smart_offers_api& offers = smart_offers_api::instance();
    if (!offers.is_feature_enabled() || !offers.data_provider().can_claim_free_one_plus_one_pack())
        return;
    const smart_offer_product& free_pack = offers.data_provider().get_active_offer_model()->products.at(1);
    // The sale carries no order id, so gold and boosters are reported but no order is.
    grant_smart_offer_rewards({free_pack}, "one-plus offer", {.product_id = free_pack.product_id});
    // Comes after the grant, because `free_pack` refers into the offer's own data. Both changes
    // are then covered by one save.
    offers.claim_one_plus_one_free_pack();
    application::instance().save();
}

void apply_restored_non_consumable_purchase(const purchase_item& item) {
    // Only the permanent pass is restored. If it is already active nothing happens, so repeated
    // restores do not add the price again.
    if (item.m_product != product::perm_no_ads_pass || logic::is_permanent_no_ads_pass_active())
        return;
    application::common().purchases.push_back(item.m_price_value);
    // Gives the pass alone: no gold bonus, no popup and no cloud record, unlike a new purchase.
    logic::current().apply_permanent_no_ads_pass();
    logic::current().on_purchase(item, true);
}

} // namespace orvanta::granting
