/*
 * Checks how the server's JSON answers become partner, friend and ranking records, and how partner
 * cards are ordered. An answer is parsed, wrapped in a JsonReader and handed to a reading
 * function; partners and rankings come back as values, while the friend list is written into the
 * global g_oFriends. The player's own record leads each filled list: for partners and friends it
 * is built from the VQAvatar and VQLife singletons, which the fixture fills first, and for
 * rankings from the answer itself. The sorting tests need no answer and build their lists by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "friends/FriendRecords.h"
#include "friends/hub/FriendSort.h"
#include "friends/ranking/VQRankingData.h"

namespace {

// A text that does not parse fails the test but still yields an empty object, so the caller never
// dereferences an empty optional. Callers keep the result in a named variable, because JsonReader
// is given its address.
picojson::object parsed(const std::string& text) {
    auto object = parseAnswerObject(text);
    EXPECT_TRUE(object) << text;
    return object ? *object : picojson::object{};
}

/// Partners numbered from 1 in list order, with the own record 0 in front.
VQPartnerList partners(const std::vector<std::pair<int, std::string>>& heartsAndVisits) {
    VQPartnerList list;
    // The own record gets no index; the tests read it as 0, which keeps it apart from the partners
    // counted from 1.
    auto* own = VQBridalPlayer::create();
    own->setHeart(1000);
    list.emplace_back(own);
    int index = 1;
    for (const auto& [hearts, visit] : heartsAndVisits) {
        auto* partner = VQBridalPlayer::create();
        partner->setIndex(index++);
        partner->setHeart(hearts);
        // Both flags follow from the hearts, so one number describes a partner: odd is married and
        // above 2 is a friend. 3 is both, 2 is neither, 1 is only married and 4 only a friend.
        partner->setMarriage(hearts % 2);
        partner->setFriend(hearts > 2 ? 1 : 0);
        partner->setLastAccess(visit);
        list.emplace_back(partner);
    }
    return list;
}

std::vector<int> indexes(const VQPartnerList& list) {
    std::vector<int> indexes;
    for (const auto& record : list) indexes.push_back(record->getIndex());
    return indexes;
}

TEST(FriendSort, EachOrderKeepsTheOwnCardFirstAndSortsTheRest) {
    // Hearts 2, 5, 0, 3 sort downwards to partners 2, 4, 1, 3. The visits run from the latest to
    // the earliest, 3, 4, 1, and the partner with no visit comes last; 12:30 and 12:29 differ only
    // in their final digits, so the whole time has to count.
    const auto list = partners({{2, "2027/01/10 09:00"}, {5, ""}, {0, "2027/01/15 12:30"}, {3, "2027/01/15 12:29"}});
    struct Case {
        int sortType;
        std::vector<int> expected;
    };
    for (const auto& [sortType, expected] : std::vector<Case>{
             {VQFriendSortTypeDefault, {0, 1, 2, 3, 4}},
             {VQFriendSortTypeHeart, {0, 2, 4, 1, 3}},
             {VQFriendSortTypeLastAccess, {0, 3, 4, 1, 2}},
         }) {
        const auto sorted = sortedPartners(list, sortType);
        EXPECT_EQ(indexes(sorted), expected) << "order " << sortType;
        // The hub sorts copies: its own list keeps the server's order and records.
        EXPECT_NE(sorted[1].get(), list[static_cast<std::size_t>(expected[1])].get());
    }
    // The source list is compared after all three sorts, so a sort that moved records in place
    // would show here.
    EXPECT_EQ(indexes(list), (std::vector<int>{0, 1, 2, 3, 4}));
    // With no records there is no own card to hold in front, and the sort must cope with that as
    // well as with a single partner, where nothing is left to compare.
    EXPECT_TRUE(sortedPartners({}, VQFriendSortTypeHeart).empty());
    EXPECT_EQ(indexes(sortedPartners(partners({{1, ""}}), VQFriendSortTypeFriend)), (std::vector<int>{0, 1}));
}

TEST(FriendSort, EqualKeysComeOutInThePartitionsOrderNotTheServers) {
    // Hearts 2, 5, 2, 2: the pivot is the second, and the three twos end reversed from where they began but for
    // the middle one.
    const auto sorted = sortedPartners(partners({{2, ""}, {5, ""}, {2, ""}, {2, ""}}), VQFriendSortTypeHeart);
    // A stable sort would give 0, 2, 1, 3, 4 here. The expected order ties the test to this
    // partition scheme, so swapping the algorithm changes what players with equal hearts see.
    EXPECT_EQ(indexes(sorted), (std::vector<int>{0, 2, 4, 3, 1}));
    // Married and friends first are the same kind of order over flags.
    const auto married = sortedPartners(partners({{2, ""}, {1, ""}, {4, ""}, {3, ""}}), VQFriendSortTypeMarried);
    // Hearts 2, 1, 4, 3 make the second and fourth partners married. A sum of 2 over the first two
    // places proves both are in front without fixing their order between themselves.
    EXPECT_EQ(married[1]->getMarriage() + married[2]->getMarriage(), 2);
    // Here hearts 3 and 4 make the friends, again checked only as a pair.
    const auto friendsFirst = sortedPartners(partners({{1, ""}, {3, ""}, {2, ""}, {4, ""}}), VQFriendSortTypeFriend);
    EXPECT_EQ(friendsFirst[1]->getFriend() + friendsFirst[2]->getFriend(), 2);
}

TEST(FriendSort, TheButtonStepsThroughTheFiveOrdersAndComesRound) {
    const std::vector<std::string> pictures{"friend_btn_sort_heart.png", "friend_btn_sort_married.png",
                                            "friend_btn_sort_friend.png", "friend_btn_sort_lastaccess.png",
                                            "friend_btn_sort_default.png"};
    int sortType = VQFriendSortTypeDefault;
    for (const auto& picture : pictures) {
        // The step is taken before the picture is compared, so each picture belongs to the order
        // now in force, not to the one a press would bring. After lastaccess the fifth step
        // returns to the default.
        sortType = nextFriendSortType(sortType);
        EXPECT_EQ(friendSortPicture(sortType), picture);
    }
    EXPECT_EQ(sortType, VQFriendSortTypeDefault);
}

// Fills the two singletons from which the own record is made. They are shared by the whole
// program, so the values are set again before each test.
class FriendAnswers : public testing::Test {
protected:
    void SetUp() override {
        auto* avatar = VQAvatar::getInstance();
        avatar->setNickName("じぶん");
        avatar->setICode("SELF0001");
        avatar->setItemID(3);
        avatar->setFItemID(102);
        avatar->setExp(40);
        auto* life = VQLife::getInstance();
        life->setID(77);
        // The mark of a life whose sex is not chosen; the own record must turn it into "m" and not
        // pass it on.
        life->setSex("-");
        life->setMoney(1234);
        life->setMasu(9);
        life->setJob("パン屋さん");
        life->setTotalAssets(5000);
    }
};

TEST_F(FriendAnswers, PartnersComeAfterTheOwnRecordNumberedFromOne) {
    // The second partner leaves out most fields, which must not stop it from being read. The first
    // has its money in exponent form, and 3e4 has to arrive as the integer 30000.
    const auto answer = parsed(R"({"status":"OK","partnerlist":[
        {"avatarid":5,"nickname":"はなこ","icode":"COM01","itemid":2,"fitemid":101,"lifeid":8,"sex":"f","heart":4,
         "lastaccess":"2027/01/15 12:00","spouse":0,"partner":1,"friend":1,"marriage":1,"invite":1,"money":3e4},
        {"avatarid":6,"nickname":"たろう","lifeid":9,"sex":"m"}]})");
    const auto list = readPartners(JsonReader(&answer));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getIndex(), 0);
    EXPECT_EQ(list[0]->getNickName(), "じぶん");
    EXPECT_EQ(list[0]->getLifeID(), 77);
    EXPECT_EQ(list[0]->getSex(), "m") << "no sex chosen yet reads as m";
    EXPECT_EQ(list[0]->getTotalAssets(), 5000);
    // The own record keeps avatar id 0 although its life id is the real 77.
    EXPECT_EQ(list[0]->getAvatarID(), 0);
    EXPECT_EQ(list[1]->getIndex(), 1);
    EXPECT_EQ(list[1]->getNickName(), "はなこ");
    EXPECT_EQ(list[1]->getHeart(), 4);
    EXPECT_EQ(list[1]->getLastAccess(), "2027/01/15 12:00");
    EXPECT_EQ(list[1]->getMoney(), 30000);
    EXPECT_EQ(list[2]->getIndex(), 2);
    EXPECT_EQ(list[2]->getLifeID(), 9);

    const auto empty = parsed(R"({"status":"OK","partnerlist":[]})");
    EXPECT_TRUE(readPartners(JsonReader(&empty)).empty()) << "no own record without partners";
}

TEST_F(FriendAnswers, TheFriendListRefreshPutsTheOwnEntryFirstAndLeavesTheApplications) {
    // An application is stored before the refresh, so that the count of 1 checked later shows the
    // refresh left that separate list alone.
    const auto application = parsed(R"({"avatarid":30,"nickname":"だれか"})");
    g_oFriends.setFriendApplyedDatas(
        VQFriendList{engine::Ref<VQFriendData>(VQFriendData::createFrom(JsonReader(&application)))});

    const auto one = parsed(R"({"status":"OK","friendlist":[{"avatarid":12,"nickname":"ともだち","icode":"COM02",
        "lifeid":13,"sex":"f","money":99,"pastlifetotalmoney":7,"job":"お医者さん","friendapply":1}]})");
    refreshFriendList(JsonReader(&one));
    // The one friend of the answer plus the own entry put in front.
    ASSERT_EQ(g_oFriends.getFriendsNum(), 2);
    const auto* own = g_oFriends.getFriendData(0);
    EXPECT_EQ(own->getID(), 0);
    EXPECT_EQ(own->getNickName(), "じぶん");
    EXPECT_EQ(own->getInviteCode(), "SELF0001");
    EXPECT_EQ(own->getItemID(), 3);
    EXPECT_EQ(own->getMasu(), 9);
    EXPECT_EQ(own->getJobName(), "パン屋さん");
    EXPECT_EQ(own->getSex(), "m");
    EXPECT_FALSE(own->getFriendApply());
    const auto* other = g_oFriends.getFriendData(1);
    EXPECT_EQ(other->getID(), 12);
    // The total comes from pastlifetotalmoney, 7, and not from the 99 in money.
    EXPECT_EQ(other->getTotalAssets(), 7);
    EXPECT_FALSE(other->getFriendApply()) << "the refresh does not read the application flag";
    EXPECT_EQ(g_oFriends.getFriendsApplyedNum(), 1);

    // Run on a store that holds two entries, so 0 afterwards shows that a refresh replaces the old
    // list. The list itself must exist and be empty, which is different from the null pointer
    // ruled out below.
    const auto none = parsed(R"({"status":"OK","friendlist":[]})");
    refreshFriendList(JsonReader(&none));
    ASSERT_NE(g_oFriends.getFriendDatas(), nullptr);
    EXPECT_EQ(g_oFriends.getFriendsNum(), 0) << "an empty list leaves no own entry either";
}

TEST(RankingAnswer, EveryTabStartsWithTheOwnRowAndTakesItsOwnList) {
    const auto answer = parsed(R"({"status":"OK","allcount":2,"mycount":0,"friendcount":1,"alltenseicount":0,
        "alltotalmoneycount":1,
        "mylifeinfo":{"avatarid":1,"lifeid":2,"itemid":3,"fitemid":101,"name":"じぶん","total":500,"tensei":2,
            "pastlifetotal":9000,"rankall":7,"rankmy":7,"rankfriend":1,"rankalltensei":0,"rankalltotalmoney":3,
            "sex":"f"},
        "allranking":[{"avatarid":5,"rank":1,"name":"はなこ","total":1e6,"tensei":4,"sex":"f","type":"3"},
                      {"avatarid":6,"rank":2,"name":"たろう","total":900,"tensei":1,"sex":"m"}],
        "myranking":[],
        "friendranking":[{"avatarid":1,"rank":1,"name":"じぶん","total":500}],
        "alltotalmoneyranking":[{"avatarid":9,"rank":1,"name":"ごろう","total":70000}]})");
    const auto rows = readRanking(JsonReader(&answer));
    // Each tab has its listed rows and the own one: 2 + 1, 0 + 1, 1 + 1, 0 + 1 and 1 + 1. The rows
    // lie in one flat vector in tab order, so the tabs begin at 0, 3, 4, 6 and 7, and the indexes
    // used below follow from that.
    EXPECT_EQ(rows.counts, (std::array<int, 5>{3, 1, 2, 1, 2}));
    ASSERT_EQ(rows.records.size(), 9u);
    std::vector<std::string> types;
    for (const auto& row : rows.records) types.push_back(row->getType());
    EXPECT_EQ(types, (std::vector<std::string>{"1", "1", "1", "2", "3", "3", "4", "5", "5"}))
        << "a row's own type in the answer moves it nowhere";

    const auto& own = *rows.records[0];
    EXPECT_EQ(own.getIndex(), 0);
    // The own row is repeated in every tab but takes that tab's rank: rankall gives 7 here,
    // rankalltensei 0 in tab 4 and rankalltotalmoney 3 in tab 5.
    EXPECT_EQ(own.getRank(), 7);
    EXPECT_EQ(own.getName(), "じぶん");
    EXPECT_EQ(own.getPastLifeTotal(), 9000);
    EXPECT_EQ(own.getSex(), "f");
    EXPECT_EQ(rows.records[6]->getRank(), 0) << "tab 4 own rank";
    EXPECT_EQ(rows.records[7]->getRank(), 3) << "tab 5 own rank";
    EXPECT_EQ(rows.records[1]->getIndex(), 1);
    EXPECT_EQ(rows.records[1]->getTotal(), 1000000);
    // Rows from the lists carry no pastlifetotal, so it reads 0; only the own row has one.
    EXPECT_EQ(rows.records[1]->getPastLifeTotal(), 0);
    EXPECT_EQ(rows.records[2]->getIndex(), 2);
    // Row 5 is the single listed row of the friend tab. It names the player too, yet the sex in
    // mylifeinfo is not copied over to it.
    EXPECT_EQ(rows.records[5]->getSex(), "-") << "a row without a sex keeps the default";

    // Types count from 1 and tab numbers from 0. An unknown or empty type falls back to the first
    // tab, so the result can be used as an index.
    EXPECT_EQ(getTabNo("3"), 2);
    EXPECT_EQ(getTabNo("9"), 0);
    EXPECT_EQ(getTabNo(""), 0);
}

}  // namespace
