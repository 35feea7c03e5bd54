/*
 * Walks the avatar list and works out from the saved progress which avatars the player has already
 * earned. The world test comes first and needs no world document to be loaded. Only avatars that
 * ask for more than entering go on to load their world and look for the manager in its three
 * lists.
 */
#include "online/avatar_migration.h"

#include "app/save/application.h"
#include "economy/avatars_model.h"
#include "economy/world_tables.h"
#include "online/social_service.h"

#include <algorithm>

namespace orvanta {
namespace {

using business = world_data::business_desc;

/// Above this index a world's discount managers are taken as hired: its document is not kept for long.
constexpr int c_last_lasting_world = 3;

bool has_entered(int world_index) {
    // A negative index asks for no particular world and passes. A world whose document is gone
    // still counts through the list of unlocked worlds.
    return world_index < 0 || world_data::is_world_exists(world_index) ||
           std::ranges::count(application::common().unlocked_worlds, world_index) > 0;
}

bool has_hired(int world_index, const std::string& manager_id) {
    const world_data world = world_data::load(world_index);
    const bool decipher = world_index < application::events_start_index;

    // Nothing when the manager is not in the list.
    const auto hired_from = [&](const std::vector<world_tables::villain>& managers,
                                bool business::* flag) -> std::optional<bool> {
        const auto found = std::ranges::find(managers, manager_id, &world_tables::villain::localization_id);
        if (found == managers.end())
            return std::nullopt;
        const int index = found->disaster_id;
        // An index outside the world's businesses gives false, not nothing: the manager was found
        // in this list, so the later lists are not searched.
        return index >= 0 && index < std::ssize(world.businesses) && world.businesses[index].*flag;
    };

    // A prestige dismisses the regular managers, and whoever came that far has had them.
    if (const auto hired =
            hired_from(data_helper::load_world_villains(world_index, decipher, false), &business::has_manager))
        return *hired || world.num_investor_claims > 0;

    auto hired = hired_from(data_helper::load_world_mega_discount_villains(world_index, decipher, false),
                            &business::has_cheaper_manager);
    // This tests whether the manager was listed, not whether they were hired; a listed manager who
    // was not hired keeps the answer false.
    if (!hired)
        hired = hired_from(
            data_helper::load_world_small_discount_and_fast_activate_villains(world_index, decipher, false).first,
            &business::has_small_cheaper_manager);
    // In world 4 being listed is enough, while in world 2 the business must carry the flag. A
    // manager in none of the lists gives false in either.
    return hired && (*hired || world_index > c_last_lasting_world);
}

} // namespace

void unlock_earned_avatars() {
    social_service& social = social_service::instance();
    for (const data::avatar_model& avatar : social.avatar_models().avatars) {
        if (avatar.unlock_mode == data::avatar_unlock::available_by_default || !has_entered(avatar.world_required))
            continue;
        if (avatar.unlock_mode == data::avatar_unlock::enter_world ||
            has_hired(avatar.world_required, avatar.managerd_id_required))
            social.unlock_avatar(avatar.id);
    }
}

} // namespace orvanta
