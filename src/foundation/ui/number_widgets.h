#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// What the number widgets read of the game: the player's choice of notation, the settings' layout of numbers and
/// the game clock. The game fills it in at its start; while it is empty, numbers are plain, in the new layout, and
/// time is the device's.
struct number_widget_sources {
    static number_widget_sources& instance();

    bool (*scientific_notation)() = nullptr;
    bool (*use_new_numbers_format)() = nullptr;
    /// In Unix seconds.
    std::int64_t (*now_seconds)() = nullptr;
};

namespace detail {
/// What a number widget shows. Rows set their numbers in every frame, and few of them change.
struct shown_number {
    /// Remembers the number and says whether its text must be made anew.
    bool changes_to(double number);

    std::optional<double> value;
    bool scientific = false;
    int language = 0;
};
} // namespace detail

/// A big number and its name on one line, in the label at or inside its node.
class number_line_ui_controller : public engine::component {
public:
    void set_big_number(double number, std::string_view additional_ending = {});

    engine::label m_value = self();

private:
    detail::shown_number m_shown;
    std::string m_ending;
};

/// A big number in "m_number", with its name apart in "m_name", or in "m_name_holder" around that.
class number_with_name_ui_controller : public engine::component {
public:
    void set_big_number(double number);

    engine::label m_number = bind("m_number");
    engine::label m_name = bind("m_name");

private:
    engine::node m_name_holder = self().find("m_name_holder") ? bind("m_name_holder") : m_name;
    detail::shown_number m_shown;
};

struct value_ui_controller : engine::component {
    engine::label m_value = self();
};

struct value_with_power_ui_controller : engine::component {
    engine::label m_value = bind("m_value");
    engine::label m_power = bind("m_power");
};

/// Shows one of two layouts of a number, as the configuration says.
class number_format_visibility : public engine::component {
private:
    void on_create() override;

    engine::node m_old_format_object = bind("m_old_format_object");
    engine::node m_new_format_object = bind("m_new_format_object");
};

/// Counts down to a moment of the game clock, once a second, in the label at or inside its node.
class countdown_timer_view : public engine::component {
public:
    enum class format_type { dhms, colon, padded };
    static constexpr float c_update_tick_s = 1;

    void initialize(std::function<std::int64_t()> get_end_time_s_func, format_type format,
                    bool show_seconds_above_hour = true);
    void start_timer();
    void update_timer();
    /// The label keeps its last text.
    void clear();

private:
    void on_update() override;

    engine::label m_timer_text = self();
    std::function<std::int64_t()> m_get_end_time_s_func;
    float m_update_timer = 0;
    bool m_is_running = false;
    format_type m_format = format_type::dhms;
    bool m_show_seconds_above_hour = true;
};

} // namespace orvanta
