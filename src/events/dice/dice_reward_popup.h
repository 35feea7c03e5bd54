#pragma once

#include "engine/geometry.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta::dice {

class dice_data_provider;

/// The panel that announces one prize of the dice board: a gold tile, the lucky wheel's or the mini slot's prize,
/// or a reward set's chips and dice. The window shows it after filling it and waits until it has hidden itself; the
/// prize was paid before, so it only shows.
///
/// Its template (DiceRewardPopup.qml) has the prize's picture "m_icon", its text "m_value" and the button
/// "m_gather_btn". Its property `ending` is the close animation that plays: "End", or "EndEtherchip", in which the
/// prize flies off towards the counters; empty while it is open.
class dice_reward_popup : public base_controller {
public:
    static constexpr float c_close_timeout = 0.34f;
    static constexpr float c_close_etherchip_timeout = 2.0f;
    static constexpr auto c_end_trigger = "End";
    static constexpr auto c_end_etherchip_trigger = "EndEtherchip";

    /// Where the prize's pictures come from.
    void init(dice_data_provider* provider) { m_data_provider = provider; }
    /// Fills the popup for a prize. `allow_ad` lets an interstitial follow the gather tap, reported under
    /// `ad_description`; `allow_animation` lets chips and dice fly off as it closes.
    void set_reward(std::string item_id, std::int64_t value, bool allow_ad, std::string ad_description,
                    bool allow_animation);
    /// From the gather tap until the popup is hidden again.
    bool is_closing() const { return m_is_closing; }

    /// The text under the prize.
    static std::string text_of(std::string_view item_id, std::int64_t value);

    std::string shown_text() const { return m_value.text(); }
    std::string shown_icon() const { return m_icon.source(); }
    bool animates() const { return m_do_animation; }

    engine::color m_yellow_vfx_color = engine::color::from_hex("#ffd45e");
    engine::color m_blue_vfx_color = engine::color::from_hex("#6cc4ff");

private:
    void on_create() override;
    void on_enable() override;
    engine::task<> close();

    engine::image m_shine_image = bind("m_shine");
    engine::image m_icon = bind("m_icon");
    engine::label m_value = bind("m_value");
    engine::button m_gather_btn = bind("m_gather_btn");
    dice_data_provider* m_data_provider = nullptr;
    bool m_is_closing = false;
    bool m_do_animation = false;
    bool m_allow_ad = false;
    std::string m_ad_description;
};

} // namespace orvanta::dice
