#pragma once

#include "engine/component.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "foundation/text/time_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace orvanta {

/// The ring around a side button, which drains as its reward runs out.
class side_button_outline_progress_graphic : public engine::component {
public:
    /// The part that is drawn: 0 to 1.
    void set_progress(float value);

private:
    float m_shown = -1;
};

/// One button of the side column. The column shows it and takes its taps; the button keeps its own face up to date.
class side_button_controller : public engine::component {
public:
    enum class type {
        none,
        speed,
        deal,
        profit,
        reward,
        warp,
        run_all,
        event_,
        goals,
        leaderboard,
        event_deal_small,
        cross_promo,
        investors_deal,
        big_event,
        investors_bonus,
        free_gift,
        smart_offer
    };

    /// It starts hidden.
    explicit side_button_controller(type kind);

    /// A moment that has passed shows no timer, and nor does the end of an offer that has none.
    void show_time_until(std::int64_t end_time) const;

    engine::button m_button = self();
    engine::node m_notification = bind("m_notification");

private:
    void on_enable() override { on_update(); }
    void on_update() override;
    void on_disable() override;

    void show_boost(double multiplier, std::int64_t end_time, const char* lasting_key) const;
    void show_smart_offer() const;
    void show_next_idle_business() const;
    /// Returns whether any of its time is left.
    bool show_fleeting_reward(std::int64_t end_time);
    void start_outline_progress_animation(std::int64_t seconds);
    void start_end_lifetime_animation();

    type m_type;
    engine::node m_active_group = bind("m_active_group");
    engine::label m_active_timer = bind("m_active_timer");
    mutable helpers::formatted_time m_timer_text;
    /// What the boosts' buttons show, written again only when it changes.
    mutable std::optional<bool> m_shown_lit;
    /// The picture and the key of the name of the business that the button shows.
    mutable std::optional<std::pair<std::string, std::string>> m_shown_idle;
    std::optional<std::int64_t> m_shown_boost;
    engine::label m_active_lable = bind("m_active_lable");
    engine::label m_value_lable = bind("m_value_lable");
    engine::image m_active_image = bind("m_active_image");
    engine::ref<side_button_outline_progress_graphic> m_outline_progress_graphic =
        attach<side_button_outline_progress_graphic>("m_outline");
    engine::tween m_outline_progress_tween;
    engine::tween m_pulse_animation_sequence;
    bool m_outline_progress_started = false;
    bool m_is_pulse_animation_active = false;
};

} // namespace orvanta
