/*
 * Declares the two windows that put a choice to the player before dark energy is claimed. Each has
 * one awaitable entry point that takes the amounts to show and returns the player's choice once
 * the window has gone. Amounts that must be read again while a window is open are kept in members.
 */
#pragma once

#include "app/save/application.h"
#include "foundation/ui/click_handling.h"
#include "foundation/ui/number_widgets.h"
#include "foundation/ui/window_controller.h"

#include <cstdint>

/// The two questions before dark energy is claimed. Both only ask: paying and granting is the caller's.
namespace orvanta {

/// Start over for free, or keep the businesses for gold?
class using_time_stone_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/windows/using_time_stone";
    // `use_and_keep_progress` comes back only after the gold purchase was confirmed; `none` is
    // never returned.
    enum class result_type { none, close, use, use_and_keep_progress };

    engine::task<result_type> show_and_wait(double dark_energy, std::int64_t gold_to_keep_progress);

private:
    engine::task<result_type> choose(std::int64_t gold_to_keep_progress);

    engine::button m_close_button = bind("m_close");
    engine::button m_use_button = bind("m_use_button");
    engine::button m_use_crystals_button = bind("m_use_crystals_button");
    // Wraps the button declared above, so the order of these members matters: the button must be
    // bound first.
    engine::label m_crystals_to_use = m_use_crystals_button;
    std::int64_t m_gold_to_keep_progress = 0;
    // Reads the price through `this` at the time of the check, so a price set later by
    // `show_and_wait` counts.
    engine::ref<price_reach> m_crystals_reach = m_use_crystals_button.add<price_reach>(
        [this] { return application::common().gold >= m_gold_to_keep_progress; });
    engine::ref<number_line_ui_controller> m_dark_energy_result2 =
        attach<number_line_ui_controller>("m_dark_energy_result2");
};

/// Watch an ad for more?
class watch_before_dark_energy_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/windows/watch_before_dark_energy";
    // `use_no_ads` is the watch button pressed by a player with a pass: the reward is due without
    // an ad.
    enum class enum_result_value { watch_ad, skip, use_no_ads, close };

    engine::task<enum_result_value> show_and_wait(double extra_dark_energy);

private:
    void on_update() override;

    engine::button m_close_button = bind("m_close");
    engine::button m_watch_button = bind("m_watch_button");
    engine::button m_skip_button = bind("m_skip_button");
    engine::label m_message = bind("m_message");
    // Kept so that `on_update` can rebuild the message while the window is open.
    double m_energy = 0;
};

} // namespace orvanta
