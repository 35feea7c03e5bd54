/*
 * Stores two callbacks in the shared developer_windows object, so that whoever opens these windows
 * needs only that object. Each window is looked up at the call.
 */
#include "devtools/developer_windows.h"

#include "devtools/cheats_controller.h"
#include "devtools/log_controller.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/meta/developer_windows.h"

namespace orvanta::devtools {

void fill_in_developer_windows() {
    developer_windows& windows = developer_windows::instance();
    windows.open_cheats = [] { engine::start(window<cheats_controller>()->show_and_wait()); };
    windows.open_log = [] { log_controller::open_for_developer(); };
}

} // namespace orvanta::devtools
