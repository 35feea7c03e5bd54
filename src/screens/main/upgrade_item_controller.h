#pragma once

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/in_turn.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"
#include "foundation/ui/number_widgets.h"

#include "engine/task.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

/// What a row of the upgrades or the managers window sells.
struct upgrade_offer {
    std::string icon;
    std::string name;
    std::string description;
    double price = 0;
    bool is_dark_energy = false;
    /// -1 when it is not for one business.
    int disaster_index = -1;

    bool operator==(const upgrade_offer&) const = default;
};

/// The picture, name, description and price of a row.
class offer_row : public engine::component {
public:
    engine::button m_buy_button = bind("m_buy_button");

protected:
    void display(const upgrade_offer& offer) const;

private:
    engine::image m_icon = bind("m_icon");
    engine::label m_name = bind("m_name");
    engine::label m_description = bind("m_description");
    engine::ref<number_line_ui_controller> m_number_line_ui_controller = attach<number_line_ui_controller>("m_value");
};

/// One upgrade or manager, whose button works while the player can pay for it.
class upgrade_item_controller : public offer_row {
public:
    void fill(const upgrade_offer& offer);
    bool can_buy() const;
    void update() const { m_buy_button.set_interactable(can_buy()); }
    /// What the row shows.
    const upgrade_offer& offer() const { return m_offer; }

private:
    void on_update() override { update(); }

    upgrade_offer m_offer;
};

/// A scrolling list of offers. Rows are built when first needed and used again, so a purchase builds none.
class upgrade_list : public engine::component {
public:
    /// More than the list shows on the tallest screen.
    static constexpr int c_rows_at_once = 9;
    static constexpr int c_rows_per_frame = 2;

    /// Hides every row and unbinds its button.
    void clear();
    /// Appends a row. `buy` hears each press on its button.
    engine::ref<upgrade_item_controller> add(const upgrade_offer& offer, std::function<void()> buy);
    /// Appends a row as `add` does; one that would have to be built below those in view comes a few frames later,
    /// so that a list opened for the first time fills in one frame. `made` hears of the row once it is there.
    using made_row = std::function<void(const engine::ref<upgrade_item_controller>&)>;
    void add_in_turn(upgrade_offer offer, std::function<void()> buy, made_row made = {});
    struct offered_row {
        upgrade_offer offer;
        std::function<void()> buy;
    };
    /// Shows `rows` in place of those there now, as `clear` and then `add_in_turn` would. A row that shows one of
    /// the offers already is moved into its place as it is, so that a purchase fills only the row that comes in.
    void refill(std::vector<offered_row> rows);
    /// For rows added in this frame to a list whose window is made in it and first drawn in the next: one comes now
    /// and the others a few in each frame after that first drawing, ahead of what the window's slide uncovers, so
    /// that the frames that make and first draw the window do not draw its rows as well.
    void share_rows_with_next_frame() { m_shared_in_frame = engine::clock::frame(); }
    /// Keeps the rows on the screen, but deaf.
    void unbind() { m_buy_subscriptions.cancel(); }
    /// With the rows still to come.
    int size() const { return m_used + static_cast<int>(m_waiting.size()); }
    void scroll_to_top() const { engine::scroll_view(self()).set_scrolled(0); }

private:
    void on_update() override;
    bool add_the_next_waiting();
    /// Orders the rows, on the screen too, so that each of `rows` meets the row that shows its offer already, or
    /// else one that shows none of them.
    void arrange_for(const std::vector<offered_row>& rows);

    engine::node m_row_template = bind("m_row_template");
    engine::node m_empty = bind("m_empty");
    std::vector<engine::ref<upgrade_item_controller>> m_rows;
    int m_used = 0;
    struct waiting_row {
        upgrade_offer offer;
        std::function<void()> buy;
        made_row made;
    };
    std::deque<waiting_row> m_waiting;
    engine::in_turn m_adding;
    subscriptions m_buy_subscriptions;
    std::int64_t m_shared_in_frame = -1;
};

/// The row that buys every upgrade in reach with one tap.
struct fast_activate_item_controller : engine::component {
    engine::button m_buy_button = bind("m_buy_button");
    engine::label m_name = bind("m_name");
    engine::image m_icon = bind("m_icon");
};

} // namespace orvanta
