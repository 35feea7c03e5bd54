#pragma once

#include "engine/component.h"
#include "engine/task.h"
#include "foundation/reactive/subscriptions.h"

namespace orvanta {

/// The page of the worlds window that sells reality crystals, for power crystals or for gold.
class megatoken_tab : public engine::component {
public:
    static constexpr auto c_template = "ui/windows/megatoken_tab";

    /// One of the two prices is 0.
    struct pack {
        const char* button;
        int count;
        int power_crystals;
        int gold;
    };

    /// Binds the buttons and shows the page.
    void fill(subscriptions& bindings);

private:
    engine::task<> buy_reality_crystals(pack offer);

    /// From the tap to the end of the reward popup.
    engine::flow m_purchase;
};

} // namespace orvanta
