#pragma once

namespace orvanta {

/// For saves from before there were avatars: unlocks those whose world or manager the player already has.
void unlock_earned_avatars();

} // namespace orvanta
