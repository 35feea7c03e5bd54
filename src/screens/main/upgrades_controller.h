#pragma once

#include "foundation/ui/tabs.h"
#include "screens/main/ads_upgrade_item_controller.h"
#include "screens/main/crystals_tab.h"
#include "screens/main/upgrade_item_controller.h"
#include "services/ui/sliding_window.h"

#include <functional>
#include <string>

namespace orvanta {

/// The window that sells upgrades for energy, for dark energy and for crystals.
class upgrades_controller : public sliding_window {
public:
    static constexpr auto c_template = "ui/windows/upgrades";
    static constexpr int c_max_energy_rows = 15;
    static constexpr int c_max_dark_energy_rows = 20;

    enum class tab_name { tab_energy, tab_dark_energy, tab_crystals };

    /// Ends when the window has slid in. `preload_only` builds both lists and selects no tab.
    engine::task<> show(bool preload_only = false, tab_name tab = tab_name::tab_energy);
    void select_tab(tab_name tab);
    /// The rows of the energy list, then those of the crystals' page, deaf until a showing binds them.
    bool prepare(int part) override;

    /// Dark energy that is spent stops earning. So a price of more than a fiftieth of it needs the player's yes,
    /// and is passed over without `can_buy_expensive_item`.
    static void call_or_ask_to_spend_dark_energy(double upgrade_price, bool can_buy_expensive_item,
                                                 std::function<void()> act);

private:
    void on_update() override;
    void on_hiding() override;
    void update();

    void bind_tabs();
    void fill_fast_activate_rows();
    void build_energy_items();
    void build_dark_energy_items();
    void buy_energy_upgrade(int index);
    void buy_dark_energy_upgrade(int index);
    void fast_activate_energy();
    void fast_activate_dark_energy();

    // The upgrade for an ad
    void build_ads_upgrade_item();
    void update_ads_upgrade_item_based_on_ads_upgrade_availability();
    engine::task<> take_ads_upgrade();
    /// For a tab out of sight: in the frame after the opening, so that the window opens quickly.
    engine::task<> build_crystals_next_frame();
    /// Once in each showing.
    void build_crystals();

    engine::ref<upgrade_list> m_energy_items = attach<upgrade_list>("m_energy_list");
    engine::ref<upgrade_list> m_dark_energy_items = attach<upgrade_list>("m_dark_energy_list");
    engine::ref<crystals_tab> m_crystals = attach<crystals_tab>("m_crystals_page");
    engine::flow m_building_crystals;
    bool m_crystals_built = false;
    engine::ref<ads_upgrade_item_controller> m_ads_upgrade_item =
        attach<ads_upgrade_item_controller>("m_ads_upgrade_item");
    engine::ref<fast_activate_item_controller> m_energy_fast_activate =
        attach<fast_activate_item_controller>("m_energy_fast_activate");
    engine::ref<fast_activate_item_controller> m_dark_energy_fast_activate =
        attach<fast_activate_item_controller>("m_dark_energy_fast_activate");
    engine::ref<tab_button_controller> m_tab_button_energy =
        attach<tab_button_controller>("m_tab_button_energy", m_energy_items->self());
    engine::ref<tab_button_controller> m_tab_button_dark_energy =
        attach<tab_button_controller>("m_tab_button_dark_energy", m_dark_energy_items->self());
    engine::ref<tab_button_controller> m_tab_button_crystals =
        attach<tab_button_controller>("m_tab_button_crystals", m_crystals->self());

    /// The last upgrade that has a row in the energy list.
    int m_last_listed_energy_upgrade = -1;
    std::string m_ads_upgrade_name_key;
    float m_timer = 0;
};

} // namespace orvanta
