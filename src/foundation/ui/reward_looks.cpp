/*
 * Chooses picture paths and localized titles for rewards from their amounts. An amount without a
 * picture of its own gets a general one, so a path comes back for any number.
 */
#include "foundation/ui/reward_looks.h"

#include "foundation/localization/localization.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvanta {
namespace {

/// The most gold that each picture but the last stands for.
constexpr std::int64_t c_gold_picture_limits[] = {49, 100, 500, 1000};

} // namespace

std::string gold_picture(std::int64_t gold) {
    // Counts the limits that the amount exceeds, and the picture number is one more: 49 exceeds
    // none and gives gold_1, 50 gives gold_2, and 1001 exceeds all four and gives gold_5.
    const auto outgrown =
        std::ranges::count_if(c_gold_picture_limits, [gold](std::int64_t limit) { return gold > limit; });
    return fmt::format("art/shop/gold_{}", outgrown + 1);
}

std::string time_warp_picture(std::int64_t days) {
    // Only these lengths have a picture of their own; 2 days, say, gets the general one.
    return days == 1 || days == 7 || days == 10 || days == 14 ? fmt::format("art/rewards/time_warp_{}_day", days)
                                                              : "art/scenes/time_warp";
}

std::string multiplier_picture(std::int64_t multiplier) {
    return multiplier == 3 || multiplier == 12 || multiplier == 27
               ? fmt::format("art/rewards/multiplier_{}", multiplier)
               : c_multiplier_picture;
}

std::string gold_title(std::int64_t gold) {
    return localization::counted("MIND_CRYSTALS_COUNTED", gold);
}

std::string multiplier_title(std::int64_t multiplier) {
    return localization::format("MULTIPLIER_X", multiplier);
}

std::string time_warp_title(std::int64_t days) {
    return localization::counted("X_DAYS_TIME_WARP", days);
}

} // namespace orvanta
