#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <functional>
#include <string>

/// The two passes that run for a time.
namespace orvanta {

/// Base of their rows in the shop, which sell the pass or, while it runs, say for how long.
class timed_pass_row : public engine::component {
public:
    static constexpr auto c_template = "ui/shop/pass_row";

    void fill(subscriptions& set, std::function<void(const std::string& product_id)> on_buy) const;

protected:
    timed_pass_row(const char* product_id, const char* picture, const char* title_key, const std::string& description,
                   bool is_running);

    engine::label m_remain_text = bind("m_remain_text");

private:
    std::string m_product_id;
};

class ad_removal_pass_controller : public timed_pass_row {
public:
    ad_removal_pass_controller();

private:
    void on_update() override;
};

class vip_pass_controller : public timed_pass_row {
public:
    vip_pass_controller();

private:
    void on_update() override;
};

/// A button for the ad-removal pass that any window can hold. It hides while the permanent pass is on offer or owned.
class ad_removal_pass_button_controller : public engine::component {
public:
    static constexpr auto c_template = "ui/shop/ad_removal_button";

    explicit ad_removal_pass_button_controller(std::string purchase_source_name);

private:
    void on_update() override;

    subscriptions m_subscriptions;
    engine::node m_inner_holder = bind("m_inner_holder");
    engine::node m_buy_button = bind("m_buy_button");
    engine::label m_time_remain_holder = bind("m_time_remain_holder");
};

/// False while the permanent pass takes its place.
bool is_ad_removal_pass_for_sale();

} // namespace orvanta
