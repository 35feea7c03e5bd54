#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace web_service {

/// Whether the request's "token" was made for its "user_id".
bool has_good_token(const nlohmann::json& request, const std::string& key);
/// Whether its "hash" covers all its other members.
bool has_good_hash(nlohmann::json request, const std::string& key);

} // namespace web_service
