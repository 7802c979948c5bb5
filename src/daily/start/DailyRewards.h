#pragma once

#include <string>

#include "api/records/VQAvatarItem.h"

// How the day's start shows a reward record: an item, or coins, LOVE tickets or points, tested in that order.

/// The picture of the reward for a player of that sex: the item's own, the coin or ticket picture of its amount,
/// the point picture, or none ("").
std::string rewardPicture(const VQAvatarItemData& reward, const std::string& sex);
/// "name x 3" for three items, "name 5枚" for coins and tickets, "10name" for points, "" for nothing.
std::string rewardText(const VQAvatarItemData& reward);

/// Hands out a bonus list at the close of its window: a reward popup each, in order, and for coins, tickets or
/// points a balloon of the change on the board's side panel, from the account's counts as they are.
void handOutBonuses(const VQAvatarItemList& bonuses);
