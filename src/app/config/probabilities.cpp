/*
 * Builds weighted choosers from percentages kept as JSON text. `add_defaults` offers the built-in
 * texts as remote defaults; `initialize` then lays the remote numbers over the built-in ones and
 * fills the choosers, by name for categories and by position for the rest.
 */
#include "app/config/probabilities.h"

#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"

namespace orvanta {
namespace {

/// In the order of their names, which is also the order of the draw.
using percentages = std::map<std::string, float>;

struct odds_setting {
    const char* key;
    const char* built_in;
};
constexpr odds_setting c_category{"random_category_percentage_2",
                                  R"({"money":80,"game":10,"cards":3,"shield":5,"nothing":2})"};
constexpr odds_setting c_money{"random_money_percentage_2", R"({"l0":25,"l1":10,"l2":25,"l3":20,"l4":10,"l5":10})"};
constexpr odds_setting c_game{"random_game_percentage_2",
                              R"({"g0":16,"g1":16,"g2":16,"g3":16,"g4":16,"g5":16,"g6":16,"g7":16})"};

// The built-in names decide which entries exist: an unknown remote name is dropped, and a name
// missing remotely keeps its built-in percentage. The remote text is parsed whole before the loop,
// so a format error leaves the built-in odds untouched.
percentages read(const odds_setting& setting) {
    auto odds = serializer::from_string_json<percentages>(setting.built_in);
    try {
        const auto remote = serializer::from_string_json<percentages>(remote_config::get_string_value(setting.key));
        for (auto& [name, percentage] : odds)
            percentage = remote.contains(name) ? remote.at(name) : percentage;
    } catch (const format_error& failure) {
        debug::error("JSON parsing failed: {}", failure.what());
    }
    return odds;
}

// Positions follow the sorted names: l0 gives 0 and l5 gives 5, but an l10 would sort before l2
// and shift the rest.
probability_random<int> by_position(const percentages& odds) {
    probability_random<int> chooser;
    for (int position = 0; const auto& [name, percentage] : odds)
        chooser.add_value_probability(position++, percentage);
    // The sums vary before this step: the built-in g0 to g7 add up to 128.
    chooser.normalize();
    return chooser;
}

} // namespace

void probabilities::add_defaults(remote_config::defaults_map& defaults) {
    for (const odds_setting& setting : {c_category, c_money, c_game})
        defaults[setting.key] = setting.built_in;
}

void probabilities::initialize() {
    // This chooser is filled in place, so a second call would add each name again without the
    // clearing.
    m_category2.get_probabilities().clear();
    for (const auto& [name, percentage] : read(c_category))
        m_category2.add_value_probability(name, percentage);
    m_category2.normalize();
    m_money = by_position(read(c_money));
    m_lose_money = by_position({{"l0", 33}, {"l1", 33}, {"l2", 33}});
    m_game = by_position(read(c_game));
}

} // namespace orvanta
