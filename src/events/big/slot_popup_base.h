#pragma once

#include "engine/event.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/base_controller.h"
#include "foundation/ui/window_controller.h"

#include <string>
#include <string_view>
#include <vector>

/// What the big events' list popups and their rows share.
namespace orvanta {

class big_event_data_provider_base;
class i_resource_icon_provider;
namespace slot {
class i_slots_holder;
}

/// The round and the event window that a popup or a row of that window speaks for. The window hands them over.
class slot_round_link {
protected:
    void link_round(big_event_data_provider_base& data_provider, slot::i_slots_holder& slot_holder) {
        m_data_provider = &data_provider;
        m_slot_holder = &slot_holder;
    }

    big_event_data_provider_base* m_data_provider = nullptr;
    slot::i_slots_holder* m_slot_holder = nullptr;
};

/// A popup of an event window: the prizes, the shop, the tasks, the leaderboard. The window opens it with
/// `show_and_wait`, which ends once it has hidden; its close control, its backdrop and `hide` close it.
class base_slot_popup : public window_controller {
public:
    engine::task<> show_and_wait();
    void hide() { close(); }

    /// Sent after the popup has hidden.
    engine::event<> e_hidden;

protected:
    /// Each showing begins by bringing the rows up to date, and ends with this after hiding.
    virtual void on_showing() {}
    /// Once it is up and laid out.
    virtual void on_shown() {}
    virtual void on_hidden() {}

    engine::node m_conent_root = bind("m_conent_root");
    engine::button m_close_button = bind("m_close");
};

/// A row of one of those popups. Its texts are built again when the language has changed since the last showing.
class base_slot_item : public base_controller {
protected:
    virtual void update_localization() {
        m_selected_local = localization::language();
        m_localized = true;
    }
    void on_enable() override;

    engine::label m_description = bind("m_description");

private:
    localization::language_name m_selected_local = localization::language();
    bool m_localized = false;
};

/// One reward cell: an icon and an amount, and beside a boosted amount the plain one struck out.
class slot_item_view : public engine::component {
public:
    static constexpr float c_default_value_text_alpha = 1;
    static constexpr float c_boosted_value_text_alpha = 0.75f;

    /// `boosted_amount` -1 is none. An empty `icon_override` leaves the icon to the item.
    void init(const i_resource_icon_provider& icons, std::string_view item_id, int amount, int boosted_amount = -1,
              std::string_view icon_override = {});

    /// Its picture: the event's own icon of the item, or else the game's.
    static std::string icon_of(const i_resource_icon_provider& icons, std::string_view item_id, int amount);

private:
    void setup_crossed_out_value_if_needed(int amount, int boosted_amount) const;

    engine::image m_icon = bind("m_icon");
    engine::label m_value = bind("m_value");
    engine::label m_new_value = self().find("m_new_value");
    engine::label m_multiplier_value = self().find("m_multiplier_value");
    engine::node m_old_value_strike_line = self().find("m_old_value_strike_line");
};

/// The cells of a row, made from its cell template: one per reward, in order. A row fills its cells again whenever
/// its state changes, so the cells made before are used again and only those beyond `count` are destroyed.
class slot_item_views {
public:
    explicit slot_item_views(engine::node item_template) : m_template(std::move(item_template)) {}

    /// The view of each reward, to be filled in by its `init`.
    std::vector<engine::ref<slot_item_view>> make(std::size_t count);
    /// The cells' pictures.
    std::vector<engine::image> icons() const;

private:
    engine::node m_template;
    std::vector<engine::node> m_cells;
    std::vector<engine::ref<slot_item_view>> m_views;
};

} // namespace orvanta
