/*
 * Turns small JSON texts into board events and checks what the events then report: field values,
 * type, poster profile and the Japanese summary sentence. Tests that start from JSON parse it,
 * read it into a fresh event and then have the type worked out, and the getters are checked last.
 * Other tests use a bare event, or one filled through its setters, to show the state before any
 * JSON is read. No event is shared between tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "api/records/VQFriends.h"
#include "api/records/VQGameEvent.h"
#include "tests/board/records/Parse.h"

namespace {

using mirufo::test::parsed;

// The type is worked out last because it depends on the roulette number and the first choice,
// which have to be read from the JSON before that.
engine::Ref<VQGameEvent> eventFrom(const std::string& json) {
    engine::Ref<VQGameEvent> event = VQGameEvent::create();
    const picojson::value value(parsed(json));
    event->setWithPicoValue(value);
    event->calcType();
    return event;
}

// A fresh event has no poster at all, and its item stats are -1 so that a real 0 can be told from
// a missing value. The profile appears only once JSON has been read.
TEST(VQGameEvent, AFreshEventHasTheDefaultsOfABoardEventWithoutPoster) {
    engine::Ref<VQGameEvent> event = VQGameEvent::create();
    EXPECT_EQ(event->getType(), VQGameEventTypeNormal);
    EXPECT_EQ(event->getTiming(), VQGameEventTimingBoard);
    EXPECT_EQ(event->getItemKyuyo(), -1);
    EXPECT_EQ(event->getAbandonItemMiryoku(), -1);
    EXPECT_EQ(event->getMoney(), 0);
    EXPECT_EQ(event->getPartnerSex(), "-");
    EXPECT_TRUE(event->getSoldPropertyNames().empty());
    EXPECT_EQ(event->getFriendData(), nullptr);
    EXPECT_EQ(event->description(), "");
}

TEST(VQGameEvent, ReadsEveryKeyIntoItsFieldWithNumbersCutTowardZero) {
    auto event = eventFrom(R"({"id":9,"type":"x","rare":2,"description":"本文","imageid":14,"money":-2500.7,
        "lifemoney":6000000000,"notecount":2,"soldpropertynames":"家,株,","chiryoku":3,"tairyoku":-1,"miryoku":2,
        "propertyname":"家","propertyid":5,"propertycount":1,"propertyrare":1,"itemid":21,"itemtype":"1",
        "itemname":"服","itemcount":2,"itemrare":3,"itemkyuyo":100,"itemchiryoku":4,"itemtairyoku":5,
        "itemmiryoku":6,"itemdescription":"説明","abandonitemtype":"2","abandonitemname":"靴","abandonitemid":7,
        "abandonitemcount":1,"abandonitemrare":1,"abandonitemkyuyo":0,"abandonitemchiryoku":0,
        "abandonitemtairyoku":0,"abandonitemmiryoku":0,"childrenm":1,"childrenf":2,"choiceA":"A","choiceB":"B",
        "roulette":0,"coin":30,"loveticket":1,"heart":2,"partneravatarid":8,"partnernickname":"ハナ",
        "partneritemid":3,"partnerfitemid":4,"partnersex":"f","point":12,
        "poster":{"date":"2024/1/2","nickname":"タロウ","avatarid":44,"friendapply":0.5,"money":7}})");
    EXPECT_EQ(event->getRare(), 2);
    EXPECT_EQ(event->getContent(), "本文");
    EXPECT_EQ(event->getImageID(), 14);
    EXPECT_EQ(event->getMoney(), -2500);
    EXPECT_EQ(event->getLifeMoney(), 6000000000);
    EXPECT_EQ(event->getNoteCount(), 2);
    // The names end with a comma in the JSON, and that last comma does not add an empty third
    // name.
    EXPECT_EQ(event->getSoldPropertyNames(), (std::vector<std::string>{"家", "株"}));
    EXPECT_EQ(event->getIntel(), 3);
    EXPECT_EQ(event->getVital(), -1);
    EXPECT_EQ(event->getCharm(), 2);
    EXPECT_EQ(event->getPropertyName(), "家");
    EXPECT_EQ(event->getPropertyID(), 5);
    EXPECT_EQ(event->getPropertyNumber(), 1);
    EXPECT_EQ(event->getItemID(), 21);
    EXPECT_EQ(event->getItemType(), "1");
    EXPECT_EQ(event->getItemNumber(), 2);
    EXPECT_EQ(event->getItemKyuyo(), 100);
    EXPECT_EQ(event->getItemMiryoku(), 6);
    EXPECT_EQ(event->getItemDescription(), "説明");
    EXPECT_EQ(event->getAbandonItemID(), 7);
    EXPECT_EQ(event->getAbandonItemName(), "靴");
    // The JSON gives 0 here and a fresh event holds -1, so this shows that a 0 sent by the server
    // is really stored.
    EXPECT_EQ(event->getAbandonItemKyuyo(), 0);
    EXPECT_EQ(event->getChildrenM(), 1);
    EXPECT_EQ(event->getChildrenF(), 2);
    EXPECT_EQ(event->getSelectItem1(), "A");
    EXPECT_EQ(event->getSelectItem2(), "B");
    EXPECT_EQ(event->getCoin(), 30);
    EXPECT_EQ(event->getHeart(), 2);
    EXPECT_EQ(event->getPartnerNickName(), "ハナ");
    EXPECT_EQ(event->getPartnerFItemID(), 4);
    EXPECT_EQ(event->getPartnerSex(), "f");
    EXPECT_EQ(event->getPoint(), 12);
    // Nothing in the object names the type, the timing or the outcome.
    EXPECT_EQ(event->getType(), VQGameEventTypeSelect);
    EXPECT_EQ(event->getTiming(), VQGameEventTimingBoard);
    EXPECT_EQ(event->getSelectResult1(), "");
    ASSERT_NE(event->getFriendData(), nullptr);
    EXPECT_EQ(event->getFriendData()->getNickName(), "タロウ");
    EXPECT_EQ(event->getFriendData()->getPostDate(), "2024/1/2");
    EXPECT_EQ(event->getFriendData()->getID(), 44);
    // friendapply is 0.5 in the JSON and reads as false, so a fraction below one does not count as
    // set.
    EXPECT_FALSE(event->getFriendData()->getFriendApply());
}

TEST(VQGameEvent, APosterThatIsNoObjectStillGivesAnEmptyProfile) {
    for (const char* json : {R"({})", R"({"poster":"タロウ"})", R"({"poster":3})"}) {
        auto event = eventFrom(json);
        ASSERT_NE(event->getFriendData(), nullptr) << json;
        EXPECT_EQ(event->getFriendData()->getNickName(), "") << json;
        // An absent stat keeps the event's own -1. The avatar items in the login bonus lists
        // behave differently, since there an absent number is written as 0.
        EXPECT_EQ(event->getItemKyuyo(), -1) << json;
    }
    engine::Ref<VQGameEvent> event = VQGameEvent::create();
    // Even a top-level value that is not an object leaves a profile behind, so code that runs
    // after this call need not check it for null.
    event->setWithPicoValue(picojson::value(3.0));
    EXPECT_NE(event->getFriendData(), nullptr);
}

TEST(VQGameEvent, TheTypeFollowsTheRouletteNumberThenTheFirstChoice) {
    struct Case {
        const char* json;
        VQGameEventType type;
    };
    // A roulette number above zero wins even when a choice is present. Otherwise a non-empty first
    // choice makes a selection, and the rest stays normal. -2 does not count as a roulette, and an
    // empty choice does not count as a choice.
    for (const Case& c : {Case{R"({"roulette":3,"choiceA":"A"})", VQGameEventTypeRoulette},
                          Case{R"({"roulette":0,"choiceA":""})", VQGameEventTypeNormal},
                          Case{R"({"roulette":0,"choiceA":"A"})", VQGameEventTypeSelect},
                          Case{R"({"roulette":-2,"choiceA":""})", VQGameEventTypeNormal}}) {
        EXPECT_EQ(eventFrom(c.json)->getType(), c.type) << c.json;
    }
}

TEST(VQGameEvent, SoldPropertyNamesAreCutAtCommas) {
    struct Case {
        const char* names;
        std::vector<std::string> expected;
    };
    // The raw strings include the JSON quotes, so the bare 5 arrives as a number and gives no
    // names. An empty name between two commas is kept, while an empty text gives no names at all.
    for (const Case& c : {Case{R"("")", {}}, Case{R"("A,B")", {"A", "B"}}, Case{R"("A")", {"A"}},
                          Case{R"("A,,B")", {"A", "", "B"}}, Case{"5", {}}}) {
        auto event = eventFrom(std::string(R"({"soldpropertynames":)") + c.names + "}");
        EXPECT_EQ(event->getSoldPropertyNames(), c.expected) << c.names;
    }
}

// The summary has an order of its own: chiryoku comes before tairyoku even when the JSON lists
// them the other way round. A property change hides an item change in the same event, and coins,
// points and children add no text.
TEST(VQGameEvent, TheSummaryNamesEachChangeInItsOrder) {
    struct Case {
        const char* json;
        const char* summary;
    };
    const Case cases[] = {
        {R"({})", ""},
        {R"({"chiryoku":3,"miryoku":-2})", "知力が3アップ！魅力が2ダウン..."},
        {R"({"tairyoku":1,"chiryoku":-1})", "知力が1ダウン...体力が1アップ！"},
        {R"({"money":-1234567})", "お金を$1,234,567失った..."},
        {R"({"money":500})", "お金を$500手に入れた！"},
        {R"({"propertycount":1,"propertyname":"家","itemcount":2,"itemname":"服"})", "家を1個手に入れた！"},
        {R"({"itemcount":-2,"itemname":"服"})", "服を2個失った..."},
        {R"({"heart":-2,"partnernickname":"ハナ","loveticket":5})",
         "ハナさんとのハートを2つ失った...LOVEチケットを5枚手に入れた！"},
        {R"({"heart":2,"partnernickname":"ハナ","loveticket":-5})",
         "ハナさんとのハートが2つ増えた！LOVEチケットを5枚失った..."},
        {R"({"coin":5,"point":3,"childrenm":1})", ""},
        {R"({"money":-1e300})", "お金を$9,223,372,036,854,775,807失った..."},
    };
    // The -1e300 case is clamped to 64 bits before it is printed. The lowest such value has no
    // positive counterpart in the same width, so the amount shown has to stop at
    // 9,223,372,036,854,775,807 and must not overflow when the sign is dropped.
    for (const Case& c : cases) EXPECT_EQ(eventFrom(c.json)->description(), c.summary) << c.json;
}

// This event is filled through setters and never reads JSON, so it has no poster, and the summary
// has to work without one.
TEST(VQGameEvent, APayDayHoldsAtMostTheMoneyPart) {
    engine::Ref<VQGameEvent> event = VQGameEvent::create();
    event->setImageID(10);
    event->setMoney(3000);
    event->setType(VQGameEventTypeKyuyo);
    EXPECT_EQ(event->getFriendData(), nullptr);
    EXPECT_EQ(event->description(), "お金を$3,000手に入れた！");
}

}  // namespace
