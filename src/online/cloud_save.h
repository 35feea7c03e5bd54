#pragma once

#include "app/save/server_user_data.h"
#include "engine/task.h"

#include <optional>

/// A copy of the player's progress in the cloud database, under their id. The game does not make one by itself.
namespace orvanta::cloud_save {

/// Uploads what is saved on this device, and returns whether that worked.
engine::task<bool> local_data_to_server();
engine::task<bool> set_firestore_user(server_user_data documents);
/// Nothing when there is no copy, or it cannot be had or read.
engine::task<std::optional<server_user_data>> get_firestore_user();

} // namespace orvanta::cloud_save
