/*
 * Orders the friends hub's records and steps through the orders its sort button offers.
 * sortedPartners copies the records, sets the first aside and has sortFriend partition the rest in
 * place around a middle record, again and again, with sortKey turning each order into one number
 * to compare.
 */
#include "friends/hub/FriendSort.h"

#include <cstdint>
#include <utility>

namespace {

// Indexed by VQFriendSortType, so the pictures must stand in the order of the enum.
constexpr const char* kSortPictures[kFriendSortTypeCount] = {
    "friend_btn_sort_default.png", "friend_btn_sort_heart.png",      "friend_btn_sort_married.png",
    "friend_btn_sort_friend.png",  "friend_btn_sort_lastaccess.png",
};

std::int64_t sortKey(const VQBridalPlayer& record, int sortType) {
    switch (sortType) {
        case VQFriendSortTypeHeart: return record.getHeart();
        case VQFriendSortTypeMarried: return record.getMarriage();
        case VQFriendSortTypeFriend: return record.getFriend();
        case VQFriendSortTypeLastAccess: return VQBridalPlayer::getUnixTime(record.getLastAccess());
        default: return record.getIndex();
    }
}

/// Whether `record` belongs strictly before `pivot`: the server's order rises, every other order falls.
bool comesBefore(const VQBridalPlayer& record, const VQBridalPlayer& pivot, int sortType) {
    const auto key = sortKey(record, sortType);
    const auto pivotKey = sortKey(pivot, sortType);
    return sortType == VQFriendSortTypeDefault ? key < pivotKey : key > pivotKey;
}

}  // namespace

// Wraps round: 3 gives 4, 4 gives 0, and a negative result also falls back to 0.
VQFriendSortType nextFriendSortType(int sortType) {
    const int next = sortType + 1;
    return static_cast<VQFriendSortType>(next >= kFriendSortTypeCount || next < 0 ? 0 : next);
}

const char* friendSortPicture(int sortType) {
    return sortType >= 0 && sortType < kFriendSortTypeCount ? kSortPictures[sortType] : kSortPictures[0];
}

// Both scans stop at keys equal to the pivot's, so equal records do change places. Hearts 3, 9, 3,
// 5 first become 9, 3, 3, 5 and then 9, 5, 3, 3, with the two 3s reversed. Another sorting routine
// could leave ties in a different order.
void sortFriend(VQPartnerList& records, int lo, int hi, int sortType) {
    const int count = static_cast<int>(records.size());
    if (lo < 0 || hi >= count || lo >= hi) return;
    // The pivot is the record itself, which may move while the partition runs.
    const engine::Ref<VQBridalPlayer> pivot = records[static_cast<std::size_t>((lo + hi) / 2)];
    const auto at = [&](int index) -> const VQBridalPlayer& { return *records[static_cast<std::size_t>(index)]; };
    int i = lo;
    int j = hi;
    while (true) {
        while (i < count && comesBefore(at(i), *pivot, sortType)) ++i;
        while (j > 0 && comesBefore(*pivot, at(j), sortType)) --j;
        // If the scans meet on one record, its key equals the pivot's; it is already in place and
        // belongs to neither part sorted below.
        if (i >= j) break;
        std::swap(records[static_cast<std::size_t>(i)], records[static_cast<std::size_t>(j)]);
        ++i;
        --j;
    }
    if (lo < i - 1) sortFriend(records, lo, i - 1, sortType);
    if (j + 1 < hi) sortFriend(records, j + 1, hi, sortType);
}

VQPartnerList sortedPartners(const VQPartnerList& partners, int sortType) {
    VQPartnerList sorted;
    sorted.reserve(partners.size());
    for (const auto& record : partners) sorted.emplace_back(record->copy());
    if (sorted.empty()) return sorted;
    // The player's own card stays first whatever the order.
    const engine::Ref<VQBridalPlayer> own = sorted.front();
    sorted.erase(sorted.begin());
    // With only the player's own card, hi is -1 and sortFriend returns at once.
    sortFriend(sorted, 0, static_cast<int>(sorted.size()) - 1, sortType);
    sorted.insert(sorted.begin(), own);
    return sorted;
}
