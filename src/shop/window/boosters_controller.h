#pragma once

#include "app/save/world_data.h"
#include "engine/in_turn.h"
#include "foundation/ui/scrolling.h"
#include "foundation/ui/tabs.h"
#include "services/ui/sliding_window.h"
#include "shop/shop_section.h"
#include "shop/window/anchor_button_controller.h"
#include "shop/window/free_warp_rows.h"
#include "shop/window/shop_tiles.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orvanta {

/// The shop: one list of offers, time warps, boosters, passes, the free gift and gold packs. The list is built anew at
/// every opening, and whenever what may be sold changes.
class boosters_controller : public sliding_window {
public:
    static constexpr auto c_template = "ui/shop/shop";
    static constexpr auto c_shop_purchase_source = "Shop";
    using list_section = shop_section;

    /// Ends when the window has slid in.
    engine::task<> show(list_section section);
    /// Makes the list while hidden, a part at a time. The showing keeps it while what it was made from is unchanged.
    bool prepare(int part) override;

private:
    struct time_warp {
        int days;
        int price;
        stock_counter stock;
    };
    struct multiplier {
        int value;
        int price;
        stock_counter stock;
    };

    // The window: boosters_controller.cpp

    void on_create() override;
    void on_update() override;
    void on_hiding() override;
    void on_hidden() override;
    engine::task<> select_section(list_section section);
    void select_section_impl(list_section section);
    /// Scrolls to the free gift and makes it shine.
    void show_free_gift();
    void update_free_gift_anchor_visibility_state() const;

    // The list: boosters_controller_list.cpp

    /// A window that slides in shows little of its list in the first frames: its frame of making, the heaviest of
    /// the slide, makes none of it. A list made ahead gets its parts from `prepare`.
    enum class fill_mode { first_screen, sliding_in, ahead };
    void fill(fill_mode mode = fill_mode::first_screen);
    /// What the list shows may have changed: a list on screen is made again at once, one made ahead only if what it
    /// was made from did change.
    void on_list_changed();
    /// Starts the cycles of the offers that the list may show.
    static void start_offer_cycles();
    /// All that the list's rows are chosen and made from, but what they follow by themselves (stock, prices, times).
    /// A list made from other inputs is stale.
    static std::string list_inputs();
    /// Adds the next row or tile of the list, and says false when none was left.
    bool fill_next();
    /// Within a part of the list: leaves a piece of it to a later frame, ahead of the parts after it.
    void then(std::function<void()> piece);
    /// The rows and tiles that are missing, one in each frame, so that the window opens quickly.
    void fill_the_rest();
    void finish_filling();
    float filled_height() const;
    void add_event_offers();
    void add_investors_offer();
    void add_special_offer();
    void add_permanent_no_ads_pass();
    void add_smart_offer();
    void add_time_warps();
    void add_event_boosters();
    void add_multipliers();
    void add_claim_and_speed_ups();
    void add_ad_watch_boost();
    void add_boosters();
    void add_ad_removal_pass();
    void add_free_gift();
    void add_gold_packs();
    void add_vip_pass();
    template <class Row>
    void add_pass(const char* title_key);
    /// Tiles side by side, made one in a piece. The row shows once it has them all, so that none is seen wider than
    /// it ends.
    engine::ref<new_shop_group> add_group(std::vector<std::function<void(const new_shop_group&)>> tiles);
    engine::ref<new_shop_group> add_group(std::vector<shop_good> goods);
    template <class Row, class... Args>
    engine::ref<Row> add_row(const char* template_path = Row::c_template, Args&&... args);
    /// Under the offers' header, which it makes if need be.
    template <class Row>
    engine::ref<Row> add_offer_row();
    void remove_offer_row(const engine::node& row);
    /// What a tap on an offer row's price does.
    std::function<void(const std::string& product_id)> offer_buyer();
    engine::node add_separator(const char* title_key);

    // What the buttons do: boosters_controller_actions.cpp

    engine::task<> on_buy_product(std::string product_id, bool refill, std::string purchase_source = {});
    void on_buy_permanent_no_ads_pass();
    engine::task<> show_permanent_no_ads_pass_popup_and_refresh();
    engine::task<> on_buy_time_warp(time_warp warp);
    engine::task<> on_use_time_warp(time_warp warp);
    engine::task<> on_use_ad_time_warp(bool is_free);
    engine::task<> on_use_free_gift_time_warp();
    /// Says so when no manager is there to use one.
    engine::task<bool> can_warp();
    engine::task<> reward_with_time_warp(double energy);
    engine::task<> on_buy_multiplier(multiplier item);
    engine::task<> on_buy_speed_up_booster(bool is_deluxe, std::int64_t gold);
    engine::task<> on_buy_ad_watch_boost(std::int64_t gold);
    engine::task<> on_try_buying_event_booster(world_data::event_boost_t type, std::int64_t price);

    /// The rows that cost real money; paused while a purchase runs.
    subscriptions m_buy_subscriptions;

    // What the last fill made, and what it has still to make.
    std::deque<std::function<void()>> m_unfilled;
    /// How many pieces the part that runs has put before the others.
    std::size_t m_then = 0;
    /// Rows and tiles made by this window, to tell a piece that made one from one that found nothing to show.
    int m_made = 0;
    /// The `list_inputs` of the list made while hidden; empty once it is shown, since its bindings end with the
    /// showing.
    std::string m_made_ahead_from;
    engine::in_turn m_filling;
    std::vector<engine::node> m_items;
    std::vector<engine::node> m_offer_rows;
    std::vector<engine::node> m_gold_groups;
    engine::node m_offers_rect;
    engine::node m_time_warps_rect;
    engine::node m_golds_rect;
    engine::ref<free_time_warp_row> m_free_gift_row;
    /// The free gift's heading.
    engine::node m_free_gift_rect;

    engine::scroll_view m_scroll_rect = bind("m_scroll_rect");
    engine::ref<scroll_to_selected> m_scroll_to_selected = m_scroll_rect.add<scroll_to_selected>();
    engine::ref<tab_button_controller> m_boosters_tab_button = attach<tab_button_controller>("m_boosters_tab_button");
    engine::ref<tab_button_controller> m_golds_tab_button = attach<tab_button_controller>("m_golds_tab_button");
    engine::ref<anchor_button_controller> m_free_gift_anchor = attach<anchor_button_controller>("m_free_gift_anchor");
    engine::node m_no_ads_hint = bind("m_no_ads_hint");
    engine::node m_speed_up_boost_indicator = bind("m_speed_up_boost_indicator");
};

} // namespace orvanta
