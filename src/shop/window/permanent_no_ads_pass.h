#pragma once

#include "foundation/ui/number_widgets.h"
#include "foundation/ui/window_controller.h"

#include <optional>
#include <string>

/// The three faces of the permanent no-ads pass, whose price goes round in timed stages.
namespace orvanta {

/// The product of the current stage. It first takes over what the store says is owned, and gives nothing when the pass
/// is then no longer for sale.
std::optional<std::string> permanent_no_ads_pass_to_buy();

/// Keeps the countdown "m_timer_view" up with the stage, and those of the price, the former price, the discount and the
/// gold bonus that its template has.
class no_ads_pass_stage_view : public engine::component {
private:
    void on_enable() override;
    void on_disable() override { m_subscriptions.cancel(); }
    void update_view() const;

    subscriptions m_subscriptions;
    engine::ref<countdown_timer_view> m_timer_view = attach<countdown_timer_view>("m_timer_view");
    engine::node m_current_price_text = self().find("m_buy_button");
    engine::node m_previous_price_text = self().find("m_previous_price_text");
    engine::label m_discount = self().find("m_discount_image_container");
    engine::node m_gold_reward_container = self().find("m_gold_reward_container");
};

class permanent_no_ads_pass_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/shop/no_ads_pass";

    permanent_no_ads_pass_controller() { self().add<no_ads_pass_stage_view>(); }

    engine::task<> show_and_wait();

private:
    /// Returns whether the popup has done its job.
    engine::task<bool> buy();

    engine::button m_close_button = bind("m_close");
    engine::button m_buy_button = bind("m_buy_button");
};

/// The row in the shop, which binds its buttons.
class permanent_no_ads_pass_item : public no_ads_pass_stage_view {
public:
    static constexpr auto c_template = "ui/shop/no_ads_pass_row";

    permanent_no_ads_pass_item() { self().set_name("no_ads_pass"); }

    engine::button m_buy_button = bind("m_buy_button");
    engine::button m_more_button = bind("m_more_button");
};

/// A strip for the foot of another popup. Its button opens the pass's own popup; the host may bind it as well.
class permanent_no_ads_pass_popup_bottom_controller : public no_ads_pass_stage_view {
public:
    static constexpr auto c_template = "ui/shop/no_ads_pass_strip";

    permanent_no_ads_pass_popup_bottom_controller();

    /// Active exactly while the pass is on offer. The host calls this as it opens.
    void update_visibility() const;

    engine::button m_unlock_button = bind("m_unlock_button");

private:
    void on_update() override { update_visibility(); }

    subscriptions m_button_subscriptions;
};

} // namespace orvanta
