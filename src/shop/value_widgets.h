#pragma once

#include "economy/disaster_color_preset.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"
#include "foundation/ui/number_widgets.h"

#include <optional>

/// Small displays that keep themselves up to date: `attach<big_number_ui_updater_controller>("m_energy", kind)`.
namespace orvanta {

/// Base of a widget that is right from its creation on, and in every frame.
class live_widget : public base_controller {
protected:
    virtual void update() = 0;

private:
    void on_create() override { update(); }
    void on_enable() override { update(); }
    void on_update() override { update(); }
};

/// On the kit's Indicator: a currency, and a short cut to where more of it is had.
class resource_indicator_controller : public live_widget {
public:
    enum class type { none, gold, cryptocoin, megatoken, permanent_multiplier, gold_popup_shop, speed_up_boost };

    explicit resource_indicator_controller(type kind, bool open_corresponding_resource_window = true);

    /// While it is down, the amount of a currency is somebody else's to write.
    bool m_auto_value = true;
    engine::label m_value = bind("m_value");

private:
    void update() override;
    void open_window();

    type m_type;
};

enum class big_value { energy, dark_energy, atoms };

/// On one label, or on a node with "m_number" and "m_name".
class big_number_ui_updater_controller : public live_widget {
public:
    using type = big_value;

    explicit big_number_ui_updater_controller(type kind);

private:
    void update() override;

    type m_type;
    engine::ref<number_line_ui_controller> m_line;
    engine::ref<number_with_name_ui_controller> m_with_name;
};

/// "1.5*10" in "m_value" and "4" in "m_power".
class value_with_power_updater_controller : public live_widget {
public:
    using type = big_value;

    explicit value_with_power_updater_controller(type kind) : m_type(kind) {}

private:
    void update() override;

    type m_type;
    engine::ref<value_with_power_ui_controller> m_texts = self().add<value_with_power_ui_controller>();
};

class global_value_text_controller : public live_widget {
public:
    enum class type { unknown, mind_crystals, power_crystals, reality_crystals, permanent_multiplier };

    explicit global_value_text_controller(type kind) : m_type(kind) {}

private:
    void update() override;

    type m_type;
    engine::label m_text = self();
};

class text_value_from_config_view : public live_widget {
public:
    enum class value_type {
        none,
        event_golden_boost_multiplier,
        event_platinum_boost_multiplier,
        event_golden_boost_price,
        event_platinum_boost_price,
        event_gold_to_platinum_boost_price
    };

    explicit text_value_from_config_view(value_type kind) : m_type(kind) {}

private:
    void update() override;

    value_type m_type;
    engine::label m_text = self();
};

/// Gives a colour of the world to its node's "tint", or for the text colour to its label.
class world_dependent_color_controller : public live_widget {
public:
    enum class type {
        none,
        business_bar_color,
        business_upgrade_button_color,
        event_header,
        upgrades_and_managers_text_color
    };

    explicit world_dependent_color_controller(type kind) : m_type(kind) {}
    /// From now on that world's colours, in place of the current one's.
    void set_world_index(int world_index);

private:
    void update() override;

    type m_type;
    std::optional<disaster_color_preset> m_color_preset;
};

class world_dependent_image_controller : public live_widget {
public:
    enum class type { none, main_currency, avatar, tiled_background, main_currency_congrats, join_event_banner };

    explicit world_dependent_image_controller(type kind) : m_type(kind) {}

private:
    void update() override;

    type m_type;
    engine::image m_image = self();
};

class world_name_text_controller : public engine::component {
public:
    explicit world_name_text_controller(int world_index) { set_world_index(world_index); }
    void set_world_index(int world_index) const;
};

/// Shows its target in event worlds only.
class show_in_event_controller : public engine::component {
public:
    explicit show_in_event_controller(const engine::node& target);
};

} // namespace orvanta
