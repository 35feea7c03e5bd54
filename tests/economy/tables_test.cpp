/*
 * Loads small tables from text and checks the records that come out, cell form by cell form. Each
 * test replaces a few tables of the small world and leaves the rest, so a failure points at the
 * replaced text. Some mistakes are forgiven and others throw a `table_error` that names the place.
 */
#include "economy/small_world.h"

namespace orvanta {
namespace {

using kind = logic::upgrade_data::type_t;
using testing::FieldsAre;
constexpr auto c_profit = logic::multiplier_type::profit;
constexpr auto c_speed = logic::multiplier_type::speed;

using tables_of_a_world = small_world;

TEST_F(tables_of_a_world, hold_every_form_of_cell) {
    // A bare number acts on the table's own business, a prefix such as `0_` on another one, and
    // `ALL_` becomes target 100. Two managers are of type `activate_all`, and the later one, W, is
    // kept.
    const world_tables read = load({
        {"levels/1", "level,multiplier\n5,2\n6,s3\n7,ALL_2\n8,s0_2.5\n"},
        {"villains/dark_energy",
         "name,name_localization_id,disaster_id,price,sprite,type\n"
         "A,X,1,5,,10p_cheaper\nB,Y,0,6,,activate_all\nC,Z,0,7,,other\nD,W,0,8,,activate_all\n"},
    });
    // `FieldsAre` matches by position, so adding or moving a field of the record means changing
    // these lists.
    EXPECT_THAT(read.m_levels[1], testing::ElementsAre(FieldsAre(c_profit, 5, 2, 1), FieldsAre(c_speed, 6, 3, 1),
                                                       FieldsAre(c_profit, 7, 2, 100), FieldsAre(c_speed, 8, 2.5, 0)));
    // Rows of the same level merge: `5mc` and `s2` at level 10 become one reward. A reward without
    // a multiplier keeps a neutral 1, and -1 stands for no single business.
    EXPECT_THAT(read.m_all_levels_reward,
                testing::ElementsAre(FieldsAre(c_speed, 2, 5, 0, 10, -1), FieldsAre(c_profit, 7, 0, 3, 20, 1),
                                     FieldsAre(c_profit, 1, 2, 0, 30, -1), FieldsAre(c_profit, 11, 0, 0, 100, -1)));
    EXPECT_THAT(read.m_all_energy_upgrades,
                testing::ElementsAre(FieldsAre(kind::multiplier_disaster, 0, 3, 250),
                                     FieldsAre(kind::multiplier_all, -1, 2, 1.5e6),
                                     FieldsAre(kind::dark_energy, -1, 1, testing::DoubleEq(2e33))));
    EXPECT_THAT(read.m_all_dark_energy_upgrades[0], FieldsAre(kind::level_up, 1, 10, 4));
    EXPECT_EQ(read.m_small_discount_villains.size(), 1u);
    EXPECT_EQ(read.m_fast_activate_villain->localization_id, "W");
    EXPECT_EQ(read.m_disasters[0].icon, "worlds/0/art/business_0");
    // The word `none` in the sprite column means no picture, not a file of that name.
    EXPECT_EQ(read.m_disasters[1].icon, "");
}

TEST_F(tables_of_a_world, forgive_a_bad_energy_upgrade_or_price) {
    // The row for `x` is dropped, so index 0 is the second row. An unknown number word leaves the
    // 7 as it is, and a price without digits becomes 0.
    const world_tables read = load({{"energy_upgrades", "name,profit,price\nx,3,1\n0,3,7 zillion\n1,3,much\n"}});
    ASSERT_EQ(read.m_all_energy_upgrades.size(), 2u);
    EXPECT_EQ(read.m_all_energy_upgrades[0].m_price, 7);
    EXPECT_EQ(read.m_all_energy_upgrades[1].m_price, 0);
}

TEST_F(tables_of_a_world, name_the_path_and_row_of_a_mistake) {
    // Rows count from the header as row 1, which puts `ten` in row 3. `ALL_2` is refused in
    // `levels/all`, although the tables of single businesses accept it.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"levels/1", "level,multiplier\n5,2\nten,2\n", "worlds/0/levels/1, row 3"},
        {"levels/1", "level,multiplier\n5,7_2\n", "worlds/0/levels/1, row 2: there is no business 7"},
        {"levels/0", "level,multiplier\n", "worlds/0/levels/0: the table is missing or empty"},
        {"levels/all", "level,reward\n5,ALL_2\n", "worlds/0/levels/all, row 2"},
        {"dark_energy_upgrades", "name,profit,price\n1,2\n", "row 2: the cell 'price' is missing"},
    };
    for (const auto& [name, text, message] : cases)
        EXPECT_THAT([&] { load({{name, text}}); }, testing::ThrowsMessage<table_error>(testing::HasSubstr(message)));
}

} // namespace
} // namespace orvanta
