#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/player/Player.h"

namespace mirufo::tour {

using drive::Player;

/// Shows `watcher` every screen that the tour's own steps look at, while it is on show, so that a journey can take
/// its pictures as it goes; empty, as by default, for none.
void watch(std::function<void(const drive::Look&)> watcher);

/// True while a watcher is set.
bool watching();
/// What the player sees now, shown to the watcher on its way.
drive::Look lookAt(Player& player);
/// True when a picture of that file name is on show.
bool sees(const drive::Look& look, const std::string& picture);
/// True when the picture is drawn in the top-most window: after the last picture as large as a window.
bool onTop(const drive::Look& look, const std::string& picture);
bool sees(Player& player, const std::string& picture);
/// True when that text is on show, whole.
bool reads(const drive::Look& look, const std::string& text);
/// Lets the game run until the picture shows, for at most `limit` seconds, and a little longer for its fade.
bool waitFor(Player& player, const std::string& picture, double limit = 30);

/// From wherever the launch leads to the board: a new install registers `nickname` and starts a life; a second
/// launch logs in. False when the board does not come.
bool reachBoard(Player& player, const std::string& nickname);
/// The board with nothing over it but the closed menu's tab.
bool atBoard(Player& player);
/// Closes whatever lies over the board, by the buttons a player would press, the back key last, and plays through
/// what has no way out but on: a tutorial's page that locks all but one control, a LOVE time game, a proposal.
/// False when the board does not come back within `presses`, which leave room for a game and a proposal after it.
bool returnToBoard(Player& player, int presses = 80);

/// One screen of the game, and the way to it from the quiet board. A step is "press PICTURE", "press? PICTURE"
/// (when it is there), "tap X Y", "drag X1 Y1 X2 Y2", "wait SECONDS", "tutorial" (through the tutorial on show)
/// or "seek WHAT X1 Y1 X2 Y2 ..." (taps the places in turn until the picture, or the text, shows).
struct Screen {
    std::string name;
    std::vector<std::string> steps;
    /// The picture that says the screen is open.
    std::string shows;
    /// Texts that it must show with it.
    std::vector<std::string> reads = {};
};

/// Every screen the tour knows, in the order it visits them.
const std::vector<Screen>& screens();
/// Screens that use up what the player holds (items used and sold, coins spent), each visited once, in this order,
/// after those of `screens()`: each needs what the ones before left.
const std::vector<Screen>& spendingScreens();
/// Screens that open only at some hours of the game's clock, such as LOVE time, from the quiet board.
const std::vector<Screen>& occasionalScreens();
/// The screen of that name; throws std::out_of_range when the tour has none.
const Screen& screen(const std::string& name);
/// Runs one step; false when a "press" finds nothing to press or the step cannot be read.
bool runStep(Player& player, const std::string& step);
/// Opens the screen from the quiet board, and waits for it; false when it does not show.
bool open(Player& player, const Screen& screen, double limit = 5);

}  // namespace mirufo::tour
