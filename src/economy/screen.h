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

/// What the main screen puts behind the calls above while it lives. An empty entry answers as if there were no
/// screen.
struct hooks {
    /// The screen that filled the table in, so that an older one that dies late does not empty a newer one's.
    const void* owner = nullptr;
    std::function<bool()> has_focus;
    std::function<bool()> is_free;
    std::function<void(int business_index, const std::string& text)> show_unlock;
    std::function<void()> show_game_over;
    std::function<void()> show_investors_offer;
    std::function<void()> show_permanent_no_ads_pass;
};
/// The table of this run.
hooks& screen();
/// What the game puts up while the network is away; without it the economy only waits.
std::function<engine::task<>()>& connection_window();
/// What shows rewards to be gathered; without it they count as gathered at once.
using reward_window_opener =
    std::function<void(const reward_collection& rewards, bool interstitial_after, std::function<void()> on_gathered)>;
reward_window_opener& reward_window();

} // namespace orvanta::economy_screen
