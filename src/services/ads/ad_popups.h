#pragma once

#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/window_controller.h"

namespace orvanta {

/// Covers the screen while an ad, a purchase or a server is awaited. Whoever shows it hides it.
class ad_opening_message_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/ads/ad_opening";
    static constexpr auto c_layer = controllers_holder::layer::layer_1;

    /// Without `show_text` it only asks for patience, and says nothing of ads.
    engine::task<> show(bool show_text);
    engine::task<> hide();

private:
    engine::node m_text = bind("m_text");
    engine::node m_text_fake = bind("m_text_fake");
    engine::node m_loading_animation_container = bind("m_loading_animation_container");
};

/// Says that there is no ad to be had.
class ad_not_loaded_message_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/ads/ad_not_loaded";
    static constexpr auto c_layer = controllers_holder::layer::layer_1;

    /// Ends as soon as the popup is up; it stays until OK.
    engine::task<> show();
    engine::task<> hide() { return disappear(); }

private:
    engine::button m_ok_btn = bind("m_ok");
};

} // namespace orvanta
