#pragma once

#include <string>

#include "api/records/VQAvatarItem.h"

/// Hands out a bonus list at the close of its window: a reward popup each, in order, and for coins, tickets or
/// points a balloon of the change on the board's side panel, from the account's counts as they are.
void handOutBonuses(const VQAvatarItemList& bonuses);
