#pragma once

namespace orvanta {

/// What one press of a business's button buys in the current buy mode, and at what price. The row shows it and the
/// press pays it.
struct level_offer {
    int levels = 0;
    double price = 0;
    bool can_buy = false;
    /// The business is at its last level.
    bool maxed = false;

    /// In the world that is loaded.
    static level_offer for_business(int index);
};

} // namespace orvanta
