#pragma once

#include <string>
#include <vector>

#include "server/core/Catalogue.h"
#include "server/core/World.h"

/// The one board of the game, as content/board.json draws it: what every feature that moves a car or asks what a
/// square holds reads.
namespace mirufo::server::board {

struct Board {
    /// One code a square, square 0 first: "D" the start, "G" the goal, "K" a career crossroads, "$" a pay day, "S"
    /// a property shop, "H" a LOVE event, "+" and "-" plus and minus events.
    std::vector<std::string> codes;
    /// 1 on the squares whose event is a rare one.
    std::vector<int> rarities;

    int size() const { return static_cast<int>(codes.size()); }
    /// The code of a square; empty outside the board.
    const std::string& code(int square) const;
};

/// The board of the catalogue.
Board of(const Catalogue& catalogue);

/// Where a car from `from` that the roulette gives `steps` squares stops: the move is cut at the next crossroads
/// and at the goal.
int stopAfter(const Board& board, int from, int steps);

/// The other players that the board shows beside the player's car, as the friends answer lists them, the nearest
/// first; computer drivers among them have gone on along the board as time passed.
std::vector<json::Object> playersOnBoard(World& world, const Account& player);

}  // namespace mirufo::server::board
