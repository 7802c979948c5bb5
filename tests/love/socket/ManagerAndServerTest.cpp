// The socket manager against the realtime server in memory, with a second player who speaks to the core directly.

#include <gmock/gmock.h>

#include "api/client/VQAPI.h"

#include <map>
#include <memory>

#include "data/LoveGames.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/net/InMemoryWebSocket.h"
#include "engine/storage/Settings.h"
#include "tests/love/server/LoveServerFixture.h"
#include "tests/love/socket/ManagerFixture.h"

namespace mirufo::test {
namespace {

using server::ConnectionId;
using testing::Contains;
using testing::ElementsAre;

// The .invalid domain is reserved and never resolves, so only the in-memory route can answer this
// address.
constexpr auto kURL = "ws://love-server.invalid/";

class ManagerAndServerTest : public server::test::LoveServerTest {
protected:
    void SetUp() override {
        LoveServerTest::SetUp();
        engine::clock::simulate(1'800'000'000);
        // Each socket is a connection of the core, as the driver's server makes it.
        engine::InMemoryWebSocket::getInstance()->route(
            kURL, [this](const std::shared_ptr<engine::WebSocketPeer>& peer) {
                const ConnectionId id = core().connect(peer->header("x-key"));
                // The peer is entered before collect() runs, because deliver() finds the receiver
                // in this map; the first message of the core, checknum, would otherwise have
                // nowhere to go.
                m_peers[id] = peer;
                // The handlers hold the id and not the peer, which would keep itself alive through
                // its own callback. Each one ends with collect(), so what the core has to say in
                // reply goes out at once.
                peer->onMessage = [this, id](const std::string& text) {
                    core().receive(id, text);
                    collect();
                };
                peer->onClose = [this, id] {
                    // The erase lets the core hear of a disconnect once: a second close for the
                    // same id finds no entry and does nothing.
                    if (m_peers.erase(id)) core().disconnect(id);
                    collect();
                };
                collect();
            });
        g_oAPI.setRealtimeURL(kURL);
    }

    void TearDown() override {
        // The route's callbacks hold this fixture, so the manager's socket is closed, and a step
        // given for the close to arrive, while the fixture and its peers still exist.
        VQSocketManager::getInstance()->closeSock();
        step(0.1);
        LoveServerTest::TearDown();
    }

    // Gives a message of the core to the socket it belongs to. False means the connection has no
    // socket here, as for the second player, who joins the core directly and is read with heard().
    bool deliver(server::SocketMessage& message) override {
        const auto found = m_peers.find(message.to);
        if (found == m_peers.end()) return false;
        // A copy of the shared pointer, since close() may lead to onClose, which erases the map
        // entry; the peer must live until the call is over.
        const auto peer = found->second;
        // The text goes before the close, so a last message still reaches the player. An empty
        // text is a message that only closes.
        if (!message.text.empty()) peer->send(message.text);
        if (message.close) peer->close();
        return true;
    }

    /// The player of the manager: a man on the board, in the lobby with his roles taken and his entry made.
    Player enter() {
        Player player;
        player.key = registerPlayer("たろう");
        engine::Settings::getInstance()->setString("loginkey", player.key);
        post("/onStartSelection.api", {{"sex", "m"}, {"car", "4"}}, player.key);
        player.life = status(player)["life"]["id"].integer32();
        VQLife::getInstance()->setID(player.life);
        VQLife::getInstance()->setSex("m");
        VQSocketManager* manager = VQSocketManager::getInstance();
        manager->openSock();
        takeRoles();
        // One step brings the opening and its checknum, the next the answer to regist. The check
        // covers the whole log, so enter() has to come before anything else that writes to it.
        step(0.1);
        manager->onBridalRegist();
        step(0.1);
        EXPECT_THAT(log, ElementsAre("main:checknum(true)", "main:regist(0,,-1,-1,-1,-1)"));
        EXPECT_EQ(post("/onLoveTimeEntry.api", {}, player.key)["status"].text(), "OK");
        return player;
    }

    /// Invites by request and message, as the invitation popup does; then the partner accepts.
    void inviteAndPlay(const Player& man, const Player& woman) {
        const auto answer = post("/onLoveGameInvite.api", {{"tolid", std::to_string(woman.life)}}, man.key);
        VQSocketManager* manager = VQSocketManager::getInstance();
        manager->setLoveKey(answer["lovekey"].text());
        manager->onBridalInvite(woman.life, 0, 0, 0, 0, 0);
        // The partner gets the invitation key from her own message and hands it back with her
        // acceptance, so the key is shown to pass from the request through the manager and the
        // server to her.
        const auto invitation = heard(woman, "invitepartner");
        accept(woman, man.life, invitation["key"].text());
        step(0.1);
        // The inviter's side also sends this after an acceptance, to put the invitation away; the
        // game goes on, as the tests that continue from here show.
        manager->onBridalInviteCancel(woman.life);
        step(0.1);
        heard(woman, "invitecancelpartner");
    }

    /// Both the time of the server and that of the game.
    void play(double seconds) {
        // Small slices keep the two clocks close together, so a timer of the server that falls due
        // is seen by the game within a tenth of a second. play(3.5) makes about 35 passes.
        for (double done = 0; done < seconds; done += 0.1) {
            wait(0.1);
            step(0.1);
        }
    }

    void takeRoles() {
        VQSocketManager* manager = VQSocketManager::getInstance();
        manager->setDelegate(lobby);
        manager->setDelegatePlayer(popup);
        manager->setDelegateGame(game);
        manager->setDelegatePropose(proposal);
    }

    // Holds the sockets opened through the route, from connect until close or until the client
    // goes. The woman's connection is never in it.
    std::map<ConnectionId, std::shared_ptr<engine::WebSocketPeer>> m_peers;
    Log log;
    engine::Ref<Recorder> lobby = engine::make<Recorder>(log, "main");
    engine::Ref<Recorder> popup = engine::make<Recorder>(log, "player");
    engine::Ref<Recorder> game = engine::make<Recorder>(log, "game");
    engine::Ref<Recorder> proposal = engine::make<Recorder>(log, "propose");
};

TEST_F(ManagerAndServerTest, FromEntryToMarriage) {
    fixGame(server::love::kQuestion);
    const auto man = enter();
    const auto woman = join("はなこ", "f");
    // The hearts are set in the server's records before the invitation, so the 4 can be followed:
    // it ends the invitedpartner line and comes back from getHeart().
    core().inspect([&](server::World& world) { server::love::records::setPairHearts(world, man.life, woman.life, 4); });
    VQSocketManager* manager = VQSocketManager::getInstance();

    log.clear();
    inviteAndPlay(man, woman);
    EXPECT_THAT(log, ElementsAre("main:invite", "main:invitedpartner(1,はなこ,1,101,2,4)", "main:invitecancel"));
    EXPECT_TRUE(manager->getInvite());
    EXPECT_EQ(manager->getPartnerCPU(), 0);
    EXPECT_EQ(manager->getHeart(), 4);

    manager->onBridalQuestionStart();
    say(woman, {{"type", "question_start"}});
    for (int no = 0; no < 3; ++no) {
        log.clear();
        step(0.1);
        // The server sends her only the id of the question. Looking it up in the shared table
        // gives the text that the manager must have shown the man for the same round, numbered
        // from 0.
        const int qid = heard(woman, "question_send")["qid"].integer32();
        const auto question = loveCheckQuestion(qid);
        ASSERT_TRUE(question);
        EXPECT_THAT(log, ElementsAre("game:question_send(" + std::to_string(no) + "," +
                                     std::string(question->question) + "," + std::string(question->answers) + ")"));
        manager->onBridalQuestionAnswer(1);
        // Both have to answer before question_answered comes, and both have to send question_next
        // before the next round or, after the third, the result.
        say(woman, {{"type", "question_answer"}, {"answer", 1}});
        log.clear();
        step(0.1);
        EXPECT_THAT(log, ElementsAre("game:question_answered(1,1)"));
        manager->onBridalQuestionNext();
        say(woman, {{"type", "question_next"}});
    }
    log.clear();
    step(0.1);
    // The lobby hears the result before the game screen, and by then the manager has left the game
    // type behind.
    EXPECT_THAT(log, ElementsAre("main:question_result(3,1,0,0,7,0,0,0)", "game:question_result(3,1,0,0,7,0,0,0)"));
    EXPECT_EQ(manager->getType(), VQBridalGameTypeNone);

    // The game's ending: the proposal screen opens, then the end goes out and is echoed.
    log.clear();
    manager->onBridalProposeSetup();
    manager->onBridalQuestionEnd();
    manager->onBridalProposeConfirm(1);
    step(0.1);
    // The man's confirmation brings no line yet; it waits for hers, which is sent below.
    EXPECT_THAT(log, ElementsAre("main:willpropose", "main:question_end"));
    say(woman, {{"type", "question_end"}});
    say(woman, {{"type", "proposeconfirm"}, {"answer", 1}});
    log.clear();
    step(0.1);
    ASSERT_EQ(log.size(), 1u);
    // The server decides who proposes, so the test follows either course. With proposesendstart
    // the man sends words and the woman answers; with proposesendwait she sends and he answers.
    // The one who answers makes the onLovePropose request, with frlid naming the other, and both
    // courses end in one marriage.
    const bool proposes = log[0] == "propose:proposesendstart(" + std::to_string(woman.life) + ")";
    if (proposes) {
        const auto words = post("/getLovePropose.api", {}, man.key)["propose"].array();
        // The words come from the server's own list, and the pid that reaches her is the one she
        // returns as proposeid.
        manager->onBridalProposeSend(words[0]["id"].integer32(), words[0]["words"].text());
        step(0.1);
        const auto proposal = heard(woman, "proposeanswerstart");
        const server::form::Fields fields{{"frlid", std::to_string(man.life)},
                                          {"proposeid", std::to_string(proposal["pid"].integer())},
                                          {"answerid", "1"}};
        EXPECT_EQ(post("/onLovePropose.api", fields, woman.key)["marriagecount"].integer(), 1);
        say(woman, {{"type", "proposeanswered"}});
    } else {
        EXPECT_EQ(log[0], "propose:proposesendwait(" + std::to_string(woman.life) + ")");
        say(woman, {{"type", "proposesend"}, {"pid", 2}});
        step(0.1);
        const server::form::Fields fields{{"frlid", std::to_string(woman.life)}, {"proposeid", "2"}, {"answerid", "1"}};
        const auto answer = post("/onLovePropose.api", fields, man.key);
        EXPECT_EQ(answer["marriagecount"].integer(), 1);
        // The manager must be told of the answer after the request; in the other course she says
        // proposeanswered herself.
        manager->onBridalProposeAnswered(1, 2, "", 1, 1, "", 1, 0, {}, {});
    }
    log.clear();
    step(0.1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].starts_with("main:proposeresult(1,")) << log[0];
    EXPECT_THAT(log[0], testing::HasSubstr(",1,0,[お祝いのコイン 30 0 0]"));
    // Two roles hear the same result, so the lines are compared from the colon on, without the
    // role's name.
    EXPECT_EQ(log[1].substr(log[1].find(':')), log[0].substr(log[0].find(':')));
    EXPECT_EQ(VQLife::getInstance()->getMarriage(), 1);
    EXPECT_EQ(VQLife::getInstance()->getMarriageName(), "はなこ");

    log.clear();
    manager->onBridalProposeEnd();
    step(0.1);
    EXPECT_THAT(log, ElementsAre("main:proposeend"));
    // The checks above read the game's own VQLife; this one asks the server, so both sides agree
    // on the marriage.
    EXPECT_EQ(status(man)["life"]["marriagename"].text(), "はなこ");
}

TEST_F(ManagerAndServerTest, APartnerWhoDropsIsPlayedByTheComputerWhileTheGameSendsAgain) {
    fixGame(server::love::kStopWatch);
    const auto man = enter();
    const auto woman = join("はなこ", "f");
    VQSocketManager* manager = VQSocketManager::getInstance();
    inviteAndPlay(man, woman);
    manager->onBridalStopWatchStart();
    say(woman, {{"type", "stopwatch_start"}});
    step(0.1);
    EXPECT_THAT(log, Contains("game:stopwatch_start"));
    manager->onBridalStopWatchStop(9.5f);

    // The game screen sends again what waits for the partner, as it does when it hears the partner has gone.
    game->react = [](const std::string& heard) {
        VQSocketManager* socket = VQSocketManager::getInstance();
        // The status check limits the repeat to a player who has already stopped and waits for the
        // partner. A disconnect heard at another stage would otherwise send a stop out of turn.
        if (heard == "game:gamedisconnect" && socket->getStatus() == VQBridalGameStatusStopWatchStop) {
            socket->onBridalStopWatchStop(9.5f);
        }
    };
    log.clear();
    // Dropped at the core, as a lost connection would be; collect() then passes the notice on to
    // the man's socket.
    core().disconnect(woman.connection);
    collect();
    step(0.1);
    EXPECT_THAT(log, ElementsAre("game:gamedisconnect"));
    EXPECT_EQ(manager->getPartnerCPU(), 1);
    // Time for the computer to finish her turn, on the server's clock as well as the game's. The
    // log then holds three lines: the disconnect and the result for each of two roles.
    play(3.5);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(log[1].starts_with("main:stopwatch_result(")) << log[1];
    // His time of 9.5 was sent twice, before and after the drop, and still stands in the result.
    EXPECT_THAT(log[1], testing::HasSubstr(",9.5,"));
    EXPECT_FALSE(log[1].starts_with("main:stopwatch_result(-1"));
}

TEST_F(ManagerAndServerTest, PostedWordsArriveWholeWhateverSignsTheyHold) {
    // The game's requests go to the core, as the driver's server takes them.
    constexpr auto kApi = "http://love-api.invalid";
    engine::InMemoryHttp::getInstance()->route(kApi, [this](const engine::HttpCall& call) {
        // The core expects a path, so the host is cut off: kApi followed by "/x.api" becomes
        // "/x.api".
        server::Request request = server::Request::api(call.url.substr(std::string_view(kApi).size()));
        for (const std::string& line : call.headers) {
            // The seven characters skipped are "x-key: " with its space. The key is the only
            // header carried over, as it tells the core who is asking.
            if (line.starts_with("x-key: ")) request.headers["x-key"] = line.substr(7);
        }
        request.body = call.body;
        const server::Answer answer = core().handle(request);
        return engine::HttpAnswer{answer.status, answer.body, {}};
    });
    g_oAPI.setServerURL(kApi);
    const auto key = registerPlayer("たろう");
    post("/onStartSelection.api", {{"sex", "m"}, {"car", "4"}}, key);
    engine::Settings::getInstance()->setString("loginkey", key);

    // Each text holds signs with a meaning in a form body: & and = would split the field, + would
    // turn into a space, and "a%26b" would become "a&b" if it were decoded without having been
    // escaped.
    const std::string words[] = {"好き&結婚=して", "100%+ずっと", "a%26b"};
    g_oAPI.onLoveProposePost(nullptr, words[0]);
    // A step after each post lets it arrive before the next, since the posts are compared with the
    // words by position.
    step(0.1);
    g_oAPI.onLoveProposeAnswerPost(nullptr, words[1], 1);
    step(0.1);
    g_oAPI.onLoveProposeAnswerPost(nullptr, words[2], 0);
    step(0.1);
    core().inspect([&](server::World& world) {
        const auto& posts = world.state().sections["love"]["posts"].array();
        ASSERT_EQ(posts.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(posts[i]["words"].text(), words[i]);
        EXPECT_EQ(posts[1]["response"].integer(), 1);
        EXPECT_EQ(posts[2]["response"].integer(), 0);
    });
    // The route's callback holds this fixture while InMemoryHttp is shared by the whole program,
    // so it has to be taken away before the test ends.
    engine::InMemoryHttp::getInstance()->unroute(kApi);
}

}  // namespace
}  // namespace mirufo::test
