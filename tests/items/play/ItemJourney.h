#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"
#include "tools/player/Player.h"

namespace mirufo::test {

/// The real game, played by taps from its first launch: a new player who has reached the main scene.
class ItemJourney : public testing::Test {
protected:
    void SetUp() override;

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

    /// Opens the item box from the main menu.
    void openItemBox();

    TemporaryFolder folder;
    std::unique_ptr<drive::Player> player;
};

}  // namespace mirufo::test
