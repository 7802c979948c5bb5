#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "server/handlers/Board.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {

/// The server with the game's catalogue, whose events a test may replace with a few of its own, and one player
/// at the start of a life.
class LifeServer : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        std::filesystem::copy(MIRUFO_CONTENT_DIR, content());
        restart();
        key = registerAndStart();
        board = board::of(Catalogue::load(content()));
    }

    std::filesystem::path content() const { return m_folder / "content"; }

    /// The catalogue's events replaced by these; the server starts again on the same data.
    void useEvents(const std::string& events) {
        std::ofstream(content() / "events.json") << R"({"events": [)" << events << "]}";
        restart();
    }

    void restart() {
        m_core = std::make_unique<Core>(Config{.dataDir = m_folder / "data", .content = content()}, m_clock, 7);
    }

    void changeAccount(const std::function<void(Account&)>& change) {
        core().inspect([&](World& world) {
            change(world.state().accounts.front());
            world.changed();
        });
    }

    /// The car one square before the first square of the code from `from` on, the next spin a 1.
    void landOn(const std::string& code, int from = 1) {
        int square = from;
        while (square < board.size() && board.code(square) != code) ++square;
        ASSERT_LT(square, board.size()) << code;
        changeAccount([&](Account& account) {
            account.life.masu = square - 1;
            account.life.nextdeme = 1;
        });
        ASSERT_EQ(post("/onRoulette.api", {}, key)["status"].text(), "OK");
    }

    json::Value life() { return post("/getStatus.api", {}, key)["life"]; }
    json::Value avatar() { return post("/getStatus.api", {}, key)["avatar"]; }
    json::Value action() { return post("/onAction.api", {}, key); }
    json::Value select(int index) { return post("/onEventSelection.api", {{"id", std::to_string(index)}}, key); }

    std::string key;
    board::Board board;
};

}  // namespace mirufo::server::test
