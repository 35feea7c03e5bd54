/*
 * Gives the tools and the menus one shared set of callbacks.
 */
#include "screens/meta/developer_windows.h"

#include "engine/per_run.h"

namespace orvanta {

developer_windows& developer_windows::instance() {
    return engine::per_run<developer_windows>();
}

} // namespace orvanta
