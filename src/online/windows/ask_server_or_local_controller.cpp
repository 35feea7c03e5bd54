/*
 * Shows the choice between two sets of progress and then carries it out. Taking the cloud's
 * replaces the documents in `application`, saves them and starts a change to world 0; keeping the
 * local one starts an upload. Either way the current account is written into the system data, for
 * an upload only once it has succeeded.
 */
#include "online/windows/ask_server_or_local_controller.h"

#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "foundation/ui/main_screen.h"
#include "online/cloud_save.h"

#include <utility>

namespace orvanta {
namespace {

void remember_account() {
    application::system().user_id_str = user_id::instance().m_value;
    application::system().user_id_type = user_id::instance().m_type;
    application::system().save();
}

engine::task<> upload_local_progress() {
    if (co_await cloud_save::local_data_to_server())
        remember_account();
}

void adopt(const server_user_data& cloud) {
    // Checked before anything is touched, so an incomplete cloud save leaves the local progress
    // whole.
    if (!cloud.m_system_data || !cloud.m_common_data || !cloud.m_worlds[0])
        return;
    // The running scene belongs to the documents that are about to go.
    if (const auto screen = main_screen::instance())
        screen->hide();
    application::system() = *cloud.m_system_data;
    application::common() = *cloud.m_common_data;
    application::common().world_index = 0;
    application::common().tutorial = false;
    application::common().save();
    // Has to follow the replacement of the system data, which would otherwise overwrite the
    // account. It also saves that data.
    remember_account();
    application::world() = *cloud.m_worlds[0];
    // A world that the cloud lacks is skipped, and this loop writes nothing to its slot.
    for (int index = 0; index < server_user_data::m_num_worlds; ++index)
        if (cloud.m_worlds[index])
            cloud.m_worlds[index]->save(index);
    engine::start(application::instance().change_world(0, false));
}

} // namespace

engine::task<> ask_server_or_local_controller::show_and_wait() {
    co_await appear();
    // A click on the backdrop counts as keeping the local progress.
    const bool use_cloud =
        co_await first_click(m_on_use_server_data, m_on_use_local_data, m_backdrop) == m_on_use_server_data;
    co_await disappear();
    // Empties the request whichever choice was made, so the same cloud data is not taken up again
    // later.
    const auto cloud = std::exchange(application::instance().m_requested_exist_server_data, std::nullopt);
    if (!use_cloud)
        engine::start(upload_local_progress());
    else if (cloud)
        adopt(*cloud);
}

} // namespace orvanta
