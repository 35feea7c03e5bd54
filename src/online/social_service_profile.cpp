/*
 * Keeps the player's nickname, country, chosen avatar and avatar unlocks in the platform
 * preferences, and reads them back from there at each call. The constructor loads the avatar table
 * and sees to it that a nickname exists. For an invited player, nickname and avatar also go to the
 * web service: the nickname is stored after the service accepts it, the avatar at once. Game
 * events enter through the two notify methods, which look for a matching avatar in the table and
 * pass its id to `unlock_avatar`. That method stores the unlock and raises a separate flag for new
 * avatars before it signals.
 */
#include "online/social_service.h"

#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "economy/avatars_model.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "foundation/data/serializer.h"
#include "foundation/reactive/detached.h"
#include "online/social_api.h"
#include "platform/preferences.h"

#include <algorithm>

namespace orvanta {
namespace {

using platform::preferences;

constexpr const char* c_nick_key = "user_nick_name";
constexpr const char* c_country_key = "social_country_code";
constexpr const char* c_avatar_key = "current_avatar_id";
constexpr const char* c_has_new_avatars_key = "has_new_avatars";
constexpr const char* c_nick_prefix = "Player_";

// These numbers are saved on the device, so their order must stay. `locked` is not written by any
// method here: a locked avatar simply has no key, and 0 serves as the fallback when one is read.
enum avatar_state { locked, unlocked_new, unlocked_old };

std::string unlock_key(const std::string& avatar_id) {
    return "avatar_id_unlocked_" + avatar_id;
}

/// In UTF-16 units, as the web service counts: a character of four bytes takes two.
int nick_length(std::string_view nick) {
    int units = 0;
    // Bytes of the form 10xxxxxx continue a character and add nothing. "é" (c3 a9) counts 1, and
    // an emoji such as f0 9f 98 80 counts 2.
    for (const unsigned char byte : nick)
        if ((byte & 0xc0) != 0x80)
            units += byte >= 0xf0 ? 2 : 1;
    return units;
}

// Both strings are taken by value because they are used across a suspension. A refused nickname
// leaves the stored one untouched.
engine::task<bool> store_nick_if_accepted(std::string user, std::string nick) {
    const bool accepted = (co_await social_api::set_user_nick(user, nick)).status;
    if (accepted)
        preferences().set_string(c_nick_key, nick);
    co_return accepted;
}

void unlock_first_match(social_service& social, data::avatar_unlock mode, int world_id, const std::string& manager_id) {
    // The tutorial event is the first event with other tables.
    const int world = world_id == application::tutorial_basic_event_index ? application::events_start_index : world_id;
    const auto& avatars = social.avatar_models().avatars;
    // The first match in table order is the one that counts. If it is already unlocked,
    // `unlock_avatar` does nothing, and later matches are not tried.
    const auto found = std::ranges::find_if(avatars, [&](const data::avatar_model& avatar) {
        return avatar.unlock_mode == mode && avatar.world_required == world &&
               (mode != data::avatar_unlock::buy_manager || avatar.managerd_id_required == manager_id);
    });
    if (found != avatars.end())
        social.unlock_avatar(found->id);
}

} // namespace

social_service& social_service::instance() {
    return engine::per_run<social_service>();
}

social_service::social_service()
    : m_avatar_models(std::make_unique<data::avatars_model>(
          serializer::from_string_json<data::avatars_model>(engine::resources::text("data/avatars_model").value()))) {
    // The number is drawn once and saved, so the nickname stays the same at later launches, for
    // instance "Player_4821".
    if (!preferences().has_key(c_nick_key))
        preferences().set_string(c_nick_key, c_nick_prefix + std::to_string(engine::random::range(1000, 9999)));
}

social_service::~social_service() = default;

std::string social_service::user_id() const {
    return orvanta::user_id::instance().m_value;
}

std::string social_service::current_country_code() {
    return preferences().get_string(c_country_key);
}

void social_service::set_current_country_code(const std::string& code) {
    preferences().set_string(c_country_key, code);
}

std::string social_service::user_nick() const {
    return preferences().get_string(c_nick_key, c_nick_prefix);
}

engine::task<bool> social_service::update_user_nick(std::string nick) {
    // Both limits are inclusive and are compared with UTF-16 units, so three emoji weigh six.
    if (nick_length(nick) < min_user_nick_len || nick_length(nick) > max_user_nick_len)
        co_return false;
    // Without an invitation nothing is sent, and the result says only that the length was
    // accepted.
    if (was_user_ivited())
        co_return co_await detached(store_nick_if_accepted(user_id(), nick));
    preferences().set_string(c_nick_key, nick);
    co_return true;
}

std::string social_service::current_avatar_id() const {
    return preferences().get_string(c_avatar_key, default_avatar_id);
}

void social_service::set_current_avatar_id(const std::string& avatar_id) {
    // The request is started without waiting, so the local choice below is stored and announced
    // whatever the service answers.
    if (was_user_ivited())
        engine::start(social_api::set_user_avatar(user_id(), avatar_id));
    preferences().set_string(c_avatar_key, avatar_id);
    avatar_changed.send(avatar_id);
}

bool social_service::is_avatar_unlocked(const std::string& avatar_id) const {
    // The mere presence of the key means unlocked, whatever its value. The default avatar needs no
    // key, and so stays unlocked after `clear_unlocked_avatars`.
    return avatar_id == default_avatar_id || preferences().has_key(unlock_key(avatar_id));
}

bool social_service::is_avatar_new(const std::string& avatar_id) const {
    return avatar_id != default_avatar_id && preferences().get_int(unlock_key(avatar_id), locked) == unlocked_new;
}

void social_service::unlock_avatar(const std::string& avatar_id) {
    // Leaving here keeps an avatar that was already seen from turning new again, and
    // `avatar_unlocked` from being sent twice for it.
    if (is_avatar_unlocked(avatar_id))
        return;
    preferences().set_int(unlock_key(avatar_id), unlocked_new);
    set_has_new_avatars(true);
    avatar_unlocked.send(avatar_id);
}

void social_service::set_avatar_old(const std::string& avatar_id) {
    // Without this check, writing the key for a locked avatar would unlock it.
    if (is_avatar_unlocked(avatar_id))
        preferences().set_int(unlock_key(avatar_id), unlocked_old);
}

bool social_service::has_new_avatars() const {
    return preferences().get_int(c_has_new_avatars_key) == 1;
}

void social_service::set_has_new_avatars(bool has_new) {
    preferences().set_int(c_has_new_avatars_key, has_new);
}

// Goes by the ids in the loaded table. The chosen avatar and the flag for new avatars are left as
// they are.
void social_service::clear_unlocked_avatars() {
    for (const data::avatar_model& avatar : avatar_models().avatars)
        preferences().delete_key(unlock_key(avatar.id));
}

void social_service::notify_manager_bought(int world_id, const std::string& manager_id) {
    unlock_first_match(*this, data::avatar_unlock::buy_manager, world_id, manager_id);
}

void social_service::notify_world_opened(int world_id) {
    // The manager id may be empty because it is compared only in the `buy_manager` mode.
    unlock_first_match(*this, data::avatar_unlock::enter_world, world_id, {});
}

} // namespace orvanta
