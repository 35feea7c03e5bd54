#pragma once

#include "economy/disaster_color_preset.h"
#include "economy/level_offer.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/localization/localization.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/number_widgets.h"

#include <tuple>

namespace orvanta {

class logic;

/// The row of one business. It only shows: everything is read anew in every frame while it is near the view, and the
/// main screen binds its buttons.
class disaster_item_controller : public engine::component {
public:
    static constexpr auto c_template = "ui/main/business_row";

    /// In the list `view`, which scrolls.
    disaster_item_controller(int index, const engine::scroll_view& view)
        : m_index(index), m_view(view), m_rows(view.content()), m_scrolling(m_rows.parent()) {}

    void update();
    void show_run_effect() { m_run_effect.play(); }
    void show_new_level_effect() { m_new_level_effect.play(); }
    /// The amount of a payout, which rises from the cycle's bar.
    void show_payout(double amount) const;
    /// A bigger moment than a level: a milestone's.
    void show_milestone_effect();

    engine::button m_run_button = bind("m_run_button");
    engine::button m_upgrade_button = bind("m_upgrade_button");
    engine::button m_notactive_buy_button = bind("m_notactive_buy_button");

private:
    /// A burst of particles, which quick taps do not pile up.
    struct effect {
        void play();

        engine::node blueprint;
        double last_played = -1;
    };
    enum class finish { plain, reality_crystal, power_crystal };

    void on_create() override;
    /// A row farther than its own height from its list's view shows nothing that anybody sees, and rests. Whatever
    /// moved the list in this frame has moved it by the after-updates, which bring a row that came near up to date;
    /// the layout that follows moves it by less than a row.
    void on_update() override;
    void on_after_update() override;
    bool is_near_view() const;
    finish current_finish() const;
    void apply_color_preset(const disaster_color_preset& preset) const;
    void update_colors();
    void update_cycle() const;
    /// " per second" in the language of the moment, looked up again only when that changes.
    const std::string& per_second_ending() const;
    void update_level() const;

    int m_index;
    engine::node m_view;
    /// The rows, and what moves them as the list scrolls: where they lie is read from them, as asking the list how far
    /// it has scrolled costs more than the rest of the check.
    engine::node m_rows;
    engine::node m_scrolling;
    bool m_resting = false;
    std::optional<finish> m_finish;
    mutable std::optional<localization::language_name> m_per_second_language;
    mutable std::string m_per_second;
    mutable helpers::formatted_time m_cycle_left;
    mutable std::tuple<int, const logic*, int> m_shown_level{-1, nullptr, -1};
    mutable float m_shown_fill = -1;
    int m_shown_levels = -1;
    effect m_run_effect{bind("m_run_effect")};
    effect m_new_level_effect{bind("m_new_level_effect")};
    effect m_milestone_effect{bind("m_milestone_effect")};
    engine::node m_payout_effect = bind("m_payout_effect");
    engine::node m_tile = bind("m_tile");

    engine::node m_active_group = bind("m_active_group");
    engine::node m_locked_filter = bind("m_locked_filter");
    engine::node m_run_highlight = bind("m_run_highlight");
    engine::node m_progress_animated = bind("m_progress_animated");
    engine::node m_max_lable = bind("m_max_lable");
    engine::slider m_progress_slider = bind("m_progress_slider");
    engine::slider m_level_progress = bind("m_level_progress");
    engine::label m_level = bind("m_level");
    engine::label m_time = bind("m_time");
    engine::label m_upgrade_multiplier = bind("m_upgrade_multiplier");
    engine::ref<number_line_ui_controller> m_production_long2 = attach<number_line_ui_controller>("m_production_long2");
    engine::ref<number_line_ui_controller> m_buy_price2 = attach<number_line_ui_controller>("m_buy_price2");
    engine::ref<number_with_name_ui_controller> m_upgrade_price2 =
        attach<number_with_name_ui_controller>("m_upgrade_price2");
};

} // namespace orvanta
