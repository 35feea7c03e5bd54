/*
 * Builds the scrolling list of the boosters window, one part at a time. fill clears the old rows
 * and queues the add_ methods in m_unfilled; fill_next runs queued pieces until one makes
 * something, and a running piece can put more pieces right behind itself through then. Enough for
 * the first screen can be made at once, with the rest spread over later frames. Taps on the rows
 * start the buying and using coroutines, many of which lead back to fill. list_inputs sums up the
 * data behind the list, so that one made ahead is made again only when that text differs.
 */
#include "shop/window/boosters_controller.h"

#include "app/config/config.h"
#include "app/context/context.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/guarded_click.h"
#include "foundation/ui/main_screen.h"
#include "foundation/util/debug.h"
#include "shop/offers/offer_terms.h"
#include "shop/smart_offers/smart_offer_rewards.h"
#include "shop/smart_offers/smart_offers_api.h"
#include "shop/smart_offers/smart_offers_items.h"
#include "shop/smart_offers/smart_offers_windows.h"
#include "shop/window/offer_rows.h"
#include "shop/window/pass_rows.h"
#include "shop/window/permanent_no_ads_pass.h"

#include <algorithm>

namespace orvanta {
namespace {

using localization::localize;

/// The investors' window claims them, keeping the businesses.
void claim_investors(bool from_stock) {
    if (const auto screen = main_screen::instance())
        screen->claim_investors(from_stock);
}

// Wraps a text worked out now for a good whose description stays the same until the list is made
// again.
std::function<std::string()> fixed(std::string text) {
    return [text = std::move(text)] { return text; };
}

// Unlike the fixed texts, this one is worked out on each call, so it follows the state of the
// businesses while the list stays up.
std::string describe_time_warp(int days) {
    const std::string worth = time_warp_description(days);
    // A warp that would bring nothing already says that it needs a manager; only one that would pay a run in
    // progress needs the reminder.
    if (logic::current().is_any_business_has_manager_and_active() || worth == localize("NO_SENSE_TO_TIMEWARP"))
        return worth;
    return worth + " " + localize("MAKE_SURE_HAVE_VILLAINS") + "!";
}

} // namespace

// Rows go through here for two reasons: m_items lets fill destroy them later, and the rise of
// m_made tells fill_next that this piece used up its turn.
template <class Row, class... Args>
engine::ref<Row> boosters_controller::add_row(const char* template_path, Args&&... args) {
    const auto row = engine::spawn<Row>(template_path, m_scroll_rect.content(), std::forward<Args>(args)...);
    m_items.push_back(row->self());
    ++m_made;
    return row;
}

// The first offer brings the heading with it, so a list without offers has none. The parts that
// add offers must stay next to one another in the queue of fill, or rows of another kind would
// land under this heading.
template <class Row>
engine::ref<Row> boosters_controller::add_offer_row() {
    if (m_offer_rows.empty())
        m_offers_rect = add_separator("OFFERS");
    const auto row = add_row<Row>();
    m_offer_rows.push_back(row->self());
    return row;
}

template <class Row>
void boosters_controller::add_pass(const char* title_key) {
    add_separator(title_key);
    add_row<Row>()->fill(m_buy_subscriptions, [this](const std::string& id) {
        engine::start(on_buy_product(id, true, c_shop_purchase_source));
    });
}

// Makes the group with its first tile now and queues one piece for each other tile, keeping the
// group invisible until the last is in, so it is never seen half full. Of three tiles, index 1 and
// 2 are queued and index 2 turns the opacity back to 1. It needs at least one tile, and must run
// inside a piece started by fill_next, because then counts its places from there.
engine::ref<new_shop_group>
boosters_controller::add_group(std::vector<std::function<void(const new_shop_group&)>> tiles) {
    const auto group = add_row<new_shop_group>();
    tiles.front()(*group);
    if (tiles.size() > 1)
        group->self().set_opacity(0);
    for (std::size_t index = 1; index < tiles.size(); ++index)
        then([this, group, tile = std::move(tiles[index]), last = index + 1 == tiles.size()] {
            tile(*group);
            // A tile is not made through add_row, so it is counted by hand; otherwise fill_next
            // would run all the tiles in one go.
            ++m_made;
            if (last)
                group->self().set_opacity(1);
        });
    return group;
}

// Turns each good into a function that adds its tile, so that goods share the tile-by-tile path
// above. The goods are moved into those functions, which outlive this call.
engine::ref<new_shop_group> boosters_controller::add_group(std::vector<shop_good> goods) {
    std::vector<std::function<void(const new_shop_group&)>> tiles;
    for (shop_good& good : goods)
        tiles.emplace_back(
            [this, good = std::move(good)](const new_shop_group& group) { group.add_item(m_subscriptions, good); });
    return add_group(std::move(tiles));
}

// Takes out one offer without making the whole list again. Pass a handle of your own, as the
// callers do with their captured node: a reference to an element of m_offer_rows would refer to
// something else, or to nothing, once the erase has run.
void boosters_controller::remove_offer_row(const engine::node& row) {
    std::erase(m_offer_rows, row);
    row.destroy();
    // The heading goes with the last offer, and the empty handle left behind shows that there is
    // none.
    if (m_offer_rows.empty())
        std::exchange(m_offers_rect, {}).destroy();
}

// A heading is kept in m_items for clearing but does not raise m_made. A piece that adds only a
// heading therefore runs on into the next one, and the two appear in the same frame.
engine::node boosters_controller::add_separator(const char* title_key) {
    const engine::node header = m_items.emplace_back(engine::instantiate("ui/shop/separator", m_scroll_rect.content()));
    engine::label(header).set_key(title_key);
    return header;
}

// fill calls this before it queues the rows, so the cycle has had its chance to start by the time
// add_permanent_no_ads_pass asks whether the offer is visible.
void boosters_controller::start_offer_cycles() {
    logic& rules = logic::current();
    if (rules.is_permanent_no_ads_pass_available())
        rules.start_permanent_no_ads_pass_cycle_if_needed();
}

// Joins the values that decide which rows there are and what they say into one text for
// on_list_changed to compare. A new row or condition that reads other data needs that data here
// too, or a list made ahead would be kept although it no longer fits.
std::string boosters_controller::list_inputs() {
    const logic& rules = logic::current();
    const common_data& common = application::common();
    const config& settings = config::current();
    const auto& catalogue = context::current().m_purchases;
    std::string inputs =
        fmt::format("{} {} {} {} {} {} {} {} {} {} {}", static_cast<int>(localization::language()), common.world_index,
                    common.is_game_event(), static_cast<int>(application::world().event_boost), catalogue.size(),
                    rules.is_permanent_no_ads_pass_offer_visible(), is_ad_removal_pass_for_sale(),
                    logic::is_ad_removal_pass_active(), rules.show_ad_time_warp_in_shop(),
                    rules.show_free_gift_time_warp_in_shop(), rules.is_legacy_special_offers_logic_active());
    inputs += fmt::format(
        " {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", settings.show_ad_removal_pass_in_shop,
        settings.show_vip_pass_in_shop, settings.show_claim_investors_in_shop, settings.show_speed_up_in_shop,
        settings.show_ad_watch_boost_in_shop, settings.gold_to_keep_progress, settings.speed_up_price,
        settings.speed_up_value, settings.speed_up_delux_price, settings.ad_watch_profit_boost_price,
        settings.ad_watch_profit_boost_mult, settings.event_boost_gold_price, settings.event_boost_platinum_price,
        settings.event_boost_gold_to_platinum_price, settings.min_progressive_offer_version);
    // The investors' end time counts only as begun or not, because the row tests nothing more: a
    // move from 500 to 900 leaves the text the same, a move from 0 to 500 changes it.
    inputs += fmt::format(" {} {} {} {} {} {} {} {}", settings.event_boost_gold_multiplier,
                          settings.event_boost_platinum_multiplier, common.investors_offer_available,
                          common.investors_offer_end_time >= 1, common.offer_available, common.offer_end_time,
                          common.offer_version, logic::is_vip_pass_active());
    // The dash holds the place of a missing name. With it, a lone investors' offer \"a\" gives \"a
    // -\" and a lone special offer \"a\" gives \"- a\"; without it both would read the same.
    for (const auto& name :
         {application::instance().current_investors_offer_name(), application::instance().current_offer_name()})
        inputs += " " + name.value_or("-");
    for (const shop_config::offer_pack_data& pack : rules.get_available_event_offers())
        inputs += " " + pack.id;
    const smart_offers_api& smart = smart_offers_api::instance();
    // The model is asked for only while an offer is available, and a null model is written as a
    // dash. The type is written beside the id because it picks the kind of row.
    const smart_offers::smart_offer_model* offer =
        smart.is_offer_available() ? smart.data_provider().get_active_offer_model() : nullptr;
    inputs += offer ? fmt::format(" {} {}", offer->id, static_cast<int>(offer->type)) : " -";
    return inputs;
}

// Makes the list again from nothing. The mode decides how much is done in this call: ahead makes a
// single piece and leaves the others queued, first_screen goes on until the view is full, and
// otherwise everything is left to the following frames.
void boosters_controller::fill(fill_mode mode) {
    logic& rules = logic::current();
    const config& settings = config::current();
    restart_bindings();
    m_buy_subscriptions.cancel();
    start_offer_cycles();

    // m_items is emptied before the loop destroys what it held, so no handle to a destroyed row
    // stays in it.
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
    // These point into the rows just destroyed. They are cleared here because a part may add
    // nothing this time: without a free gift, for instance, nothing below would replace
    // m_free_gift_row.
    m_offer_rows.clear();
    m_gold_groups.clear();
    m_offers_rect = {};
    m_free_gift_row = nullptr;
    m_free_gift_rect = {};

    for (const empty_stream* change : {&rules.m_on_ad_removal_pass_ended, &rules.m_on_vip_pass_ended,
                                       &rules.m_on_permanent_no_ads_pass_offer_visibility_changed})
        change->subscribe(m_subscriptions, [this] { on_list_changed(); });
    smart_offers_api::instance().e_offer_activated.subscribe(m_subscriptions, [this] { on_list_changed(); });
    smart_offers_api::instance().e_offer_removed.subscribe(m_subscriptions, [this] { on_list_changed(); });
    for (const auto& [tab, section] : {std::pair(m_boosters_tab_button, list_section::list_time_warps),
                                       std::pair(m_golds_tab_button, list_section::list_golds)})
        on_click(tab->self(), [this, section] { select_section_impl(section); });
    m_speed_up_boost_indicator.set_active(settings.show_speed_up_in_shop);

    // The order here is the order on screen from top to bottom. Nothing is made yet; each entry is
    // a member function bound to this window, waiting for fill_next.
    m_unfilled.clear();
    for (const auto add : {&boosters_controller::add_event_offers, &boosters_controller::add_investors_offer,
                           &boosters_controller::add_special_offer, &boosters_controller::add_permanent_no_ads_pass,
                           &boosters_controller::add_smart_offer, &boosters_controller::add_time_warps,
                           &boosters_controller::add_boosters, &boosters_controller::add_multipliers,
                           &boosters_controller::add_claim_and_speed_ups, &boosters_controller::add_ad_watch_boost,
                           &boosters_controller::add_ad_removal_pass, &boosters_controller::add_free_gift,
                           &boosters_controller::add_gold_packs, &boosters_controller::add_vip_pass})
        m_unfilled.emplace_back(std::bind_front(add, this));
    // A run left over from an earlier fill would draw from the same new queue, so it is stopped
    // first.
    m_filling.stop();
    // What shows at the top is there at once; the rest follows, a row or tile in each frame.
    if (mode == fill_mode::ahead)
        fill_next();
    // With a view 1000 high and pieces that each add 400, the loop runs at 0, 400 and 800 and
    // stops at 1200. In the other modes the limit is 0, which no height is below, so the loop
    // makes nothing.
    const float shown = mode == fill_mode::first_screen ? m_scroll_rect.size().y : 0;
    while (filled_height() < shown && fill_next()) {
    }
    m_scroll_rect.set_scrolled(0);
    if (!m_unfilled.empty() && mode != fill_mode::ahead)
        fill_the_rest();
}

// A window on show is filled at once. For a hidden one, m_made_ahead_from holds the list_inputs
// text that its list was made from, and an empty text means that no such list counts. Clearing it
// below makes further changes return early, so several in a row ask for only one new list.
void boosters_controller::on_list_changed() {
    if (is_shown())
        return fill();
    // A list made ahead is drawn unseen so that its showing finds its pictures made; made again here, all in this
    // frame, it would be neither. One that still shows what it was made from stays, as the first tick after a start
    // tells of a change to what was already so.
    if (m_made_ahead_from.empty() || m_made_ahead_from == list_inputs())
        return;
    // Otherwise its showing would make it anew; it is made again ahead, in frames with time to spare.
    m_made_ahead_from.clear();
    if (const auto holder = popups2::instance())
        holder->build_ahead<boosters_controller>();
}

// Runs pieces until one makes a row or tile, and returns false only when the queue ends without
// one. Outside a game event, for example, add_boosters adds just its heading, so the same call
// goes on to add_multipliers and makes the first tile of its group. A piece that empties the queue
// still returns true; the call after it returns false.
bool boosters_controller::fill_next() {
    // A part with nothing to show takes no frame of its own.
    const int made = m_made;
    while (!m_unfilled.empty() && m_made == made) {
        // The piece is taken out of the queue before it runs, since it may insert others at the
        // front through then.
        const std::function<void()> piece = std::move(m_unfilled.front());
        m_unfilled.pop_front();
        // Places for follow-up pieces are counted from the front again for each piece.
        m_then = 0;
        piece();
    }
    return m_made != made;
}

// Puts a piece behind those the running piece has already added and ahead of all that was waiting.
// With D and E queued, then(B) and then(C) give B, C, D, E, so the list keeps its order on screen.
// It is meant for use inside a piece, as fill_next resets m_then just before running one.
void boosters_controller::then(std::function<void()> piece) {
    m_unfilled.insert(m_unfilled.begin() + static_cast<std::ptrdiff_t>(m_then++), std::move(piece));
}

void boosters_controller::fill_the_rest() {
    // The next frame may be the first that draws the window; the rest begins in the one after it.
    m_filling.make(0, 1, engine::in_turn::after_a_frame([this] { return fill_next(); }));
}

// Makes all that is left within this call, for when a part far down, such as the gold packs, must
// exist now. The run over frames is stopped first, as there is nothing left for it to do.
void boosters_controller::finish_filling() {
    m_filling.stop();
    while (fill_next()) {
    }
}

// Headings count as well as rows, since both are in m_items. A group counts from the moment it is
// made, even while its later tiles are still queued.
float boosters_controller::filled_height() const {
    float height = 0;
    for (const engine::node& item : m_items)
        height += item.size().y;
    return height;
}

// The multipliers, the claim and speed-ups and the ad watch boost have no heading of their own and
// follow in the queue, so they stand under this one. That is why it is added even when there is no
// event booster.
void boosters_controller::add_boosters() {
    add_separator("BOOSTERS");
    add_event_boosters();
}

// An active pass keeps its row when it is not for sale, as long as the setting shows it.
void boosters_controller::add_ad_removal_pass() {
    if (is_ad_removal_pass_for_sale() ||
        (config::current().show_ad_removal_pass_in_shop && logic::is_ad_removal_pass_active()))
        add_pass<ad_removal_pass_controller>("AD_REMOVAL_PASS_30D_TITLE");
}

void boosters_controller::add_vip_pass() {
    if (config::current().show_vip_pass_in_shop)
        add_pass<vip_pass_controller>("BECOME_VIP");
}

// Offers are bought with refill on, so the list is made again from whatever the purchase changed.
std::function<void(const std::string&)> boosters_controller::offer_buyer() {
    return [this](const std::string& id) { engine::start(on_buy_product(id, true)); };
}

// Each pack becomes a piece of its own and so takes its own turn. It is captured by value, because
// the loop variable is gone by the time the piece runs.
void boosters_controller::add_event_offers() {
    for (const shop_config::offer_pack_data& pack : logic::current().get_available_event_offers())
        then([this, pack] {
            add_offer_row<event_offer_shop_item_controller>()->fill(pack, m_buy_subscriptions, offer_buyer());
        });
}

void boosters_controller::add_investors_offer() {
    const common_data& common = application::common();
    const auto investors_offer = application::instance().current_investors_offer_name();
    if (common.is_game_event() || !investors_offer || common.investors_offer_available != 1 ||
        common.investors_offer_end_time < 1)
        return;
    const auto row = add_offer_row<investors_offer_shop_item_controller>();
    // The last argument lets the row take itself out of the list. It captures the node rather than
    // the row object, which is all that remove_offer_row needs.
    row->fill(*investors_offer, m_buy_subscriptions, offer_buyer(),
              [this, node = row->self()] { remove_offer_row(node); });
}

void boosters_controller::add_special_offer() {
    const common_data& common = application::common();
    const auto special_offer = application::instance().current_offer_name();
    // The marker for an offer without end is compared by itself, so such an offer passes even if
    // the marker is not a positive time.
    const bool was_made = common.offer_end_time > 0 || common.offer_end_time == logic::c_offer_without_end;
    if (common.is_game_event() || !special_offer || !logic::current().is_legacy_special_offers_logic_active() ||
        common.offer_available != 1 || !was_made)
        return;
    const auto row = add_offer_row<special_offer_shop_item_controller>();
    // With a lowest version of 2, a row at version 3 is removed when this callback runs, while one
    // at version 2 stays. The version is read at that moment, not when the row is made.
    row->fill(*special_offer, m_buy_subscriptions, offer_buyer(), [this, node = row->self()] {
        // The lowest step of the ladder has nothing to give way to.
        if (application::common().offer_version > config::current().min_progressive_offer_version)
            remove_offer_row(node);
    });
}

void boosters_controller::add_permanent_no_ads_pass() {
    if (!logic::current().is_permanent_no_ads_pass_offer_visible())
        return;
    const auto row = add_offer_row<permanent_no_ads_pass_item>();
    on_guarded_click(row->m_buy_button, m_subscriptions, [this] { on_buy_permanent_no_ads_pass(); });
    on_guarded_click(row->m_more_button, m_subscriptions,
                     [this] { engine::start(show_permanent_no_ads_pass_popup_and_refresh()); });
}

void boosters_controller::add_smart_offer() {
    using namespace smart_offers;
    // A saved offer outlasts the switch, but its product may then be a pack with other goods.
    if (application::common().is_game_event() || !smart_offers_api::instance().is_offer_available())
        return;
    const smart_offer_model* offer = active_offer_with(1, "Active offer model is not valid");
    if (!offer)
        return;
    const auto open_window = [] { engine::start(show_active_offer_and_wait()); };
    // Only the standard offer is bought straight from its row; the other two kinds open the
    // offer's window, and an unknown type adds no row. The handler keeps the pointer and reads
    // products[0] at the tap, so the model must live as long as the row.
    if (offer->type == smart_offer_type::standard)
        on_guarded_click(add_offer_row<smart_offers_standard_item>()->m_buy_button, m_subscriptions,
                         [this, offer] { engine::start(on_buy_product(offer->products[0].product_id, true)); });
    else if (offer->type == smart_offer_type::one_plus_one)
        on_guarded_click(add_offer_row<smart_offers_one_plus_one_item>()->m_get_button, m_subscriptions, open_window);
    else if (offer->type == smart_offer_type::tripple)
        on_guarded_click(add_offer_row<smart_offers_tripple_item>()->m_get_button, m_subscriptions, open_window);
}

void boosters_controller::add_time_warps() {
    // Each entry holds the days, the price in gold and the stock counter: the second is a 7-day
    // warp for 25 gold, or for one of time_warps_7d.
    constexpr time_warp c_warps[] = {{1, 10, &common_data::time_warps_1d},
                                     {7, 25, &common_data::time_warps_7d},
                                     {14, 40, &common_data::time_warps_14d}};
    m_time_warps_rect = add_separator("TIME_WARPS");
    std::vector<shop_good> goods;
    for (const time_warp warp : c_warps)
        goods.push_back({
            .name = fmt::format("time_warp_{}", warp.days),
            .picture = time_warp_picture(warp.days),
            .title = time_warp_title(warp.days),
            .describe = [warp] { return describe_time_warp(warp.days); },
            .price = warp.price,
            .stock = warp.stock,
            .on_tap =
                [this, warp](bool from_stock) {
                    // The tile says whether the tap uses stock or pays gold, and the two paths are
                    // separate coroutines. The warp is captured by value, as the loop variable
                    // does not last until the tap.
                    engine::start(from_stock ? on_use_time_warp(warp) : on_buy_time_warp(warp));
                },
        });
    add_group(std::move(goods));
}

void boosters_controller::add_event_boosters() {
    using boost = world_data::event_boost_t;
    if (!application::common().is_game_event())
        return;
    const config& settings = config::current();
    // The helper borrows the locals by reference because it is used only within this call, but the
    // tap handler copies type and price, as it runs long afterwards.
    const auto add = [&](boost type, std::int64_t price) {
        const bool golden = type == boost::golden_boost;
        const std::string name = golden ? "event_boost_golden" : "event_boost_platinum";
        add_row<booster_shop_item>(
            booster_shop_item::c_row_template, m_subscriptions,
            shop_good{
                .name = name,
                .picture = "art/rewards/" + name,
                .title = localize(golden ? "EVENT_GOLDEN_BOOST_SHORT_NAME" : "EVENT_PLATINUM_BOOST_SHORT_NAME"),
                .describe = fixed(
                    localization::format("EVENT_BOOST_SHOP_DESC", golden ? settings.event_boost_gold_multiplier
                                                                         : settings.event_boost_platinum_multiplier)),
                .price = price,
                .on_tap = [this, type, price](bool) { engine::start(on_try_buying_event_booster(type, price)); },
            });
    };
    // With no boost both are on sale. With the golden one only platinum is left, at the upgrade
    // price instead of the full one. With platinum neither row is added.
    if (application::world().event_boost == boost::none) {
        add(boost::golden_boost, settings.event_boost_gold_price);
        add(boost::platinum_boost, settings.event_boost_platinum_price);
    } else if (application::world().event_boost == boost::golden_boost) {
        add(boost::platinum_boost, settings.event_boost_gold_to_platinum_price);
    }
}

void boosters_controller::add_multipliers() {
    constexpr multiplier c_multipliers[] = {
        {3, 20, &common_data::permanent_multiplier_to_use_x3},
        {12, 50, &common_data::permanent_multiplier_to_use_x12},
        {27, 100, &common_data::permanent_multiplier_to_use_x27},
    };
    std::vector<shop_good> goods;
    // The tap handler ignores whether stock was meant, since on_buy_multiplier looks at the
    // counter itself. An entry such as {12, 50} adds 12 to the permanent multiplier for 50 gold or
    // for one from stock.
    for (const multiplier item : c_multipliers)
        goods.push_back({
            .name = fmt::format("multiplier_{}", item.value),
            .picture = fmt::format("art/rewards/multiplier_{}", item.value),
            .title = multiplier_title(item.value),
            .describe = fixed(localization::format("APPLIES_PERM_MULT_X", item.value)),
            .price = item.price,
            .stock = item.stock,
            .on_tap = [this, item](bool) { engine::start(on_buy_multiplier(item)); },
        });
    add_group(std::move(goods));
}

void boosters_controller::add_claim_and_speed_ups() {
    const config& settings = config::current();
    // Not only a shortcut: add_group takes the first tile without asking, so it must not get an
    // empty list.
    if (!settings.show_claim_investors_in_shop && !settings.show_speed_up_in_shop)
        return;
    std::vector<shop_good> goods;
    if (settings.show_claim_investors_in_shop)
        goods.push_back({
            .name = "investor_claim",
            .picture = c_investor_claim_picture,
            .title = localize("CLAIM_INVESTORS_SHOP_TITLE"),
            .describe = fixed(localize("CLAIM_INVESTORS_SHOP_DESC")),
            .price = settings.gold_to_keep_progress,
            .stock = &common_data::available_free_investor_claims,
            .on_tap = claim_investors,
        });
    if (settings.show_speed_up_in_shop) {
        // The tap handler reads the configuration again, so it spends the price in force at the
        // tap rather than the one read when the list was made.
        goods.push_back({
            .name = "speed_up",
            .picture = "art/rewards/speed_up",
            .title = localize("SPEED_UP_SHOP_TITLE"),
            .describe = fixed(localization::format("SPEED_UP_SHOP_DESC", settings.speed_up_value)),
            .price = settings.speed_up_price,
            .stock = &common_data::num_speed_up_to_use,
            .on_tap = [this](bool) { engine::start(on_buy_speed_up_booster(false, config::current().speed_up_price)); },
        });
        // This tile has no stock of its own: what it buys goes into num_speed_up_to_use, the
        // counter behind the single speed-up tile.
        goods.push_back({
            .name = "speed_up_deluxe",
            .picture = "art/rewards/speed_up_deluxe",
            .title = localize("SPEED_UP_DELUXE_SHOP_TITLE"),
            .describe = fixed(localize("SPEED_UP_DELUXE_SHOP_DESC")),
            .price = settings.speed_up_delux_price,
            .on_tap =
                [this](bool) { engine::start(on_buy_speed_up_booster(true, config::current().speed_up_delux_price)); },
        });
    }
    add_group(std::move(goods));
}

void boosters_controller::add_ad_watch_boost() {
    const config& settings = config::current();
    if (!settings.show_ad_watch_boost_in_shop)
        return;
    add_row<booster_shop_item>(
        booster_shop_item::c_row_template, m_subscriptions,
        shop_good{
            .name = "ad_watch_boost",
            .picture = "art/rewards/ad_watch_boost",
            .title = localize("AD_WATCH_BOOST_SHOP_TITLE"),
            .describe = fixed(localization::format("AD_WATCH_BOOST_SHOP_DESC", settings.ad_watch_profit_boost_mult)),
            .price = settings.ad_watch_profit_boost_price,
            .on_tap =
                [this](bool) { engine::start(on_buy_ad_watch_boost(config::current().ad_watch_profit_boost_price)); },
        });
}

void boosters_controller::add_free_gift() {
    const bool for_ads = logic::current().show_ad_time_warp_in_shop();
    // At most one gift is shown, and the warp for an ad wins when both are allowed. With neither,
    // the row and its rect stay as fill cleared them.
    if (!for_ads && !logic::current().show_free_gift_time_warp_in_shop())
        return;
    m_free_gift_rect = add_separator("FREE_GIFT");
    if (for_ads) {
        m_free_gift_row = add_row<ad_time_warp_item>();
        // The two buttons share one coroutine: the buy button passes false and goes through the
        // ad, the use button passes true and takes a free warp.
        on_guarded_click(m_free_gift_row->m_buy_button, m_subscriptions,
                         [this] { engine::start(on_use_ad_time_warp(false)); });
        on_guarded_click(m_free_gift_row->m_use_button, m_subscriptions,
                         [this] { engine::start(on_use_ad_time_warp(true)); });
    } else {
        m_free_gift_row = add_row<free_gift_time_warp_item>();
        on_guarded_click(m_free_gift_row->m_buy_button, m_subscriptions,
                         [this] { engine::start(on_use_free_gift_time_warp()); });
    }
    on_guarded_click(m_free_gift_anchor->m_anchor_button, m_subscriptions, [this] { show_free_gift(); });
}

void boosters_controller::add_gold_packs() {
    m_golds_rect = add_separator("MIND_CRYSTALS");
    // Packs go in groups of three, each group a piece of its own. Eight packs would give groups
    // starting at 0, 3 and 6, the last with two tiles, since std::min stops it at the end. The
    // later tiles of a group are queued ahead of the next group, so the groups are completed one
    // after another.
    for (std::size_t first = 0; first < c_gold_packs.size(); first += 3)
        then([this, first] {
            std::vector<std::function<void(const new_shop_group&)>> tiles;
            for (std::size_t index = first; index < std::min(first + 3, c_gold_packs.size()); ++index)
                tiles.emplace_back([this, index](const new_shop_group& group) {
                    // Gold is bought with refill off, so the list is not made again and the player
                    // stays at the gold packs.
                    group.add_item(m_buy_subscriptions, c_gold_packs[index], true,
                                   [this](const std::string& id) { engine::start(on_buy_product(id, false)); });
                });
            m_gold_groups.push_back(add_group(std::move(tiles))->self());
        });
}

} // namespace orvanta
