/*
 * Stores the code and rarity of a board's squares and answers what lies on a square or how far
 * ahead something is. Both setters rewrite all slots, the getters take any index, and the three
 * searches share distanceTo, each with its own test. masuTypeOf reads no stored state: its caller
 * hands it code, rarity and board.
 */
#include "board/VQGameMap.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool inSlots(int index) {
    return index >= 0 && index < VQGameMap::kMasuSlots;
}

}  // namespace

void VQGameMap::setMasuData(const std::vector<std::string>& codes, int count) {
    count = std::clamp(count, 0, kMasuSlots);
    // Runs over all slots, not just `count`, so that nothing of an earlier, longer board stays
    // behind. With count 3 and two codes, slots 0 and 1 are filled and 2 to 660 become empty.
    for (int i = 0; i < kMasuSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_masuData[slot] = i < count && slot < codes.size() ? codes[slot] : std::string();
    }
}

void VQGameMap::setMasuRarity(const std::vector<int>& rarities, int count) {
    count = std::clamp(count, 0, kMasuSlots);
    for (int i = 0; i < kMasuSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_masuRarity[slot] = i < count && slot < rarities.size() ? rarities[slot] : 0;
    }
}

std::string VQGameMap::getMasuDataAtIndex(int index) const {
    return inSlots(index) ? m_masuData[static_cast<std::size_t>(index)] : std::string();
}

int VQGameMap::getMasuRarityAtIndex(int index) const {
    return inSlots(index) ? m_masuRarity[static_cast<std::size_t>(index)] : 0;
}

// The result is at least 1, as the search starts after `index`. From -5 it starts at square 0, so
// a match there is 5 away; from 658 without a match j ends at 661 and the answer is 3.
template <class Matches>
int VQGameMap::distanceTo(int index, Matches matches) const {
    // The square comes from the server: reckoned wide, so that no far-off number can overflow.
    std::int64_t j = std::max<std::int64_t>(std::int64_t{index} + 1, 0);
    while (j < kMasuSlots && !matches(static_cast<int>(j))) ++j;
    return static_cast<int>(std::min<std::int64_t>(j - index, std::numeric_limits<int>::max()));
}

int VQGameMap::getNextKiro(int index) const {
    return distanceTo(index, [this](int j) {
        const std::string& code = m_masuData[static_cast<std::size_t>(j)];
        return code == "K" || code == "G";
    });
}

// Goes on past a goal, unlike getNextKiro.
int VQGameMap::getNextRarePlus(int index) const {
    return distanceTo(index, [this](int j) {
        return m_masuRarity[static_cast<std::size_t>(j)] > 0 && m_masuData[static_cast<std::size_t>(j)] == "+";
    });
}

int VQGameMap::getNextRareMinus(int index) const {
    return distanceTo(index, [this](int j) {
        return m_masuRarity[static_cast<std::size_t>(j)] > 0 && m_masuData[static_cast<std::size_t>(j)] == "-";
    });
}

// Codes must match whole, so an empty one gives Unknown. Rarity counts only for "+" and "-" on the
// main board: "+" with rarity 2 is RarePlus there but JobPlus on the job board.
VQGameMapLayerMasuType masuTypeOf(const std::string& code, int rarity, VQGameMapType board) {
    const bool main = board == VQGameMapTypeMain;
    if (code == "+")
        return main ? (rarity != 0 ? VQGameMapLayerMasuTypeRarePlus : VQGameMapLayerMasuTypePlus)
                    : VQGameMapLayerMasuTypeJobPlus;
    if (code == "-")
        return main ? (rarity != 0 ? VQGameMapLayerMasuTypeRareMinus : VQGameMapLayerMasuTypeMinus)
                    : VQGameMapLayerMasuTypeJobMinus;
    if (code == "H") return main ? VQGameMapLayerMasuTypeH : VQGameMapLayerMasuTypeUnknown;
    if (code == "D") return VQGameMapLayerMasuTypeStart;
    if (code == "G") return VQGameMapLayerMasuTypeGoal;
    if (code == "K") return VQGameMapLayerMasuTypeKiro;
    if (code == "S") return VQGameMapLayerMasuTypeS;
    if (code == "$") return VQGameMapLayerMasuTypeKyuyo;
    return VQGameMapLayerMasuTypeUnknown;
}
