#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace web_service {

/// Whether the request's "token" was made for its "user_id".
bool has_good_token(const nlohmann::json& request, const std::string& key);
/// Whether its "hash" covers all its other members.
bool has_good_hash(nlohmann::json request, const std::string& key);
/// Compares in a time that tells nothing of where two texts of one length differ.
bool same_secret(std::string_view given, std::string_view expected);

} // namespace web_service
