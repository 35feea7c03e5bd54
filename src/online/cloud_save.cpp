/*
 * Stores the player's system, common and world documents as one cloud record and reads them back.
 * Each document becomes JSON, is compressed and fills its own optional text, so one that is absent
 * stays absent in both directions. Uploading gathers the local documents and passes them to
 * set_firestore_user, which adds the time and writes. Reading uses the same path, built from the
 * user id, and undoes the steps in reverse.
 */
#include "online/cloud_save.h"

#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "foundation/data/encryption_helper.h"
#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"
#include "platform/services/cloud_database.h"

namespace orvanta::cloud_save {
namespace {

using packed = std::optional<std::string>;

// The world slots are spelled out here, in the packing and in the unpacking, so another world
// means a change in all three places.
struct cloud_record {
    packed compressed_common;
    packed compressed_system;
    packed compressed_world_0;
    packed compressed_world_1;
    packed compressed_world_2;
    std::int64_t last_edit_date = 0;
    /// The same moment in microseconds.
    std::int64_t timestamp = 0;

    RECORD_FIELDS(cloud_record, compressed_common, compressed_system, compressed_world_0, compressed_world_1,
                  compressed_world_2, last_edit_date, timestamp)
};

platform::cloud_path record_path() {
    return {"saves", user_id::instance().m_value};
}

template <class Document>
packed pack(const std::optional<Document>& document) {
    if (!document)
        return std::nullopt;
    return helpers::string_compression::compress(serializer::to_string_json(*document, true));
}

template <class Document>
std::optional<Document> unpack(const packed& text) {
    if (!text)
        return std::nullopt;
    // Exceptions from decompressing or parsing are left to the catch in get_firestore_user.
    return serializer::from_string_json<Document>(helpers::string_compression::decompress(*text));
}

} // namespace

engine::task<bool> local_data_to_server() {
    debug::log("local_data_to_server started!");
    server_user_data documents{.m_system_data = application::system(), .m_common_data = application::common()};
    for (int index = 0; index < server_user_data::m_num_worlds; ++index) {
        // The world being played is taken from the running application, the others from their
        // stored documents. A world without either stays empty and is uploaded as absent.
        if (index == application::common().world_index)
            documents.m_worlds[index] = application::world();
        else if (world_data::is_world_exists(index))
            documents.m_worlds[index] = world_data::load(index);
    }
    const bool uploaded = co_await set_firestore_user(std::move(documents));
    debug::log("local_data_to_server done!");
    co_return uploaded;
}

engine::task<bool> set_firestore_user(server_user_data documents) {
    // One reading of the clock serves both time fields: 1,700,000,000 seconds becomes
    // 1,700,000,000,000,000 microseconds, which fits easily in 64 bits.
    const std::int64_t now = network_time::now_seconds();
    // The values are matched by position, with common before system, whereas server_user_data
    // starts with system. Swapping two would still compile, because all five texts have the same
    // type.
    const cloud_record record{pack(documents.m_common_data),
                              pack(documents.m_system_data),
                              pack(documents.m_worlds[0]),
                              pack(documents.m_worlds[1]),
                              pack(documents.m_worlds[2]),
                              now,
                              now * 1'000'000};
    return platform::cloud_database::instance().write(record_path(), serializer::to_string_json(record, true));
}

engine::task<std::optional<server_user_data>> get_firestore_user() {
    const platform::cloud_reply reply = co_await platform::cloud_database::instance().read(record_path());
    if (!reply.json)
        co_return std::nullopt;
    // One document that fails to unpack discards the whole copy, so the caller does not mistake a
    // damaged document for an absent one.
    try {
        const auto record = serializer::from_string_json<cloud_record>(*reply.json);
        co_return server_user_data{unpack<system_data>(record.compressed_system),
                                   unpack<common_data>(record.compressed_common),
                                   {unpack<world_data>(record.compressed_world_0),
                                    unpack<world_data>(record.compressed_world_1),
                                    unpack<world_data>(record.compressed_world_2)},
                                   record.last_edit_date};
    } catch (const std::exception& failure) {
        debug::error("the cloud save cannot be read: {}", failure.what());
        co_return std::nullopt;
    }
}

} // namespace orvanta::cloud_save
