#pragma once

#include "engine/component.h"
#include "engine/in_turn.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <vector>

namespace orvanta {

/// A business that can still take its reality crystal.
class reality_crystals_upgrade_item_controller : public engine::component {
public:
    explicit reality_crystals_upgrade_item_controller(int disaster_index);

    /// Shows the row while the upgrade is still to be had.
    void refresh() const;
    void buy() const;

    engine::button m_use_rc_button = bind("m_use_rc_button");

private:
    int m_disaster_index;
};

/// One line of business icons.
class business_image_list_group : public engine::component {
public:
    static constexpr int c_places = 5;

    void add_item(int business_index) const;
    void add_dummy() const { m_dummy.clone(); }

private:
    engine::node m_item = bind("m_item");
    engine::node m_dummy = bind("m_dummy");
};

/// The three super upgrades, which multiply every business.
class power_crystals_upgrade_item_controller : public engine::component {
public:
    void update() const;
    static void buy();

    engine::button m_use_pc_button = bind("m_use_pc_button");

private:
    void on_start() override;
    void on_update() override { update(); }

    engine::label m_pc_price = m_use_pc_button;
    engine::label m_description = bind("m_description");
    engine::node m_group = bind("m_group");
};

/// The third page of the upgrades window: a reality crystal for each business, and after those the super upgrades.
class crystals_tab : public engine::component {
public:
    /// Makes the rows that are missing and brings all of them up to date.
    void fill_rows();
    /// The same, and binds the rows' buttons into `bindings`. In a window made in this frame and first drawn in the
    /// next, `share_with_next_frame` makes one of the missing rows now and the others from the frame after that.
    void build_crystals(subscriptions& bindings, bool share_with_next_frame);

private:
    void on_update() override;
    /// The next of the rows that are missing, up to date; false when none is.
    bool add_row();

    engine::node m_megatoken_upgrades_holder = bind("m_megatoken_upgrades_holder");
    engine::node m_row_template = bind("m_reality_row_template");
    engine::ref<power_crystals_upgrade_item_controller> m_cryptocoin_upgrades_holder =
        attach<power_crystals_upgrade_item_controller>("m_cryptocoin_upgrades_holder");
    engine::button m_resource_indicator_megatoken = bind("m_resource_indicator_megatoken");
    engine::button m_resource_indicator_cryptocoin = bind("m_resource_indicator_cryptocoin");
    std::vector<engine::ref<reality_crystals_upgrade_item_controller>> m_rows;
    engine::in_turn m_adding;
};

} // namespace orvanta
