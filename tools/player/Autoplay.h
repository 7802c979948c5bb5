#pragma once

#include <functional>
#include <string>

namespace mirufo::drive {

class Player;
struct Look;

/// How a run of whole lives went.
struct PlayResult {
    bool ok = false;
    /// Lives played to their end.
    int lives = 0;
    /// Spins of the roulette on the main board.
    int spins = 0;
    /// Turns that ended with the board waiting for the next spin.
    int turns = 0;
    /// What the screen showed when nothing moved any more; empty when it went well.
    std::string stuck;
};

/// Plays whole lives as a player would, through the screens that are there, from wherever the game is: a new install
/// registers, each screen that waits for the player is answered, the wheel is flung whenever the board waits for a
/// spin. A life counts with its credits; the run stops when the next life is to be chosen. It gives up when the
/// screen has shown the same for three minutes of play.
/// `atTurnEnd`, when given, is called each time a turn has ended and the board waits for the next spin; `everyLook`
/// is shown each screen before it is answered.
PlayResult playLives(Player& player, int lives, std::function<void()> atTurnEnd = {},
                     std::function<void(const Look&)> everyLook = {});
/// Plays as `playLives` does until that many turns have ended and the board waits for the next spin.
PlayResult playTurns(Player& player, int turns);

/// Presses the one control that a page waiting for it points at, when `look` shows such a page: a page of the gacha,
/// item and crossroads tutorials that locks every other button, or a window of a proposal, which has no way out but
/// on. False when none shows, or when its control is not there.
bool followGuide(Player& player, const Look& look);

/// One decision of the same player on the screen now, except that it never starts a turn: a screen of the life's
/// course that waits (an event, a wheel, the crossroads, the settlement, a guided tutorial) goes on; a wheel it
/// flings is waited for until it stops. False when there was nothing for it to do.
bool goOn(Player& player);

}  // namespace mirufo::drive
