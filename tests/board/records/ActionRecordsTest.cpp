// The records that the board builds from the action answer, the roulette answer and the login answer.

#include <gtest/gtest.h>

#include "api/records/VQGameEvent.h"
#include "api/records/VQGameJob.h"
#include "api/records/VQGameKessan.h"
#include "api/records/VQGameKiro.h"
#include "api/records/VQGameLoginEventManager.h"
#include "api/records/VQGamePropertyShopData.h"
#include "api/records/VQRoulette.h"
#include "tests/board/records/Parse.h"

namespace {

using mirufo::test::parsed;

// The values are chosen to show the width and rounding of each read: 5000000000 and -6000000000 do
// not fit in 32 bits, so money, past life total and total have to stay 64-bit all the way, and
// jobmoney 2.9 has to come out as 2 because the fraction is cut.
TEST(VQGameKessan, FillsEveryKeyWithTheWidthOfItsField) {
    const auto answer = parsed(R"({"money":5000000000,"pastlifetotalmoney":-6000000000,"jobmoney":2.9,
        "fixedproperty":-2.9,"stockmoney":300,"othermoney":40,"marriagename":"ハナ","childrencount":2,
        "childrenmoney":20,"housecount":1,"housemoney":900,"stockcount":3,"othercount":4,"marriagemoney":70,
        "jobname":"パン屋さん","totalmoney":7000000000,"chiryoku":50,"tairyoku":51,"miryoku":52,
        "initchiryoku":5,"inittairyoku":6,"initmiryoku":7,"tenseicount":3,"upvesalary":0.05,
        "nexttenseicount":5,"nextvesalary":0.075,"rank":12,"totalrank":40,"coin":10,"point":20,
        "itemlist":[{"id":21,"type":"1","name":"服","description":"説明","count":2,"rare":1,"kyuyo":100,
                     "chiryoku":1,"tairyoku":2,"miryoku":3},{"id":22}],
        "joblist":[{"jobid":11,"jobgroupname":"パン"},"no"],
        "postattention":{"fontsize":14,"description":"ルール"}})");
    engine::Ref<VQGameKessan> record = VQGameKessan::createFrom(JsonReader(&answer));
    EXPECT_EQ(record->getMoney(), 5000000000);
    EXPECT_EQ(record->getPastLifeTotalMoney(), -6000000000);
    EXPECT_EQ(record->getTotal(), 7000000000);
    EXPECT_EQ(record->getJobMoney(), 2);
    EXPECT_EQ(record->getStockMoney(), 300);
    EXPECT_EQ(record->getOtherMoney(), 40);
    EXPECT_EQ(record->getMateName(), "ハナ");
    EXPECT_EQ(record->getChildrenCount(), 2);
    EXPECT_EQ(record->getChildrenMoney(), 20);
    EXPECT_EQ(record->getHouseCount(), 1);
    EXPECT_EQ(record->getHouseMoney(), 900);
    EXPECT_EQ(record->getStockCount(), 3);
    EXPECT_EQ(record->getOtherCount(), 4);
    EXPECT_EQ(record->getMateMoney(), 70);
    // The getter names differ from the keys here: appeal is read from miryoku (52) and succeeded
    // vital from inittairyoku (6). The six stats in the answer all differ, so a getter wired to a
    // neighbouring key would show.
    EXPECT_EQ(record->getAppeal(), 52);
    EXPECT_EQ(record->getSucceededVital(), 6);
    EXPECT_EQ(record->getTenseiCount(), 3);
    EXPECT_DOUBLE_EQ(record->getUpVESalary(), 0.05);
    EXPECT_DOUBLE_EQ(record->getNextVESalary(), 0.075);
    EXPECT_EQ(record->getNextTenseiCount(), 5);
    EXPECT_EQ(record->getRank(), 12);
    EXPECT_EQ(record->getTotalRank(), 40);
    EXPECT_EQ(record->getCoin(), 10);
    EXPECT_EQ(record->getPoint(), 20);
    ASSERT_EQ(record->getItemDataArray().size(), 2u);
    const auto& item = record->getItemDataArray()[0];
    EXPECT_EQ(item->getID(), 21);
    EXPECT_EQ(item->getName(), "服");
    EXPECT_EQ(item->getCount(), 2);
    EXPECT_EQ(item->getKyuyo(), 100);
    EXPECT_EQ(item->getMiryoku(), 3);
    // An absent number reads 0, not the record's own default.
    EXPECT_EQ(record->getItemDataArray()[1]->getKyuyo(), 0);
    EXPECT_EQ(record->getItemDataArray()[1]->getCount(), 0);
    // The job list holds an object and the string "no". Entries that are not objects are skipped,
    // so two entries give one record, and a position in the record's list need not match the
    // position in the answer.
    ASSERT_EQ(record->getJobDataArray().size(), 1u);
    EXPECT_EQ(record->getJobDataArray()[0]->getJobID(), 11);
    EXPECT_EQ(record->getJobDataArray()[0]->getJobGroupName(), "パン");
    ASSERT_NE(record->getEventContributionData(), nullptr);
    EXPECT_EQ(record->getEventContributionData()->getDescription(), "ルール");
    // The answer's form carries only a font size and a description, so these three values come
    // from the record itself and not from the server.
    EXPECT_EQ(record->getEventContributionData()->getEventMasu(), "+");
    EXPECT_EQ(record->getEventContributionData()->getEventParameter(), "C");
    EXPECT_EQ(record->getEventContributionData()->getEventRare(), "0");
}

// Three ways of having nothing: a form of the wrong type gives a null pointer, while an empty item
// list and an absent job list both give empty lists. Code that uses the form therefore has to
// check for null, but the lists can be walked as they are.
TEST(VQGameKessan, WithoutTheFormOrListsTheRecordIsEmptyThere) {
    const auto answer = parsed(R"({"postattention":"no","itemlist":[],"money":1e30})");
    engine::Ref<VQGameKessan> record = VQGameKessan::createFrom(JsonReader(&answer));
    EXPECT_EQ(record->getEventContributionData(), nullptr);
    EXPECT_TRUE(record->getItemDataArray().empty());
    EXPECT_TRUE(record->getJobDataArray().empty());
    // 1e30 is beyond the range of a 64-bit integer, and C++ leaves such a conversion from double
    // undefined. The reader has to clamp to the largest value before it converts.
    EXPECT_EQ(record->getMoney(), INT64_MAX);
    EXPECT_EQ(record->getRank(), 0);
}

// Items 21 and 24 are not in the answer: filling puts them ahead of the server's list when the
// player is an adult and the tutorial number is not zero. 0.5 and -1 both count as due, so the
// number has to be compared with zero before any cut to an integer, which would turn 0.5 into 0.
TEST(VQGameKiro, TutorialChoicesComeFirstOnlyForAnAdultWithTheTutorialDue) {
    struct Case {
        const char* tutorial;
        bool adult;
        std::vector<int> items;
    };
    const Case cases[] = {
        {"1", true, {21, 24, 31, 32}},   {"1", false, {31, 32}},         {"0", true, {31, 32}},
        {"0.5", true, {21, 24, 31, 32}}, {"-1", true, {21, 24, 31, 32}},
    };
    for (const Case& c : cases) {
        const auto answer =
            parsed(std::string(R"({"default":{"jobid":11,"jobname":"パン屋さん"},"tutorial":)") + c.tutorial +
                   R"(,"list":[{"itemid":31,"itemname":"白衣","itemtype":"1","chiryoku":40,
                                   "tairyoku":1,"miryoku":2,"jobid":13,"jobname":"お医者さん"},{"itemid":32}]})");
        // The same global record is filled for each case, so this also checks that a fill starts
        // from an empty list. If entries were appended, the second case would still hold the four
        // choices of the first.
        g_oKiro.fill(JsonReader(&answer), c.adult);
        std::vector<int> items;
        for (const auto& choice : g_oKiro.getItemData()) items.push_back(choice->getItemID());
        EXPECT_EQ(items, c.items) << c.tutorial << " " << c.adult;
    }
    // These checks read what the last case left behind, the adult with tutorial -1. A new case at
    // the end of the table must also put the two tutorial choices first, or the indexes below
    // point at other items.
    const auto& list = g_oKiro.getItemData();
    EXPECT_EQ(list[0]->getJobName(), "バイト見習い");
    EXPECT_EQ(list[0]->getJobID(), 3);
    EXPECT_EQ(list[1]->getItemName(), "新入社員の服");
    EXPECT_EQ(list[1]->getJobID(), 6);
    EXPECT_EQ(list[1]->getType(), "1");
    EXPECT_EQ(list[2]->getChiryoku(), 40);
    EXPECT_EQ(list[2]->getJobName(), "お医者さん");
    EXPECT_EQ(list[2]->getType(), "1");
    ASSERT_NE(g_oKiro.getDefaultItemData(), nullptr);
    // The default names a job but no item, so the item id reads 0 and the type stays empty, while
    // the tutorial choice and the server's own entry checked above have type "1".
    EXPECT_EQ(g_oKiro.getDefaultItemData()->getItemID(), 0);
    EXPECT_EQ(g_oKiro.getDefaultItemData()->getJobID(), 11);
    EXPECT_EQ(g_oKiro.getDefaultItemData()->getJobName(), "パン屋さん");
    EXPECT_EQ(g_oKiro.getDefaultItemData()->getType(), "");
}

TEST(VQGameKiro, ASecondCrossroadsReplacesTheFirst) {
    const auto first = parsed(R"({"default":{"jobid":1},"tutorial":0,"list":[{"itemid":1},{"itemid":2}]})");
    g_oKiro.fill(JsonReader(&first), false);
    // A weak reference watches the first default without keeping it alive. An owning one would
    // make the null check below fail however well the fill lets go of it.
    engine::Weak<VQGameKiroItemData> oldDefault = g_oKiro.getDefaultItemData();
    const auto second = parsed(R"({"default":{"jobid":2},"tutorial":0,"list":[]})");
    g_oKiro.fill(JsonReader(&second), false);
    // The old record is looked for only after the frame has ended. If the weak reference still
    // finds it then, something kept ownership of the first default.
    engine::Object::endFrame();
    EXPECT_EQ(oldDefault.get(), nullptr);
    EXPECT_TRUE(g_oKiro.getItemData().empty());
    EXPECT_EQ(g_oKiro.getDefaultItemData()->getJobID(), 2);
}

TEST(VQGamePropertyShopData, BuyableWhenInStockAndPaidForSoldOutAtZero) {
    struct Case {
        int remain;
        std::int64_t money;
        bool buyable;
        bool soldout;
    };
    // An entry is buyable when its remaining count is not zero and the money covers the price.
    // 1500 against a price of 1500 is enough and 1499 is not. With nothing left even 1000000 does
    // not help, and a count of -1 is neither sold out nor a bar to buying.
    for (const Case& c : {Case{0, 1000000, false, true}, Case{-1, 1500, true, false}, Case{-1, 1499, false, false},
                          Case{3, 1500, true, false}}) {
        const auto shop = parsed(R"({"list":[{"id":4,"type":"h","name":"家","description":"広い","imageurl":"u",
            "price":1500,"rare":2,"limit":1,"value":1800,"remain":)" +
                                 std::to_string(c.remain) + "}]}");
        const auto list = readPropertyShop(JsonReader(&shop), c.money);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->getBuyable(), c.buyable) << c.remain << " " << c.money;
        EXPECT_EQ(list[0]->getSoldout(), c.soldout) << c.remain;
        EXPECT_EQ(list[0]->getID(), 4);
        EXPECT_EQ(list[0]->getType(), "h");
        EXPECT_EQ(list[0]->getName(), "家");
        EXPECT_EQ(list[0]->getDescription(), "広い");
        EXPECT_EQ(list[0]->getPrice(), 1500);
        EXPECT_EQ(list[0]->getValue(), 1800);
        EXPECT_EQ(list[0]->getRemain(), c.remain);
    }
    // A list of the wrong type is treated like an empty one, so callers get no entries rather than
    // a failure.
    const auto empty = parsed(R"({"list":"none"})");
    EXPECT_TRUE(readPropertyShop(JsonReader(&empty), 0).empty());
}

// One global record takes every spin, so a key missing from an answer must write 0. Otherwise the
// pay of an earlier spin would show up again in a later one.
TEST(VQRoulette, EachAnswerOverwritesEveryField) {
    const auto full = parsed(R"({"status":"OK","action":{"deme":4.0,"kyuyocount":1,"kyuyo":2000,"bonus":500,
        "vesalary":1.5,"got":1200.75,"stopmasutype":"$","movedmasucount":4,"gotkyuyo":2100,
        "gotmarriagekyuyo":300,"gotchildkyuyo":-2.5}})");
    g_oRoulette.setRouletteResult(full);
    EXPECT_EQ(g_oRoulette.getDeme(), 4);
    EXPECT_EQ(g_oRoulette.getKyuyoCount(), 1);
    EXPECT_EQ(g_oRoulette.getKyuyo(), 2000);
    EXPECT_EQ(g_oRoulette.getBonus(), 500);
    EXPECT_EQ(g_oRoulette.getGot(), 1200);
    EXPECT_EQ(g_oRoulette.getMovedMasuCount(), 4);
    EXPECT_EQ(g_oRoulette.getGotKyuyo(), 2100);
    EXPECT_EQ(g_oRoulette.getGotMarriageKyuyo(), 300);
    // Fractions are cut toward zero for negative amounts too: -2.5 becomes -2, where rounding down
    // would give -3.
    EXPECT_EQ(g_oRoulette.getGotChildKyuyo(), -2);

    const auto bare = parsed(R"({"action":{"deme":7,"movedmasucount":7}})");
    g_oRoulette.setRouletteResult(bare);
    EXPECT_EQ(g_oRoulette.getDeme(), 7);
    EXPECT_EQ(g_oRoulette.getMovedMasuCount(), 7);
    // The first answer left 1, 1200 and 2100 in these three fields, so the zeros prove that the
    // second one overwrote them.
    EXPECT_EQ(g_oRoulette.getKyuyoCount(), 0);
    EXPECT_EQ(g_oRoulette.getGot(), 0);
    EXPECT_EQ(g_oRoulette.getGotKyuyo(), 0);

    // An action that is not an object counts as one without keys, so the 7 from the spin before is
    // cleared as well.
    const auto none = parsed(R"({"action":5})");
    g_oRoulette.setRouletteResult(none);
    EXPECT_EQ(g_oRoulette.getDeme(), 0);
}

TEST(VQGameLoginEventManager, ALoginReplacesEverythingInTheSameLists) {
    auto* manager = VQGameLoginEventManager::getInstance();
    // These two checks see the shared manager before its first fill, so they hold only as long as
    // nothing earlier in the same process has filled it.
    EXPECT_EQ(manager->getSerialLoginDays(), 0);
    EXPECT_TRUE(manager->getLoginEvent().empty());
    const auto first = parsed(R"({"seriallogindays":2.9,"totallogindays":12,"nexttotalloginbonusdays":20,
        "serialloginbonus":[{"itemid":12,"coin":5},{"itemid":0,"coin":5},{"loveticket":2}],
        "totalloginbonus":[{"itemid":3,"itemtype":"2","itemname":"靴","itemdescription":"速い","itemrare":1,
                            "itemcount":2,"itemkyuyo":10,"itemchiryoku":1,"itemtairyoku":2,"itemmiryoku":3,
                            "coin":0,"loveticket":0,"point":0}],
        "event":[{"description":"一つ目","roulette":3},{"description":"二つ目","choiceA":"A"}]})");
    manager->fill(JsonReader(&first));
    // The address is kept across the second fill. Screens may hold on to the list, so a login has
    // to change its contents in place and not put another list there.
    const VQAvatarItemList* serial = &manager->getSerialLoginBonus();
    EXPECT_EQ(manager->getSerialLoginDays(), 2);
    EXPECT_EQ(manager->getTotalLoginDays(), 12);
    EXPECT_EQ(manager->getNextTotalLoginDays(), 20);
    ASSERT_EQ(serial->size(), 3u);
    EXPECT_EQ((*serial)[0]->getID(), 12);
    // A bonus with item id 0, or with no item id at all, still makes an entry. Such entries carry
    // coins or love tickets, so they must not be dropped as empty.
    EXPECT_EQ((*serial)[1]->getCoin(), 5);
    EXPECT_EQ((*serial)[2]->getLoveTicket(), 2);
    // Every key is written, so an absent count is 0 rather than the record's 1.
    EXPECT_EQ((*serial)[2]->getCount(), 0);
    EXPECT_EQ((*serial)[2]->getKyuyo(), 0);
    const auto& total = manager->getTotalLoginBonus();
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0]->getName(), "靴");
    EXPECT_EQ(total[0]->getDescription(), "速い");
    EXPECT_EQ(total[0]->getCount(), 2);
    EXPECT_EQ(total[0]->getMiryoku(), 3);
    const auto& events = manager->getLoginEvent();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->getContent(), "一つ目");
    // The test never calls calcType itself, so the fill has to settle the type of each event:
    // roulette 3 gives a roulette, and a first choice without a roulette gives a selection. It
    // also sets the login timing, where a fresh event starts with the board timing.
    EXPECT_EQ(events[0]->getType(), VQGameEventTypeRoulette);
    EXPECT_EQ(events[1]->getType(), VQGameEventTypeSelect);
    EXPECT_EQ(events[1]->getTiming(), VQGameEventTimingLogin);

    // The second answer leaves out the total bonus and sends an empty event list. Both have to end
    // up empty, so an absent key clears a list just as an empty one does.
    const auto second = parsed(R"({"seriallogindays":-1.5,"serialloginbonus":[{"point":3}],"event":[]})");
    manager->fill(JsonReader(&second));
    EXPECT_EQ(&manager->getSerialLoginBonus(), serial);
    EXPECT_EQ(serial->size(), 1u);
    EXPECT_EQ(manager->getSerialLoginDays(), -1);
    EXPECT_TRUE(manager->getTotalLoginBonus().empty());
    EXPECT_TRUE(manager->getLoginEvent().empty());
}

// Having no list and having an empty list are different states: the first gives a null pointer,
// the second a valid list of size 0. The count is 0 in both, so only the pointer tells them apart.
TEST(VQGameJobs, AListWithoutEntriesGivesNoneAtAnyIndex) {
    engine::Ref<VQGameJobs> jobs = VQGameJobs::create();
    EXPECT_EQ(jobs->getJobsNum(), 0);
    EXPECT_EQ(jobs->getJobDatas(), nullptr);
    for (int index : {-1, 0, 1}) EXPECT_EQ(jobs->getJobData(index), nullptr);
    jobs->setJobDatas(VQGameJobList{});
    ASSERT_NE(jobs->getJobDatas(), nullptr);
    EXPECT_EQ(jobs->getJobsNum(), 0);
    jobs->setJobDatas(VQGameJobList{VQGameJobData::create(), VQGameJobData::create()});
    EXPECT_EQ(jobs->getJobsNum(), 2);
    EXPECT_NE(jobs->getJobData(1), nullptr);
    // With two entries the valid indexes are 0 and 1. Index 2 gives null, so callers can probe
    // past the end without checking the count first.
    EXPECT_EQ(jobs->getJobData(2), nullptr);
    jobs->setJobDatas(std::nullopt);
    EXPECT_EQ(jobs->getJobDatas(), nullptr);
}

TEST(VQGameJobMapManager, ClearKeepsOnlyTheLastDraw) {
    auto* run = VQGameJobMapManager::getInstance();
    run->setMasu(40);
    run->setHeart(12);
    run->setHeartLast(4);
    run->setKey("k");
    // The last four numbers all differ, so that a tairyoku taken from the wrong argument would not
    // read 12.
    run->setItem(5, "1", "服", "説明", 2, 1, 10, 11, 12, 13);
    EXPECT_EQ(run->getItemTairyoku(), 12);
    run->clear();
    EXPECT_EQ(run->getMasu(), 0);
    EXPECT_EQ(run->getHeart(), 0);
    // The last draw has to outlive the run, so clear leaves it at 4 while the current heart goes
    // back to 0.
    EXPECT_EQ(run->getHeartLast(), 4);
    EXPECT_EQ(run->getKey(), "");
    EXPECT_EQ(run->getItemID(), 0);
    // The item's pay and stats go back to -1 while its id and count go back to 0, so a 0 in a stat
    // can still be told from no item.
    EXPECT_EQ(run->getItemKyuyo(), -1);
    EXPECT_EQ(run->getItemMiryoku(), -1);
    EXPECT_EQ(run->getItemCount(), 0);
}

TEST(JobMapSquares, StartFirstGoalLastAndNineteenMinusSquares) {
    EXPECT_STREQ(kJobMapMasuData.front(), "D");
    EXPECT_STREQ(kJobMapMasuData.back(), "G");
    std::vector<int> minus;
    int plus = 0;
    for (int i = 0; i < kJobMapMasuCount; ++i) {
        // The table holds C strings, so the code is copied into a std::string to make the
        // comparisons below look at the text and not at the pointers.
        const std::string code = kJobMapMasuData[static_cast<std::size_t>(i)];
        if (code == "-") minus.push_back(i);
        if (code == "+") ++plus;
    }
    EXPECT_EQ(plus, 89);
    // The exact positions are pinned, not just the number, so moving one minus square fails here
    // even when the totals stay the same.
    EXPECT_EQ(minus, (std::vector<int>{4, 20, 23, 32, 41, 50, 54, 63, 64, 65, 66, 72, 75, 82, 92, 93, 98, 99, 104}));
}

}  // namespace
