#pragma once

#include "app/save/common_data.h"
#include "app/save/server_user_data.h"
#include "app/save/system_data.h"
#include "app/save/world_data.h"
#include "engine/geometry.h"
#include "engine/task.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

class logic;

/// Holds the three save documents, the economy, and the few things of this run that must outlive a scene.
/// A change of world replaces what is in all three documents: look them up again after every wait.
class application {
public:
    static constexpr int invalid_world_index = -1;
    static constexpr int events_start_index = 10;
    static constexpr int events_end_index = 102;
    static constexpr int tutorial_basic_event_index = 100;

    /// A reward that has been paid and waits for the main screen to show it.
    struct pending_reward {
        std::int64_t gold = 0;
        std::int64_t multiplier = 0;
        std::string message;
    };

    static application& instance();
    static system_data& system() { return instance().m_system; }
    static common_data& common() { return instance().m_common; }
    static world_data& world() { return instance().m_world; }

    // Loading and saving
    void initialize_save_data();
    void save();
    /// For a payment whose goods are granted later in the same frame.
    void save_at_end_of_frame() { m_save_at_end_of_frame = true; }
    /// Like `save`, but leaves the world's time away as it is.
    void backup();
    engine::task<> change_world(int world_index, bool save_current_world);
    /// Goes to world 0. The event worlds are deleted in the commit that moves the player, never before it.
    engine::task<> leave_finished_event();
    void delete_all_events_saves();
    void debug_erase(int world_index);
    void request_use_exist_server_data(server_user_data server_data) {
        m_requested_exist_server_data = std::move(server_data);
    }
    bool is_ask_exists_server_or_local_requested() const { return m_requested_exist_server_data.has_value(); }

    // This run
    static void push_pending_reward(std::int64_t gold, std::int64_t multiplier, std::string message = {});
    void add_developer_debug_message(std::string text);
    bool is_event_click_boost_active() const { return m_event_click_boost_timer > 0 && m_event_is_click_boost_started; }
    void preload_language_names();

    // What the documents imply
    bool is_cross_promo_unlocked() const;
    /// Store ids; nothing while no such offer is on.
    std::optional<std::string> current_offer_name() const;
    std::optional<std::string> current_investors_offer_name() const;

    // Names and addresses
    static std::string get_game_name() { return "Orvanta"; }
    /// The game's page in a web store, from the settings: a desktop has no store program to hand an app's id to.
    /// Empty when the settings name none.
    static std::string get_store_url();
    static std::string get_store_write_review_url() { return get_store_url(); }
    static std::string fixed_url(const std::string& text);
    /// Empty when the settings name no support address.
    static std::string get_mailus_url();
    static bool support_sign_in_with_apple() { return false; }

    /// Made anew by each main screen.
    std::shared_ptr<logic> m_logic;

    float m_seconds_since_start = 0;
    // A document was unreadable and its backup was tried; and the backup was no good either.
    bool m_prev_loading_system = false;
    bool m_prev_loading_common = false;
    bool m_prev_loading_world = false;
    bool m_prev_corrupted_system = false;
    bool m_prev_corrupted_common = false;
    bool m_prev_corrupted_world = false;
    /// Only in a developer build, for a player whose id the configuration lists in `developer_ids`.
    bool m_is_developer = false;
    engine::rect m_screen_safe_area;
    std::optional<server_user_data> m_requested_exist_server_data;

    // Kept here for the event screens.
    bool m_top_event_banner_closed = false;
    float m_event_click_boost_timer = 0;
    bool m_event_is_click_boost_started = false;
    std::int64_t m_event_click_boost_clicks_count_before_cooldown = 0;
    double m_event_click_boost_activity_duration = 0;
    std::string m_event_last_placement_open;

    /// What the developer log window lists: lines of a developer build while `show_log` is on.
    std::vector<std::string> m_developer_debug_messages;
    std::deque<pending_reward> m_pending_rewards;
    /// Each language's name for itself, in the order of the language list.
    std::vector<std::pair<localization::language_name, std::string>> s_preloaded_language_names;
    /// Goes up with the first change of world and stays up.
    bool m_world_changing = false;
    bool m_is_app_opening = true;
    bool m_is_world_scene_loading = false;

private:
    void convert_combined_legacy_file();
    engine::task<> switch_scenes(int world_index, bool save_current_world);

    system_data m_system;
    common_data m_common;
    world_data m_world;
    bool m_deletes_events_on_switch = false;
    bool m_save_at_end_of_frame = false;
    bool m_watches_frames = false;
};

} // namespace orvanta
