// The socket manager against a far end of the test's own: what it writes, what it reads, and its connection.

#include <gmock/gmock.h>

#include "api/client/VQAPI.h"

#include <memory>

#include "engine/net/InMemoryWebSocket.h"
#include "tests/love/socket/ManagerFixture.h"

namespace mirufo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same constant is used for the route and for the address the manager connects to; if they
// differed, the connection would not find the test's far end. The reserved .invalid ending never
// resolves to a real host.
constexpr auto kURL = "ws://love.invalid/";

// Plays the server through the in-memory socket: what the manager writes is collected in sent, and
// what the test sends through server reaches the manager with the next frame.
class SocketManagerTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // The route has to exist before openSock is called. It captures this fixture, so each test
        // registers it anew in place of the one from the test before.
        engine::InMemoryWebSocket::getInstance()->route(kURL, [this](std::shared_ptr<engine::WebSocketPeer> peer) {
            peer->onMessage = [this](const std::string& text) { sent.push_back(text); };
            server = std::move(peer);
        });
        g_oAPI.setRealtimeURL(kURL);
    }

    /// The lobby's way in: the manager, its connection, and every role taken.
    VQSocketManager* open() {
        // The roles are taken after openSock but before the first frame, so no callback delivered
        // by that frame is missed. A successful opening itself adds nothing to the log.
        VQSocketManager* manager = VQSocketManager::getInstance();
        manager->openSock();
        takeRoles();
        step(0.1);
        EXPECT_EQ(manager->getSock()->readyState(), engine::WebSocket::State::Open);
        return manager;
    }

    /// What the roles hear of one message from the server.
    Log hear(const std::string& text) {
        // Earlier lines are dropped, so the result holds just what this message caused, including
        // lines added by reactions. Needs open() first, since there is no server to send from
        // before that. One frame is enough for the message to arrive.
        log.clear();
        server->send(text);
        step(0.1);
        return log;
    }

    // Null until a connection reaches the route; a later connection replaces it.
    std::shared_ptr<engine::WebSocketPeer> server;
    // The raw text of each message in order of arrival, unparsed, so that key order and escaping
    // can be compared exactly.
    std::vector<std::string> sent;
};

// Compares complete texts rather than parsed JSON, so a changed key order, number format or escape
// fails the test even where the meaning is the same.
TEST_F(SocketManagerTest, MessagesAreWrittenByHandInTheirOrder) {
    VQSocketManager* manager = open();
    // The quote must appear escaped in the invitations. The registration still carries an empty
    // key, although the love key is already set when it is sent.
    manager->setLoveKey("K\"1");
    // Fields left unset show their defaults in the expected text: a count of 1, and -1 for the
    // four values from itemkyuyo to itemmiryoku.
    auto present = engine::Ref<VQAvatarItemData>(VQAvatarItemData::create());
    present->setID(7);
    present->setName("指輪");
    // Just the pair \r\n is removed when the item is written. The lone \n stays, and \r\r\n loses
    // its last two characters and leaves one \r, giving "一行目二行目\n三行目\r".
    present->setDescription("一行目\r\n二行目\n三行目\r\r\n");
    present->setCoin(30);
    // The same record twice must be written out twice in full.
    const VQAvatarItemList presents{present, present};

    // One call, the exact text it must produce, and the status the manager must have afterwards.
    // Times are written with six significant digits and no needless decimals: 30, 2.5 and 3.33333.
    struct Case {
        std::function<void()> send;
        const char* text;
        VQBridalGameStatus status;
    };
    // The cases share one manager and depend on their order. A call that leaves the status alone
    // expects the one set by an earlier case, so moving or inserting a case can change what the
    // following ones must expect.
    const Case cases[] = {
        {[&] { manager->onBridalRegist(); },
         R"({"type":"regist","lifeid":123,"key":"","nickname":"た\"ろ\\う","itemid":3,"fitemid":102,"car":4,)"
         R"("sex":"m","money":1099511627776,"pastlifetotalmoney":42,"masu":17,"job":"パン屋さん"})",
         VQBridalGameStatusNone},
        {[&] { manager->onBridalInvite(55, 3, 0, 1, 0, 1); },
         R"({"type":"invite","id":123,"partnerid":55,"key":"K\"1","heart":3,"spouse":0,"partner":1,"friend":0,)"
         R"("marriage":1})",
         VQBridalGameStatusNone},
        {[&] { manager->onBridalInvited(55); }, R"({"type":"invited","id":123,"key":"K\"1","partnerid":55})",
         VQBridalGameStatusNone},
        {[&] { manager->onBridalInvitedCPU(55, "さくら\n", 2, 101, 4, 0); },
         R"({"type":"invitedcpu","id":123,"key":"K\"1","partnerid":55,"partnernickname":"さくら\n",)"
         R"("partneritemid":2,"partnerfitemid":101,"partnercar":4,"heart":0})",
         VQBridalGameStatusNone},
        {[&] { manager->onBridalInviteCancel(-5); }, R"({"type":"invitecancel","id":123,"partnerid":-5})",
         VQBridalGameStatusNone},
        {[&] { manager->onBridalCheckEntry(55); }, R"({"type":"checkentry","id":123,"partnerid":55})",
         VQBridalGameStatusNone},
        {[&] { manager->onBridalQuestionStart(); }, R"({"type":"question_start","id":123})",
         VQBridalGameStatusQuestionStart},
        {[&] { manager->onBridalQuestionAnswer(-1); }, R"({"type":"question_answer","id":123,"answer":-1})",
         VQBridalGameStatusQuestionAnswer},
        {[&] { manager->onBridalQuestionNext(); }, R"({"type":"question_next","id":123})",
         VQBridalGameStatusQuestionNext},
        {[&] { manager->onBridalStopWatchStop(30); }, R"({"type":"stopwatch_stop","id":123,"time":30})",
         VQBridalGameStatusStopWatchStop},
        {[&] { manager->onBridalStopWatchStop(2.5f); }, R"({"type":"stopwatch_stop","id":123,"time":2.5})",
         VQBridalGameStatusStopWatchStop},
        {[&] { manager->onBridalStopWatchStop(3.3333333f); }, R"({"type":"stopwatch_stop","id":123,"time":3.33333})",
         VQBridalGameStatusStopWatchStop},
        {[&] { manager->onBridalStopWatchEnd(); }, R"({"type":"stopwatch_end","id":123})",
         VQBridalGameStatusStopWatchEnd},
        {[&] { manager->onBridalMeetingActioned(2); }, R"({"type":"meeting_actioned","id":123,"pos":2})",
         VQBridalGameStatusMeetingActioned},
        // A message that is no game's leaves the status as it was.
        {[&] { manager->onBridalProposeConfirm(1); }, R"({"type":"proposeconfirm","id":123,"answer":1})",
         VQBridalGameStatusMeetingActioned},
        {[&] { manager->onBridalProposeSend(4, "ずっと\t一緒に"); },
         R"({"type":"proposesend","id":123,"pid":4,"pmessage":"ずっと\t一緒に"})", VQBridalGameStatusMeetingActioned},
        {[&] { manager->onBridalProposeAnswered(1, 4, "p", 2, 1, "a", 9, 0, {}, {}); },
         R"({"type":"proposeanswered","id":123,"answer":1,"pid":4,"pmessage":"p","aid":2,"aresponse":1,)"
         R"("amessage":"a","marriagecount":9,"prize":0,"frompresent":[],"topresent":[]})",
         VQBridalGameStatusMeetingActioned},
        {[&] { manager->onBridalProposeAnswered(1, 4, "p", 2, 1, "a", 9, 1, presents, {present}); },
         R"({"type":"proposeanswered","id":123,"answer":1,"pid":4,"pmessage":"p","aid":2,"aresponse":1,)"
         R"("amessage":"a","marriagecount":9,"prize":1,"frompresent":[)"
         R"({"itemid":7,"itemtype":"","itemname":"指輪","itemdescription":"一行目二行目\n三行目\r",)"
         R"("itemcount":1,"itemrare":0,"itemkyuyo":-1,"itemchiryoku":-1,"itemtairyoku":-1,"itemmiryoku":-1,)"
         R"("itemfull":0,"coin":30,"loveticket":0,"point":0},)"
         R"({"itemid":7,"itemtype":"","itemname":"指輪","itemdescription":"一行目二行目\n三行目\r",)"
         R"("itemcount":1,"itemrare":0,"itemkyuyo":-1,"itemchiryoku":-1,"itemtairyoku":-1,"itemmiryoku":-1,)"
         R"("itemfull":0,"coin":30,"loveticket":0,"point":0}],"topresent":[)"
         R"({"itemid":7,"itemtype":"","itemname":"指輪","itemdescription":"一行目二行目\n三行目\r",)"
         R"("itemcount":1,"itemrare":0,"itemkyuyo":-1,"itemchiryoku":-1,"itemtairyoku":-1,"itemmiryoku":-1,)"
         R"("itemfull":0,"coin":30,"loveticket":0,"point":0}]})",
         VQBridalGameStatusMeetingActioned},
        {[&] { manager->onBridalProposeEnd(); }, R"({"type":"proposeend","id":123})",
         VQBridalGameStatusMeetingActioned},
    };
    for (const auto& [send, text, status] : cases) {
        // No frame is stepped between the call and the check: on an open connection the message
        // reaches the far end within the call itself. ElementsAre also demands that it is the only
        // one.
        sent.clear();
        send();
        EXPECT_THAT(sent, ElementsAre(text));
        EXPECT_EQ(manager->getStatus(), status) << text;
    }
    // The records are copied before their descriptions are cleaned.
    EXPECT_EQ(present->getDescription(), "一行目\r\n二行目\n三行目\r\r\n");
    // Sending on an open connection calls none of the roles back.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SocketManagerTest, NothingGoesOutUntilTheConnectionIsOpen) {
    VQSocketManager* manager = VQSocketManager::getInstance();
    manager->openSock();
    takeRoles();
    // A status different from the one the next call would set, to show that a message that could
    // not go leaves the status unchanged.
    manager->setStatus(VQBridalGameStatusQuestionNext);
    manager->onBridalQuestionAnswer(1);
    manager->sendPing();
    // Each of the two failed sends reports at once, without a frame in between, and to the lobby
    // alone.
    EXPECT_THAT(log, ElementsAre("main:sockerror", "main:sockerror"));
    EXPECT_EQ(manager->getStatus(), VQBridalGameStatusQuestionNext);
    // The connection opens in this frame. The two earlier messages were dropped and not queued, so
    // nothing arrives now.
    step(0.1);
    EXPECT_THAT(sent, IsEmpty());

    // Open, it pings every ten seconds, the first time ten seconds after the opening.
    step(9.8);
    // 9.8 seconds after the frame of the opening the first ping is not yet due; the next three
    // frames go just past ten seconds.
    EXPECT_THAT(sent, IsEmpty());
    step(0.3);
    EXPECT_THAT(sent, ElementsAre(R"({"type":"ping"})"));
    // One more period brings exactly one more ping, two in all.
    step(10);
    EXPECT_EQ(sent.size(), 2u);

    // Closed by the server: the lobby hears it, and the next ping finds no connection.
    log.clear();
    server->close();
    step(0.1);
    EXPECT_THAT(log, ElementsAre("main:sockclose"));
    // Time for two more pings, neither of which may reach the far end.
    step(20);
    EXPECT_EQ(sent.size(), 2u);
    manager->onBridalMeetingStart();
    // For the twenty seconds and the attempted meeting start together, a single error is expected
    // after the closing.
    EXPECT_THAT(log, ElementsAre("main:sockclose", "main:sockerror"));
}

// Fills the manager with values other than the defaults first, so that each one found reset
// afterwards proves something.
TEST_F(SocketManagerTest, ClosingReportsOnceAndLeavesAFreshManager) {
    VQSocketManager* manager = open();
    manager->setType(VQBridalGameTypeMeeting);
    manager->setPartnerNickName("はなこ");
    manager->setPartnerItemID(4);
    manager->setPartnerCar(2);
    manager->setHeart(7);
    manager->setLoveKey("k");
    manager->closeSock();
    // The report comes during closeSock itself, before any frame. The far end learns of the
    // closing only with the frame that follows.
    EXPECT_THAT(log, ElementsAre("main:sockclose"));
    step(0.1);
    EXPECT_FALSE(server->isConnected());

    // The manager is looked up again because closeSock lets go of the old one; the earlier pointer
    // must not be used from here on.
    VQSocketManager* fresh = VQSocketManager::getInstance();
    EXPECT_EQ(fresh->getSock(), nullptr);
    EXPECT_EQ(fresh->getDelegate(), nullptr);
    EXPECT_EQ(fresh->getType(), VQBridalGameTypeNone);
    EXPECT_EQ(fresh->getStatus(), VQBridalGameStatusNone);
    EXPECT_EQ(fresh->getPartnerNickName(), "");
    // Unset partner values and the unset heart read -1, which keeps them apart from 0, a value the
    // server really sends.
    EXPECT_EQ(fresh->getPartnerItemID(), -1);
    EXPECT_EQ(fresh->getPartnerFItemID(), -1);
    EXPECT_EQ(fresh->getPartnerCar(), -1);
    EXPECT_EQ(fresh->getPartnerCPU(), -1);
    EXPECT_EQ(fresh->getHeart(), -1);
    EXPECT_FALSE(fresh->getInvite());
    EXPECT_EQ(fresh->getLoveKey(), "");
    // Without a lobby, a message that cannot go tells nobody; closing again only lets go of the manager.
    fresh->onBridalQuestionNext();
    fresh->closeSock();
    // Still the single line from the first closing: neither the frame in between nor the second
    // closeSock added another.
    EXPECT_THAT(log, ElementsAre("main:sockclose"));
    EXPECT_NE(VQSocketManager::getInstance(), nullptr);
}

// Runs as one long conversation on one manager. Later expectations build on what earlier messages
// stored, so the order of the blocks matters.
TEST_F(SocketManagerTest, ReceivedMessagesStoreWhatTheScreensShareAndReachTheirRoles) {
    VQSocketManager* manager = open();
    VQLife* life = VQLife::getInstance();
    // The life is a shared instance that outlasts a test, so the counts and the marriage checked
    // below need known starting values.
    life->setSon(1);
    life->setDoughter(0);
    life->setMarriage(0);
    life->setMarriageName("");

    // Any status other than 0 counts as true.
    EXPECT_THAT(hear(R"({"type":"checknum","status":2})"), ElementsAre("main:checknum(true)"));
    EXPECT_THAT(hear(R"({"type":"checknum","status":0})"), ElementsAre("main:checknum(false)"));
    EXPECT_THAT(hear(R"({"type":"ping"})"), ElementsAre("main:ping"));

    // A registration never names the computer; the numbers are cut toward zero.
    EXPECT_THAT(hear(R"({"type":"regist","gametype":2.9,"partnernickname":"はなこ","partneritemid":-1.5,)"
                     R"("partnerfitemid":101,"partnercar":3,"partnercpu":1,"heart":4,"invite":2})"),
                ElementsAre("main:regist(2,はなこ,-1,101,3,4)"));
    // 2.9 was cut to 2, the stopwatch game. The partner's item shows the direction of the cut:
    // -1.5 became -1, where rounding down would give -2.
    EXPECT_EQ(manager->getType(), VQBridalGameTypeStopWatch);
    // The message said partnercpu 1, yet 0 is stored.
    EXPECT_EQ(manager->getPartnerCPU(), 0);
    // The flag was sent as 2; a number other than 0 sets it.
    EXPECT_TRUE(manager->getInvite());
    EXPECT_THAT(hear(R"({"type":"invited","gametype":1,"partnernickname":"ゆい","partneritemid":1,)"
                     R"("partnerfitemid":102,"partnercar":5,"partnercpu":1,"heart":0})"),
                ElementsAre("main:invited(1,ゆい,1,102,5,0)"));
    // Unlike a registration, an invitation takes over partnercpu from the message. The invite flag
    // follows from the message type here: "invited" clears it and "invitedpartner" sets it, though
    // neither message carries the field.
    EXPECT_EQ(manager->getPartnerCPU(), 1);
    EXPECT_FALSE(manager->getInvite());
    hear(R"({"type":"invitedpartner","gametype":3,"partnercpu":0})");
    EXPECT_TRUE(manager->getInvite());
    EXPECT_EQ(manager->getType(), VQBridalGameTypeMeeting);

    // The sum is written as 5e12 and must arrive as a whole number beyond 32 bits.
    EXPECT_THAT(hear(R"({"type":"invitepartner","key":"abc","lifeid":9,"nickname":"れん","money":5e12})"),
                ElementsAre("main:invitepartner(9,れん,abc,5000000000000)"));
    EXPECT_THAT(hear(R"({"type":"inviteddisconnect","lifeid":9})"), ElementsAre("main:inviteddisconnect(9)"));
    EXPECT_THAT(hear(R"({"type":"checkentry","entry":1})"), ElementsAre("player:checkentry(1)"));
    EXPECT_THAT(hear(R"({"type":"gamedisconnect"})"), ElementsAre("game:gamedisconnect"));
    // The message before set this to 0 and "gamedisconnect" carries no such field, so losing the
    // partner is what makes it a computer player; "gameconnect" turns it back.
    EXPECT_EQ(manager->getPartnerCPU(), 1);
    EXPECT_THAT(hear(R"({"type":"gameconnect"})"), ElementsAre("game:gameconnect"));
    EXPECT_EQ(manager->getPartnerCPU(), 0);

    // The server names its questions by number.
    EXPECT_THAT(hear(R"({"type":"question_send","no":0,"qid":0})"),
                ElementsAre("game:question_send(0,初デートに行くならどこ？,映画館,ショッピング)"));
    // 69 is the highest number accepted. The two answers reach the screen as one string with a
    // comma between them, so the last comma in the line is part of the argument.
    EXPECT_THAT(hear(R"({"type":"question_send","no":2,"qid":69})"),
                ElementsAre("game:question_send(2,結婚式を挙げるなら？,和風,洋風)"));
    EXPECT_THAT(hear(R"({"type":"question_send","no":3,"qid":56})"),
                ElementsAre("game:question_send(3,恋人がいても自分の時間がほしい,Yes,No)"));
    // 70 is the first number past the end. A missing qid is not taken for question 0, although
    // missing numbers in the results below read as 0.
    for (const char* outside :
         {R"({"type":"question_send","no":1,"qid":70})", R"({"type":"question_send","no":1})",
          R"({"type":"question_send","no":1,"qid":-1})", R"({"type":"question_send","qid":1e9})"}) {
        EXPECT_THAT(hear(outside), IsEmpty()) << outside;
    }

    // Children count for the life before the lobby and the game hear of them.
    popup->react = nullptr;
    // Logs the count at the moment the lobby is called. "sons 3" is the 1 from the start plus the
    // 2 in the message, which shows that the sum is done before any role hears the result.
    lobby->react = [&](const std::string&) { log.push_back("sons " + std::to_string(life->getSon())); };
    EXPECT_THAT(hear(R"({"type":"question_result","heart":3,"propose":0,"childrenm":2,"childrenf":-1,)"
                     R"("totalheart":9,"upvesalary":0.1,"nexttotalheart":15,"nextupvesalary":0.15})"),
                ElementsAre("main:question_result(3,0,2,-1,9,0.1,15,0.15)", "sons 3",
                            "game:question_result(3,0,2,-1,9,0.1,15,0.15)"));
    // Removed again, or every later line heard by the lobby would be followed by a "sons" line.
    lobby->react = nullptr;
    // The message carried -1 daughters; a negative count is passed on to the screens but does not
    // change the life.
    EXPECT_EQ(life->getDoughter(), 0);
    // The type was Meeting after "invitedpartner"; once the result has been handled, no game is
    // set.
    EXPECT_EQ(manager->getType(), VQBridalGameTypeNone);
    // The fields this message leaves out arrive as 0. The one daughter it brings raises the count
    // from 0 to 1.
    EXPECT_THAT(hear(R"({"type":"stopwatch_result","heart":1,"childrenf":1,"time":12.25,"partnertime":9.5,)"
                     R"("averagetime":10.875})"),
                ElementsAre("main:stopwatch_result(1,0,0,1,0,0,0,0,12.25,9.5,10.875)",
                            "game:stopwatch_result(1,0,0,1,0,0,0,0,12.25,9.5,10.875)"));
    EXPECT_EQ(life->getDoughter(), 1);
    EXPECT_THAT(hear(R"({"type":"meeting_result","heart":3,"pos":2,"partnerpos":7})"),
                ElementsAre("main:meeting_result(3,0,0,0,0,0,0,0,2,7)", "game:meeting_result(3,0,0,0,0,0,0,0,2,7)"));
    // Unlike the results, the end of the stopwatch goes to the lobby alone.
    EXPECT_THAT(hear(R"({"type":"stopwatch_end"})"), ElementsAre("main:stopwatch_end"));

    // The proposal: the partner named last is the one married.
    EXPECT_THAT(hear(R"({"type":"proposesendwait","partnerid":9,"partnernickname":"れん","partneritemid":2,)"
                     R"("partnerfitemid":102})"),
                ElementsAre("propose:proposesendwait(9)"));
    EXPECT_EQ(manager->getPartnerNickName(), "れん");
    EXPECT_THAT(hear(R"({"type":"proposeanswerstart","pid":3,"pmessage":"結婚してください！"})"),
                ElementsAre("propose:proposeanswerstart(3,結婚してください！)"));
    // A response of 0 is a refusal and must not marry the life.
    hear(R"({"type":"proposeresult","aresponse":0,"present":[]})");
    EXPECT_EQ(life->getMarriage(), 0);
    // Set by hand so that the reset to None after the next result can be seen.
    manager->setType(VQBridalGameTypeQuestion);
    // The bare 7 in the list of presents is no record and is skipped, while the two records before
    // it are kept. Amounts they leave out become 0.
    EXPECT_THAT(hear(R"({"type":"proposeresult","answer":1,"pid":3,"pmessage":"p","aid":2,"aresponse":1,)"
                     R"("amessage":"a","marriagecount":12,"prize":1,"present":[)"
                     R"({"itemid":0,"itemname":"コイン","coin":30},{"itemname":"チケット","loveticket":2},7]})"),
                ElementsAre("main:proposeresult(1,3,p,2,1,a,12,1,[コイン 30 0 0][チケット 0 2 0])",
                            "propose:proposeresult(1,3,p,2,1,a,12,1,[コイン 30 0 0][チケット 0 2 0])"));
    EXPECT_EQ(life->getMarriage(), 1);
    // This message names no partner; the name comes from the "proposesendwait" above, which stored
    // it in the manager.
    EXPECT_EQ(life->getMarriageName(), "れん");
    EXPECT_EQ(manager->getType(), VQBridalGameTypeNone);

    // The realtime error reaches the popup and the proposal only.
    EXPECT_THAT(hear(R"({"type":"error","reason":4})"), ElementsAre("player:error(4)", "propose:error(4)"));
    // A negative reason is reported as 0.
    EXPECT_THAT(hear(R"({"type":"error","reason":-3})"), ElementsAre("player:error(0)", "propose:error(0)"));
    // A role nobody holds is passed over; the other still hears.
    manager->setDelegatePlayer(nullptr);
    EXPECT_THAT(hear(R"({"type":"error","reason":1})"), ElementsAre("propose:error(1)"));
}

TEST_F(SocketManagerTest, FramesThatAreNotMessagesAreIgnoredOrEndTheConnection) {
    open();
    // Each also accepts an empty log, which is what the frames without a known type leave. The
    // last frame does have one, and its text and list in place of numbers must neither cause an
    // error nor close the connection.
    for (const char* ignored : {R"([1])", R"("text")", R"({"type":"nosuch"})", R"({"type":5})", R"({})",
                                R"({"type":"regist","gametype":"x","heart":[1]})"}) {
        log.clear();
        server->send(ignored);
        step(0.1);
        EXPECT_THAT(log, testing::Each(testing::StartsWith("main:regist"))) << ignored;
    }
    // The first value counts and whatever follows it does not; 1e999 is no reason to fail.
    EXPECT_THAT(hear(R"({"type":"checknum","status":1e999})"), ElementsAre("main:checknum(true)"));
    EXPECT_THAT(hear(R"({"type":"checknum","status":1} trailing)"), ElementsAre("main:checknum(true)"));
    // Two messages in one frame count as one, because reading stops after the first value.
    EXPECT_THAT(hear(R"({"type":"ping"} {"type":"ping"})"), ElementsAre("main:ping"));
    // Nothing readable at all is a broken connection: the lobby closes it from inside the callback.
    lobby->react = [](const std::string& heard) {
        // The recorder logs the error before it reacts, so the closing caused from inside the
        // callback comes second.
        if (heard == "main:sockerror") VQSocketManager::getInstance()->closeSock();
    };
    EXPECT_THAT(hear("not json"), ElementsAre("main:sockerror", "main:sockclose"));
    step(0.1);
    // The far end notices the closing only after the frame has been stepped.
    EXPECT_FALSE(server->isConnected());
    EXPECT_EQ(VQSocketManager::getInstance()->getDelegate(), nullptr);
}

// Guards the case where the manager is let go while it is still passing a message round: after
// each role it has to notice that the connection was closed and stop.
TEST_F(SocketManagerTest, AScreenThatClosesTheConnectionStopsTheMessageThere) {
    open();
    // The lobby leaves on a result: the game, second in line, hears nothing more of the closed connection.
    lobby->react = [](const std::string& heard) {
        // Compares only the beginning, since the line goes on with the ten arguments.
        if (heard.starts_with("main:meeting_result")) VQSocketManager::getInstance()->closeSock();
    };
    // The lobby is told of the closing within its own callback, and no "game:" line follows,
    // although a meeting result normally goes to both.
    EXPECT_THAT(hear(R"({"type":"meeting_result","heart":1})"),
                ElementsAre("main:meeting_result(1,0,0,0,0,0,0,0,0,0)", "main:sockclose"));
    // The manager's own notices go to the lobby, which may close from inside them as well.
    takeRoles();
    // Replaces the first reaction. The roles were taken again because the closing above left a
    // manager without any.
    lobby->react = [](const std::string& heard) {
        if (heard == "main:bridal") VQSocketManager::getInstance()->closeSock();
    };
    log.clear();
    VQSocketManager::getInstance()->onBridalProposeSetup();
    VQSocketManager::getInstance()->endBridal();
    // No "sockclose" appears this time: the new manager never opened a connection, so closing it
    // has nothing to report. Its notices need no connection to reach the lobby.
    EXPECT_THAT(log, ElementsAre("main:willpropose", "main:bridal"));
    EXPECT_EQ(VQSocketManager::getInstance()->getDelegate(), nullptr);
}

TEST_F(SocketManagerTest, AFailedConnectionIsReportedAndNeverReopened) {
    // Takes the place of the route from SetUp and so must come before openSock. The far end drops
    // each connection as soon as it is offered.
    engine::InMemoryWebSocket::getInstance()->route(kURL,
                                                    [](std::shared_ptr<engine::WebSocketPeer> peer) { peer->drop(); });
    VQSocketManager* manager = VQSocketManager::getInstance();
    manager->openSock();
    takeRoles();
    step(0.1);
    EXPECT_THAT(log, ElementsAre("main:sockerror"));
    // Three ping periods pass without a second report, whether from a ping or from a new attempt
    // to connect.
    step(30);
    EXPECT_THAT(log, ElementsAre("main:sockerror"));
    // After a failure the manager keeps its socket in the closed state; getSock returns null only
    // once closeSock has been called.
    EXPECT_EQ(manager->getSock()->readyState(), engine::WebSocket::State::Closed);
}

// Needs no fixture, since the function is static and works on the string alone.
TEST(SocketManagerText, StringReplaceNeverSearchesWhatItPutIn) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    // Only the exact sequence is replaced, so \r and \n on their own or in reverse order stay. In
    // "xx" each x becomes two and the search goes on behind them, giving "xxxx" where searching
    // the new text would never end. An empty search text changes nothing.
    const Case cases[] = {
        {"a\r\nb\r\n\r\nc", "\r\n", "", "abc"},
        {"a\rb\nc\n\r", "\r\n", "", "a\rb\nc\n\r"},
        {"xx", "x", "xx", "xxxx"},
        {"abc", "", "z", "abc"},
    };
    for (const auto& [text, from, to, result] : cases) {
        // The replacement works in place, so each case gets a string of its own.
        std::string changed = text;
        VQSocketManager::stringReplace(changed, from, to);
        EXPECT_EQ(changed, result) << text;
    }
}

}  // namespace
}  // namespace mirufo::test
