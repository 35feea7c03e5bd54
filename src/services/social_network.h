#pragma once

#include "engine/task.h"

#include <optional>
#include <string>

/// The social network: login, the player's name and picture, sharing and app events.
namespace orvanta::social_network {

/// Returns at once. From then on game time stands still while a screen of the service covers the game.
void initialize();
bool is_initialized();
void set_advertiser_tracking_enabled(bool enabled);

// The player. Each text is empty when there is none to be had.
/// Returns the user id.
engine::task<std::string> login();
void logout();
bool is_logged_in();
std::string get_social_user_id();
/// A secret: never log it.
std::string get_social_user_token();
engine::task<std::string> get_social_first_name();
/// The bytes of a PNG file of 128 by 128 pixels.
engine::task<std::optional<std::string>> load_profile_picture();
/// Writes them to the log.
engine::task<> GetFriendsPlayingThisGame();

// Both end on any result.
engine::task<> invite();
engine::task<> share();

// App events, dropped until the service is initialised
void log_completed_tutorial_event(const std::string& content_id, int success);
void log_achieved_level(const std::string& level);
void log_unlocked_achievement_event(const std::string& content_id, int success);
void log_purchase(const std::string& product_id, float price, const std::string& currency);

} // namespace orvanta::social_network
