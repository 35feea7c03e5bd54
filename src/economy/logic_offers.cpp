/*
 * Decides when the timed special offer opens and in which version, and which time warps and event
 * offers the shop may show. tick_special_offer drives the timed offer by one of two rule sets: the
 * plain one cycles through versions, the progressive one reacts to whether the last offer was
 * bought. Both write the same offer fields of common_data and read the flags in logic::this_run().
 * initalize_special_offerst_start_state sets the session flag that the progressive rules test, so
 * it belongs before their first tick. Event offers are filtered from the event shop config on
 * request.
 */
#include "economy/logic.h"

#include "economy/facts.h"
#include "economy/questions.h"
#include "economy/shorthands.h"

#include <algorithm>

namespace orvanta {
namespace {

using product = purchase_item::product;
using event_boost = world_data::event_boost_t;

/// An event offer is not sold to a player whose boost it would not improve, or would not build on.
constexpr std::pair<event_boost, product> c_withheld_event_offers[] = {
    {event_boost::none, product::event_offer_multiplier_x12},
    {event_boost::none, product::event_offer_multiplier_x27},
    {event_boost::none, product::event_offer_x7_to_x28},
    {event_boost::golden_boost, product::event_small_offer_v0},
    {event_boost::golden_boost, product::event_big_offer_v0},
    {event_boost::golden_boost, product::event_offer_multiplier_x27},
    {event_boost::platinum_boost, product::event_small_offer_v0},
    {event_boost::platinum_boost, product::event_big_offer_v0},
    {event_boost::platinum_boost, product::event_offer_x7_to_x28},
};

bool has_bought_a_special_offer(const logic& economy) {
    return economy.common().max_offer_version_bought >= economy.settings().min_progressive_offer_version;
}

// Starts the clock but leaves offer_version alone, so the caller has to pick the version itself.
// Stock above 1 is kept; an offer that was sold out goes back to 1.
void open_special_offer(const logic& economy) {
    common_data& player = economy.common();
    player.offer_end_time = economy.now() + economy.settings().offer_duration_in_sec;
    player.offer_available = std::max<std::int64_t>(player.offer_available, 1);
    player.offer_initial_count = 1;
}

/// The plain rules go round the versions.
void tick_plain_offer(const logic& economy) {
    common_data& player = economy.common();
    const config& settings = economy.settings();
    const bool unlocked = settings.use_offer_early_start ? player.is_early_offer_unlocked
                                                         : player.sessions_count >= settings.sessions_for_special_offer;
    // The pause counts from the end of the last offer. With a pause of 100 and an end at 1000,
    // nothing opens up to 1100 and the next offer opens at 1101.
    if (!unlocked || logic::this_run().m_special_offer_blocks_renew ||
        player.offer_end_time >= economy.now() - settings.offer_pause_in_sec)
        return;
    open_special_offer(economy);
    // With a minimum of 1 and a maximum of 3 the versions run 1, 2, 3, 1. The floor of 0 below
    // catches a stored or configured version that is negative.
    if (++player.offer_version > settings.max_offer_version)
        player.offer_version = settings.min_offer_version;
    player.offer_version = std::max<std::int64_t>(player.offer_version, 0);
}

bool is_progressive_offer_due(const logic& economy) {
    const common_data& player = economy.common();
    const std::int64_t now = economy.now();
    const logic::run_state& run = logic::this_run();
    const auto& businesses = economy.world().businesses;
    // The size is tested first because index 4 exists only with five businesses. In a main world
    // the fifth one must have reached level 3.
    const bool too_early = player.is_main_world() && (businesses.size() < 5 || businesses[4].level < 3);
    if (player.is_game_event() || too_early || !run.m_allow_event_recreation_this_session ||
        run.m_special_offer_blocks_renew || run.m_progressive_special_offer_blocks_renew)
        return false;

    const bool was_bought = player.offer_available < 1;
    // An unbought offer without an end stays open until it is bought, so nothing may replace it.
    if (!was_bought && player.offer_end_time == logic::c_offer_without_end)
        return false;
    const std::int64_t pause = economy.settings().offer_pause_in_sec;
    const bool rests_after_purchase = economy.settings().special_offers_pause_after_purchase &&
                                      player.offer_version >= 2 && player.last_purchase_time > 0 &&
                                      now <= player.last_purchase_time + pause;
    // The pause holds back only those who have bought, now or earlier. With an end at 1000 and a
    // pause of 300, a player who never bought is due at 1001, a buyer at 1301.
    return !rests_after_purchase &&
           now - (was_bought || has_bought_a_special_offer(economy) ? pause : 0) > player.offer_end_time;
}

/// Odd versions are the rungs of the ladder; each even one is the second chance between two of them.
std::int64_t version_after_purchase(const logic& economy, std::int64_t bought) {
    if (bought < 2)
        return 3;
    // With a top of 7, buying 3 leads to 5 and buying 5 leads to 7. Buying 7 would give 9, which
    // is past the top, so it falls back to 5. Buying the even 4 leads to 3.
    const std::int64_t next = bought % 2 ? bought + 2 : bought - 1;
    const std::int64_t top = economy.settings().max_progressive_offer_version;
    return next > top ? top - 2 : next;
}

/// The progressive rules climb after a purchase and step down after an offer that ran out.
void tick_progressive_offer(const logic& economy) {
    if (!is_progressive_offer_due(economy))
        return;
    common_data& player = economy.common();
    // Both facts must be read before open_special_offer, which overwrites the end time and lifts
    // offer_available to at least 1.
    const bool is_first = player.offer_end_time == 0;
    const bool was_bought = player.offer_available < 1;
    const std::int64_t lowest = economy.settings().min_progressive_offer_version;
    bool& may_offer_again = logic::this_run().m_allow_event_recreation_this_session;
    open_special_offer(economy);
    // One offer a session is the rule; the step that lands on the lowest version lifts it again
    // further down.
    may_offer_again = false;

    if (is_first) {
        player.offer_version = 1;
    } else if (was_bought) {
        player.offer_version = version_after_purchase(economy, player.offer_version);
    } else if (player.offer_version >= 2) {
        // Unbought, 3 goes to 2 and then to 1. From there an earlier buyer returns to 3, while
        // others sink on towards the lowest version.
        --player.offer_version;
    } else if (has_bought_a_special_offer(economy)) {
        player.offer_version = 3;
    } else if (player.offer_version > lowest) {
        // Reaching the lowest version allows one more opening in this session, and that one takes
        // the branch below.
        may_offer_again = --player.offer_version == lowest;
    } else {
        player.offer_version = lowest;
        // Replaces the end time that open_special_offer has just set, so the lowest version stays
        // until it is bought.
        player.offer_end_time = logic::c_offer_without_end;
    }
}

} // namespace

void logic::on_purchase(const purchase_item& purchased_item, bool is_restored) {
    economy_facts::instance().on_purchase_applied.send({purchased_item, is_restored});
}

bool logic::is_legacy_special_offers_logic_active() const {
    return !economy_questions::instance().smart_offers_on();
}

bool logic::is_special_offer_running() const {
    // The offer still counts as running in the second it ends. The endless one needs its own test,
    // since its end time is a marker and not a moment.
    return is_legacy_special_offers_logic_active() && common().offer_available > 0 &&
           (common().offer_end_time >= now() || common().offer_end_time == c_offer_without_end);
}

bool logic::is_investors_offer_running() const {
    return common().investors_offer_available > 0 && common().investors_offer_end_time >= now();
}

void logic::tick_special_offer() {
    if (settings().adaptive_offers)
        tick_progressive_offer(*this);
    else
        tick_plain_offer(*this);
}

void logic::initalize_special_offerst_start_state() {
    const common_data& player = common();
    const std::int64_t pause = has_bought_a_special_offer(*this) ? settings().offer_pause_in_sec : 0;
    // An offer that is still open, or whose pause is not over for an earlier buyer, uses up this
    // session's chance of a new one. The lowest version is exempt, so the ladder can move on from
    // it.
    const bool is_pending =
        player.offer_available > 0 && player.offer_end_time != 0 && now() - pause <= player.offer_end_time;
    this_run().m_allow_event_recreation_this_session =
        !is_pending || player.offer_version == settings().min_progressive_offer_version;
}

bool logic::show_ad_time_warp_in_shop() const {
    return settings().use_ad_time_warp_instead_of_gift_time_warp;
}

bool logic::show_free_gift_time_warp_in_shop() const {
    // The gift and the ad time warp exclude each other; the ad one wins when its setting is on.
    return !show_ad_time_warp_in_shop() && settings().show_free_gift_time_warp_in_shop &&
           common().sessions_count >= settings().free_gift_time_warp_session;
}

bool logic::use_special_ad_time_warp_for_payers() const {
    return settings().use_special_ad_time_warp_for_payers;
}

bool logic::is_ad_time_warp_available() const {
    if (!show_ad_time_warp_in_shop())
        return false;
    // Payers under this setting wait for a reset time instead of using up a count, so
    // ad_time_warps_remaining plays no part for them.
    if (is_user_payer(common()) && use_special_ad_time_warp_for_payers())
        return common().ad_time_warp_reset_time < now();
    return common().ad_time_warps_remaining > 0;
}

bool logic::is_free_gift_time_warp_available() const {
    return show_free_gift_time_warp_in_shop() && common().free_time_warp_ready_time < now();
}

std::vector<shop_config::offer_pack_data> logic::get_available_event_offers() const {
    if (!m_event_shop_config || !world().event_is_offer_unlocked)
        return {};
    // This is a copy, so erasing and sorting leave the config whole. The filter below also
    // searches the config's own list while it runs.
    auto offers = m_event_shop_config->offers;
    std::erase_if(offers, [this](const shop_config::offer_pack_data& offer) {
        return !is_event_offer_available_to_purchase(offer.product_id) ||
               std::ranges::count(c_withheld_event_offers, std::pair(world().event_boost, offer.product_id)) > 0;
    });
    // The sort is not stable: offers with an equal show_order may come out in either order.
    std::ranges::sort(offers, {}, &shop_config::offer_pack_data::show_order);
    return offers;
}

std::optional<shop_config::offer_pack_data> logic::get_top_available_event_offer() const {
    const auto offers = get_available_event_offers();
    return offers.empty() ? std::nullopt : std::optional(offers.front());
}

bool logic::is_event_offer_available_to_purchase(product wanted) const {
    if (!common().is_game_event() || !m_event_shop_config)
        return false;
    const auto& offers = m_event_shop_config->offers;
    const auto offer = std::ranges::find(offers, wanted, &shop_config::offer_pack_data::product_id);
    // A product may be bought up to its count: with a count of 2 and one purchase recorded it is
    // still for sale, with two it is not. The event boost is not looked at here, only in
    // get_available_event_offers.
    return offer != offers.end() && std::ranges::count(world().bought_event_offers, wanted) < offer->count;
}

} // namespace orvanta
