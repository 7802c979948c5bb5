#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/InMemoryHttp.h"
#include "server/core/Account.h"
#include "server/core/Clock.h"
#include "server/core/Core.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/player/Player.h"

namespace mirufo::test {

/// The real game, played by taps from its first launch: a new player who has reached the main scene. Its game
/// server runs in the test, so that the test can hand the player items and have requests refused.
class ItemJourney : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Puts pieces of the items at the front of the player's box, as a gacha would.
    void give(std::initializer_list<int> items);
    /// Changes the player's account on the server.
    void edit(const std::function<void(server::Account&)>& change);
    /// Has the server answer the request with "NG" from now on.
    void refuse(const std::string& path) { m_refused.push_back(path); }
    /// The paths requested so far, in order.
    const std::vector<std::string>& requests() const { return m_requests; }
    /// The player's account as the server keeps it.
    server::Account account();

    /// Whether the top-most visible picture of that name is on the screen.
    bool sees(const std::string& picture);
    bool reads(const std::string& text);
    /// Lets the game run until the picture shows, for at most `limit` seconds, and a little longer for its fade.
    bool waitFor(const std::string& picture, double limit = 20);
    /// Presses the picture and lets half a second pass.
    bool press(const std::string& picture);
    void tap(engine::Point at, double wait = 0.5);
    /// The pictures asked for and not found, but for those the game is known to lack still.
    std::vector<std::string> missing();
    void shot(const std::string& name);

    /// Opens the item box from the main menu; without the tutorial, when it is done.
    void openItemBox(bool tutorialDone = false);
    /// Taps the cell of the box index on the grid's first page.
    void tapCell(int index);
    /// How often the path was requested.
    long requested(const std::string& path) const;

    TemporaryFolder folder;
    std::unique_ptr<drive::Player> player;

private:
    engine::HttpAnswer answer(const engine::HttpCall& call);

    server::SetClock m_clock{1'775'001'600'000};
    std::unique_ptr<server::Core> m_core;
    std::vector<std::string> m_refused;
    std::vector<std::string> m_requests;
};

}  // namespace mirufo::test
