#include "engine/text/LineBreaking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

using namespace engine;

namespace {

// Every character is 10 points wide, so the widths in the table read as characters.
float tenPointsEach(char32_t) {
    return 10;
}

struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(LineBreaking, BreaksJapaneseAnywhereLatinAtSpacesAndEveryNewline) {
    const std::vector<Case> cases = {
        {"あいうえお", 30, {"あいう", "えお"}},
        {"ミルフォでhappy lifeを", 60, {"ミルフォで", "happy", "lifeを"}},
        {"残り10回です", 40, {"残り10", "回です"}},
        {"hello world", 60, {"hello", "world"}},
        {"ab   cd", 20, {"ab", "cd"}},
        {"extraordinary", 50, {"extra", "ordin", "ary"}},
        {"一行目\n二行目", 100, {"一行目", "二行目"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"a\r\nb", 100, {"a", "b"}},
        {"  字下げ", 100, {"  字下げ"}},
        {"hello world\nまた", 0, {"hello world", "また"}},
        {"", 100, {""}},
        {"あ", 5, {"あ"}},  // narrower than one character: still one a line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakLines(c.text, c.width, tenPointsEach), c.lines) << c.text << " in " << c.width;
    }
}

TEST(LineBreaking, KeepsClosingMarksOffLineStartsAndOpeningBracketsOffLineEnds) {
    const std::vector<Case> cases = {
        // Closing punctuation, small kana and the long-vowel mark take the character before them along.
        {"あいう。えお", 30, {"あい", "う。え", "お"}},
        {"集めよう！", 40, {"集めよ", "う！"}},
        {"まちょっと", 30, {"ま", "ちょっ", "と"}},
        {"ハートを", 10, {"ハ", "ー", "ト", "を"}},  // narrower than two characters: one a line after all
        {"ミルフォー", 40, {"ミル", "フォー"}},
        {"あ、い」う", 20, {"あ、", "い」", "う"}},
        {"なに？！", 30, {"な", "に？！"}},
        {"々", 30, {"々"}},
        // Opening brackets go down to the line that holds what they open.
        {"一部屋。(残り99件)", 50, {"一部屋。", "(残り99", "件)"}},
        {"一部屋。（残り）", 50, {"一部屋。", "（残り）"}},
        {"あいう「え」", 40, {"あいう", "「え」"}},
        {"あ【い】", 20, {"あ", "【い", "】"}},
        // A run that has no allowed break still breaks, so nothing runs past the box.
        {"ーーーーー", 20, {"ーー", "ーー", "ー"}},
        {"「「「「", 30, {"「「「", "「"}},
        // Latin text keeps breaking at its spaces.
        {"see (below) now", 70, {"see", "(below)", "now"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakLines(c.text, c.width, tenPointsEach), c.lines) << c.text << " in " << c.width;
    }
}

TEST(Utf8, CountsCutsAndCleansByCharacter) {
    const std::string text = "名前ab😀";
    EXPECT_EQ(utf8::length(text), 5u);
    EXPECT_EQ(utf8::prefix(text, 3), "名前a");
    EXPECT_EQ(utf8::prefix(text, 9), text);
    EXPECT_EQ(utf8::dropLast(text), "名前ab");
    EXPECT_EQ(utf8::dropLast(""), "");
    // A cut sequence, a stray byte and control characters never reach a box.
    EXPECT_EQ(utf8::clean("a\nb\x01\xff"
                          "c\xe3\x81"),
              "abc");
    EXPECT_EQ(utf8::clean("\xef\xbf\xbd"), "\xef\xbf\xbd");
    EXPECT_EQ(utf8::length("\xe3\x81"), 2u);
}

}  // namespace
