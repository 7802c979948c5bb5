/*
 * Checks the JSON reader and writer: texts must survive a round trip, malformed or oversized input
 * must give no value, and lookups on a parsed value must fall back instead of failing.
 */
#include "server/core/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace mirufo::server::json {
namespace {

TEST(ServerJson, ReadsWhatItWrites) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must not pass through
    // one.
    const std::string text =
        R"({"status":"OK","n":-12,"big":9007199254740993,"x":2.5,"list":[1,"a",null,{}],"jp":"みるふぉ"})";
    const auto value = parse(text);
    ASSERT_TRUE(value);
    EXPECT_EQ(write(*value), text);
    EXPECT_EQ((*value)["big"].integer(), 9007199254740993);
    EXPECT_EQ((*value)["list"].array().size(), 4u);
    EXPECT_EQ(parse(write(*value, true)), value);
}

TEST(ServerJson, RefusesWhatIsNoJsonOrTooMuch) {
    const char* broken[] = {
        "",        "{",         "{\"a\":}",      "[1,]", "{\"a\" 1}", "01",    "1.",     "-",       "1e",    "\"a",
        "\"\\x\"", "\"\\u12\"", "\"tab\there\"", "tru",  "{} {}",     "1e999", "-1e999", "{'a':1}", "[1] x",
    };
    for (const char* text : broken) EXPECT_FALSE(parse(text)) << text;

    // Forty nested lists are refused at a depth of 32 and read at 40, so the limit is inclusive.
    std::string deep(40, '[');
    deep += std::string(40, ']');
    EXPECT_FALSE(parse(deep, {.maxDepth = 32}));
    EXPECT_TRUE(parse(deep, {.maxDepth = 40}));
    EXPECT_FALSE(parse("[" + std::string(100, ' ') + "]", {.maxBytes = 50}));
}

TEST(ServerJson, ReadsTolerantly) {
    const auto value = parse(R"({"n":2.9,"m":-2.9,"huge":1e300,"t":true,"s":"x","o":{"k":1}})");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["n"].integer(), 2);
    EXPECT_EQ((*value)["m"].integer(), -2);
    // Numbers too large for the integer type stop at its maximum, while fractions are cut towards
    // zero: -2.9 gives -2.
    EXPECT_EQ((*value)["huge"].integer(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ((*value)["huge"].integer32(), std::numeric_limits<int>::max());
    EXPECT_EQ((*value)["t"].integer(), 1);
    // The argument is the fallback for a value that is no number.
    EXPECT_EQ((*value)["s"].integer(7), 7);
    EXPECT_EQ((*value)["missing"].text(), "");
    EXPECT_EQ((*value)["o"]["k"]["deeper"].integer(), 0);
    EXPECT_TRUE((*value)["s"].array().empty());
}

TEST(ServerJson, EscapesAndKeepsOutputUtf8) {
    EXPECT_EQ(write(Value("a\"b\\c\n\x01")), R"("a\"b\\c\n\u0001")");
    // A lone continuation byte and a cut sequence become U+FFFD; whole characters stay as they are.
    EXPECT_EQ(write(Value("\x80み\xE3\x81")), "\"\xEF\xBF\xBDみ\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // The first pair of escapes joins into one character; each lone surrogate becomes U+FFFD, and
    // the A after the last is kept.
    EXPECT_EQ(parse(R"("\u307f\ud83d\ude00\udc00\ud800\u0041")")->text(), "み\U0001F600\uFFFD\uFFFDA");
    EXPECT_EQ(write(Value::flag(true)), "1");
}

}  // namespace
}  // namespace mirufo::server::json
