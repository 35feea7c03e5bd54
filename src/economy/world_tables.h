#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

/// The fixed rules of one world, as read from "worlds/N/". Lists keep the order of their tables, and a position in a
/// list is the id that the save documents keep. Icons are resource paths; a missing picture leaves the path empty.
struct world_tables {
    /// A business.
    struct disaster {
        std::string localization_id;
        std::string icon;
        /// The price of the first level, and the factor by which each level is dearer than the one before.
        double cost = 0;
        double coefficient = 0;
        /// Seconds of one cycle.
        double duration = 0;
        /// Energy for each second and level, before any multiplier.
        double productivity = 0;
    };

    /// A manager. The price is in energy or in dark energy, by the list that holds the manager.
    struct villain {
        int disaster_id = 0;
        std::string name;
        std::string localization_id;
        std::string icon;
        double price = 0;
    };

    /// Something real to compare a big number with.
    struct equivalent {
        std::string id;
        std::string icon;
        double mantissa = 0;
        double exponent = 0;

        double get_atoms() const;
    };

    struct manager_data {
        int m_disaster_index = 0;
        double m_price = 0;
    };

    struct upgrade_data {
        enum class type_t {
            multiplier_disaster,
            multiplier_all,
            /// Adds percentage points to what each unit of dark energy gives.
            dark_energy,
            /// Free levels that do not raise the price of later ones.
            level_up,
        };

        type_t m_type = type_t::multiplier_disaster;
        /// -1 when the upgrade is not tied to a business.
        int m_disaster = -1;
        double m_value = 0;
        double m_price = 0;
    };

    enum class multiplier_type { profit, speed };

    /// A milestone of one business.
    struct level_t {
        static constexpr int c_every_business = 100;

        multiplier_type m_multiplier_type = multiplier_type::profit;
        int m_level = 0;
        double m_multiplier = 1;
        int m_affected_disaster_index = 0;
    };

    /// A group milestone: every business has to reach its level.
    struct all_levels_reward {
        static constexpr int c_every_business = -1;

        multiplier_type m_multiplier_type = multiplier_type::profit;
        double m_multiplier = 1;
        int m_mind_crystals = 0;
        int m_power_crystals = 0;
        int m_level = 0;
        int m_affected_disaster = c_every_business;
    };

    std::vector<disaster> m_disasters;
    /// For each business its milestones, at least one. The last is the level cap of a main world.
    std::vector<std::vector<level_t>> m_levels;
    /// One record for each level, in order of first appearance.
    std::vector<all_levels_reward> m_all_levels_reward;
    std::vector<upgrade_data> m_all_energy_upgrades;
    std::vector<upgrade_data> m_all_dark_energy_upgrades;
    /// Managers who run a business, and those who discount it; both are paid in energy.
    std::vector<villain> m_villains;
    std::vector<villain> m_mega_discount_villains;
    /// Paid in dark energy: a tenth off one business, and the manager who buys upgrades in bulk.
    std::vector<villain> m_small_discount_villains;
    std::optional<villain> m_fast_activate_villain;
};

/// A table that is missing or cannot be understood. The message names its path and row.
class table_error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads the tables of a world. Those of the main worlds are enciphered. All loaders throw `table_error`.
namespace data_helper {

/// Gives the plain text of a table by its resource path, or nothing.
using table_reader = std::function<std::optional<std::string>(const std::string& path, bool decipher)>;
std::optional<std::string> read_resource(const std::string& path, bool decipher);

world_tables load_world_tables(int world_index, bool decipher, const table_reader& read = read_resource);
/// Starts reading a world's tables on another thread, for `read_world_tables` to take later in the run.
void read_world_tables_ahead(int world_index, bool decipher);
/// Those read ahead for this world, or else read now.
world_tables read_world_tables(int world_index, bool decipher);

std::vector<world_tables::villain> load_world_villains(int world_index, bool decipher, bool with_sprites);
std::vector<world_tables::villain> load_world_mega_discount_villains(int world_index, bool decipher, bool with_sprites);
std::pair<std::vector<world_tables::villain>, std::optional<world_tables::villain>>
load_world_small_discount_and_fast_activate_villains(int world_index, bool decipher, bool with_sprites);

/// "worlds/N/" and the name.
std::string world_path(int world_index, std::string_view name);
/// The path of a picture in the world's art folder; empty when there is none. The tutorial event has the pictures of
/// the first event world.
std::string world_picture(int world_index, std::string_view name);

/// Reads "250", "1.5e20" or "2 Decillion". What cannot be read is logged and gives 0; an unknown name is ignored.
double string_name_to_double(std::string_view text);

} // namespace data_helper
} // namespace orvanta
