#include "shop/window/boosters_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "shop/value_widgets.h"

#include <algorithm>

namespace orvanta {
namespace {

/// A row counts as out of sight this much before it really is.
constexpr float c_sight_bias = 10;

} // namespace

void boosters_controller::on_create() {
    using counter = resource_indicator_controller::type;
    attach<resource_indicator_controller>("m_multiplier_indicator", counter::permanent_multiplier, false);
    m_speed_up_boost_indicator.add<resource_indicator_controller>(counter::speed_up_boost, false);
}

engine::task<> boosters_controller::show(list_section section) {
    logic::current().m_changes_notifier.visited("boosters");
    logic::current().m_changes_notifier.visited("shop");
    start_offer_cycles();
    if (is_active() || std::exchange(m_made_ahead_from, {}) != list_inputs())
        fill(is_active() ? fill_mode::first_screen : fill_mode::sliding_in);
    else if (!m_unfilled.empty())
        fill_the_rest();
    co_await appear();
    start(select_section(section));
}

bool boosters_controller::prepare(int part) {
    if (part == 0) {
        start_offer_cycles();
        fill(fill_mode::ahead);
        m_made_ahead_from = list_inputs();
        return true;
    }
    return fill_next();
}

void boosters_controller::on_hiding() {
    // The next opening fills the list anew, unless it is made ahead meanwhile.
    m_filling.stop();
    m_buy_subscriptions.cancel();
    m_free_gift_anchor->reset();
}

void boosters_controller::on_hidden() {
    // The list's bindings ended with the showing: the next is made ahead again, in frames with time to spare.
    if (const auto holder = popups2::instance())
        holder->build_ahead<boosters_controller>();
}

engine::task<> boosters_controller::select_section(list_section section) {
    co_await engine::wait_seconds(0.1);
    // The list goes on filling a part in each frame: the scroll waits until it is whole, rather than making all that
    // is left in one frame.
    if (section != list_section::top)
        co_await engine::wait_until([this] { return !m_filling.is_making(); });
    select_section_impl(section);
}

void boosters_controller::select_section_impl(list_section section) {
    if (section == list_section::top)
        return;
    finish_filling();
    if (section == list_section::list_golds)
        m_scroll_to_selected->move_to(m_golds_rect);
    else if (section == list_section::free_gift && m_free_gift_row)
        show_free_gift();
    else
        m_scroll_to_selected->move_to(m_offers_rect ? m_offers_rect : m_time_warps_rect);
}

void boosters_controller::show_free_gift() {
    // Its heading comes to the top, so that the gift shows whole under it.
    m_scroll_to_selected->move_to(m_free_gift_rect, [row = m_free_gift_row] {
        if (row)
            row->play_shine_animation();
    });
}

void boosters_controller::on_update() {
    m_no_ads_hint.set_active(!logic::are_interstitial_ads_disabled());

    const bool shows_gold = !std::ranges::all_of(m_gold_groups, [this](const engine::node& group) {
        return m_scroll_to_selected->is_object_hidden(group, c_sight_bias);
    });
    m_boosters_tab_button->change_state(!shows_gold, false);
    m_golds_tab_button->change_state(shows_gold, false);
    if (config::current().anchor_ad_time_warp && m_free_gift_row)
        update_free_gift_anchor_visibility_state();
}

void boosters_controller::update_free_gift_anchor_visibility_state() const {
    const common_data& common = application::common();
    const std::int64_t ready_time = logic::current().show_ad_time_warp_in_shop() ? common.ad_time_warp_reset_time
                                                                                 : common.free_time_warp_ready_time;
    const auto sight = m_scroll_to_selected->is_object_visible(m_free_gift_row->self(), c_sight_bias);
    if (ready_time >= network_time::now_seconds() || !(sight.is_up_hidden || sight.is_down_hidden))
        m_free_gift_anchor->hide();
    else if (sight.is_down_hidden)
        m_free_gift_anchor->show();
}

} // namespace orvanta
