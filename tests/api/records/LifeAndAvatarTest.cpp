/*
 * Checks how the VQLife and VQAvatar records start out, how their setters limit values and how
 * they are filled from JSON. A test parses a literal into an object, hands its address to a
 * JsonReader, lets a record fill itself and reads the getters. Both records are single instances
 * shared by the tests, so values stay from one test to the next, and the tests of the starting
 * values must run before anything in the process writes to them. The last test goes through
 * fillAvatarAndLife, which picks the two records out of one answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "api/records/JsonReader.h"
#include "api/records/StatusFill.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "engine/core/Clock.h"

namespace {

// A text that does not parse is reported with its content, and the test goes on with an empty
// object instead of reading through an empty result.
picojson::object parsed(const std::string& text) {
    auto object = parseAnswerObject(text);
    EXPECT_TRUE(object) << text;
    return object ? *object : picojson::object{};
}

// Holds only while nothing has touched the instance. The starting square is -1, whereas a fill
// that finds no usable number stores 0, so -1 tells a life that was never filled.
TEST(VQLife, StartsUnplacedWithEverythingEmpty) {
    const VQLife& life = *VQLife::getInstance();
    EXPECT_EQ(life.getMasu(), -1);
    EXPECT_EQ(life.getSex(), "");
    EXPECT_EQ(life.getMoney(), 0);
    EXPECT_EQ(life.getChiryoku(), 0);
    EXPECT_EQ(life.getRoulette(), 0);
    EXPECT_EQ(life.getLtRemain(), 0);
    EXPECT_FALSE(life.getReLogin());
    EXPECT_FALSE(life.getLtOpen());
    EXPECT_FALSE(life.getLtOpenReserve());
    EXPECT_FALSE(life.isAdult());
}

// Each row gives one key, the getter that shows it and the value expected after conversion.
// Fractions are cut towards zero (2.9 gives 2, -2.9 gives -2), stats are held to 0..99 and money
// to 0 or more, while total assets may be negative. Numbers too large for the field stop at its
// maximum.
TEST(VQLife, FillConvertsEachKeyAsItsFieldNeeds) {
    using Read = std::function<long long(const VQLife&)>;
    struct Case {
        const char* life;
        Read read;
        long long expected;
    };
    const auto money = [](const VQLife& l) { return l.getMoney(); };
    const auto masu = [](const VQLife& l) { return l.getMasu(); };
    // Flags are numbers in the JSON: 2 reads as set, but the literal true is not a number and
    // reads as not set.
    const auto relogin = [](const VQLife& l) { return static_cast<long long>(l.getReLogin()); };
    const auto ltopen = [](const VQLife& l) { return static_cast<long long>(l.getLtOpen()); };
    const Case cases[] = {
        {R"("chiryoku":120)", [](const VQLife& l) { return l.getChiryoku(); }, 99},
        {R"("tairyoku":-5)", [](const VQLife& l) { return l.getTairyoku(); }, 0},
        {R"("miryoku":42.9)", [](const VQLife& l) { return l.getMiryoku(); }, 42},
        {R"("money":-300)", money, 0},
        {R"("money":5000000000)", money, 5000000000},
        {R"("money":1e30)", money, INT64_MAX},
        {R"("pastlifetotalmoney":-300)", [](const VQLife& l) { return l.getTotalAssets(); }, -300},
        {R"("masu":2.9)", masu, 2},
        {R"("masu":-2.9)", masu, -2},
        {R"("masu":"12")", masu, 0},
        {"", masu, 0},
        {R"("daughter":3)", [](const VQLife& l) { return l.getDoughter(); }, 3},
        {R"("relogin":0)", relogin, 0},
        {R"("relogin":2)", relogin, 1},
        {R"("relogin":true)", relogin, 0},
        {R"("ltopen":1)", ltopen, 1},
        {R"("roulette":1e12)", [](const VQLife& l) { return l.getRoulette(); }, INT32_MAX},
        {R"("nextdeme":7)", [](const VQLife& l) { return l.getNextDeme(); }, 7},
        {R"("ltremain":3600)", [](const VQLife& l) { return l.getLtRemain(); }, 1'000'000 + 3600},
        {R"("ltremain":"soon")", [](const VQLife& l) { return l.getLtRemain(); }, 1'000'000},
    };
    VQLife& life = *VQLife::getInstance();
    for (const Case& c : cases) {
        const picojson::object object = parsed(std::string("{") + c.life + "}");
        // The second argument is the current time. The record keeps a moment, not a duration: 3600
        // seconds left at 1,000,000 is stored as 1,003,600, and text that is no number counts as 0
        // left, giving 1,000,000.
        life.fill(JsonReader(&object), 1'000'000);
        EXPECT_EQ(c.read(life), c.expected) << c.life;
    }
}

TEST(VQLife, FillCopiesTextsAndReadsTheUnchosenSexAsMale) {
    VQLife& life = *VQLife::getInstance();
    const picojson::object object = parsed(
        R"({"sex":"-","job":"パン屋","kukan":"社会人","kukanid":2,"marriagename":"ハナコ","reloginmessage":"翌日"})");
    // Set before the fill, because a mark set afterwards would not show whether the fill had
    // cleared it.
    life.setLtOpenReserve(true);
    life.fill(JsonReader(&object), 0);
    EXPECT_EQ(life.getSex(), "m");
    EXPECT_EQ(life.getJob(), "パン屋");
    EXPECT_EQ(life.getKukan(), "社会人");
    EXPECT_EQ(life.getMarriageName(), "ハナコ");
    EXPECT_EQ(life.getReLoginMessage(), "翌日");
    EXPECT_TRUE(life.isAdult());
    EXPECT_TRUE(life.getLtOpenReserve()) << "the fill leaves the client's own mark alone";
    life.setSex("f");
    EXPECT_EQ(life.getSex(), "f");
}

TEST(VQLife, SettersHoldStatsAndMoneyInRangeAndStagesTellWorkingAge) {
    VQLife& life = *VQLife::getInstance();
    // The pairs sit on both sides of each limit: 99 is kept, 100 becomes 99 and -1 becomes 0.
    const std::pair<int, int> stats[] = {{-1, 0}, {0, 0}, {99, 99}, {100, 99}, {INT32_MIN, 0}};
    for (const auto& [given, kept] : stats) {
        life.setChiryoku(given);
        life.setTairyoku(given);
        life.setMiryoku(given);
        EXPECT_EQ(life.getChiryoku(), kept);
        EXPECT_EQ(life.getTairyoku(), kept);
        EXPECT_EQ(life.getMiryoku(), kept);
    }
    life.setMoney(-1);
    EXPECT_EQ(life.getMoney(), 0);
    // Stages 2 to 4 count as adult; the neighbours 1 and 5 pin both ends of the range.
    const std::pair<int, bool> stages[] = {{-1, false}, {0, false}, {1, false}, {2, true},
                                           {3, true},   {4, true},  {5, false}};
    for (const auto& [stage, adult] : stages) {
        life.setKukanID(stage);
        EXPECT_EQ(life.isAdult(), adult) << stage;
    }
}

TEST(VQAvatar, StartsWithAHundredPlacesInTheItemBox) {
    const VQAvatar& avatar = *VQAvatar::getInstance();
    EXPECT_EQ(avatar.getItemMax(), 100);
    EXPECT_EQ(avatar.getCoin(), 0);
    EXPECT_EQ(avatar.getNickName(), "");
}

TEST(VQAvatar, FillWritesItsTenKeysAndLeavesTheRest) {
    VQAvatar& avatar = *VQAvatar::getInstance();
    // These two fields are outside the fill. The JSON offers a hairid of 7 on purpose, and the 3
    // set here must survive it.
    avatar.setHairID(3);
    avatar.setPushKeyPermit("OK");
    const picojson::object object = parsed(R"({"nickname":"たろう","exp":5,"coin":12.7,"icode":"AB12","itemid":8,
        "fitemid":9,"itemmax":250,"pushkey":"k+1","loveticket":2,"point":1e20,"hairid":7})");
    avatar.fill(JsonReader(&object));
    EXPECT_EQ(avatar.getNickName(), "たろう");
    EXPECT_EQ(avatar.getExp(), 5);
    EXPECT_EQ(avatar.getCoin(), 12);
    EXPECT_EQ(avatar.getICode(), "AB12");
    EXPECT_EQ(avatar.getItemID(), 8);
    EXPECT_EQ(avatar.getFItemID(), 9);
    EXPECT_EQ(avatar.getItemMax(), 250);
    EXPECT_EQ(avatar.getPushKey(), "k+1");
    EXPECT_EQ(avatar.getLoveTicket(), 2);
    EXPECT_EQ(avatar.getPoint(), INT32_MAX);
    EXPECT_EQ(avatar.getHairID(), 3);
    EXPECT_EQ(avatar.getPushKeyPermit(), "OK");
    EXPECT_EQ(avatar.getMarketUserID(), "");

    // Filling again from an object without keys overwrites the ten fields instead of keeping them,
    // so the item box drops from 250 to 0, not back to its starting 100.
    const picojson::object empty = parsed("{}");
    avatar.fill(JsonReader(&empty));
    EXPECT_EQ(avatar.getItemMax(), 0) << "an absent number stores 0";
    EXPECT_EQ(avatar.getNickName(), "");
}

TEST(StatusFill, FillsEachRecordOnlyFromAnObject) {
    // fillAvatarAndLife takes no time argument, so the clock is fixed here: 5000 plus the 60
    // seconds left gives the 5060 expected below.
    engine::clock::simulate(5000);
    VQAvatar::getInstance()->setCoin(40);
    // The avatar is an array here, so the avatar record is left as it was and keeps its 40 coins,
    // while the life beside it is still filled.
    const picojson::object lifeOnly = parsed(R"({"avatar":[1],"life":{"masu":12,"ltremain":60}})");
    fillAvatarAndLife(JsonReader(&lifeOnly));
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 40);
    EXPECT_EQ(VQLife::getInstance()->getMasu(), 12);
    EXPECT_EQ(VQLife::getInstance()->getLtRemain(), 5060);

    // The reverse case: the life is a string and keeps square 12 from the fill above. The status
    // "NG" does not stop the avatar from being filled.
    const picojson::object avatarOnly = parsed(R"({"status":"NG","avatar":{"coin":3},"life":"gone"})");
    fillAvatarAndLife(JsonReader(&avatarOnly));
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 3);
    EXPECT_EQ(VQLife::getInstance()->getMasu(), 12);
}

}  // namespace
