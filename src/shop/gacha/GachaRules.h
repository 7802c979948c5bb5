#pragma once

#include <optional>
#include <string>

#include "data/Constants.h"

/// The rules of the gacha screen that need no screen: prices, the point pack, the show's sections and the result
/// grid.
namespace gacha {

inline constexpr int kCoinSinglePrice = 20;
inline constexpr int kCoinPackPrice = 100;
inline constexpr int kPointPrice = 10;
inline constexpr int kPointPackMost = 10;
/// The result grid has places for this many items.
inline constexpr int kGridPlaces = 10;

/// How many items the point pack draws for the points: as many as they pay for, from 1 up to 10.
int pointPackSize(int points);

/// The effect section that follows "start" for an item of the rarity; nothing for a rarity the show does not know.
std::optional<std::string> effectSection(int rarity);
/// The result section that follows an effect; rarities 3 and 4 share theirs.
std::optional<std::string> resultSection(int rarity, bool isNew);
/// One of the eight result sections, not their loops.
bool isResultSection(const std::string& section);
/// The sound of a section and how long after its start it plays; an effect below 0 for none.
struct SectionSound {
    float delay = 0;
    int effect = -1;
};
SectionSound soundOf(const std::string& section);

/// Where item `index` of `count` (1 to 10) stands in the result list.
Point gridPlace(int index, int count);

}  // namespace gacha
