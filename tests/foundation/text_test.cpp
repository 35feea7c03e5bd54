/*
 * Checks the text that players read: numbers and their names, plural forms, durations, line ends,
 * localized labels and a few small parsers, plus a weighted random choice. The current language is
 * shared state, so the fixture sets it to English before each of its tests, and tests that loop
 * over languages may leave it changed. Expected texts are mostly written with plain spaces, and
 * the non-breaking ones in the results are replaced before comparing. Line ends are judged by Qt's
 * own boundary finder, not by the code under test.
 */
#include "foundation/localization/line_breaks.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text_helper.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"
#include "foundation/text/time_text.h"
#include "foundation/util/random_choice.h"
#include "support/workbench.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <array>

namespace orvanta {
namespace {

using localization::language_name;
using namespace helpers;

// Setting the language here keeps a test independent of whichever one ran before it.
struct texts : support::workbench {
    texts() { localization::set_language(language_name::english, true); }
};

TEST_F(texts, numbers_round_half_away_from_zero_and_get_their_names) {
    // 1.005 is stored slightly below its decimal value and still has to give 1.01. 999999.6 rounds
    // to 1,000,000 without gaining a name, but 999.9996 million carries over to 1 billion.
    // 1.2344951 million has to read 1.235, where one rounding to three decimals would give 1.234.
    // NaN and minus infinity read as 1e307 does.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {0.004, "0"},
                                                    {0.005, "0.01"},
                                                    {0.5, "0.5"},
                                                    {1.005, "1.01"},
                                                    {12.345, "12.35"},
                                                    {999.999, "1,000"},
                                                    {1234.5, "1,235"},
                                                    {999999.6, "1,000,000"},
                                                    {1e6, "1\u00A0million"},
                                                    {1.2345678e7, "12.346\u00A0million"},
                                                    {1.2344951e6, "1.235\u00A0million"},
                                                    {9.999996e8, "1\u00A0billion"},
                                                    {2.5e10, "25\u00A0billion"},
                                                    {1e307, "10\u00A0uncentillion"},
                                                    {NAN, "10\u00A0uncentillion"},
                                                    {-INFINITY, "10\u00A0uncentillion"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(get_number_and_name_as_string(value, true), text);

    // The two calls together make mantissa, times sign and exponent: 1.2305e6 is 1.231 times 10 to
    // the 6th, with the exponent as a plain digit.
    EXPECT_EQ(get_formated_number(1.2305e6) + get_formated_power_of_10(1.2305e6), "1.231*106");
    EXPECT_EQ(get_formated_number(0.5) + get_formated_power_of_10(0.5), "0.5*100");
    // The unit is chosen before rounding, so 999,999 gives 1000K and not 1M, while 1050 rounds up
    // to 1.1K.
    EXPECT_EQ(to_short_number(1050) + to_short_number(10'000) + to_short_number(999'999) + to_short_number(1'000'000),
              "1.1K10K1000K1M");
    EXPECT_EQ(NumberExtensions::ToSpaceSeparatedString(-123'456), "-123 456");
    // This amount has more digits than a double can hold, so the grouping must work on the
    // integer.
    EXPECT_EQ(to_formated_money_text(1'234'567'890'123'456'789), "1,234,567,890,123,456,789");
}

TEST_F(texts, the_names_that_tables_are_written_in_match_the_english_ones) {
    // Thousands have no name, so the named steps start at 6.
    EXPECT_EQ(get_name_by_power_of_10(3, false, true), "");
    EXPECT_EQ(get_name_by_power_of_10(300, false, true), "novemnonagintillion");
    // The fixed table names are compared with the localized ones at each step of a thousand, which
    // holds only while the language is English.
    for (int power = 6; power <= 312; power += 3)
        EXPECT_EQ(get_name_by_power_of_10(power, false, true), get_name_by_power_of_10(power, false));
}

TEST_F(texts, a_count_gives_its_name_the_form_that_each_language_asks_for) {
    // One count with the text expected in each language; the loop below picks the column through a
    // pointer to member.
    struct row {
        std::int64_t count;
        const char *russian, *english, *german, *french, *japanese;
    };
    // The counts sit on the borders of the Russian rules: 1, 21 and 1,000,001 take the first form,
    // 2 and 22 the second, 5 and 25 the third, and 11, 14 and 111 also the third despite their
    // last digit. Zero is singular in French and plural in English. The largest count would lose
    // its last digit as a double and with it the right form.
    const row cases[] = {
        {1, "1 кристалл разума", "1 Mind Crystal", "1 Geistkristall", "1 cristal d’esprit", "マインドクリスタル1個"},
        {2, "2 кристалла разума", "2 Mind Crystals", "2 Geistkristalle", "2 cristaux d’esprit",
         "マインドクリスタル2個"},
        {5, "5 кристаллов разума", "5 Mind Crystals", "5 Geistkristalle", "5 cristaux d’esprit",
         "マインドクリスタル5個"},
        {11, "11 кристаллов разума", "11 Mind Crystals", "11 Geistkristalle", "11 cristaux d’esprit",
         "マインドクリスタル11個"},
        {14, "14 кристаллов разума", "14 Mind Crystals", "14 Geistkristalle", "14 cristaux d’esprit",
         "マインドクリスタル14個"},
        {21, "21 кристалл разума", "21 Mind Crystals", "21 Geistkristalle", "21 cristaux d’esprit",
         "マインドクリスタル21個"},
        {22, "22 кристалла разума", "22 Mind Crystals", "22 Geistkristalle", "22 cristaux d’esprit",
         "マインドクリスタル22個"},
        {25, "25 кристаллов разума", "25 Mind Crystals", "25 Geistkristalle", "25 cristaux d’esprit",
         "マインドクリスタル25個"},
        {111, "111 кристаллов разума", "111 Mind Crystals", "111 Geistkristalle", "111 cristaux d’esprit",
         "マインドクリスタル111個"},
        {0, "0 кристаллов разума", "0 Mind Crystals", "0 Geistkristalle", "0 cristal d’esprit",
         "マインドクリスタル0個"},
        {1'000'001, "1,000,001 кристалл разума", "1,000,001 Mind Crystals", "1,000,001 Geistkristalle",
         "1,000,001 cristaux d’esprit", "マインドクリスタル1,000,001個"},
        {9'223'372'036'854'775'804, "9,223,372,036,854,775,804 кристалла разума",
         "9,223,372,036,854,775,804 Mind Crystals", "9,223,372,036,854,775,804 Geistkristalle",
         "9,223,372,036,854,775,804 cristaux d’esprit", "マインドクリスタル9,223,372,036,854,775,804個"},
    };
    // Each language travels with the column that holds its texts, so adding a language means
    // adding a field to the row and a pair here.
    for (const auto& [language, column] : {std::pair{language_name::russian, &row::russian},
                                           {language_name::english, &row::english},
                                           {language_name::german, &row::german},
                                           {language_name::french, &row::french},
                                           {language_name::japanese, &row::japanese}}) {
        localization::set_language(language);
        // Non-breaking spaces become plain ones first, as the table is written with plain spaces.
        for (const row& each : cases)
            EXPECT_EQ(strings::replace_all(localization::counted("MIND_CRYSTALS_COUNTED", each.count), "\u00A0", " "),
                      each.*column);
    }

    // Forms are numbered from 0. Zero takes the plural in Spanish but the singular in Portuguese,
    // and the Russian -3 takes the form of 3, so the sign must not matter.
    const std::tuple<language_name, std::int64_t, int> rules[] = {{language_name::spanish_latin_dialect, 1, 0},
                                                                  {language_name::spanish_latin_dialect, 0, 1},
                                                                  {language_name::portuguese, 0, 0},
                                                                  {language_name::portuguese, 2, 1},
                                                                  {language_name::korean, 1, 0},
                                                                  {language_name::russian, -3, 1}};
    for (const auto& [language, count, form] : rules)
        EXPECT_EQ(localization::plural_form(language, count), form) << localization::name_of(language) << count;

    localization::set_language(language_name::russian);
    // The key is a whole phrase with the count in its middle, and the count is tied to its noun by
    // a non-breaking space.
    EXPECT_EQ(localization::counted("X_DAYS_TIME_WARP", 3), "Скачок на 3\u00A0дня");
    // A plain text has one form for every count.
    EXPECT_EQ(localization::counted("MIND_CRYSTALS", 5), "Кристаллы разума");
}

TEST_F(texts, magnitude_names_and_times_read_right_after_any_count_in_every_language) {
    // Each array holds its texts in the order of the counts below, as one index reads both.
    struct row {
        language_name language;
        std::array<const char*, 5> millions, minutes, days;
    };
    // After 1, 1.5, 2, 5 and 21 of each.
    const row cases[] = {
        {language_name::english,
         {"1 million", "1.5 million", "2 million", "5 million", "21 million"},
         {"1m", "1m 30s", "2m", "5m", "21m"},
         {"1d 0h", "1d 12h", "2d 0h", "5d 0h", "21d 0h"}},
        {language_name::russian,
         {"1 млн", "1.5 млн", "2 млн", "5 млн", "21 млн"},
         {"1мин", "1мин 30с", "2мин", "5мин", "21мин"},
         {"1д 0ч", "1д 12ч", "2д 0ч", "5д 0ч", "21д 0ч"}},
        {language_name::french,
         {"1 million", "1.5 million", "2 millions", "5 millions", "21 millions"},
         {"1min", "1min 30s", "2min", "5min", "21min"},
         {"1j 0h", "1j 12h", "2j 0h", "5j 0h", "21j 0h"}},
        {language_name::german,
         {"1 Million", "1.5 Millionen", "2 Millionen", "5 Millionen", "21 Millionen"},
         {"1min", "1min 30s", "2min", "5min", "21min"},
         {"1d 0h", "1d 12h", "2d 0h", "5d 0h", "21d 0h"}},
        {language_name::spanish_latin_dialect,
         {"1 millón", "1.5 millones", "2 millones", "5 millones", "21 millones"},
         {"1min", "1min 30s", "2min", "5min", "21min"},
         {"1d 0h", "1d 12h", "2d 0h", "5d 0h", "21d 0h"}},
        {language_name::portuguese,
         {"1 milhão", "1.5 milhão", "2 milhões", "5 milhões", "21 milhões"},
         {"1min", "1min 30s", "2min", "5min", "21min"},
         {"1d 0h", "1d 12h", "2d 0h", "5d 0h", "21d 0h"}},
        {language_name::korean,
         {"1M", "1.5M", "2M", "5M", "21M"},
         {"1분", "1분 30초", "2분", "5분", "21분"},
         {"1일 0시간", "1일 12시간", "2일 0시간", "5일 0시간", "21일 0시간"}},
        {language_name::japanese,
         {"1M", "1.5M", "2M", "5M", "21M"},
         {"1分", "1分30秒", "2分", "5分", "21分"},
         {"1日0時間", "1日12時間", "2日0時間", "5日0時間", "21日0時間"}},
    };
    // 1.5 is the telling one: German and Spanish already use the plural, French and Portuguese
    // still the singular.
    constexpr double c_counts[] = {1, 1.5, 2, 5, 21};
    // One kept across them all, as a label shown in every frame keeps it, reads as a fresh one.
    formatted_time kept;
    for (const row& each : cases) {
        localization::set_language(each.language);
        for (std::size_t at = 0; at < std::size(c_counts); ++at) {
            const double count = c_counts[at];
            EXPECT_EQ(strings::replace_all(get_number_and_name_as_string(count * 1e6), "\u00A0", " "),
                      each.millions[at]);
            // 1.5 minutes are 90 whole seconds and 1.5 days are 129,600, so the cast loses
            // nothing.
            EXPECT_EQ(seconds_to_formated_time(static_cast<std::int64_t>(count * c_minute)), each.minutes[at]);
            // The kept object has seen other times and languages by now, and none of its earlier
            // text may show through.
            EXPECT_EQ(kept.of(static_cast<std::int64_t>(count * c_minute)), each.minutes[at]);
            EXPECT_EQ(seconds_to_formated_time(static_cast<std::int64_t>(count * c_day)), each.days[at]);
        }
    }

    // A number is never parted from its name at the end of a line.
    localization::set_language(language_name::german);
    // German follows the long scale, where 3e12 is three Billionen, so a name carried over from
    // English would be wrong by a factor of a thousand.
    EXPECT_EQ(get_number_and_name_as_string(3e12), "3\u00A0Billionen");
    localization::set_language(language_name::russian);
    EXPECT_EQ(get_number_and_name_as_string(4.5e33), "4.5\u00A0децлн");
    localization::set_language(language_name::spanish_latin_dialect);
    EXPECT_EQ(get_number_and_name_as_string(1e9), "1\u00A0mil millones");
}

TEST_F(texts, a_count_never_ends_a_line_apart_from_its_noun_in_any_language) {
    // These keys have plural forms and go through counted; the list after it holds templates that
    // just take the number and go through format.
    constexpr const char* c_counted[] = {
        "MIND_CRYSTALS_COUNTED", "POWER_CRYSTALS_COUNTED", "REALITY_CRYSTALS_COUNTED",     "TIME_WARP_EXPRESS_COUNTED",
        "AD_TIME_WARP_COUNTED",  "X_DAYS_TIME_WARP",       "FIRST_OFFER_TIME_WARP_COUNTED"};
    constexpr const char* c_formatted[] = {"MULTIPLIER_X", "THAT_IS_X", "UPGRADES_ADDING", "CRYSTAL_BOOST_EXTEND_X",
                                           "SLOT_TASK_HEADER_TEMPLATE"};
    // The noun follows the count, or comes before it where the count ends the text or takes the counter of things.
    const auto check = [](const std::string& text, std::int64_t count) {
        // The counts used are below a thousand, so their plain digits match the text with no
        // separators to allow for.
        const std::string digits = std::to_string(count);
        const std::size_t at = text.find(digits);
        // A failed assertion here leaves the check for this text alone, and the loop goes on with
        // the others.
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t end = at + digits.size();
        // A plain space after the digits is a place where the line may end. A non-breaking space
        // is other bytes in UTF-8 and passes.
        EXPECT_FALSE(end < text.size() && text[end] == ' ') << text;
        // When the number closes the text or is followed by the Korean counter, its noun stands
        // before it, so the space on that side must hold as well.
        if (end == text.size() || text.substr(end).starts_with("개"))
            EXPECT_FALSE(at > 0 && text[at - 1] == ' ') << text;
    };
    // The loop relies on the language values running without gaps from 0 to Japanese; one added
    // after Japanese would go unchecked.
    for (int each = 0; each <= static_cast<int>(language_name::japanese); ++each) {
        localization::set_language(static_cast<language_name>(each));
        for (const std::int64_t count : {1, 2, 5, 21}) {
            for (const char* key : c_counted)
                check(localization::counted(key, count), count);
            for (const char* key : c_formatted)
                check(localization::format(key, count), count);
        }
    }
}

TEST_F(texts, japanese_and_korean_step_by_thousands_with_no_name_made_for_myriads) {
    // Both count in myriads: any of their own names after a mantissa of a thousands step reads as the wrong amount.
    constexpr std::string_view c_myriad_family[] = {
        "十", "百", "千", "万", "萬",     "億",     "兆",     "京",       "垓",   "秭", "穣", "溝",
        "澗", "正", "載", "極", "恒河沙", "阿僧祇", "那由他", "不可思議", "無量", "십", "백", "천",
        "만", "억", "조", "경", "해",     "자",     "양",     "구",       "간",   "정", "재", "극"};
    // Both languages are held to the same list, so neither may borrow a myriad name from the
    // other.
    for (const language_name language : {language_name::japanese, language_name::korean}) {
        localization::set_language(language);
        for (int power = 6; power <= 312; power += 3) {
            const std::string name = get_name_by_power_of_10(power, false);
            // An empty name would pass the search below without proving anything, so it is ruled
            // out first.
            EXPECT_FALSE(name.empty()) << power;
            for (const std::string_view myriad : c_myriad_family)
                EXPECT_EQ(name.find(myriad), std::string::npos) << localization::name_of(language) << power << name;
        }
        // 億 stands for 1e8, so 34.761 followed by it would mean 3.4761e9, a tenth of the real
        // amount.
        EXPECT_EQ(get_number_and_name_as_string(3.4761e10), "34.761B");
        EXPECT_EQ(get_number_and_name_as_string(9.99e14), "999T");
    }
}

TEST_F(texts, durations_drop_what_is_not_worth_reading) {
    // One duration as four displays: two units at most, three units at most, a clock, and the
    // padded form.
    struct row {
        std::int64_t seconds;
        const char *two, *three, *clock, *padded;
    };
    // A negative time reads as zero. Zero seconds are dropped after a minute, yet three units keep
    // them after an hour. 173,100 seconds are 2 days and 5 minutes: the short forms stop at hours,
    // even with three units allowed, the clock counts 48 hours on, and the padded form shows the
    // minutes.
    const row cases[] = {{-75, "0s", "0s", "00:00", "00s"},
                         {59, "59s", "59s", "00:59", "59s"},
                         {60, "1m", "1m", "01:00", "01m 00s"},
                         {3600, "1h", "1h 0m 0s", "01:00:00", "1h 00m 00s"},
                         {3725, "1h 2m", "1h 2m 5s", "01:02:05", "1h 02m 05s"},
                         {173'100, "2d 0h", "2d 0h", "48:05:00", "2d 0h 05m"}};
    for (const row& each : cases) {
        EXPECT_EQ(seconds_to_formated_time(each.seconds), each.two);
        EXPECT_EQ(seconds_to_formated_time(each.seconds, 3), each.three);
        EXPECT_EQ(seconds_to_formated_time(each.seconds, 2, false), each.clock);
        EXPECT_EQ(seconds_to_padded_time(each.seconds), each.padded);
    }
    // Halves go to the even second: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(to_long_in_seconds(to_datetime(2) + std::chrono::milliseconds(500)), 2);
    EXPECT_EQ(to_long_in_seconds(to_datetime(3) + std::chrono::milliseconds(500)), 4);
    // A time too far back to represent is held at the earliest second and does not wrap around.
    EXPECT_EQ(to_long_in_seconds(to_datetime(INT64_MIN)), c_earliest_second);
}

/// The pieces that a line may end between, as Qt's own line breaking finds them in the laid-out text, with "|"
/// between them and the joiners taken out.
std::string line_pieces(std::string_view text, language_name language) {
    // Tags are laid out as markup, and take no room of their own.
    static const QRegularExpression c_tag("<[^<>]*>");
    // Text is first given its joiners and non-breaking spaces, so the finder sees what a label
    // would lay out. Tags go afterwards, so they must not disturb the phrases found.
    const QString laid = QString::fromStdString(localization::kept_together(text, language)).remove(c_tag);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, laid);
    QStringList pieces;
    // The finder returns -1 when no boundary is left, which is below start and ends the loop;
    // empty text gives no pieces. Non-breaking spaces show as underscores, so a test can see where
    // one was put.
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end > start; start = end, end = breaks.toNextBoundary())
        pieces << laid.mid(start, end - start).remove(QChar(0x2060)).replace(QChar(0x00A0), '_');
    return pieces.join('|').toStdString();
}

TEST(line_breaks, lines_end_between_phrases_and_words_and_never_part_a_number_from_its_counter_or_a_mark) {
    struct row {
        language_name language;
        std::string_view text, pieces;
    };
    using enum language_name;
    // In the expected text a bar is a place where a line may end and an underscore a space that
    // may not be broken; a plain space stays with the piece before it. So 3つで stays whole, 두_개!
    // keeps number, counter and mark together, and 12_500개 holds the space that groups its digits.
    // A word split by a color tag still counts as one.
    const row cases[] = {
        // Japanese ends a line only between phrases: a katakana word, a compound and a counter stay whole.
        {japanese, "エネルギーをくれます。", "エネルギーを|くれます。"},
        {japanese, "賞品ルーレットが始まります。", "賞品|ルーレットが|始まります。"},
        {japanese, "カジノチップ3つで合計1回", "カジノチップ|3つで|合計|1回"},
        {japanese, "熱水リアクター", "熱水|リアクター"},
        {japanese, "「振る」をタップして、コマが進む", "「振る」を|タップして、|コマが|進む"},
        {japanese, "「{0}」で報酬を受け取る", "「{0}」で|報酬を|受け取る"},
        {japanese, "<color=#fff>エネル</color>ギー", "エネルギー"},
        {japanese, "投資家を迎える", "投資家を|迎える"},
        // Korean ends a line at its spaces only, and holds a native number to its counter.
        {korean, "서버실에서 미니게임 두 개!", "서버실에서 |미니게임 |두_개!"},
        {korean, "해커 세 개가 3번 나오면", "해커 |세_개가 |3번 |나오면"},
        // French holds its marks to the word before; every language holds a dash to it.
        {french, "Plus de dés ? Touchez « Lancer » !", "Plus |de |dés_? |Touchez |«_Lancer_»_!"},
        {russian, "Это предложение — всего на минуту.", "Это |предложение_— |всего |на |минуту."},
        {english, "Ready - set - go!", "Ready_- |set_- |go!"},
        {english, "Energy — now!", "Energy_— |now!"},
        {german, "+5 % pro Investor", "+5_% |pro |Investor"},
        {korean, "에테르칩 12 500개", "에테르칩 |12_500개"},
    };
    // The language is passed with each text, so this test needs neither the fixture nor the
    // current language.
    for (const row& each : cases)
        EXPECT_EQ(line_pieces(each.text, each.language), each.pieces) << each.text;
}

TEST_F(texts, a_label_reads_as_its_text_whatever_keeps_its_lines_whole) {
    localization::set_language(language_name::japanese, true);
    // The label keeps its lines whole by adding characters, but reading it back must give the text
    // that was set, with no joiners in Japanese and with the plain space before the French mark.
    const engine::label label = at("m_plain");
    label.set_text("エネルギーをくれます。");
    EXPECT_EQ(label.text(), "エネルギーをくれます。");
    localization::set_language(language_name::french, true);
    label.set_text("Prêt ?");
    EXPECT_EQ(label.text(), "Prêt ?");
}

TEST_F(texts, hidden_labels_follow_the_language_and_a_world_overrides_with_english_as_the_fallback) {
    const engine::label label = at("m_plain");
    label.add<localized_text_helper>("CURRENT_LANGUAGE", localized_text_helper::text_case::upper, ":");
    // The label is switched off before the language changes, so an update that reached active
    // nodes alone would leave it stale.
    label.set_active(false);
    // The world's file is added before the language is set, and its texts must win over the
    // built-in ones.
    localization::set_external_files({"tests/world_texts"});
    localization::set_language(language_name::russian, true);
    EXPECT_EQ(label.text(), "РУССКИЙ:");
    EXPECT_EQ(localization::localize("OK"), "Ладно");
    // The text has no Russian version, so the English one is used. The first argument is itself
    // {1} and must be inserted as it is, not filled in again; {2} has no argument and stays, as
    // does the lone brace.
    EXPECT_EQ(localization::format("UNTRANSLATED", "{1}", 2), "2 before {1}, {2} {");
    // Reads another language's text while the current one remains Russian.
    EXPECT_EQ(localization::get_localized_key_slow("CURRENT_LANGUAGE", language_name::japanese), "日本語");

    EXPECT_EQ(localization::localize("NO_SUCH_KEY"), "");
    // An unknown key gives empty text and reports one fault; as the list holds nothing else, the
    // lookups above, fallback included, reported none.
    EXPECT_EQ(engine::log::take_faults(), std::vector<std::string>{"missing text NO_SUCH_KEY"});
}

TEST_F(texts, coordinates_and_product_ids_are_taken_apart) {
    // 55 + 45/60 + 21/3600 is about 55.7558, and south makes it negative.
    EXPECT_NEAR(parse_singe_geo_coordinate("55° 45' 21\" S").value(), -55.7558, 1e-4);
    // Without seconds and a direction the text is refused with an empty result, not read as a
    // partial coordinate.
    EXPECT_FALSE(parse_singe_geo_coordinate("55°45"));
    // The product's own name contains a dot, so cutting at the last one would leave just the 1.
    EXPECT_EQ(get_product_name_only("com.pellwyn.orvanta.pack2.1"), "pack2.1");
    EXPECT_EQ(get_last_word_dot_separated("a.b.c") + get_last_word_dot_separated(".abc"), "c.abc");
}

TEST(weighted_choice, gives_the_remainder_to_the_default_until_it_is_normalized) {
    // 0 is the value returned for whatever share the added ones leave free: 100 - 20 - 30 - 0.005,
    // nearly 50 percent.
    probability_random<int> chooser(0);
    chooser.add_value_probability(1, 20);
    chooser.add_value_probability(2, 30);
    chooser.add_value_probability(3, 0.005f);
    const auto percent_of = [&](int wanted) {
        int hits = 0;
        for (int draw = 0; draw < 20'000; ++draw)
            hits += chooser.get_random_value() == wanted;
        // 20,000 draws divided by 200 give percent. Chance moves a result by about 0.35 points, so
        // the tolerance of 2 leaves ample room.
        return hits / 200.0;
    };
    EXPECT_NEAR(percent_of(0), 50, 2);
    // Normalizing drops the tiny entry and scales 20 and 30 to 40 and 60, which leaves no share
    // for the default.
    chooser.normalize();
    EXPECT_EQ(chooser.get_probabilities().size(), 2u);
    EXPECT_NEAR(percent_of(2), 60, 2);
}

} // namespace
} // namespace orvanta
