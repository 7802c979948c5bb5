// The driver's player against a real server on loopback: game time stands still while a request is under way,
// for each request of a chain, so that a script plays the same way on every run however fast the server is.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine-net/LoopbackServers.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/player/Player.h"

namespace {

using namespace std::chrono_literals;
using mirufo::drive::Player;
using mirufo::test::LoopbackHttpServer;
using mirufo::test::ServedReply;
using mirufo::test::ServedRequest;

constexpr double kStep = 1.0 / 60;

/// A chain of requests in which each is sent in the step after the answer to the one before arrives, as a screen
/// sends its next request; at the links in `bursts` two go out at once, the second queued behind the first. Each
/// answer is kept with the game time it arrived at, from the chain's start.
class Chain : public engine::Object {
public:
    Chain(const LoopbackHttpServer& server, int links, std::vector<int> bursts)
        : m_server(server), m_links(links), m_bursts(std::move(bursts)) {}

    void start() {
        m_started = engine::clock::preciseNow();
        static const char key = 0;
        engine::Scheduler::shared().schedule(
            this, &key, [this](float) { sendNext(); }, 0, engine::kRepeatForever, 0, engine::TimerPause::never);
    }
    void stop() { engine::Scheduler::shared().unscheduleAll(this); }

    bool done() const { return static_cast<int>(arrivals.size()) == m_links; }
    /// "N@STEPS": the link and the steps of game time from the start to its answer.
    std::vector<std::string> arrivals;

private:
    void sendNext() {
        if (m_underWay > 0 || m_sent == m_links) return;
        const bool burst = std::find(m_bursts.begin(), m_bursts.end(), m_sent) != m_bursts.end();
        for (int i = 0; i < (burst ? 2 : 1) && m_sent < m_links; ++i) send(m_sent++);
    }

    void send(int link) {
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setMethod(engine::HttpMethod::Post);
        request->setUrl(m_server.url("/link"));
        request->setBody(std::to_string(link));
        request->setResponseCallback(this, [this](engine::HttpClient*, engine::HttpResponse* response) {
            --m_underWay;
            const double steps = (engine::clock::preciseNow() - m_started) / kStep;
            arrivals.push_back(response->body() + "@" + std::to_string(std::lround(steps)));
        });
        ++m_underWay;
        engine::HttpClient::getInstance()->send(request);
    }

    const LoopbackHttpServer& m_server;
    int m_links;
    std::vector<int> m_bursts;
    double m_started = 0;
    int m_sent = 0;
    int m_underWay = 0;
};

class RealServer : public testing::Test {
protected:
    void SetUp() override {
        player = mirufo::test::startPlayer(folder / "data", 3);
        ASSERT_TRUE(player);
    }

    /// Plays the chain on the game's time, a second of it at a time, and gives its arrivals.
    std::vector<std::string> play(int links, std::vector<int> bursts, double seconds) {
        const engine::Ref<Chain> chain = engine::make<Chain>(server, links, std::move(bursts));
        chain->start();
        for (double waited = 0; waited < seconds && !chain->done(); waited += 1) player->wait(1);
        chain->stop();
        return chain->arrivals;
    }

    mirufo::test::TemporaryFolder folder;
    std::unique_ptr<Player> player;
    // A few milliseconds for each answer, more than a step of the game takes without drawing.
    // The first answer is held back, when asked, for longer than the player waits for it.
    std::atomic<bool> holdFirst = false;
    LoopbackHttpServer server{[this](const ServedRequest& request) {
        const bool held = holdFirst && request.body == "0";
        return ServedReply{200, request.body, held ? 3 * Player::kRealServerPatience : 4ms};
    }};
};

TEST_F(RealServer, AChainOfSlowAnswersPlaysTheSameWayOnEveryRun) {
    // Each answer lands in the step after its request went out, and the next goes out in that step: one step a
    // link. The second of a burst is answered in the same step as the first, behind it on the worker.
    const std::vector<std::string> expected{"0@1", "1@2", "2@3", "3@4", "4@4", "5@5", "6@6", "7@7", "8@7", "9@8"};
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(play(10, {3, 7}, 30), expected);
    }
}

TEST_F(RealServer, AnAnswerHeldOnPurposeIsStillSeenHeldOnceThePatienceHasPassed) {
    holdFirst = true;
    const engine::Ref<Chain> chain = engine::make<Chain>(server, 2, std::vector<int>{});
    chain->start();
    player->wait(1);
    // The game went on without the answer, a whole second of it.
    EXPECT_EQ(chain->arrivals, std::vector<std::string>{});
    // The game runs far faster than real time once the patience has passed, so the held answer is waited for by the
    // clock on the wall, not by game time.
    const auto giveUp = std::chrono::steady_clock::now() + 10 * Player::kRealServerPatience;
    while (!chain->done() && std::chrono::steady_clock::now() < giveUp) player->wait(1);
    chain->stop();
    ASSERT_EQ(chain->arrivals.size(), 2u);
    const auto steps = [](const std::string& arrival) { return std::stol(arrival.substr(arrival.find('@') + 1)); };
    EXPECT_GT(steps(chain->arrivals[0]), 60);
    // The next request, sent in the step the held answer came in, is waited for again: no game time passes.
    EXPECT_EQ(steps(chain->arrivals[1]), steps(chain->arrivals[0]));
}

}  // namespace
