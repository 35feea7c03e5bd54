/*
 * Wraps the platform's social network service in free functions for login, profile data, sharing
 * and app events. initialize starts the service in the background, and app events sent before it
 * is ready are dropped, not queued. Login state is not kept here: each query reads the service's
 * current access, which is absent while nobody is logged in. JSON requests go through graph_get,
 * which logs a failure and hands back an empty record, so its callers need no error handling.
 */
#include "services/social_network.h"

#include "engine/clock.h"
#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"
#include "platform/services/social_network_service.h"
#include "platform/settings.h"

#include <vector>

namespace orvanta::social_network {
namespace {

struct profile_reply {
    std::string first_name;

    RECORD_FIELDS(profile_reply, first_name)
};

struct friend_entry {
    std::string name;

    RECORD_FIELDS(friend_entry, name)
};

struct friends_reply {
    std::vector<friend_entry> data;

    RECORD_FIELDS(friends_reply, data)
};

platform::social_network_service& service() {
    return platform::social_network_service::instance();
}

/// A request that fails gives an empty record.
template <class Reply>
engine::task<Reply> graph_get(std::string path) {
    platform::social_reply reply = co_await service().graph_get(path);
    try {
        if (reply.error.empty())
            co_return serializer::from_string_json<Reply>(reply.body);
    } catch (const format_error& failure) {
        // A body that cannot be parsed is turned into an error of the reply, so both kinds of
        // failure end in the same log line and the empty record.
        reply.error = failure.what();
    }
    debug::error("social_network: {} failed: {}", path, reply.error);
    co_return Reply{};
}

// The argument is true when the game comes back into view. That sets the time scale to 1, whatever
// it was before the game was covered.
void on_hide_game(bool game_shown) {
    engine::clock::set_time_scale(game_shown ? 1 : 0);
    engine::log::info(game_shown ? "GAME SHOWN+++" : "GAME HIDDEN---");
}

engine::task<> start_service() {
    // Attached before the wait, so that a screen shown during initialization already stops the
    // game time.
    service().on_game_shown.add(on_hide_game);
    co_await service().initialize();
    // Counts as a failure only if there is no access either; with access at hand the app is
    // activated all the same.
    if (!is_initialized() && !is_logged_in()) {
        debug::error("social_network: the service failed to initialize");
        co_return;
    }
    service().activate_app();
    debug::log("social_network: initialized: {}, logged in: {}", is_initialized(), is_logged_in());
}

void log_event(const std::string& name, const platform::parameters& values) {
    if (is_initialized())
        service().log_event(name, values);
}

} // namespace

void initialize() {
    if (is_initialized())
        service().activate_app();
    else
        engine::start(start_service());
}

bool is_initialized() {
    return service().is_initialized();
}

void set_advertiser_tracking_enabled(bool enabled) {
    // Nothing is remembered when the service is not ready, so the caller has to set it again after
    // initialization.
    if (is_initialized())
        service().set_advertiser_tracking(enabled);
}

// Access may be present even though this login was cancelled, for example from an earlier one. The
// result is then empty while is_logged_in still returns true, so an empty text does not prove that
// the player is logged out.
engine::task<std::string> login() {
    const bool cancelled = !co_await service().log_in();
    const auto access = service().access();
    debug::log("social_network: login cancelled: {}, has access: {}", cancelled, access.has_value());
    if (!access)
        co_return "";
    debug::log("social_network: user id: {}", access->user_id);
    for (const std::string& permission : access->permissions)
        debug::log("social_network: permission: {}", permission);
    co_return cancelled ? "" : access->user_id;
}

void logout() {
    service().log_out();
}

bool is_logged_in() {
    return service().access().has_value();
}

std::string get_social_user_id() {
    // Without access a default-constructed record stands in, so there is no optional to
    // dereference.
    return service().access().value_or(platform::social_access{}).user_id;
}

std::string get_social_user_token() {
    return service().access().value_or(platform::social_access{}).token;
}

engine::task<std::string> get_social_first_name() {
    if (!is_logged_in())
        co_return "";
    // A failed request yields an empty name, the same result as for a player who is not logged in.
    const auto profile = co_await graph_get<profile_reply>("/me?fields=first_name");
    debug::log("social_network: first name: {}", profile.first_name);
    co_return profile.first_name;
}

engine::task<std::optional<std::string>> load_profile_picture() {
    // Calls the service directly, because the body is image data and the graph_get above would try
    // to parse it as JSON.
    const auto reply = co_await service().graph_get("/me/picture?redirect=true&width=128&height=128");
    debug::log("result.Error: {}", reply.error);
    co_return reply.error.empty() ? std::optional(reply.body) : std::nullopt;
}

engine::task<> GetFriendsPlayingThisGame() {
    // A failed request looks like an empty list here and logs a size of 0 after the error.
    const auto friends = co_await graph_get<friends_reply>("/me/friends");
    debug::log("friendsList: {}", friends.data.size());
    for (const friend_entry& each : friends.data)
        debug::log("friend: {}", each.name);
}

engine::task<> invite() {
    const auto reply = co_await service().send_app_request("Come play this great game!");
    debug::log("AppRequest: {}", reply.body);
}

engine::task<> share() {
    co_await service().share_link(platform::settings::text("social_network/share_link"), "Play this game!",
                                  "This is cool game!");
}

void log_completed_tutorial_event(const std::string& content_id, int success) {
    log_event("tutorial_completion", {{"content_id", content_id}, {"success", success}});
}

void log_achieved_level(const std::string& level) {
    log_event("level_achieved", {{"level", level}, {"success", 1}, {"item_count", 1}});
}

void log_unlocked_achievement_event(const std::string& content_id, int success) {
    log_event("achievement_unlocked", {{"content_id", content_id}, {"success", success}});
}

// The price goes out as given, without the revenue multiplier that on_purchase_for_mmp applies.
void log_purchase(const std::string& product_id, float price, const std::string& currency) {
    log_event("purchase", {{"price", price}, {"currency", currency}, {"content_id", product_id}, {"item_count", 1}});
}

} // namespace orvanta::social_network
