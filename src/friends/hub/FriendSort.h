#pragma once

#include <vector>

#include "api/records/VQBridalPlayer.h"
#include "engine/core/Object.h"

using VQPartnerList = std::vector<engine::Ref<VQBridalPlayer>>;

/// The orders that the friends hub's sort button steps through, in turn.
enum VQFriendSortType {
    /// As the server listed them.
    VQFriendSortTypeDefault = 0,
    /// Most hearts first.
    VQFriendSortTypeHeart = 1,
    /// The married first.
    VQFriendSortTypeMarried = 2,
    /// Friends first.
    VQFriendSortTypeFriend = 3,
    /// Seen most recently first; never seen last.
    VQFriendSortTypeLastAccess = 4,
};

inline constexpr int kFriendSortTypeCount = 5;

/// The order after this one; the last comes round to the first.
VQFriendSortType nextFriendSortType(int sortType);
/// The picture on the sort button for the order.
const char* friendSortPicture(int sortType);

/// Sorts the records from `lo` to `hi` in place by the order. Records of equal keys end in whatever order the
/// partitioning leaves them, which the player sees: the hub's rows have always come out that way.
void sortFriend(VQPartnerList& records, int lo, int hi, int sortType);

/// Copies of the records in the order, the first record (the player's own) left in front.
VQPartnerList sortedPartners(const VQPartnerList& partners, int sortType);
