// The realtime server's messages spoiled on their way, one way of going wrong at a time, to the socket manager of
// the running game: every kind of message the game reads, as the server writes it, goes spoiled to a manager that
// holds all four roles, and then the connection is cut. Nothing crashes, the cut is heard, and the board stays
// within reach.

#include <gtest/gtest.h>

#include "api/records/VQAvatarItem.h"
#include "api/records/VQBridalPlayer.h"
#include "love/socket/VQSocketManager.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Spoils.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/bench/AmendedServer.h"

namespace mirufo::test {
namespace {

/// Every role at once, counting what it hears; the presents and players it is given are kept a frame longer.
class Listener : public engine::Object, public VQSocketManagerDelegate {
public:
    void didEndRegist(VQBridalGameType, const std::string& name, int, int, int, int) override { heard(name); }
    void didEndInvitePartner(VQBridalPlayer* player) override { m_kept.emplace_back(player); }
    void didEndQuestionSend(int, const std::string& question, const std::string& answers) override {
        heard(question + answers);
    }
    void didEndProposeResult(int, int, const std::string& pmessage, int, int, const std::string& amessage, int, int,
                             const VQAvatarItemList& presents) override {
        heard(pmessage + amessage);
        for (const auto& present : presents) m_kept.emplace_back(present);
    }
    void didEndError(VQBridalErrorType) override { ++messages; }
    void didEndSockClose() override { ++cuts; }
    void didEndSockError() override { ++cuts; }

    int messages = 0;
    int cuts = 0;

private:
    void heard(const std::string& text) {
        ++messages;
        m_length += text.size();
    }
    std::size_t m_length = 0;
    std::vector<engine::Ref<engine::Object>> m_kept;
};

/// One message of each kind the game reads, as the realtime server writes them; the long ones over two lines.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const std::vector<std::string> kMessages = {
    R"({"type":"checknum","status":1})",
    R"({"type":"ping"})",
    R"({"type":"regist","gametype":1,"partnernickname":"はなこ","partneritemid":3,"partnerfitemid":101,)"
    R"("partnercar":3,"partnercpu":1,"heart":4,"invite":1})",
    R"({"type":"invite"})",
    R"({"type":"invitepartner","key":"K1","lifeid":9,"nickname":"れん","itemid":2,"fitemid":102,"car":4,)"
    R"("sex":"m","money":5000,"pastlifetotalmoney":42,"masu":17,"job":"パン屋さん","heart":3,"spouse":0,)"
    R"("partner":1,"friend":0,"marriage":1})",
    R"({"type":"invited","gametype":2,"partnernickname":"ゆい","partneritemid":1,"partnerfitemid":102,)"
    R"("partnercar":5,"partnercpu":1,"heart":0})",
    R"({"type":"invitedpartner","gametype":3,"partnernickname":"ゆい","partnercpu":0})",
    R"({"type":"invitecancel"})",
    R"({"type":"invitecancelpartner","lifeid":9})",
    R"({"type":"invitedcancel"})",
    R"({"type":"invitedcancelpartner","lifeid":9})",
    R"({"type":"invitedisconnect","lifeid":9})",
    R"({"type":"inviteddisconnect","lifeid":9})",
    R"({"type":"checkentry","entry":1})",
    R"({"type":"gameconnect"})",
    R"({"type":"gamedisconnect"})",
    R"({"type":"question_send","no":1,"qid":3})",
    R"({"type":"question_answered","answer":1,"partneranswer":2})",
    R"({"type":"question_result","heart":3,"propose":0,"childrenm":1,"childrenf":1,"totalheart":9,)"
    R"("upvesalary":0.1,"nexttotalheart":15,"nextupvesalary":0.15})",
    R"({"type":"question_end"})",
    R"({"type":"stopwatch_start"})",
    R"({"type":"stopwatch_result","heart":1,"childrenf":1,"time":12.25,"partnertime":9.5,"averagetime":10.875})",
    R"({"type":"stopwatch_end"})",
    R"({"type":"meeting_start"})",
    R"({"type":"meeting_result","heart":3,"pos":2,"partnerpos":7})",
    R"({"type":"meeting_end"})",
    R"({"type":"proposecancel"})",
    R"({"type":"proposesendstart","partnerid":9})",
    R"({"type":"proposesendwait","partnerid":9})",
    R"({"type":"proposeanswerstart","pid":4,"pmessage":"ずっと一緒に"})",
    R"({"type":"proposeanswerwait"})",
    R"({"type":"proposeresult","answer":1,"pid":4,"pmessage":"p","aid":2,"aresponse":1,"amessage":"a",)"
    R"("marriagecount":9,"prize":1,"presents":[{"itemid":7,"itemname":"指輪","itemcount":1,"coin":30}],)"
    R"("frompresent":[{"itemid":7,"itemname":"指輪","itemcount":1}],"topresent":[{"itemid":7}]})",
    R"({"type":"proposeend"})",
    R"({"type":"proposedisconnect"})",
    R"({"type":"error","reason":1})",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

class MessageSpoiler : public testing::TestWithParam<MessageSpoil> {};

TEST_P(MessageSpoiler, EveryKindSpoiledLeavesTheGameWholeAndTheCutIsHeard) {
    const std::uint64_t seed = runSeed(41);
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    TemporaryFolder folder;
    tour::AmendedServer server(folder / "data", MIRUFO_ASSET_DIR, seed);
    auto player = startPlayer(server.options(seed));
    ASSERT_TRUE(player);
    ASSERT_TRUE(tour::reachBoard(*player, "ゆらぎ")) << keepShot(*player, "start");

    // As the lobby does it: one manager, with every role ours.
    const engine::Ref<Listener> listener = engine::make<Listener>();
    VQSocketManager* manager = VQSocketManager::getInstance();
    manager->setDelegate(listener);
    manager->setDelegatePlayer(listener);
    manager->setDelegateGame(listener);
    manager->setDelegatePropose(listener);
    manager->openSock();
    player->wait(0.5);
    ASSERT_EQ(server.openSockets(), 1u);

    server.amendMessage = GetParam().change;
    manager->onBridalRegist();
    player->wait(0.5);
    for (const std::string& message : kMessages) {
        server.say(message);
        player->wait(0.1);
    }
    server.amendMessage = nullptr;
    const int cutsBefore = listener->cuts;
    server.dropSockets();
    player->wait(0.5);
    EXPECT_GT(listener->cuts, cutsBefore) << "the lobby hears of the cut";
    VQSocketManager::getInstance()->closeSock();
    player->wait(0.5);
    EXPECT_TRUE(tour::returnToBoard(*player)) << keepShot(*player, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, MessageSpoiler, testing::ValuesIn(messageSpoils()),
                         [](const testing::TestParamInfo<MessageSpoil>& shown) {
                             return std::string(shown.param.name);
                         });

}  // namespace
}  // namespace mirufo::test
