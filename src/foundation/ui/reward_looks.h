#pragma once

#include <cstdint>
#include <string>

/// The pictures and names that a reward has wherever it is shown: in the shop, the offers and the reward popup.
namespace orvanta {

// Pictures
std::string gold_picture(std::int64_t gold);
std::string time_warp_picture(std::int64_t days);
/// The same picture as the reward of that factor has everywhere else.
std::string multiplier_picture(std::int64_t multiplier);
inline constexpr auto c_multiplier_picture = "art/rewards/multiplier";
inline constexpr auto c_investor_claim_picture = "art/rewards/investor_claim";

// Texts
std::string gold_title(std::int64_t gold);
std::string multiplier_title(std::int64_t multiplier);
std::string time_warp_title(std::int64_t days);

} // namespace orvanta
