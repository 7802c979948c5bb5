/*
 * Runs the string helpers over tables of input and expected output, picked for the edges: empty
 * text, a separator at either end, zero, the lowest 64-bit number and broken Base64.
 */
#include <gtest/gtest.h>

#include <climits>

#include "toolkit/views/KELStringUtil.h"

using KelKit::KELStringUtil;

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtil, SplitKeepsInnerAndLeadingEmptyPiecesButNoneAtTheEnd) {
    const std::vector<std::pair<std::string, Pieces>> cases = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,b,", {"a", "b"}},
        {"a,,", {"a"}},
        {",", {}},
        {"", {""}},
        {"abc", {"abc"}},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(KELStringUtil::split(text, ","), pieces) << text;
    // Each character of the second argument separates by itself; the pair is not sought as a
    // whole.
    EXPECT_EQ(KELStringUtil::split("家,車;株", ",;"), (Pieces{"家", "車", "株"}));
}

TEST(StringUtil, MoneyIsGroupedInThreesAfterThePrefixAndTheSign) {
    // The zero text replaces prefix and number alike, but only for 0 and when it is not empty.
    // INT64_MIN is here because its positive counterpart does not fit in 64 signed bits, so plain
    // negation would overflow.
    struct Case {
        std::int64_t value;
        const char* prefix;
        const char* zero;
        const char* text;
    };
    const Case cases[] = {
        {1234567, "$", "", "$1,234,567"}, {1000, "給料 $", "", "給料 $1,000"},
        {999, "¥", "", "¥999"},           {0, "$", "", "$0"},
        {0, "$", "非売品", "非売品"},     {-1234567, "$", "", "$-1,234,567"},
        {1005, "$", "", "$1,005"},        {100000, "", "", "100,000"},
        {5, "$", "非売品", "$5"},         {INT64_MIN, "", "", "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(KELStringUtil::moneyFormat(c.value, c.prefix, c.zero), c.text) << c.value;
}

TEST(StringUtil, Base64RoundTripsAndDecodingStopsAtAStrangeCharacter) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"ミ", "44Of"},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(KELStringUtil::encodeBase64(reinterpret_cast<const unsigned char*>(plain.data()),
                                              static_cast<unsigned>(plain.size())),
                  coded);
        EXPECT_EQ(KELStringUtil::decodeBase64(coded), plain);
    }
    EXPECT_EQ(KELStringUtil::decodeBase64("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(KELStringUtil::decodeBase64("Zm9vY"), "foo");  // a lone character gives nothing
    // The bits fall into 62, 63, 60 and 0, which reach both signs of the alphabet, + and /; the
    // zero byte must count as data.
    const unsigned char bytes[] = {0xFB, 0xFF, 0x00};
    EXPECT_EQ(KELStringUtil::encodeBase64(bytes, 3), "+/8A");
}

}  // namespace
