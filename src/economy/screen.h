#pragma once

#include "engine/task.h"
#include "foundation/ui/reward_collection.h"

#include <functional>
#include <string>

/// All that the economy asks of the main screen. Tests and tools run without one: it then counts as focused and
/// free, and nothing is shown.
namespace orvanta::economy_screen {

bool has_focus();
/// No window, ad or purchase covers it.
bool is_free();

void show_unlock(int business_index, const std::string& text);
void show_rewards(const reward_collection& rewards, bool interstitial_after, std::function<void()> on_gathered = {});
void show_game_over();
/// Waits until the screen is free.
void show_investors_offer();
void show_permanent_no_ads_pass();
engine::task<> wait_for_connection();

} // namespace orvanta::economy_screen
