/*
 * Checks the form coding by decoding, reading and writing short texts, and the digest against
 * published SHA-256 results.
 */
#include "server/core/Form.h"

#include <gtest/gtest.h>

#include "server/core/Digest.h"

namespace mirufo::server {
namespace {

TEST(ServerForm, DecodesAsTheGameEncodes) {
    struct Case {
        const char* text;
        const char* decoded;
    };
    const Case cases[] = {
        {"a+b", "a b"}, {"a%2Bb", "a+b"}, {"x%3D1%26y", "x=1&y"}, {"%E3%81%BF", "み"}, {"%0a", "\n"}, {"", ""},
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(form::decode(text, true), decoded) << text;
    // A percent sign needs two hex digits after it; otherwise the whole text is refused.
    for (const char* broken : {"%", "%4", "%zz", "a%g1"}) EXPECT_FALSE(form::decode(broken, true)) << broken;
    EXPECT_EQ(form::decode("a+b", false), "a+b");
    EXPECT_EQ(form::encode("a b~+\n"), "a%20b~%2B%0A");
}

TEST(ServerForm, ReadsFieldsInOrder) {
    // The empty piece between the two ampersands is skipped, while a name without an equals sign
    // gets an empty value.
    const auto fields = form::read("sex=f&car=3&&empty=&bare", 8);
    ASSERT_TRUE(fields);
    const form::Fields expected = {{"sex", "f"}, {"car", "3"}, {"empty", ""}, {"bare", ""}};
    EXPECT_EQ(*fields, expected);
    EXPECT_EQ(form::read(form::write({{"nickname", "x&res=1 +"}}), 8), (form::Fields{{"nickname", "x&res=1 +"}}));
}

TEST(ServerForm, RefusesSmuggledAndTooManyFields) {
    // A repeated name refuses the whole form, so no reader has to choose between two values.
    EXPECT_FALSE(form::read("nickname=a&nickname=b", 8));
    EXPECT_FALSE(form::read("a=%zz", 8));
    EXPECT_TRUE(form::read("a=1&b=2", 2));
    EXPECT_FALSE(form::read("a=1&b=2&c=3", 2));
}

TEST(ServerDigest, MatchesTheStandardVectors) {
    EXPECT_EQ(digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room for the padding and length in one 64-byte block, so a second
    // block is hashed.
    EXPECT_EQ(digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

}  // namespace
}  // namespace mirufo::server
