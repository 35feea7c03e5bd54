#pragma once

#include "foundation/data/record.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/variable.h"

#include <cstdint>
#include <string>

namespace orvanta {

/// How the player's id was obtained. The numbers are stored.
enum class user_id_kind {
    unknown,
    google_play_games,
    apple_game_center,
    login_with_facebook,
    login_with_apple,
    anonymous,
    unique_device_id
};
constexpr std::string_view names_of(user_id_kind) {
    return "unknown, google_play_games, apple_game_center, login_with_facebook, login_with_apple, anonymous, "
           "unique_device_id";
}

/// The save document of this device: the player's switches, the language and the version of the whole save.
struct system_data {
    static constexpr int current_version = 4;

    struct cheats_t {
        double multiplier = 1;
        bool use_local_time = false;
        int forced_event = -1;
        int forced_event_rank = -1;
        std::int64_t forced_event_start_time = 0;
        std::int64_t forced_event_duration_s = 60;
        bool cash_spend_is_original = true;

        RECORD_FIELDS(cheats_t, multiplier, use_local_time, forced_event, forced_event_rank, forced_event_start_time,
                      forced_event_duration_s, cash_spend_is_original)
    };

    /// A fresh document speaks the device's language.
    static system_data load();
    void save() const;
    void backup() const { save(); }
    /// Applies the language, with the current world's texts, and the music switch, now and at every change.
    void initialize();
    // The file that older versions wrote.
    static std::string path(bool prev);
    static void erase();

    variable<int> version{current_version};
    toggle_variable sounds{true};
    toggle_variable music{true};
    toggle_variable notifications{true};
    toggle_variable scientific_notation{false};
    std::string app_version;
    std::string user_id_str;
    user_id_kind user_id_type = user_id_kind::unknown;
    /// When the game last lost focus.
    std::int64_t last_open_time = 0;
    cheats_t cheats;
    std::string platform = "android";
    variable<localization::language_name> language;

    RECORD_FIELDS(system_data, version, sounds, music, notifications, scientific_notation, app_version, user_id_str,
                  user_id_type, last_open_time, cheats, platform, language)

private:
    subscriptions m_subscriptions;
};

} // namespace orvanta
