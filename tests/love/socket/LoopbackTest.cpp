// The socket manager over the real loopback WebSocket listener, and through the driver's server in memory.

#include <gmock/gmock.h>

#include "api/client/VQAPI.h"

#include <chrono>
#include <thread>

#include "desktop/host/LocalServer.h"
#include "engine/net/HttpClient.h"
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
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step(0.01, 0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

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
    void SetUp() override {
        LoveServerTest::SetUp();
        engine::clock::simulate(1'800'000'000);
        m_listeners = std::make_unique<server::Listeners>(core(), server::Ports{});
        g_oAPI.setRealtimeURL(m_listeners->realtimeUrl());
    }

    void TearDown() override {
        VQSocketManager::getInstance()->closeSock();
        m_listeners.reset();
        step(0.1);
    }

    /// Waits in real time for a line of the log that starts so.
    void expect(const std::string& start) {
        EXPECT_TRUE(stepUntil([&] { return heardLine(log, start); })) << start;
    }

    std::unique_ptr<server::Listeners> m_listeners;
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
    VQLife::getInstance()->setID(man.life);
    const int haruka = computer("はるか");

    VQSocketManager* manager = VQSocketManager::getInstance();
    manager->openSock();
    takeRoles(lobby, popup, game);
    expect("main:checknum(true)");
    manager->onBridalRegist();
    expect("main:regist(0,");
    EXPECT_EQ(post("/onLoveTimeEntry.api", {}, man.key)["status"].text(), "OK");

    manager->onBridalCheckEntry(haruka);
    expect("player:checkentry(1)");
    const auto answer = post("/onLoveGameInvite.api", {{"tolid", std::to_string(haruka)}}, man.key);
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
    EXPECT_THAT(log, Contains(StartsWith("main:stopwatch_result(")));
    manager->onBridalStopWatchEnd();
    expect("main:stopwatch_end");
    EXPECT_EQ(tickets(man), 2);

    manager->closeSock();
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        core().inspect([&](server::World& world) { gone = world.connections().empty(); });
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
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
    engine::Ref<Recorder> target = engine::make<Recorder>(unused, "http");
    sent->setResponseCallback(target, [&](engine::HttpClient*, engine::HttpResponse* response) {
        answer = response->body();
        done = true;
    });
    engine::HttpClient::getInstance()->send(sent);
    EXPECT_TRUE(stepUntil([&] { return done; })) << url;
    return server::json::parse(answer).value_or(server::json::Value());
}

TEST(LocalServerTest, TheDriversRealtimeServerRunsInMemoryOnGameTime) {
    engine::clock::simulate(1'800'000'000);
    TemporaryFolder folder;
    host::Options options;
    options.dataDir = folder.path().string();
    options.seed = 1;
    std::string error;
    const auto local = host::LocalServer::start(options, host::LocalServer::Reach::inMemory, error);
    ASSERT_TRUE(local) << error;

    const std::string api = local->apiUrl();
    const auto key = request(api + "/regist.api", "nickname=%E3%81%AF%E3%81%AA&sex=f", "")["key"].text();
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
