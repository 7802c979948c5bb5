#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "api/client/VQAPI.h"
#include "tests/api/client/Road.h"

namespace mirufo::test {
namespace {

using D = VQAPIDelegate*;

struct Case {
    const char* operation;
    std::function<void(D)> send;
    const char* path;
    const char* body;
    int errorCode;
};

// clang-format off
const Case kCases[] = {
    {"regist", [](D d) { g_oAPI.regist(d, "たろう", "m"); }, "/regist.api", "nickname=たろう&sex=m", 100100},
    {"login", [](D d) { g_oAPI.login(d, "k+ey/1"); }, "/login.api", "key=k%2Bey/1", 100200},
    {"getStatus", [](D d) { g_oAPI.getStatus(d); }, "/getStatus.api", "", 100400},
    {"onStartSelection", [](D d) { g_oAPI.onStartSelection(d, "f", "3"); }, "/onStartSelection.api", "sex=f&car=3", 100301},
    {"onRoulette", [](D d) { g_oAPI.onRoulette(d); }, "/onRoulette.api", "", 100500},
    {"onRouletteRemain", [](D d) { g_oAPI.onRouletteRemain(d); }, "/onRouletteRemain.api", "", 100501},
    {"onAction", [](D d) { g_oAPI.onAction(d); }, "/onAction.api", "", 100600},
    {"onEventSelection", [](D d) { g_oAPI.onEventSelection(d, 2); }, "/onEventSelection.api", "id=2", 100701},
    {"onKiroSelection", [](D d) { g_oAPI.onKiroSelection(d, ""); }, "/onKiroSelection.api", "jobids=", 100801},
    {"onPropertyShopSelection", [](D d) { g_oAPI.onPropertyShopSelection(d, 0); }, "/onPropertyShopSelection.api", "id=0", 100901},
    {"getProperty", [](D d) { g_oAPI.getProperty(d); }, "/getProperty.api", "", 101100},
    {"getPropertyStock", [](D d) { g_oAPI.getPropertyStock(d); }, "/getPropertyStock.api", "", 101101},
    {"getPropertyHouse", [](D d) { g_oAPI.getPropertyHouse(d); }, "/getPropertyHouse.api", "", 101102},
    {"getPropertyOther", [](D d) { g_oAPI.getPropertyOther(d); }, "/getPropertyOther.api", "", 101103},
    {"getPropertyBook", [](D d) { g_oAPI.getPropertyBook(d); }, "/getPropertyBook.api", "", 101104},
    {"getTelop", [](D d) { g_oAPI.getTelop(d); }, "/getTelop.api", "", 101300},
    {"getTopics", [](D d) { g_oAPI.getTopics(d); }, "/getTopicsInfo.api", "", 101700},
    {"getPresent", [](D d) { g_oAPI.getPresent(d, ""); }, "/getPresent.api", "userid=", 101800},
    {"onPresentReceive", [](D d) { g_oAPI.onPresentReceive(d, 15); }, "/onPresentReceive.api", "id=15", 101801},
    {"getMainMapMasuData", [](D d) { g_oAPI.getMainMapMasuData(d); }, "/getMasu.api", "", 101400},
    {"onJob", [](D d) { g_oAPI.onJob(d); }, "/onJob.api", "", 101500},
    {"onJobSelection", [](D d) { g_oAPI.onJobSelection(d, 4); }, "/onJobSelection.api", "id=4", 101501},
    {"onJobEnd", [](D d) { g_oAPI.onJobEnd(d, "", 0); }, "/onJobEnd.api", "jobkey=&result=0", 101502},
    {"onTweet", [](D d) { g_oAPI.onTweet(d, "がんばる! 100%"); }, "/onTweet.api", "tweet=がんばる! 100%25", 101600},
    {"onEventPost", [](D d) { g_oAPI.onEventPost(d, "a&b", "1", "2", "3"); }, "/onEventPost.api", "description=a%26b&mtype=1&ptype=2&rare=3", 101900},
    {"getItem", [](D d) { g_oAPI.getItem(d); }, "/getItem.api", "", 200100},
    {"getItemTutorial", [](D d) { g_oAPI.getItemTutorial(d); }, "/getItemTutorial.api", "", 200101},
    {"onItemCompose", [](D d) { g_oAPI.onItemCompose(d, "12", "3,4"); }, "/onItemCompose.api", "id=12&materialids=3,4", 200200},
    {"onItemComposeTutorial", [](D d) { g_oAPI.onItemComposeTutorial(d); }, "/onItemComposeTutorial.api", "", 200201},
    {"onItemSale", [](D d) { g_oAPI.onItemSale(d, 7); }, "/onItemSale.api", "id=7", 200202},
    {"onItemUse", [](D d) { g_oAPI.onItemUse(d, -1); }, "/onItemUse.api", "id=-1", 200203},
    {"getExchangeItem", [](D d) { g_oAPI.getExchangeItem(d); }, "/getExchangeItem.api", "", 200300},
    {"onExchangeItemSelection", [](D d) { g_oAPI.onExchangeItemSelection(d, 3); }, "/onExchangeItemSelection.api", "id=3", 200301},
    {"getFriend", [](D d) { g_oAPI.getFriend(d); }, "/getFriendOnMap.api", "", 200400},
    {"getFriendApplyed", [](D d) { g_oAPI.getFriendApplyed(d); }, "/getFriendApplyed.api", "", 200401},
    {"onFriendDissolve", [](D d) { g_oAPI.onFriendDissolve(d, 9); }, "/onFriendDissolve.api", "id=9", 200500},
    {"onFriendSearch", [](D d) { g_oAPI.onFriendSearch(d, ""); }, "/onFriendSearch.api", "icode=", 200501},
    {"onFriendApply", [](D d) { g_oAPI.onFriendApply(d, 10); }, "/onFriendApply.api", "id=10", 200502},
    {"onFriendApprove", [](D d) { g_oAPI.onFriendApprove(d, 11); }, "/onFriendApprove.api", "id=11", 200503},
    {"onFriendReject", [](D d) { g_oAPI.onFriendReject(d, 12); }, "/onFriendReject.api", "id=12", 200504},
    {"onOtherRename", [](D d) { g_oAPI.onOtherRename(d, "x&res=1"); }, "/onOtherRename.api", "nickname=x%26res%3D1", 200505},
    {"getRoomItem", [](D d) { g_oAPI.getRoomItem(d); }, "/getRoomItem.api", "", 200600},
    {"onAvatarCostumeSelection", [](D d) { g_oAPI.onAvatarCostumeSelection(d, -1, 25); }, "/onAvatarCostumeSelection.api", "cid=-1&fid=25", 200601},
    {"getTrophy", [](D d) { g_oAPI.getTrophy(d); }, "/getTrophy.api", "", 200700},
    {"getTrophyBook", [](D d) { g_oAPI.getTrophyBook(d); }, "/getTrophyBook.api", "", 200701},
    {"getRanking", [](D d) { g_oAPI.getRanking(d); }, "/getRanking.api", "", 200800},
    {"getContactInfo", [](D d) { g_oAPI.getContactInfo(d); }, "/getContactInfo.api", "", 200900},
    {"onAvatarTakeoverReady", [](D d) { g_oAPI.onAvatarTakeoverReady(d); }, "/onAvatarTakeoverReady.api", "", 201000},
    {"checkAvatarTakeover", [](D d) { g_oAPI.checkAvatarTakeover(d, "AB12", "9 9"); }, "/chkAvatarTakeover.api", "icode=AB12&tcode=9 9", 201001},
    {"onAvatarTakeover", [](D d) { g_oAPI.onAvatarTakeover(d, "AB12", "T=1"); }, "/onAvatarTakeover.api", "icode=AB12&tcode=T%3D1", 201002},
    {"onGacha", [](D d) { g_oAPI.onGacha(d); }, "/onGacha.api", "", 201100},
    {"onGachaPack", [](D d) { g_oAPI.onGachaPack(d); }, "/onGachaPack.api", "", 201101},
    {"onGachaPremium", [](D d) { g_oAPI.onGachaPremium(d); }, "/onGachaPremium.api", "", 201102},
    {"onGachaPremiumPack", [](D d) { g_oAPI.onGachaPremiumPack(d); }, "/onGachaPremiumPack.api", "", 201103},
    {"onGachaPremiumTutorial", [](D d) { g_oAPI.onGachaPremiumTutorial(d); }, "/onGachaPremiumTutorial.api", "", 201104},
    {"checkCampaignEnable", [](D d) { g_oAPI.checkCampaignEnable(d); }, "/chkCampaignEnable.api", "", 201200},
    {"onCampaignCodeInput", [](D d) { g_oAPI.onCampaignCodeInput(d, "SPRING\n"); }, "/onCampaignCodeInput.api", "ccode=SPRING%0A", 201201},
    {"getChargingItem", [](D d) { g_oAPI.getChargingItem(d); }, "/getChargingItem.api", "", 300200},
    {"checkChargingItemSelection", [](D d) { g_oAPI.checkChargingItemSelection(d, 2); }, "/chkChargingItemSelection.api", "id=2", 300201},
    {"onChargingSelection", [](D d) { g_oAPI.onChargingSelection(d, "", R"({"a":1})", "ab+/="); }, "/onChargingSelection.api", "receipt=&data=%7B%22a%22%3A1%7D&signature=ab%2B%2F%3D", 300300},
    {"getChargingItemConfirm", [](D d) { g_oAPI.getChargingItemConfirm(d); }, "/getChargingItemConfirm.api", "", 300400},
    {"setParamStore", [](D d) { g_oAPI.setParamStore(d, "c1", "level", "v a=1&b", 30, "t1"); }, "/set", "v a=1&b", 500100},
    {"getParamStore", [](D d) { g_oAPI.getParamStore(d, "", "level", "t2"); }, "/get", "", 500200},
    {"onPalvaneMAU", [](D d) { g_oAPI.onPalvaneMAU(d, "id 1", "a"); }, "/rwqel.onCount.api", "rwqelid=id%201&type=a", 600100},
    {"getMaintenance", [](D d) { g_oAPI.getMaintenance(d); }, "/getMaintenance.api", "", 900100},
    {"getEntranceLimit", [](D d) { g_oAPI.getEntranceLimit(d, "k+/"); }, "/getEntranceLimit.api", "key=k%2B%2F", 900200},
    {"registPushKey", [](D d) { g_oAPI.registPushKey(d, "p q"); }, "/registPushKey.api", "pushkey=p%20q", 901000},
    {"checkLoveTime", [](D d) { g_oAPI.checkLoveTime(d); }, "/chkLoveTime.api", "", 700100},
    {"getLoveTimeList", [](D d) { g_oAPI.getLoveTimeList(d); }, "/getLoveTimeList.api", "", 700101},
    {"onLoveTimeEntry", [](D d) { g_oAPI.onLoveTimeEntry(d); }, "/onLoveTimeEntry.api", "", 700102},
    {"getLoveTimeEntry", [](D d) { g_oAPI.getLoveTimeEntry(d); }, "/getLoveTimeEntry.api", "", 700103},
    {"onLoveGameInvite", [](D d) { g_oAPI.onLoveGameInvite(d, 5); }, "/onLoveGameInvite.api", "tolid=5", 700200},
    {"onLoveGameInviteCPU", [](D d) { g_oAPI.onLoveGameInviteCPU(d, 6); }, "/onLoveGameInviteCPU.api", "tolid=6", 700201},
    {"onLoveGameReply", [](D d) { g_oAPI.onLoveGameReply(d, "", 1); }, "/onLoveGameReply.api", "lovekey=&res=1", 700202},
    {"getLovePropose", [](D d) { g_oAPI.getLovePropose(d); }, "/getLovePropose.api", "", 700300},
    {"getLoveProposeAnswer", [](D d) { g_oAPI.getLoveProposeAnswer(d); }, "/getLoveProposeAnswer.api", "", 700301},
    {"onLovePropose", [](D d) { g_oAPI.onLovePropose(d, 12, 3, 7); }, "/onLovePropose.api", "frlid=12&proposeid=3&answerid=7", 700302},
    {"getLovePartner", [](D d) { g_oAPI.getLovePartner(d); }, "/getLovePartner.api", "", 700400},
    {"onLoveTimePush", [](D d) { g_oAPI.onLoveTimePush(d, 8); }, "/onLoveTimePush.api", "tolid=8", 700401},
    {"getLoveProposeHistory", [](D d) { g_oAPI.getLoveProposeHistory(d); }, "/getLoveProposeHistory.api", "", 700500},
    {"onLoveProposePost", [](D d) { g_oAPI.onLoveProposePost(d, "ずっと一緒に"); }, "/onLoveProposePost.api", "words=ずっと一緒に", 700501},
    {"onLoveProposeAnswerPost", [](D d) { g_oAPI.onLoveProposeAnswerPost(d, "ごめんね", 0); }, "/onLoveProposeAnswerPost.api", "res=0&words=ごめんね", 700502},
};
// clang-format on

TEST(EndpointTable, HasOneRowPerOperationInCallbackOrder) {
    ASSERT_EQ(allEndpoints().size(), 82u);
    ASSERT_EQ(std::size(kCases), 82u);
    std::set<int> codes;
    for (std::size_t i = 0; i < allEndpoints().size(); ++i) {
        const VQEndpoint& row = allEndpoints()[i];
        EXPECT_EQ(static_cast<std::size_t>(row.operation), i);
        EXPECT_EQ(row.path, std::string(kCases[i].path)) << kCases[i].operation;
        EXPECT_TRUE(codes.insert(row.errorCode).second) << row.errorCode;
        EXPECT_EQ(row.completion == nullptr, row.onParamServer()) << kCases[i].operation;
    }
}

TEST_F(RoadTest, EveryOperationSendsItsPathAndBodyAndNamesItsFailuresByItsCode) {
    reply = [](const engine::HttpCall&) { return engine::HttpAnswer{500, "<html>Internal Server Error</html>"}; };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.operation);
        calls.clear();
        screen->heard.clear();
        c.send(screen);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, engine::HttpMethod::Post);
        EXPECT_EQ(calls[0].url, std::string(kServer) + c.path);
        EXPECT_EQ(calls[0].body, c.body);
        deliver();
        ASSERT_EQ(screen->heard.size(), 1u);
        const Heard& heard = screen->heard[0];
        EXPECT_EQ(heard.callback, c.operation);
        EXPECT_EQ(heard.result, "");
        EXPECT_TRUE(heard.error);
        EXPECT_EQ(heard.status, 500);
        EXPECT_EQ(heard.errorCode, c.errorCode);
        EXPECT_EQ(heard.reason, VQAPIError::kReasonStatus);
        EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);
    }
}

TEST_F(RoadTest, EveryJsonOperationHandsOnTheAnswerObject) {
    reply = [](const engine::HttpCall&) { return engine::HttpAnswer{200, R"({"status":"NG","error":"x"})"}; };
    for (const Case& c : kCases) {
        const VQEndpoint& row = allEndpoints()[static_cast<std::size_t>(&c - kCases)];
        if (row.onParamServer() || row.step == VQAnswerStep::Unparsed) continue;
        SCOPED_TRACE(c.operation);
        screen->heard.clear();
        c.send(screen);
        deliver();
        ASSERT_EQ(screen->heard.size(), 1u);
        EXPECT_EQ(screen->heard[0].callback, c.operation);
        EXPECT_EQ(screen->heard[0].result, R"({"error":"x","status":"NG"})");
        EXPECT_FALSE(screen->heard[0].error);
    }
}

}  // namespace
}  // namespace mirufo::test
