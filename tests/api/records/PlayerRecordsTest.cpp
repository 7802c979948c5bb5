/*
 * Checks the records that describe properties, friends and bridal entrants: how each is built from
 * a JSON element, and what their helpers return. A test parses a literal, passes it through a
 * JsonReader to a createFrom function and compares the getters. The friend lists live in the
 * globals g_oFriends and g_oSemiFriends, and the sex helpers of VQBridalPlayer read the shared
 * VQLife, so those tests work on state that outlives them. The check for absent friend lists needs
 * to run before any list is set.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "api/records/JsonReader.h"
#include "api/records/VQBridalPlayer.h"
#include "api/records/VQFriends.h"
#include "api/records/VQGameProperty.h"
#include "api/records/VQLife.h"

namespace {

// Reports a text that fails to parse and carries on with an empty object, so one bad literal fails
// its own checks without ending the run.
picojson::object parsed(const std::string& text) {
    auto object = parseAnswerObject(text);
    EXPECT_TRUE(object) << text;
    return object ? *object : picojson::object{};
}

// The price is held in 32 bits: 3e9 is above 2,147,483,647 and is stored as that maximum.
TEST(VQGameProperty, ReadsABookEntryWithItsGotFlag) {
    const VQGameProperty* fresh = VQGameProperty::create();
    EXPECT_EQ(fresh->getID(), 0);
    EXPECT_FALSE(fresh->getGotStatus());
    EXPECT_FALSE(fresh->getBuyable());

    const picojson::object element = parsed(
        R"({"id":4,"type":"house","name":"白い家","description":"庭つき","price":3e9,"rare":2,"limit":5,"remain":1,"gotstatus":1})");
    const VQGameProperty* property = VQGameProperty::createFrom(JsonReader(&element));
    EXPECT_EQ(property->getID(), 4);
    EXPECT_EQ(property->getType(), "house");
    EXPECT_EQ(property->getName(), "白い家");
    EXPECT_EQ(property->getDescription(), "庭つき");
    EXPECT_EQ(property->getPrice(), INT32_MAX);
    EXPECT_EQ(property->getLimit(), 5);
    EXPECT_EQ(property->getRemain(), 1);
    EXPECT_TRUE(property->getGotStatus());
    // None of these counts as got: 0.5 loses its fraction and becomes 0, and "1" is text, not a
    // number.
    for (const char* got : {R"({"gotstatus":0})", R"({"gotstatus":0.5})", R"({"gotstatus":"1"})"}) {
        const picojson::object other = parsed(got);
        EXPECT_FALSE(VQGameProperty::createFrom(JsonReader(&other))->getGotStatus()) << got;
    }
}

// The kind comes from the class, not from the JSON: a plain friend answers 0 and a semi friend 1.
// Several getters are named differently from their keys, for instance avatarid is read by getID,
// icode by getInviteCode and pastlifetotalmoney by getTotalAssets. Money needs more than 32 bits
// here, and total assets may be below zero.
TEST(VQFriendData, ReadsAProfileAndKnowsItsKind) {
    const VQFriendData* blank = VQFriendData::create();
    EXPECT_EQ(blank->getID(), 0);
    EXPECT_EQ(blank->getFriendType(), 0);
    EXPECT_FALSE(blank->getFriendApply());
    EXPECT_EQ(VQSemiFriendData::create()->getFriendType(), 1);

    const picojson::object element = parsed(R"({"date":"2024/05/01","avatarid":31,"nickname":"はな","icode":"Q9",
        "itemid":4,"fitemid":5,"car":3,"masu":17,"marriagename":"たろう","money":8000000000,"job":"医者","sex":"f",
        "pastlifetotalmoney":-20,"friendapply":1})");
    const VQSemiFriendData* profile = VQSemiFriendData::createFrom(JsonReader(&element));
    EXPECT_EQ(profile->getFriendType(), 1);
    EXPECT_EQ(profile->getPostDate(), "2024/05/01");
    EXPECT_EQ(profile->getID(), 31);
    EXPECT_EQ(profile->getNickName(), "はな");
    EXPECT_EQ(profile->getInviteCode(), "Q9");
    EXPECT_EQ(profile->getItemID(), 4);
    EXPECT_EQ(profile->getFItemID(), 5);
    EXPECT_EQ(profile->getCar(), 3);
    EXPECT_EQ(profile->getMasu(), 17);
    EXPECT_EQ(profile->getMarriageName(), "たろう");
    EXPECT_EQ(profile->getMoney(), 8000000000);
    EXPECT_EQ(profile->getJobName(), "医者");
    EXPECT_EQ(profile->getTotalAssets(), -20);
    EXPECT_TRUE(profile->getFriendApply());
    EXPECT_EQ(profile->getSeibetsu(), "女性");

    VQFriendData* other = VQFriendData::create();
    // Spelling out the pair in the first entry gives the list its element type; the plain braces
    // after it convert to that type.
    for (const auto& [sex, word] : {std::pair{"m", "男性"}, {"f", "女性"}, {"x", "???"}, {"", "???"}}) {
        other->setSex(sex);
        EXPECT_EQ(other->getSeibetsu(), word);
    }
}

// An absent list and an empty one are different states. Both count 0, but the getter returns null
// only for the absent one, so callers must test the pointer before they walk the list.
TEST(VQFriends, HoldsListsThatMayBeAbsent) {
    EXPECT_EQ(g_oFriends.getFriendsNum(), 0);
    EXPECT_EQ(g_oFriends.getFriendData(0), nullptr);
    EXPECT_EQ(g_oFriends.getFriendDatas(), nullptr);
    EXPECT_EQ(g_oFriends.getFriendApplyedDatas(), nullptr);
    EXPECT_EQ(g_oSemiFriends.getFriendsApplyedNum(), 0);

    VQFriendList friends;
    // The id 7 appears twice so that the lookup has to choose. Names are numbered by the size
    // before insertion, giving friend0, friend1 and friend2, and the search for 7 stops at
    // friend1.
    for (int id : {3, 7, 7}) {
        VQFriendData* profile = VQFriendData::create();
        profile->setAvatarID(id);
        profile->setNickName("friend" + std::to_string(friends.size()));
        friends.emplace_back(profile);
    }
    g_oFriends.setFriendDatas(friends);
    EXPECT_EQ(g_oFriends.getFriendsNum(), 3);
    EXPECT_EQ(g_oFriends.getFriendData(1), friends[1].get()) << "profiles are shared";
    // With three entries the valid indexes are 0 to 2; one past the end and a negative index both
    // give null instead of reading outside the list.
    EXPECT_EQ(g_oFriends.getFriendData(3), nullptr);
    EXPECT_EQ(g_oFriends.getFriendData(-1), nullptr);
    EXPECT_EQ(g_oFriends.getFriendDataWithID(7)->getNickName(), "friend1");
    EXPECT_EQ(g_oFriends.getFriendDataWithID(8), nullptr);
    EXPECT_EQ(g_oFriends.getFriendsApplyedNum(), 0) << "the applications are a list of their own";

    g_oFriends.setFriendApplyedDatas(VQFriendList{friends[0]});
    // The getter hands out the stored list itself, so erasing through it changes what g_oFriends
    // holds. Afterwards the list is empty but still present.
    g_oFriends.getFriendApplyedDatas()->erase(g_oFriends.getFriendApplyedDatas()->begin());
    EXPECT_EQ(g_oFriends.getFriendsApplyedNum(), 0);
    EXPECT_NE(g_oFriends.getFriendApplyedDatas(), nullptr);

    // Setting no list brings back the absent state, so this test does not leave its friends behind
    // for others.
    g_oFriends.setFriendDatas(std::nullopt);
    EXPECT_EQ(g_oFriends.getFriendsNum(), 0);
    EXPECT_EQ(g_oFriends.getFriendDataWithID(3), nullptr);
}

// The original and its copy go through the same checks, so a field forgotten in copy() shows up on
// the second pass. The index does not come from the JSON and is set by hand to see that it is
// copied as well.
TEST(VQBridalPlayer, ReadsAnEntrantAndCopiesEveryField) {
    const picojson::object element = parsed(R"({"avatarid":2,"nickname":"みき","icode":"Z1","itemid":4,"fitemid":5,
        "lifeid":88,"sex":"f","car":6,"chiryoku":10,"tairyoku":20,"miryoku":30,"marriagename":"","money":9e9,
        "totalmoney":1,"pastlifetotalmoney":2,"masu":40,"kukanid":3,"kukan":"中年","jobid":7,"job":"歌手","heart":12,
        "heartfull":1,"lastaccess":"2024/01/02 03:04","spouse":1,"partner":1,"friend":1,"marriage":1,
        "transmigration":5,"invite":1,"key":"L-1"})");
    VQBridalPlayer* player = VQBridalPlayer::createFrom(JsonReader(&element));
    player->setIndex(3);
    const VQBridalPlayer* copy = player->copy();
    ASSERT_NE(copy, player);
    // The cast gives both list elements the same type, which a braced list in a range-based for
    // needs.
    for (const VQBridalPlayer* p : {static_cast<const VQBridalPlayer*>(player), copy}) {
        EXPECT_EQ(p->getIndex(), 3);
        EXPECT_EQ(p->getAvatarID(), 2);
        EXPECT_EQ(p->getNickName(), "みき");
        EXPECT_EQ(p->getLifeID(), 88);
        EXPECT_EQ(p->getSex(), "f");
        EXPECT_EQ(p->getMoney(), 9000000000);
        EXPECT_EQ(p->getTotalMoney(), 1);
        EXPECT_EQ(p->getTotalAssets(), 2);
        EXPECT_EQ(p->getKukan(), "中年");
        EXPECT_EQ(p->getJob(), "歌手");
        EXPECT_EQ(p->getHeart(), 12);
        EXPECT_EQ(p->getHeartFull(), 1);
        EXPECT_EQ(p->getLastAccess(), "2024/01/02 03:04");
        EXPECT_EQ(p->getTransmigration(), 5);
        EXPECT_EQ(p->getInvite(), 1);
        EXPECT_EQ(p->getLoveKey(), "L-1");
    }
    // Changing the original afterwards shows that the copy has its own storage: its heart stays
    // 12.
    player->setHeart(0);
    EXPECT_EQ(copy->getHeart(), 12);
}

TEST(VQBridalPlayer, TellsSexesTheirWordsAndColours) {
    constexpr engine::Color kBlue{26, 170, 240};
    constexpr engine::Color kPink{247, 127, 162};
    EXPECT_EQ(VQBridalPlayer::getSexColor("m"), kBlue);
    EXPECT_EQ(VQBridalPlayer::getSexColor("f"), kPink);
    EXPECT_EQ(VQBridalPlayer::getSexColor(""), kPink);
    EXPECT_EQ(VQBridalPlayer::getSexName("x"), "???");
    EXPECT_EQ(VQBridalPlayer::getHeartString(5), "H:5");

    struct Case {
        const char* stored;
        const char* self;
        const char* partner;
        engine::Color selfColour;
        engine::Color partnerColour;
    };
    // The stored value goes through VQLife, where "-" reads as "m", so the first two rows expect
    // the same answers. The partner is the opposite of the player in word and colour.
    const Case cases[] = {{"m", "m", "f", kBlue, kPink}, {"-", "m", "f", kBlue, kPink}, {"f", "f", "m", kPink, kBlue}};
    for (const Case& c : cases) {
        VQLife::getInstance()->setSex(c.stored);
        EXPECT_EQ(VQBridalPlayer::getSexSelf(), c.self) << c.stored;
        EXPECT_EQ(VQBridalPlayer::getSexPartner(), c.partner) << c.stored;
        EXPECT_EQ(VQBridalPlayer::getSexColorSelf(), c.selfColour) << c.stored;
        EXPECT_EQ(VQBridalPlayer::getSexColorPartner(), c.partnerColour) << c.stored;
    }
}

// The expected moment is built with mktime from the same local fields, so the test holds in
// whatever time zone it runs.
TEST(VQBridalPlayer, ReadsDatesAsLocalTimeToTheMinute) {
    std::tm expected{};
    // A tm counts years from 1900 and months from 0, so 2024 is stored as 124 and January as 0.
    expected.tm_year = 2024 - 1900;
    expected.tm_mon = 0;
    expected.tm_mday = 2;
    expected.tm_hour = 3;
    expected.tm_min = 4;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    expected.tm_isdst = -1;
    const std::time_t moment = std::mktime(&expected);

    EXPECT_EQ(VQBridalPlayer::getUnixTime(""), -1);
    EXPECT_EQ(VQBridalPlayer::getUnixTime("2024/01/02 03:04"), moment);
    // Seconds are dropped, so 03:04:59 gives the same moment as 03:04. The next line shows that
    // the separators are optional.
    EXPECT_EQ(VQBridalPlayer::getUnixTime("2024/01/02 03:04:59"), moment);
    EXPECT_EQ(VQBridalPlayer::getUnixTime("202401020304"), moment);
    // Short or odd dates must not stop the game; what they read as does not matter.
    for (const char* odd : {"2024", "/", "ab/cd", "2024/01"}) VQBridalPlayer::getUnixTime(odd);

    std::string text = "a/b/c";
    VQBridalPlayer::stringReplace(text, "/", "");
    EXPECT_EQ(text, "abc");
    // The replacement contains the text searched for. The search must go on behind what it has
    // just inserted, or it would find the new "b" again and never end.
    VQBridalPlayer::stringReplace(text, "b", "bb");
    EXPECT_EQ(text, "abbc");
    VQBridalPlayer::stringReplace(text, "", "x");
    EXPECT_EQ(text, "abbc");
}

}  // namespace
