#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text_helper.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"
#include "foundation/text/time_text.h"
#include "foundation/util/random_choice.h"
#include "support/workbench.h"

namespace orvanta {
namespace {

using localization::language_name;
using namespace helpers;

struct texts : support::workbench {
    texts() { localization::set_language(language_name::english, true); }
};

TEST_F(texts, numbers_round_half_away_from_zero_and_get_their_names) {
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {0.004, "0"},
                                                    {0.005, "0.01"},
                                                    {0.5, "0.5"},
                                                    {1.005, "1.01"},
                                                    {12.345, "12.35"},
                                                    {999.999, "1,000"},
                                                    {1234.5, "1,235"},
                                                    {999999.6, "1,000,000"},
                                                    {1e6, "1 million"},
                                                    {1.2345678e7, "12.346 million"},
                                                    {1.2344951e6, "1.235 million"},
                                                    {9.999996e8, "1 billion"},
                                                    {2.5e10, "25 billion"},
                                                    {1e307, "10 uncentillion"},
                                                    {NAN, "10 uncentillion"},
                                                    {-INFINITY, "10 uncentillion"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(get_number_and_name_as_string(value, true), text);

    EXPECT_EQ(get_formated_number(1.2305e6) + get_formated_power_of_10(1.2305e6), "1.231*106");
    EXPECT_EQ(get_formated_number(0.5) + get_formated_power_of_10(0.5), "0.5*100");
    EXPECT_EQ(to_short_number(1050) + to_short_number(10'000) + to_short_number(999'999) + to_short_number(1'000'000),
              "1.1K10K1000K1M");
    EXPECT_EQ(NumberExtensions::ToSpaceSeparatedString(-123'456), "-123 456");
    EXPECT_EQ(to_formated_money_text(1'234'567'890'123'456'789), "1,234,567,890,123,456,789");
}

TEST_F(texts, the_names_that_tables_are_written_in_match_the_english_ones) {
    EXPECT_EQ(get_name_by_power_of_10(3, false, true), "");
    EXPECT_EQ(get_name_by_power_of_10(300, false, true), "novemnonagintillion");
    for (int power = 6; power <= 312; power += 3)
        EXPECT_EQ(get_name_by_power_of_10(power, false, true), get_name_by_power_of_10(power, false));
}

TEST_F(texts, a_count_gives_its_name_the_form_that_each_language_asks_for) {
    struct row {
        std::int64_t count;
        const char *russian, *english, *german, *french, *japanese;
    };
    const row cases[] = {
        {1, "1 Кристалл разума", "1 Mind Crystal", "1 Geistkristall", "1 Cristal d’esprit", "マインドクリスタル1個"},
        {2, "2 Кристалла разума", "2 Mind Crystals", "2 Geistkristalle", "2 Cristaux d’esprit",
         "マインドクリスタル2個"},
        {5, "5 Кристаллов разума", "5 Mind Crystals", "5 Geistkristalle", "5 Cristaux d’esprit",
         "マインドクリスタル5個"},
        {11, "11 Кристаллов разума", "11 Mind Crystals", "11 Geistkristalle", "11 Cristaux d’esprit",
         "マインドクリスタル11個"},
        {14, "14 Кристаллов разума", "14 Mind Crystals", "14 Geistkristalle", "14 Cristaux d’esprit",
         "マインドクリスタル14個"},
        {21, "21 Кристалл разума", "21 Mind Crystals", "21 Geistkristalle", "21 Cristaux d’esprit",
         "マインドクリスタル21個"},
        {22, "22 Кристалла разума", "22 Mind Crystals", "22 Geistkristalle", "22 Cristaux d’esprit",
         "マインドクリスタル22個"},
        {25, "25 Кристаллов разума", "25 Mind Crystals", "25 Geistkristalle", "25 Cristaux d’esprit",
         "マインドクリスタル25個"},
        {111, "111 Кристаллов разума", "111 Mind Crystals", "111 Geistkristalle", "111 Cristaux d’esprit",
         "マインドクリスタル111個"},
        {0, "0 Кристаллов разума", "0 Mind Crystals", "0 Geistkristalle", "0 Cristal d’esprit",
         "マインドクリスタル0個"},
        {1'000'001, "1000001 Кристалл разума", "1000001 Mind Crystals", "1000001 Geistkristalle",
         "1000001 Cristaux d’esprit", "マインドクリスタル1000001個"},
        {9'223'372'036'854'775'804, "9223372036854775804 Кристалла разума", "9223372036854775804 Mind Crystals",
         "9223372036854775804 Geistkristalle", "9223372036854775804 Cristaux d’esprit",
         "マインドクリスタル9223372036854775804個"},
    };
    for (const auto& [language, column] : {std::pair{language_name::russian, &row::russian},
                                           {language_name::english, &row::english},
                                           {language_name::german, &row::german},
                                           {language_name::french, &row::french},
                                           {language_name::japanese, &row::japanese}}) {
        localization::set_language(language);
        for (const row& each : cases)
            EXPECT_EQ(localization::counted("MIND_CRYSTALS_COUNTED", each.count), each.*column);
    }

    const std::tuple<language_name, std::int64_t, int> rules[] = {{language_name::spanish_latin_dialect, 1, 0},
                                                                  {language_name::spanish_latin_dialect, 0, 1},
                                                                  {language_name::portuguese, 0, 0},
                                                                  {language_name::portuguese, 2, 1},
                                                                  {language_name::korean, 1, 0},
                                                                  {language_name::russian, -3, 1}};
    for (const auto& [language, count, form] : rules)
        EXPECT_EQ(localization::plural_form(language, count), form) << localization::name_of(language) << count;

    localization::set_language(language_name::russian);
    EXPECT_EQ(localization::counted("X_DAYS_TIME_WARP", 3), "Скачок на 3 дня");
    // A plain text has one form for every count.
    EXPECT_EQ(localization::counted("MIND_CRYSTALS", 5), "Кристаллы разума");
}

TEST_F(texts, durations_drop_what_is_not_worth_reading) {
    struct row {
        std::int64_t seconds;
        const char *two, *three, *clock, *padded;
    };
    const row cases[] = {{-75, "0s", "0s", "00:00", "00s"},
                         {59, "59s", "59s", "00:59", "59s"},
                         {60, "1m", "1m", "01:00", "01m 00s"},
                         {3600, "1h", "1h 0m 0s", "01:00:00", "01h 00m 00s"},
                         {3725, "1h 2m", "1h 2m 5s", "01:02:05", "01h 02m 05s"},
                         {173'100, "2d 0h", "2d 0h", "48:05:00", "02d 00h 05m"}};
    for (const row& each : cases) {
        EXPECT_EQ(seconds_to_formated_time(each.seconds), each.two);
        EXPECT_EQ(seconds_to_formated_time(each.seconds, 3), each.three);
        EXPECT_EQ(seconds_to_formated_time(each.seconds, 2, false), each.clock);
        EXPECT_EQ(seconds_to_padded_time(each.seconds), each.padded);
    }
    EXPECT_EQ(to_long_in_seconds(to_datetime(2) + std::chrono::milliseconds(500)), 2);
    EXPECT_EQ(to_long_in_seconds(to_datetime(3) + std::chrono::milliseconds(500)), 4);
    EXPECT_EQ(to_long_in_seconds(to_datetime(INT64_MIN)), c_earliest_second);
}

TEST_F(texts, hidden_labels_follow_the_language_and_a_world_overrides_with_english_as_the_fallback) {
    const engine::label label = at("m_plain");
    label.add<localized_text_helper>("CURRENT_LANGUAGE", localized_text_helper::text_case::upper, ":");
    label.set_active(false);
    localization::set_external_files({"tests/world_texts"});
    localization::set_language(language_name::russian, true);
    EXPECT_EQ(label.text(), "РУССКИЙ:");
    EXPECT_EQ(localization::localize("OK"), "Ладно");
    EXPECT_EQ(localization::format("UNTRANSLATED", "{1}", 2), "2 before {1}, {2} {");
    EXPECT_EQ(localization::get_localized_key_slow("CURRENT_LANGUAGE", language_name::japanese), "日本語");

    EXPECT_EQ(localization::localize("NO_SUCH_KEY"), "");
    EXPECT_EQ(engine::log::take_faults(), std::vector<std::string>{"missing text NO_SUCH_KEY"});
}

TEST_F(texts, coordinates_and_product_ids_are_taken_apart) {
    EXPECT_NEAR(parse_singe_geo_coordinate("55° 45' 21\" S").value(), -55.7558, 1e-4);
    EXPECT_FALSE(parse_singe_geo_coordinate("55°45"));
    EXPECT_EQ(get_product_name_only("com.pellwyn.orvanta.pack2.1"), "pack2.1");
    EXPECT_EQ(get_last_word_dot_separated("a.b.c") + get_last_word_dot_separated(".abc"), "c.abc");
}

TEST(weighted_choice, gives_the_remainder_to_the_default_until_it_is_normalized) {
    probability_random<int> chooser(0);
    chooser.add_value_probability(1, 20);
    chooser.add_value_probability(2, 30);
    chooser.add_value_probability(3, 0.005f);
    const auto percent_of = [&](int wanted) {
        int hits = 0;
        for (int draw = 0; draw < 20'000; ++draw)
            hits += chooser.get_random_value() == wanted;
        return hits / 200.0;
    };
    EXPECT_NEAR(percent_of(0), 50, 2);
    chooser.normalize();
    EXPECT_EQ(chooser.get_probabilities().size(), 2u);
    EXPECT_NEAR(percent_of(2), 60, 2);
}

} // namespace
} // namespace orvanta
