#pragma once

#include <string>

#include "data/Constants.h"

namespace engine {
class Node;
}
namespace KelKit {
class KELView;
}
class VQAvatarItemData;

// What a reward is, and the pieces that every screen showing one draws: its picture, its name with the amount,
// the rarity stars and the three stat rows.

/// The kind of a reward record, in the order that decides it.
enum class VQRewardKind { none, trophy, item, coins, loveTickets, points };

/// A trophy only by its show type "trophy"; then an item (id 1 and up), coins, LOVE tickets, points.
VQRewardKind rewardKindOf(const VQAvatarItemData* item);
/// The picture of a reward: an item's own for the sex, the coin, ticket or point picture by the amount, or a
/// trophy's frame; empty for a record of no kind.
std::string rewardPictureOf(const VQAvatarItemData* item, const std::string& sex);
/// The name with its amount: "名前 x 3", "コイン 50枚", "LOVEチケット 1枚", "30ポイント"; empty for no kind.
/// A trophy is named as an item is.
std::string rewardNameOf(const VQAvatarItemData* item);
/// The salary bonus as the item cards write it.
std::string salaryTextOf(int kyuyo);

/// Four stars stacked from the bottom, as many filled as the rarity and one more; placed by its lower-left corner.
KelKit::KELView* makeRarityColumn(int rare);
/// Where the column stands from the picture's centre.
inline constexpr Point kRarityFromPicture{-82, -58};

/// The three stats of the game: intelligence, vitality, charm.
enum class VQStat { chiryoku, tairyoku, miryoku };
std::string statIconOf(VQStat stat);
/// The strip of the stat's digits: ",-./0123456789" in cells of kStatDigitCell.
std::string statDigitsOf(VQStat stat);
inline constexpr Size kStatDigitCell{10, 13};
inline constexpr char kStatDigitFirst = ',';
/// The three rows of an item's stat bonuses beside its picture: small icons and digits, one row a stat from
/// the top; nothing unless all three bonuses are 0 or more.
void placeStatRows(engine::Node* parent, const VQAvatarItemData* item, float pictureX);
