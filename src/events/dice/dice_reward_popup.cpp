/*
 * Fills the prize panel and runs its closing. set_reward picks the picture, the text and the
 * shine, and keeps the ad and animation choices in members because close() reads them only after
 * the tap. Each enabling clears the closing state, so one panel serves many prizes; a tap then
 * starts close(), which ends by hiding the panel.
 */
#include "events/dice/dice_reward_popup.h"

#include "economy/rewards_mediator.h"
#include "events/dice/dice_data_provider.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"
#include "foundation/util/debug.h"
#include "services/ads/ads.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace orvanta::dice {
namespace {

/// The prizes whose name takes the form of the count: "1 Mind Crystal", "1 500 Mind Crystals", "1 Roll".
struct counted_item {
    std::string_view id;
    std::string_view key;
};
// An id missing here falls through to the other forms in text_of. Energy and dice share a key, so
// both read the same.
constexpr std::array<counted_item, 5> c_items_in_forms = {{
    {"ether", "ETHERCHIPS_COUNTED"},
    {"energy", "DICE_ROLLS_COUNTED"},
    {"dice", "DICE_ROLLS_COUNTED"},
    {"crypto_coin", "POWER_CRYSTALS_COUNTED"},
    {"gold", "MIND_CRYSTALS_COUNTED"},
}};

/// The prizes that fly off towards the counters as the popup closes.
bool flies_off(std::string_view item_id) {
    return item_id == "ether" || item_id == "dice" || item_id == "energy";
}

} // namespace

std::string dice_reward_popup::text_of(std::string_view item_id, std::int64_t value) {
    for (const counted_item& item : c_items_in_forms)
        if (item.id == item_id)
            return localization::counted(item.key, value, NumberExtensions::ToSpaceSeparatedString(value));
    // A count of 3 gives the name followed by "x3"; a count below 2 gives the name alone.
    if (item_id == "time_warp_express" || item_id == "time_warp") {
        const std::string name = localization::localize("TIME_WARP_EXPRESS");
        return value >= 2 ? fmt::format("{} x{}", name, value) : name;
    }
    // Other ids show the bare number without grouping, so 1500 stays "1500".
    return fmt::format("{}", value);
}

void dice_reward_popup::on_create() {
    // Bound once for the popup's life: a binding at each showing would close it twice for one tap.
    m_gather_btn.on_click().add([this] {
        if (!m_is_closing)
            start(close());
    });
}

void dice_reward_popup::on_enable() {
    // Without this reset a panel shown again would still carry the last ending and a disabled
    // button.
    self().set("ending", "");
    m_is_closing = false;
    m_gather_btn.set_interactable(true);
}

void dice_reward_popup::set_reward(std::string item_id, std::int64_t value, bool allow_ad, std::string ad_description,
                                   bool allow_animation) {
    m_allow_ad = allow_ad;
    m_ad_description = std::move(ad_description);
    // The provider's picture comes first; with no provider or an empty answer the registry's
    // mapping is tried.
    std::string icon = m_data_provider ? m_data_provider->get_item_reward_icon(item_id) : std::string();
    if (icon.empty()) {
        if (const data::reward_mapping* mapping =
                data::rewards_mediator::instance().registry().get_reward_mapping(item_id))
            icon = mapping->icon;
        else
            debug::error("dice_reward_popup: no picture for the prize {}", item_id);
    }
    if (!icon.empty())
        m_icon.set_source(icon);
    // Both conditions must hold: gold closes with the short ending even when animation is allowed.
    m_do_animation = allow_animation && flies_off(item_id);
    const engine::color shine = item_id == "gold" ? m_yellow_vfx_color : m_blue_vfx_color;
    m_shine_image.set_tint(shine);
    self().set("vfxColor", shine);
    m_value.set_text(text_of(item_id, value));
}

engine::task<> dice_reward_popup::close() {
    m_is_closing = true;
    m_gather_btn.set_interactable(false);
    sounder2::instance().play_button_click();
    self().set("ending", m_do_animation ? c_end_etherchip_trigger : c_end_trigger);
    // Nothing here listens for the animation's end, so the timeout has to match the ending: 2
    // seconds with the flight, 0.34 without.
    co_await engine::wait_seconds(m_do_animation ? c_close_etherchip_timeout : c_close_timeout);
    if (m_allow_ad)
        co_await ads::instance().watch_interstitial_if_needed_and_wait_async(m_ad_description);
    // Hidden last, so whoever waits for the panel to hide also waits for the ad.
    set_active(false);
}

} // namespace orvanta::dice
