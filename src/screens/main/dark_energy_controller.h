#pragma once

#include "foundation/ui/number_widgets.h"
#include "services/ui/sliding_window.h"

#include <optional>

namespace orvanta {

/// The prestige window, in which the player claims dark energy.
class dark_energy_controller : public sliding_window {
public:
    static constexpr auto c_template = "ui/windows/dark_energy";
    /// The share that an ad or a pass adds to a claim.
    static constexpr double c_ad_bonus = 0.3;

    /// Ends when the window has slid in.
    engine::task<> show();

    static bool can_reset();
    /// The whole claim, from the first question to the congratulation; the economy stands still meanwhile. The shop
    /// calls it while the window is hidden.
    engine::task<> reset(bool force_keep_progress, bool free_claim);
    /// From the first question of a claim to its congratulation, or until the player backs out.
    bool is_claiming() const { return m_claiming; }
    void update_free_claims() const;

    // What the tutorial points at.
    engine::button m_reset_button = bind("m_reset_button");
    using sliding_window::m_close_button;

private:
    void on_update() override;

    /// Whether to keep the businesses; nothing when the player backs out.
    engine::task<std::optional<bool>> choose_whether_to_keep(double amount, bool force_keep_progress, bool free_claim);
    /// The extra dark energy; nothing when the player backs out.
    engine::task<std::optional<double>> offer_bonus(double amount);
    bool pay_to_keep_progress(bool free_claim) const;

    engine::node m_counter_root = bind("m_counter_root");
    engine::label m_counter_value = m_counter_root;
    engine::ref<number_line_ui_controller> m_dark_energy_result2 =
        attach<number_line_ui_controller>("m_dark_energy_result2");
    engine::ref<number_line_ui_controller> m_owned = attach<number_line_ui_controller>("m_owned");
    engine::node m_try_later = bind("m_try_later");
    engine::label m_percentage = bind("m_percentage");
    bool m_claiming = false;
};

/// A button that explains its window. Only dark energy has an explanation.
class info_button_controller : public base_controller {
public:
    enum class window_message { managers, upgrades, dark_energy, equivalent };

    explicit info_button_controller(window_message message);
};

} // namespace orvanta
