#pragma once

#include "foundation/ui/window_controller.h"

namespace orvanta {

/// Base of the two popups that sell a double boost for gold, or give it once a day. Nothing opens them at present,
/// and their texts are English only.
class boost_for_crystals_popup : public window_controller {
public:
    static constexpr auto c_template = "ui/shop/boost_for_crystals";
    struct terms;

    /// Ends as soon as the popup is up.
    engine::task<> show();
    engine::task<> hide() { return disappear(); }
    void update() const;

protected:
    explicit boost_for_crystals_popup(const terms& boost);

private:
    void on_update() override { update(); }
    engine::task<> buy();
    void take_for_free() const;
    void grant(const std::string& analytics_event) const;

    const terms& m_terms;
    engine::button m_free_boost_button = bind("m_free_boost_button");
    engine::button m_use_crystals_button = bind("m_use_crystals_button");
    engine::label m_timer = bind("m_timer");
    engine::label m_desc = bind("m_desc");
    engine::label m_desc2 = bind("m_desc2");
};

struct profit_boost_for_crystals_controller : boost_for_crystals_popup {
    profit_boost_for_crystals_controller();
};

struct speed_boost_for_crystals_controller : boost_for_crystals_popup {
    speed_boost_for_crystals_controller();
};

} // namespace orvanta
