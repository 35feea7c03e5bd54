#include "foundation/localization/line_breaks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orvanta::localization {
namespace {

constexpr char32_t c_no_break_space = 0x00A0;
constexpr char32_t c_joiner = 0x2060;

/// A letter of the text, or a markup tag kept whole, which takes no part in the breaking rules.
struct piece {
    char32_t letter = 0;
    std::string_view tag;
};

std::vector<piece> pieces_of(std::string_view text) {
    std::vector<piece> pieces;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t end = text.find_first_of("<>", i + 1);
            const bool is_tag = end != std::string_view::npos && text[end] == '>' && end > i + 1 &&
                                (text[i + 1] == '/' || (text[i + 1] >= 'a' && text[i + 1] <= 'z'));
            if (is_tag) {
                pieces.push_back({0, text.substr(i, end + 1 - i)});
                i = end + 1;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte >> 5 == 0x6 ? 2 : byte >> 4 == 0xE ? 3 : byte >> 3 == 0x1E ? 4 : 1;
        if (length == 1 || i + length > text.size()) {
            // A byte that starts no letter goes through as it came.
            pieces.push_back({byte, {}});
            ++i;
            continue;
        }
        char32_t letter = byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            letter = letter << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        pieces.push_back({letter, {}});
        i += length;
    }
    return pieces;
}

void append(std::string& text, char32_t letter) {
    if (letter < 0x80) {
        text += static_cast<char>(letter);
    } else if (letter < 0x800) {
        text += static_cast<char>(0xC0 | letter >> 6);
        text += static_cast<char>(0x80 | (letter & 0x3F));
    } else if (letter < 0x10000) {
        text += static_cast<char>(0xE0 | letter >> 12);
        text += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (letter & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | letter >> 18);
        text += static_cast<char>(0x80 | (letter >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (letter & 0x3F));
    }
}

bool is_space(char32_t c) {
    return c == ' ' || c == '\n' || c == '\t' || c == c_no_break_space || c == 0x3000;
}
bool is_digit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19);
}
bool is_hiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}
bool is_katakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool is_kanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005;
}
bool is_hangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
/// Letters that Qt would otherwise break between, one by one.
bool is_east_asian(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || is_hangul(c);
}
bool opens(char32_t c) {
    return c == 0x300C || c == 0x300E || c == 0xFF08 || c == 0x3010 || c == '(' || c == 0x201C;
}
/// "、", "。", "！", "？" and their like end a phrase; a closing bracket may have a particle after it: "「…」で".
bool ends_a_sentence_part(char32_t c) {
    constexpr std::u32string_view c_marks = U"、。！？，：；…";
    return c_marks.find(c) != std::u32string_view::npos;
}
bool closes(char32_t c) {
    constexpr std::u32string_view c_closers = U"」』）】〕";
    return c_closers.find(c) != std::u32string_view::npos;
}
bool closes_a_phrase(char32_t c) {
    return ends_a_sentence_part(c) || closes(c);
}
/// What may begin a Japanese phrase: a content word, a number or an opening bracket.
bool begins_a_phrase(char32_t c) {
    return is_kanji(c) || (is_katakana(c) && c != 0x30FC && c != 0x30FB) || is_digit(c) || opens(c) ||
           (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
/// Particles that end a phrase when they follow a content word: "賞品が|もらえます".
bool is_particle(char32_t c) {
    constexpr std::u32string_view c_particles = U"はがにでともへのや";
    return c_particles.find(c) != std::u32string_view::npos;
}

/// Whether a Japanese line may end between `before` and `after`, which stand at `at` and `at` + 1 of `letters`: at the
/// end of a phrase only, that is after punctuation, after a run of kana that a content word follows, and after "を"
/// or another particle that follows a content word.
bool japanese_may_break(const std::vector<char32_t>& letters, std::size_t at) {
    const char32_t before = letters[at];
    const char32_t after = letters[at + 1];
    if (closes_a_phrase(after) || after == 0x30FC)
        return false;
    if (ends_a_sentence_part(before))
        return true;
    if (closes(before))
        return begins_a_phrase(after);
    if (opens(before))
        return false;
    if (opens(after))
        return true;
    // One kana between two kanji belongs to the word, as in "受け取る", unless it is a particle.
    const char32_t earlier = at > 0 ? letters[at - 1] : 0;
    if (is_hiragana(before) && begins_a_phrase(after))
        return !(is_kanji(earlier) && is_kanji(after)) || is_particle(before) || before == U'を';
    if (before == U'を')
        return true;
    // A compound may end a line where its script changes, "熱水|リアクター", and a noun before its number,
    // "マインドクリスタル|150個": so a long name on a narrow label keeps its words whole.
    if ((is_kanji(before) && is_katakana(after)) || (is_katakana(before) && is_kanji(after)))
        return true;
    if ((is_kanji(before) || is_katakana(before)) && is_digit(after))
        return true;
    return is_particle(before) && is_hiragana(after) && earlier != 0 && !is_hiragana(earlier) && !is_space(earlier);
}

/// Korean breaks at spaces only, as its words are written apart.
bool korean_may_break(char32_t before, char32_t after) {
    return !is_hangul(before) && !is_hangul(after) && !is_digit(before) && !is_digit(after);
}

/// Native numbers and digits, and the counters that follow them after a space: "두 개", "3 번".
bool is_korean_number_word(std::u32string_view word) {
    constexpr std::array<std::u32string_view, 11> c_numbers = {U"한",   U"두",   U"세",   U"네", U"다섯", U"여섯",
                                                               U"일곱", U"여덟", U"아홉", U"열", U"스무"};
    return std::ranges::find(c_numbers, word) != c_numbers.end() ||
           (!word.empty() && std::ranges::all_of(word, [](char32_t c) { return is_digit(c) || c == ','; }));
}
bool is_korean_counter(char32_t c) {
    constexpr std::u32string_view c_counters = U"개번회명장칸배판";
    return c_counters.find(c) != std::u32string_view::npos;
}

bool french_holds_to_the_word_before(char32_t c) {
    return c == '!' || c == '?' || c == ':' || c == ';' || c == 0x00BB;
}
bool is_dash(char32_t c) {
    return c == 0x2014 || c == 0x2013;
}

} // namespace

std::string kept_together(std::string_view text, language_name language) {
    const std::vector<piece> pieces = pieces_of(text);
    // The letters alone, as the rules see them, and where each piece's letter stands among them.
    std::vector<char32_t> letters;
    std::vector<std::size_t> letter_of(pieces.size(), 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        letter_of[i] = letters.size();
        if (pieces[i].tag.empty())
            letters.push_back(pieces[i].letter);
    }
    const auto letter_at = [&](std::size_t at) { return at < letters.size() ? letters[at] : char32_t{0}; };
    // The word that ends just before `at`, back to a space.
    const auto word_before = [&](std::size_t at) {
        std::size_t start = at;
        while (start > 0 && !is_space(letters[start - 1]))
            --start;
        return std::u32string_view(letters.data() + start, at - start);
    };

    std::string laid;
    laid.reserve(text.size() * 2);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].tag.empty()) {
            laid += pieces[i].tag;
            continue;
        }
        const std::size_t at = letter_of[i];
        const char32_t letter = letters[at];
        const char32_t previous = at > 0 ? letters[at - 1] : 0;
        const char32_t next = letter_at(at + 1);
        // A space that must not end a line becomes a no-break one, marked by a joiner after it so that the label
        // still reads the text as it came. Nor do the groups of a number part: "12 500".
        bool kept = false;
        if (letter == ' ' && previous != 0 && !is_space(previous))
            kept =
                is_dash(next) || next == '%' || (next == '-' && is_space(letter_at(at + 2))) ||
                (is_digit(previous) && is_digit(next)) ||
                (language == language_name::french && (french_holds_to_the_word_before(next) || previous == 0x00AB)) ||
                (language == language_name::korean && is_korean_counter(next) &&
                 is_korean_number_word(word_before(at)));
        if (previous != 0 && !is_space(previous) && !is_space(letter) &&
            (is_east_asian(previous) || is_east_asian(letter))) {
            const bool may_break = language == language_name::japanese ? japanese_may_break(letters, at - 1)
                                   : language == language_name::korean ? korean_may_break(previous, letter)
                                                                       : true;
            if (!may_break)
                append(laid, c_joiner);
        }
        append(laid, kept ? c_no_break_space : letter);
        if (kept)
            append(laid, c_joiner);
    }
    return laid;
}

} // namespace orvanta::localization
