#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/Account.h"
#include "server/core/Json.h"
#include "server/core/World.h"

/// The item box of a player, which every feature that hands out items fills: one entry for each piece, the newest
/// first. The worn costume and foot item are pieces of the box too. Kept under the account's section "items".
namespace mirufo::server::itembox {

/// What a player has done with items, counted for the trophies.
enum class Deed { mix, use, sale, wear };

/// The item ids of the box, one for each piece, the newest first. A player's first look fills it with the
/// catalogue's starting items and what the avatar wears.
std::vector<int> pieces(World& world, Account& account);
int pieceCount(World& world, Account& account);
/// True when `count` more pieces fit under the avatar's box size.
bool hasRoom(World& world, Account& account, int count = 1);

/// Puts a piece of the item at the front of the box, and remembers that the player has owned it. False, and
/// nothing given, when the catalogue has no such item or the box is full.
bool give(World& world, Account& account, int itemId);
/// Moves a piece of the item to the front of the box; false, and nothing moved, when the box holds no piece of it
/// that the avatar does not wear.
bool lead(World& world, Account& account, int itemId);
/// Takes one piece of the item that the avatar does not wear; false when there is none.
bool takeUnworn(World& world, Account& account, int itemId);
/// True when the box holds a piece of the item that the avatar does not wear.
bool hasUnworn(World& world, Account& account, int itemId);
bool owns(World& world, Account& account, int itemId);
/// Whether the player has ever had the item, even when it is gone again.
bool everOwned(World& world, Account& account, int itemId);

/// The catalogue entry of an item, or null.
const json::Value* item(const World& world, int itemId);
/// The item's type as the game reads it: "1" costume, "2" foot item, "6" usable, "9" others.
std::string type(const World& world, int itemId);

/// The keys the game reads of any item: id, type, name, description, rare, kyuyo and the three stats; a bonus
/// that the item has none of goes out as -1.
json::Object basicJson(const World& world, int itemId);

void count(World& world, Account& account, Deed deed);

/// The mixing tutorial waits until its recipe has been mixed once.
bool tutorialPending(World& world, Account& account);
void endTutorial(World& world, Account& account);
/// True the first time only: the tutorial's base and materials are handed out once.
bool takeTutorialHandout(World& world, Account& account);

/// Adds every trophy that the player has earned by now to the earned ones; returns the new ones.
std::vector<int> updateTrophies(World& world, Account& account);
bool hasTrophy(World& world, Account& account, int trophyId);

}  // namespace mirufo::server::itembox
