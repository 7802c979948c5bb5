#include "engine/text/LineBreaking.h"

#include <string_view>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Widths come from whole pixels turned into points; a hair of slack keeps an exact fit on one line.
constexpr float kSlack = 0.01f;

// Japanese text never starts a line with closing punctuation, a small kana or a mark that leans on the character
// before it, and never ends one with an opening bracket.
constexpr std::u32string_view kNoLineStart =
    U")]},.:;!?%"
    U"）］｝〕〉》」』】〙〗｠»’”〟％℃"
    U"、。，．・：；？！‼⁇⁈⁉‥…ヽヾゝゞ々〻ー゛゜〜～‐゠–"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡｣､･ｧｨｩｪｫｬｭｮｯｰ";
constexpr std::u32string_view kNoLineEnd = U"([{（［｛〔〈《「『【〘〖｟«‘“〝｢";

bool mayStartLine(char32_t c) {
    return kNoLineStart.find(c) == std::u32string_view::npos;
}

bool mayEndLine(char32_t c) {
    return kNoLineEnd.find(c) == std::u32string_view::npos;
}

struct Character {
    std::size_t start;
    char32_t code;
};

std::string_view trimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

void breakParagraph(std::string_view paragraph, float width, const CharacterWidth& advance,
                    std::vector<std::string>& lines) {
    std::vector<Character> characters;
    // pen[i]: how far the characters before i reach.
    std::vector<float> pen{0};
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::size_t start = at;
        const char32_t code = utf8::decode(paragraph, at);
        characters.push_back({start, code});
        pen.push_back(pen.back() + advance(code));
    }
    // Where a line may end: before character i.
    const auto mayBreakBefore = [&](std::size_t i) {
        if (i == 0 || i >= characters.size()) return i == characters.size();
        const char32_t before = characters[i - 1].code, here = characters[i].code;
        if (here == ' ') return false;
        if (before == ' ') return true;
        if (!mayEndLine(before) || !mayStartLine(here)) return false;
        return utf8::breaksAnywhere(before) || utf8::breaksAnywhere(here);
    };
    const auto offset = [&](std::size_t i) { return i < characters.size() ? characters[i].start : paragraph.size(); };
    const auto fits = [&](std::size_t from, std::size_t to) {
        while (to > from && characters[to - 1].code == ' ') --to;
        return pen[to] - pen[from] <= width + kSlack;
    };

    std::size_t first = 0;
    while (first < characters.size()) {
        std::size_t end = first;
        for (std::size_t i = first + 1; i <= characters.size(); ++i) {
            if (!mayBreakBefore(i)) continue;
            if (!fits(first, i)) break;
            end = i;
        }
        if (end == first) {
            // Nothing fits up to a break (a long word, or a run that may not be broken): as many characters as fit,
            // and at least one.
            end = first + 1;
            while (end < characters.size() && characters[end].code != ' ' && fits(first, end + 1)) ++end;
        }
        lines.emplace_back(trimRight(paragraph.substr(offset(first), offset(end) - offset(first))));
        first = end;
        while (first < characters.size() && characters[first].code == ' ') ++first;
    }
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, float width, const CharacterWidth& advance) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (width <= 0 || paragraph.empty()) {
            lines.emplace_back(paragraph);
        } else {
            breakParagraph(paragraph, width, advance, lines);
        }
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace engine
