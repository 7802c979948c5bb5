// The socket manager over the real loopback WebSocket listener, and through the driver's server in memory.

#include <gmock/gmock.h>

#include "api/client/VQAPI.h"

#include <chrono>
#include <thread>

#include "desktop/host/LocalServer.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Settings.h"
#include "server/net/Listeners.h"
#include "tests/love/server/LoveServerFixture.h"
#include "tests/love/socket/ManagerFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

using testing::Contains;
using testing::StartsWith;

/// Game steps in real time, until `done` holds or five seconds pass.
bool stepUntil(const std::function<bool()>& done) {
    // The deadline comes from the steady clock, not from engine::clock, which these tests set to a
    // simulated time. The condition is checked ahead of the deadline, so one that already holds
    // returns true without a game step, and one met by the last step still counts.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step(0.01, 0.01);
        // The sleep leaves real time for the listener's side to answer; game steps alone would
        // spin without the network getting any further.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Matching by prefix lets a test leave out what it doesn't care about: "main:regist(0," finds
// "main:regist(0,,-1,-1,-1,-1)". The whole log is searched, so an old line matches as well as a
// new one.
bool heardLine(const Log& log, const std::string& start) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(start); });
}

void takeRoles(Recorder* lobby, Recorder* popup, Recorder* game) {
    VQSocketManager* manager = VQSocketManager::getInstance();
    manager->setDelegate(lobby);
    manager->setDelegatePlayer(popup);
    manager->setDelegateGame(game);
}

class LoopbackTest : public server::test::LoveServerTest {
protected:
    // The listeners serve the fixture's core(), so requests made through post() and messages from
    // the socket meet in one world. The realtime URL is asked of the listeners once they exist, as
    // the ports are left to the defaults of server::Ports.
    void SetUp() override {
        LoveServerTest::SetUp();
        engine::clock::simulate(1'800'000'000);
        m_listeners = std::make_unique<server::Listeners>(core(), server::Ports{});
        g_oAPI.setRealtimeURL(m_listeners->realtimeUrl());
    }

    // The manager is a singleton that outlives the test, so its socket is closed here, before the
    // listeners go. The last step runs while the recorders are still members of the fixture, so a
    // callback that comes late still finds them.
    void TearDown() override {
        VQSocketManager::getInstance()->closeSock();
        m_listeners.reset();
        step(0.1);
    }

    /// The player in the lobby through the game's manager, as the game brings them: the key stored, the socket
    /// open with the roles taken, registered and entered.
    VQSocketManager* enterLobby(const Player& player) {
        // The key has to be stored before openSock(), since the manager opens with the stored key
        // and the server ties the connection to it.
        engine::Settings::getInstance()->setString("loginkey", player.key);
        VQLife::getInstance()->setID(player.life);
        VQSocketManager* manager = VQSocketManager::getInstance();
        manager->openSock();
        // The roles are taken before the first wait steps the game; otherwise the checknum line
        // could arrive with no recorder to hear it.
        takeRoles(lobby, popup, game);
        expect("main:checknum(true)");
        manager->onBridalRegist();
        expect("main:regist(0,");
        EXPECT_EQ(post("/onLoveTimeEntry.api", {}, player.key)["status"].text(), "OK");
        return manager;
    }

    /// Waits in real time for a line of the log that starts so.
    void expect(const std::string& start) {
        // A line that never comes is recorded as a failure with the text awaited, and the test
        // goes on. Nothing in this fixture clears the log, so a prefix must be one that no earlier
        // line has: "main:invite" would also be met by "main:invitedpartner(".
        EXPECT_TRUE(stepUntil([&] { return heardLine(log, start); })) << start;
    }

    std::unique_ptr<server::Listeners> m_listeners;
    // Declared before the recorders because they write into it: it exists when they are made and
    // goes after them. All three share it, and the prefix of a line tells which role heard it, so
    // order across roles can be checked too.
    Log log;
    engine::Ref<Recorder> lobby = engine::make<Recorder>(log, "main");
    engine::Ref<Recorder> popup = engine::make<Recorder>(log, "player");
    engine::Ref<Recorder> game = engine::make<Recorder>(log, "game");
};

TEST_F(LoopbackTest, AGameWithAComputerPlayerOverTheNetwork) {
    fixGame(server::love::kStopWatch);
    Player man;
    man.key = registerPlayer("たろう");
    post("/onStartSelection.api", {{"sex", "m"}, {"car", "4"}}, man.key);
    man.life = status(man)["life"]["id"].integer32();
    const int haruka = computer("はるか");
    VQSocketManager* manager = enterLobby(man);

    manager->onBridalCheckEntry(haruka);
    expect("player:checkentry(1)");
    const auto answer = post("/onLoveGameInvite.api", {{"tolid", std::to_string(haruka)}}, man.key);
    // The request returns the key of this invitation, and the manager needs it before
    // onBridalInvite(). The next test puts the same value by hand into the "key" field of its
    // invite message.
    manager->setLoveKey(answer["lovekey"].text());
    manager->onBridalInvite(haruka, 0, 0, 0, 0, 0);
    expect("main:invite");
    // She thinks it over for two seconds of the server's time.
    m_clock.advance(2500);
    expect("main:invitedpartner(2,はるか,4,103,2,0)");
    EXPECT_EQ(manager->getPartnerCPU(), 1);
    manager->onBridalInviteCancel(haruka);
    expect("main:invitecancel");

    manager->onBridalStopWatchStart();
    expect("game:stopwatch_start");
    manager->onBridalStopWatchStop(10.0f);
    m_clock.advance(3500);
    expect("game:stopwatch_result(");
    // No wait is needed here: the lobby is told of a result before the game screen, so once the
    // game's line is in the log this one is too.
    EXPECT_THAT(log, Contains(StartsWith("main:stopwatch_result(")));
    manager->onBridalStopWatchEnd();
    expect("main:stopwatch_end");
    EXPECT_EQ(tickets(man), 2);

    manager->closeSock();
    bool gone = false;
    // The server notices the close on its own side, without game steps, so its world is polled for
    // at most 200 times 10 ms, two seconds. The connections are read inside inspect() because the
    // core is in use by the listeners as well.
    for (int i = 0; i < 200 && !gone; ++i) {
        core().inspect([&](server::World& world) { gone = world.connections().empty(); });
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
}

/// A realtime connection of the game's own socket class, opened with the header lines given, that keeps what it hears.
class Connection : public engine::Object, public engine::WebSocketDelegate {
public:
    // The header lines are the caller's, so a connection can be opened with a key, with another's
    // or with none. The object passes itself as the delegate and keeps the socket in its own
    // reference.
    void open(const std::string& url, const std::vector<std::string>& headers) {
        socket = engine::WebSocket::create(this, url, headers);
    }
    void onMessage(engine::WebSocket*, const std::string& text) override {
        // Only the type is kept. Text that doesn't parse becomes an empty value and still adds an
        // entry, so an exact check of what was heard would notice it.
        heard.push_back(server::json::parse(text).value_or(server::json::Value())["type"].text());
    }
    void onClose(engine::WebSocket*) override { closed = true; }
    // An error counts as closed too, so a test that waits for a refused opening needn't know which
    // of the two callbacks reports it.
    void onError(engine::WebSocket*, engine::WebSocketError) override { closed = true; }

    bool isOpen() const { return socket && socket->readyState() == engine::WebSocket::State::Open; }
    bool hears(const std::string& type) const { return std::find(heard.begin(), heard.end(), type) != heard.end(); }
    void say(const server::json::Object& message) { EXPECT_TRUE(socket->send(server::json::write(message))); }

    engine::Ref<engine::WebSocket> socket;
    std::vector<std::string> heard;
    bool closed = false;
};

// Three connections surround the woman's: the inviter with his own key, one without a key, and one
// whose key belongs to another life than the one he names. The invitation must reach her manager
// and nobody else.
TEST_F(LoopbackTest, AConnectionSpeaksOnlyForTheLifeOfTheKeyThatOpenedIt) {
    fixGame(server::love::kStopWatch);
    const auto player = [&](const std::string& nickname, const std::string& sex) {
        Player made;
        made.key = registerPlayer(nickname);
        post("/onStartSelection.api", {{"sex", sex}, {"car", "2"}}, made.key);
        made.life = status(made)["life"]["id"].integer32();
        return made;
    };
    const Player man = player("たろう", "m");
    const Player woman = player("はなこ", "f");
    const Player other = player("よこどり", "m");

    // She is in the lobby through the game's manager, which opens with her stored key.
    VQSocketManager* manager = enterLobby(woman);

    // The life id here is just a claim, and the key field stays empty, so what the server accepts
    // rests on the x-key header of the opening. The nickname "x" is not used either: the
    // invitation below shows たろう.
    const auto regist = [](int life) {
        return server::json::Object{{"type", "regist"}, {"lifeid", life}, {"key", ""}, {"nickname", "x"}};
    };
    engine::Ref<Connection> inviter = engine::make<Connection>();
    inviter->open(m_listeners->realtimeUrl(), {"x-key: " + man.key});
    // Two who know her life id from the lobby list: one without a key, who is turned away at the opening, and one
    // with a key of his own.
    engine::Ref<Connection> keyless = engine::make<Connection>();
    keyless->open(m_listeners->realtimeUrl(), {});
    engine::Ref<Connection> keyed = engine::make<Connection>();
    keyed->open(m_listeners->realtimeUrl(), {"x-key: " + other.key});
    ASSERT_TRUE(stepUntil([&] { return inviter->isOpen() && keyless->closed && keyed->isOpen(); }));
    // Not even the checknum that the others get on opening.
    EXPECT_THAT(keyless->heard, testing::IsEmpty());
    keyed->say(regist(woman.life));
    keyed->say({{"type", "invitedcancel"}, {"id", woman.life}, {"partnerid", man.life}});
    // That nothing happens can't be awaited by a log line, so 300 ms of real time pass with the
    // game stepping, enough for a wrongful takeover to show. The result is ignored, as the span is
    // far below the five seconds of stepUntil().
    const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    stepUntil([&] { return std::chrono::steady_clock::now() > settled; });
    inviter->say(regist(man.life));
    ASSERT_TRUE(stepUntil([&] { return inviter->hears("regist"); }));
    EXPECT_EQ(post("/onLoveTimeEntry.api", {}, man.key)["status"].text(), "OK");

    const auto invitation = post("/onLoveGameInvite.api", {{"tolid", std::to_string(woman.life)}}, man.key);
    ASSERT_EQ(invitation["status"].text(), "OK") << invitation["error"].text();
    inviter->say({{"type", "invite"}, {"id", man.life}, {"partnerid", woman.life}, {"key", invitation["lovekey"]}});
    expect("main:invitepartner(" + std::to_string(man.life) + ",たろう," + invitation["lovekey"].text());
    ASSERT_TRUE(stepUntil([&] { return inviter->hears("invite"); }));
    EXPECT_TRUE(manager->getSock() && manager->getSock()->readyState() == engine::WebSocket::State::Open);
    EXPECT_FALSE(heardLine(log, "main:sockclose"));
    // His false regist got no answer and the invitation did not go to him, yet his connection
    // stays open: the claim is dropped, not punished.
    EXPECT_THAT(keyed->heard, testing::ElementsAre("checknum"));
    EXPECT_FALSE(keyed->closed);

    // Her own key on a new connection still takes her place over, as after a lost connection.
    engine::Ref<Connection> again = engine::make<Connection>();
    again->open(m_listeners->realtimeUrl(), {"x-key: " + woman.key});
    ASSERT_TRUE(stepUntil([&] { return again->isOpen(); }));
    // The same message as the false claim above, this time from a connection opened with her key;
    // the manager's older socket is the one that gets closed.
    again->say(regist(woman.life));
    ASSERT_TRUE(stepUntil([&] { return again->hears("regist"); }));
    expect("main:sockclose");
}

/// One request to the driver's server, answered on the game thread.
server::json::Value request(const std::string& url, const std::string& body, const std::string& key) {
    engine::Ref<engine::HttpRequest> sent = engine::HttpRequest::create();
    sent->setMethod(engine::HttpMethod::Post);
    sent->setUrl(url);
    sent->setBody(body);
    sent->setHeaders({"x-key: " + key});
    std::string answer;
    bool done = false;
    Log unused;
    // The callback wants an object as its target; this recorder is only that, and its log is not
    // read.
    engine::Ref<Recorder> target = engine::make<Recorder>(unused, "http");
    sent->setResponseCallback(target, [&](engine::HttpClient*, engine::HttpResponse* response) {
        answer = response->body();
        done = true;
    });
    engine::HttpClient::getInstance()->send(sent);
    EXPECT_TRUE(stepUntil([&] { return done; })) << url;
    return server::json::parse(answer).value_or(server::json::Value());
}

// Unlike the tests above, no real waiting is needed for the socket: server and game both move with
// step(), so fixed steps suffice and the log can be compared as a whole.
TEST(LocalServerTest, TheDriversRealtimeServerRunsInMemoryOnGameTime) {
    engine::clock::simulate(1'800'000'000);
    TemporaryFolder folder;
    host::Options options;
    options.dataDir = folder.path().string();
    // A fixed seed keeps the server's random choices the same from run to run, and the temporary
    // folder keeps its data apart from other runs.
    options.seed = 1;
    std::string error;
    const auto local = host::LocalServer::start(options, host::LocalServer::Reach::inMemory, error);
    ASSERT_TRUE(local) << error;

    const std::string api = local->apiUrl();
    const auto key = request(api + "/regist.api", "nickname=%E3%81%AF%E3%81%AA&sex=f", "")["key"].text();
    engine::Settings::getInstance()->setString("loginkey", key);
    request(api + "/onStartSelection.api", "sex=f&car=1", key);
    const int life = request(api + "/getStatus.api", "", key)["life"]["id"].integer32();
    VQLife::getInstance()->setID(life);

    Log log;
    engine::Ref<Recorder> lobby = engine::make<Recorder>(log, "main");
    g_oAPI.setRealtimeURL(local->realtimeUrl());
    VQSocketManager* manager = VQSocketManager::getInstance();
    manager->openSock();
    manager->setDelegate(lobby);
    step(0.1);
    manager->onBridalRegist();
    step(0.1);
    EXPECT_THAT(log, testing::ElementsAre("main:checknum(true)", "main:regist(0,,-1,-1,-1,-1)"));
    EXPECT_EQ(request(api + "/onLoveTimeEntry.api", "", key)["status"].text(), "OK");

    // Half a minute of game time in the lobby, and a computer player invites her.
    step(31);
    EXPECT_TRUE(heardLine(log, "main:invitepartner(")) << testing::PrintToString(log);
    manager->closeSock();
    step(0.1);
}

}  // namespace
}  // namespace mirufo::test
