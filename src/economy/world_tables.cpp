/*
 * Reads the tables of one world and turns their rows into typed records. A `loader` holds the
 * world, the reading options and, once `businesses()` has run, the number of businesses that later
 * references are checked against. `load_world_tables` runs the full sequence; the villain
 * functions read single tables with a loader of their own. `read_world_tables_ahead` can start the
 * full load on another thread, and `read_world_tables` then collects the result if it was started
 * for the same world and setting.
 */
#include "economy/world_tables.h"

#include "app/save/application.h"
#include "economy/table.h"
#include "engine/per_run.h"
#include "engine/resources.h"
#include "foundation/data/encryption_helper.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <tuple>

namespace orvanta {

double world_tables::equivalent::get_atoms() const {
    // A mantissa of 2.5 with exponent 6 gives 2500000.
    return mantissa * std::pow(10.0, exponent);
}

namespace data_helper {
namespace {

using table::cell, table::to_int, table::to_number;
using villain = world_tables::villain;
using upgrade_data = world_tables::upgrade_data;

// Built on first use and constant afterwards. The initialization of a static local is thread-safe,
// which matters because tables may be loaded on two threads at once. Lookups use lower-case names,
// so the keys have to be in lower case.
const std::map<std::string, int>& powers_by_name() {
    static const auto c_powers = [] {
        std::map<std::string, int> powers;
        for (int power = 3; power <= 312; power += 3)
            powers.emplace(helpers::get_name_by_power_of_10(power, false, true), power);
        return powers;
    }();
    return c_powers;
}

/// Takes a word out of a cell, and says whether it was there.
bool strip(std::string& text, std::string_view word) {
    const std::size_t size = text.size();
    text = strings::replace_all(text, word, "");
    return text.size() != size;
}

/// "2", "s2", "ALL_3" or "s5_2": an "s" for speed, the business it acts on, and the factor.
struct multiplier_cell {
    // "s5_2" loses its "s" and becomes a speed multiplier, then splits into target "5" and factor
    // 2. A plain "2" has no underscore, so `target` stays empty and the caller decides what it
    // acts on. "ALL_3" keeps the profit type, since only a lower-case "s" marks speed.
    explicit multiplier_cell(std::string text) {
        if (strip(text, "s"))
            type = world_tables::multiplier_type::speed;
        const auto pieces = strings::split(text, "_");
        if (pieces.size() > 1)
            target = pieces[0];
        factor = to_number(pieces.size() > 1 ? pieces[1] : text);
    }

    world_tables::multiplier_type type = world_tables::multiplier_type::profit;
    std::optional<std::string> target;
    double factor = 1;
};

// Call `businesses()` first when references should be checked against the real count. A loader
// that has not read them refuses only negative indices.
class loader {
public:
    loader(int world_index, bool decipher, bool with_sprites, table_reader read = read_resource)
        : m_world_index(world_index), m_decipher(decipher), m_with_sprites(with_sprites), m_read(std::move(read)) {}

    /// Once these are read, every later table is checked against their number.
    std::vector<world_tables::disaster> businesses() {
        std::vector<world_tables::disaster> result;
        for_each_row("disasters/data", [&](const csv_row& row) {
            result.push_back({.localization_id = cell(row, "name_localization_id"),
                              .icon = icon(row),
                              .cost = to_number(cell(row, "cost")),
                              .coefficient = to_number(cell(row, "coefficient")),
                              .duration = to_number(cell(row, "duration")),
                              .productivity = to_number(cell(row, "productivity"))});
        });
        // Checked before the count is stored, so a stored count is at least 1.
        require_rows("disasters/data", result.size());
        m_business_count = static_cast<int>(result.size());
        return result;
    }

    // A multiplier without a target acts on the business whose table this is: in "levels/4", "2"
    // affects business 4, "ALL_2" every business and "5_2" business 5.
    std::vector<world_tables::level_t> milestones(int business) const {
        const std::string name = "levels/" + std::to_string(business);
        std::vector<world_tables::level_t> result;
        for_each_row(name, [&](const csv_row& row) {
            const multiplier_cell multiplier(cell(row, "multiplier"));
            int affected = business;
            if (multiplier.target == "ALL")
                affected = world_tables::level_t::c_every_business;
            else if (multiplier.target)
                affected = to_business(*multiplier.target);
            result.push_back({multiplier.type, to_int(cell(row, "level")), multiplier.factor, affected});
        });
        require_rows(name, result.size());
        return result;
    }

    // Rows with the same level are merged into one entry, so a level can give crystals and a
    // multiplier together: rows "mc10" and "s2" at level 25 become one milestone with 10 mind
    // crystals and a speed factor of 2. The table may be missing, which gives an empty list.
    std::vector<world_tables::all_levels_reward> group_milestones() const {
        std::vector<world_tables::all_levels_reward> result;
        for_each_row("levels/all", [&](const csv_row& row) {
            const int level = to_int(cell(row, "level"));
            const auto found = std::ranges::find(result, level, &world_tables::all_levels_reward::m_level);
            // The reference stays valid for the rest of the row, because nothing else is added to
            // `result` until the next one.
            auto& milestone = found == result.end() ? result.emplace_back() : *found;
            milestone.m_level = level;

            std::string reward = cell(row, "reward");
            // The crystal words are tried first, because a cell such as "gold10" would fail as a
            // multiplier. The `||` stops at the first word found.
            if (strip(reward, "gold") || strip(reward, "mc")) {
                milestone.m_mind_crystals = to_int(reward);
            } else if (strip(reward, "cryptocoin") || strip(reward, "pc")) {
                milestone.m_power_crystals = to_int(reward);
            } else {
                const multiplier_cell multiplier(reward);
                milestone.m_multiplier_type = multiplier.type;
                milestone.m_multiplier = multiplier.factor;
                if (multiplier.target)
                    milestone.m_affected_disaster = to_business(*multiplier.target);
            }
        });
        return result;
    }

    std::vector<upgrade_data> energy_upgrades() const {
        std::vector<upgrade_data> result;
        for_each_row("energy_upgrades", [&](const csv_row& row) {
            const std::string& name = cell(row, "name");
            try {
                result.push_back(upgrade(row, cell(row, "profit")));
            } catch (const table_error&) {
                // A row for a single business is logged and left out when it cannot be read, for
                // instance because the business does not exist. "ALL" and "DE" rows refer to no
                // business, so their errors stop the load.
                if (name == "ALL" || name == "DE")
                    throw;
                debug::error("ERR2 name:{}", name);
            }
        });
        return result;
    }

    std::vector<upgrade_data> dark_energy_upgrades() const {
        std::vector<upgrade_data> result;
        for_each_row("dark_energy_upgrades", [&](const csv_row& row) {
            std::string profit = cell(row, "profit");
            // "plus" turns the value into levels: "plus10" on a row for business 3 gives it 10
            // extra levels instead of a factor of 10. On "ALL" and "DE" rows the word is removed
            // and the type stays as it was. Unlike the energy table, a bad row here stops the
            // load.
            const bool gives_levels = strip(profit, "plus");
            upgrade_data& added = result.emplace_back(upgrade(row, profit));
            if (gives_levels && added.m_type == upgrade_data::type_t::multiplier_disaster)
                added.m_type = upgrade_data::type_t::level_up;
        });
        return result;
    }

    std::vector<villain> managers(std::string_view name) const {
        std::vector<villain> result;
        for_each_row(name, [&](const csv_row& row) { result.push_back(manager(row)); });
        return result;
    }

    std::pair<std::vector<villain>, std::optional<villain>> dark_energy_managers() const {
        std::pair<std::vector<villain>, std::optional<villain>> result;
        // One table feeds both results, and rows of other types are ignored. If "activate_all"
        // occurs more than once, the last row is kept.
        for_each_row("villains/dark_energy", [&](const csv_row& row) {
            if (cell(row, "type") == "10p_cheaper")
                result.first.push_back(manager(row));
            else if (cell(row, "type") == "activate_all")
                result.second = manager(row);
        });
        return result;
    }

private:
    void for_each_row(std::string_view name, const std::function<void(const csv_row&)>& read_row) const {
        table::for_each_row(world_path(m_world_index, name), m_decipher, m_read, read_row);
    }

    void require_rows(std::string_view name, std::size_t count) const {
        if (count == 0)
            throw table_error(world_path(m_world_index, name) + ": the table is missing or empty");
    }

    int to_business(std::string_view text) const {
        const int index = to_int(text);
        // With 10 businesses, 0 to 9 pass and 10 throws. While the count is unknown, there is no
        // upper limit.
        if (index < 0 || (m_business_count && index >= *m_business_count))
            throw table_error(fmt::format("there is no business {}", index));
        return index;
    }

    std::string icon(const csv_row& row) const {
        // Without sprites the "sprite" cell is not even looked up, so the column may be absent.
        return m_with_sprites ? world_picture(m_world_index, cell(row, "sprite")) : "";
    }

    // `profit` is passed in rather than read from the row, because the dark energy table strips
    // "plus" from it first. `m_disaster` is set only when the name is a business index; "ALL" and
    // "DE" leave it at its default.
    upgrade_data upgrade(const csv_row& row, std::string_view profit) const {
        upgrade_data result{.m_value = to_number(profit), .m_price = string_name_to_double(cell(row, "price"))};
        const std::string& name = cell(row, "name");
        if (name == "ALL")
            result.m_type = upgrade_data::type_t::multiplier_all;
        else if (name == "DE")
            result.m_type = upgrade_data::type_t::dark_energy;
        else
            result.m_disaster = to_business(name);
        return result;
    }

    villain manager(const csv_row& row) const {
        return {.disaster_id = to_business(cell(row, "disaster_id")),
                .name = cell(row, "name"),
                .localization_id = cell(row, "name_localization_id"),
                .icon = icon(row),
                .price = to_number(cell(row, "price"))};
    }

    int m_world_index;
    bool m_decipher;
    bool m_with_sprites;
    table_reader m_read;
    std::optional<int> m_business_count;
};

} // namespace

std::optional<std::string> read_resource(const std::string& path, bool decipher) {
    // A missing resource comes back as nullopt, not as an error. Only a failed decryption throws,
    // as a `table_error` that carries the path.
    const auto stored = engine::resources::optional_text(path);
    try {
        return stored && decipher ? encryption_helper::decrypt(*stored) : stored;
    } catch (const std::exception& error) {
        throw table_error(path + ": " + error.what());
    }
}

world_tables load_world_tables(int world_index, bool decipher, const table_reader& read) {
    loader load(world_index, decipher, true, read);
    world_tables tables;
    // Has to come before the other tables: it sets the count they are checked against, and its
    // size decides how many "levels" tables are read.
    tables.m_disasters = load.businesses();
    for (int index = 0; index < std::ssize(tables.m_disasters); ++index)
        tables.m_levels.push_back(load.milestones(index));
    tables.m_all_levels_reward = load.group_milestones();
    tables.m_all_energy_upgrades = load.energy_upgrades();
    tables.m_all_dark_energy_upgrades = load.dark_energy_upgrades();
    tables.m_villains = load.managers("villains/regular");
    tables.m_mega_discount_villains = load.managers("villains/discount");
    std::tie(tables.m_small_discount_villains, tables.m_fast_activate_villain) = load.dark_energy_managers();
    return tables;
}

namespace {

// `tables` is invalid until a read has been started, and again after its result has been taken.
struct tables_read_ahead {
    int world_index = -1;
    bool decipher = false;
    std::future<world_tables> tables;
};

} // namespace

void read_world_tables_ahead(int world_index, bool decipher) {
    // Assigning over an earlier read that was not collected waits for it to finish, because a
    // future from `std::async` blocks when it lets go of its task.
    engine::per_run<tables_read_ahead>() = {
        .world_index = world_index, .decipher = decipher, .tables = std::async(std::launch::async, [=] {
                                                              return load_world_tables(world_index, decipher);
                                                          })};
}

world_tables read_world_tables(int world_index, bool decipher) {
    tables_read_ahead& ahead = engine::per_run<tables_read_ahead>();
    // `get()` waits for the load if it is still running and rethrows whatever it threw. It also
    // empties the future, so a second call for the same world reads the tables afresh. A request
    // for another world or setting loads on the calling thread and leaves the earlier result in
    // place.
    if (ahead.tables.valid() && ahead.world_index == world_index && ahead.decipher == decipher)
        return ahead.tables.get();
    return load_world_tables(world_index, decipher);
}

std::vector<villain> load_world_villains(int world_index, bool decipher, bool with_sprites) {
    // This loader has not read the businesses, so a villain's `disaster_id` is only checked for
    // being negative.
    return loader(world_index, decipher, with_sprites).managers("villains/regular");
}

std::vector<villain> load_world_mega_discount_villains(int world_index, bool decipher, bool with_sprites) {
    return loader(world_index, decipher, with_sprites).managers("villains/discount");
}

std::pair<std::vector<villain>, std::optional<villain>>
load_world_small_discount_and_fast_activate_villains(int world_index, bool decipher, bool with_sprites) {
    return loader(world_index, decipher, with_sprites).dark_energy_managers();
}

std::string world_path(int world_index, std::string_view name) {
    return fmt::format("worlds/{}/{}", world_index, name);
}

std::string world_picture(int world_index, std::string_view name) {
    const bool is_tutorial = world_index == application::tutorial_basic_event_index;
    // The tutorial world borrows the pictures of the first event world. A picture that does not
    // exist gives an empty path.
    std::string path =
        fmt::format("worlds/{}/art/{}", is_tutorial ? application::events_start_index : world_index, name);
    return engine::resources::exists(path) ? path : "";
}

// Reads "1500000" directly, and "1.5 Million" as 1.5 times the power listed for "million". A
// `table_error` is logged here and does not reach the caller: text without a readable number gives
// 0, and an unknown name gives the number in front of it.
double string_name_to_double(std::string_view text) {
    // Declared outside the `try`, so that the number already read is still there after the
    // `catch`.
    double value = 0;
    try {
        if (text.find("llion") == std::string_view::npos)
            return to_number(text);
        const auto pieces = strings::split(text, " ");
        value = to_number(pieces[0]);
        const std::string name = pieces.size() > 1 ? strings::ascii_lower(pieces[1]) : "";
        const auto power = powers_by_name().find(name);
        if (power != powers_by_name().end())
            return value * std::pow(10.0, power->second);
        debug::error("number_and_power[1]:{}", name);
        throw table_error("no number has that name");
    } catch (const table_error& error) {
        debug::error("number:{}", text);
        debug::error("{}", error.what());
    }
    return value;
}

} // namespace data_helper
} // namespace orvanta
