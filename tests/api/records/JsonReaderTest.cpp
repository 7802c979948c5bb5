/*
 * Pins down how an answer's text becomes an object and how JsonReader and Answer read values from
 * it. parseAnswerObject() either yields an object or nothing; the reader then never fails, but
 * gives a default, an empty list or an empty optional when a key is absent or of the wrong kind.
 * The tables list the borders of these rules, so a change in conversion shows up as the row whose
 * key is printed.
 */
#include "api/records/JsonReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

picojson::object parsed(const char* text) {
    auto object = parseAnswerObject(text);
    EXPECT_TRUE(object) << text;
    return object ? *object : picojson::object{};
}

TEST(AnswerParsing, TakesTheFirstObjectAndRefusesEverythingElse) {
    struct Case {
        const char* body;
        bool object;
    };
    // Leading white space and anything after the first complete object are accepted. A top level
    // other than an object is refused, as is an object that is never closed. 1e999 is too large
    // for a double, and one such number refuses the whole body.
    const Case cases[] = {
        {R"({"status":"OK"})", true},
        {" \n\t{\"status\":\"OK\"}", true},
        {R"({"status":"OK"} and then some words)", true},
        {R"({"status":"OK"}{"status":"NG"})", true},
        {"", false},
        {"   ", false},
        {"<html><body>503</body></html>", false},
        {R"([{"status":"OK"}])", false},
        {R"("OK")", false},
        {"42", false},
        {"null", false},
        {R"({"status":"OK")", false},
        {R"({"money":1e999})", false},
        {R"({"money":-1e999})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(parseAnswerObject(c.body).has_value(), c.object) << c.body;
    // Of two objects in a row the first one counts, and the second is not merged over it.
    const picojson::object first = parsed(R"({"a":"x"}{"a":"y"})");
    EXPECT_EQ(JsonReader(&first).text("a"), "x");
}

TEST(JsonReader, CutsNumbersTowardZeroAndSaturatesThem) {
    const picojson::object object = parsed(R"({
        "whole": 7, "up": 2.9, "down": -2.9, "big": 1e12, "small": -1e12, "huge": 1e300, "tiny": -1e300,
        "edge": 2147483647, "past": 2147483648, "money": 5000000000,
        "text": "12", "yes": true, "none": null, "list": [1], "nested": {"a": 1}})");
    const JsonReader read(&object);
    struct Case {
        const char* key;
        int integer;
        std::int64_t integer64;
    };
    constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
    // Cutting goes toward zero, so -2.9 gives -2 and not -3. Values out of range stop at the limit
    // instead of wrapping: 2147483648 is one past INT_MAX and stays INT_MAX, while the 64-bit read
    // still holds it exactly. Text and booleans are not converted, so "12" reads as 0.
    const Case cases[] = {
        {"whole", 7, 7},
        {"up", 2, 2},
        {"down", -2, -2},
        {"big", INT_MAX, 1000000000000},
        {"small", INT_MIN, -1000000000000},
        {"huge", INT_MAX, kMax64},
        {"tiny", INT_MIN, kMin64},
        {"edge", INT_MAX, 2147483647},
        {"past", INT_MAX, 2147483648},
        {"money", INT_MAX, 5000000000},
        {"text", 0, 0},
        {"yes", 0, 0},
        {"none", 0, 0},
        {"list", 0, 0},
        {"nested", 0, 0},
        {"absent", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read.integer(c.key), c.integer) << c.key;
        EXPECT_EQ(read.integer64(c.key), c.integer64) << c.key;
    }
    // The given default replaces both an absent key and a value that is not a number, but never a
    // number that is there.
    EXPECT_EQ(read.integer("absent", -1), -1);
    EXPECT_EQ(read.integer("text", -1), -1);
    EXPECT_EQ(read.integer("whole", -1), 7);
}

TEST(JsonReader, ReadsFlagsTextsAndIndexes) {
    const picojson::object object = parsed(R"({
        "zero": 0, "half": 0.5, "one": 1, "two": 2, "minus": -1, "yes": true, "word": "1",
        "name": "ミルフォ", "number": 3, "three": 3, "fraction": 1.5})");
    const JsonReader read(&object);
    // A flag behaves like the cut number compared with 0: 0.5 is false, while 2 and -1 are true.
    // JSON's own `true` is not a number and therefore reads as false.
    const std::pair<const char*, bool> flags[] = {{"zero", false}, {"half", false}, {"one", true},   {"two", true},
                                                  {"minus", true}, {"yes", false},  {"word", false}, {"absent", false}};
    for (const auto& [key, flag] : flags) EXPECT_EQ(read.flag(key), flag) << key;

    EXPECT_EQ(read.text("name"), "ミルフォ");
    EXPECT_EQ(read.text("number"), "");
    EXPECT_EQ(read.text("absent", "-"), "-");

    // The second argument is the size of the list to be indexed, so 3 is valid for 4 entries but
    // not for 3, and a size of 0 admits no index. Unlike integer(), a fraction is refused here,
    // not cut: 1.5 gives nothing rather than 1.
    EXPECT_EQ(read.index("zero", 4), 0u);
    EXPECT_EQ(read.index("three", 4), 3u);
    EXPECT_FALSE(read.index("three", 3));
    EXPECT_FALSE(read.index("minus", 4));
    EXPECT_FALSE(read.index("fraction", 4));
    EXPECT_FALSE(read.index("word", 4));
    EXPECT_FALSE(read.index("zero", 0));
}

TEST(JsonReader, ReadsNestedObjectsAndArraysOnlyWhenTheyAreThere) {
    const picojson::object object = parsed(R"({
        "life": {"masu": 4}, "notlife": [1],
        "list": [{"id": 1}, 7, "x", null, {"id": 2}], "notlist": {"id": 1},
        "texts": ["a", 12, 1.5, true, null, {"x": 1}]})");
    const JsonReader read(&object);

    ASSERT_TRUE(read.object("life"));
    EXPECT_EQ(read.object("life")->integer("masu"), 4);
    EXPECT_FALSE(read.object("notlife"));
    EXPECT_FALSE(read.object("absent"));

    // Elements that are not objects are left out and the rest move up: id 2 is the fifth element
    // of the array but the second of the result.
    const auto list = read.objects("list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].integer("id"), 1);
    EXPECT_EQ(list[1].integer("id"), 2);
    EXPECT_TRUE(read.objects("notlist").empty());
    EXPECT_TRUE(read.objects("absent").empty());

    // Here all six places are kept, with null and the nested object turned into empty text, so
    // positions still match the array. A value that is not an array gives no list at all, where
    // objects() gives an empty one.
    EXPECT_EQ(read.texts("texts"), (std::vector<std::string>{"a", "12", "1.5", "true", "", ""}));
    EXPECT_FALSE(read.texts("notlist"));

    // A reader without an object answers like one whose keys are all absent, so it can be read
    // without a check.
    const JsonReader nothing;
    EXPECT_TRUE(nothing.isEmpty());
    EXPECT_EQ(nothing.integer("id", 5), 5);
    EXPECT_TRUE(nothing.objects("list").empty());
}

// Three outcomes are told apart. "OK" is ok; "NG" or a missing status is not ok, yet an "NG"
// answer has not failed and its other fields can be read; only an answer without an object has
// failed.
TEST(Answer, IsOkOnlyForAnObjectThatSaysOk) {
    const picojson::object ok = parsed(R"({"status":"OK","count":2})");
    const picojson::object refused = parsed(R"({"status":"NG","error":"full"})");
    const picojson::object silent = parsed(R"({"count":2})");

    EXPECT_TRUE(Answer(&ok, nullptr).ok());
    EXPECT_EQ(Answer(&ok, nullptr).integer("count"), 2);
    EXPECT_FALSE(Answer(&refused, nullptr).ok());
    EXPECT_FALSE(Answer(&refused, nullptr).failed());
    EXPECT_EQ(Answer(&refused, nullptr).text("error"), "full");
    EXPECT_FALSE(Answer(&silent, nullptr).ok());
    EXPECT_TRUE(Answer(nullptr, nullptr).failed());
}

}  // namespace
