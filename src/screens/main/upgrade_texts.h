#pragma once

#include "screens/main/upgrade_item_controller.h"

#include <string>

/// How the upgrades of the current world are named, described and pictured.
namespace orvanta::upgrade_texts {

/// An upgrade, by its table and its place there.
struct upgrade_id {
    bool is_dark_energy = false;
    int index = 0;
};

/// The key of its name, which attribution also knows it by. Upgrades are numbered within their business or kind,
/// bought or not, so a name never changes. One without a text of its own has `fallback_name_key`.
std::string name_key(upgrade_id upgrade);
std::string fallback_name_key(upgrade_id upgrade);

upgrade_offer offer(upgrade_id upgrade, const std::string& name_key);

std::string business_name(int index);

} // namespace orvanta::upgrade_texts
