/*
 * Holds the gacha's fixed rules as plain functions without screen state: the size of a point pack,
 * the names and sounds of the show's sections, and the places of the result grid. The places are
 * computed once into a constant table, which gridPlace reads. Section names tie the functions
 * together, so a name changed in resultSection must also change in soundOf.
 */
#include "shop/gacha/GachaRules.h"

#include <algorithm>
#include <array>

#include "app/widgets/VQSoundManager.h"

namespace gacha {

namespace {

constexpr float kRowSingle = 160;
constexpr float kRowTop = 228;
constexpr float kRowBottom = 108;
constexpr float kColumnApart = 90;

/// The places of every count, from 1 to 10 items, worked out once.
struct Grid {
    // The first index is the count less one, the second the item. Places beyond the count are
    // never filled.
    std::array<std::array<Point, kGridPlaces>, kGridPlaces> places{};

    Grid() {
        for (int count = 1; count <= kGridPlaces; ++count) {
            const auto row = [&](int from, int items, float y) {
                for (int j = 0; j < items; ++j) {
                    // Centres the row on the screen: 3 items stand at -90, 0 and 90 from the
                    // middle, 2 items at -45 and 45.
                    const float x = kDesignCentre.x + kColumnApart * (j - (items - 1) / 2.f);
                    places[count - 1][from + j] = {x, y};
                }
            };
            if (count <= 5) {
                row(0, count, kRowSingle);
            } else {
                // An odd count puts the extra item below: 7 items make 3 above and 4 below, and
                // the lower row goes on at index 3.
                row(0, count / 2, kRowTop);
                row(count / 2, count - count / 2, kRowBottom);
            }
        }
    }
};

const Grid kGrid;

}  // namespace

// 35 points give 3 and 250 give 10. Even 5 points give 1, so the result does not show that the
// player can pay.
int pointPackSize(int points) {
    return std::clamp(points / kPointPrice, 1, kPointPackMost);
}

std::optional<std::string> effectSection(int rarity) {
    switch (rarity) {
        case 0: return "ef_star1";
        case 1: return "ef_star2";
        case 2:
        case 3:
        case 4: return "ef_star3+4";
        default: return std::nullopt;
    }
}

std::optional<std::string> resultSection(int rarity, bool isNew) {
    if (rarity < 0 || rarity > 4) return std::nullopt;
    // Rarity 0 has one star; 3 and 4 both come out as 4 stars.
    const int stars = std::min(rarity, 3) + 1;
    return "result_star" + std::to_string(stars) + (isNew ? "_new" : "");
}

bool isResultSection(const std::string& section) {
    // Stops before rarity 4, whose names are those of rarity 3.
    for (int rarity = 0; rarity < 4; ++rarity) {
        if (section == resultSection(rarity, false) || section == resultSection(rarity, true)) return true;
    }
    return false;
}

SectionSound soundOf(const std::string& section) {
    if (section == "start") return {2.39f, VQSoundEffectGacha};
    if (section == "ef_star1" || section == "ef_star2") return {0.1f, VQSoundEffectGachaKyuin};
    if (section == "ef_star3+4") return {1, VQSoundEffectGachaKyuin};
    if (section == "result_star2" || section == "result_star2_new") return {0.07f, VQSoundEffectGachaJingle1};
    if (section.starts_with("result_star3") || section.starts_with("result_star4")) {
        // A loop of these sections begins with the same name but must stay silent. The star2 names
        // above are compared whole, so their loops do not match.
        if (!section.ends_with("-loop")) return {0.07f, VQSoundEffectGachaJingle2};
    }
    return {};
}

Point gridPlace(int index, int count) {
    // The count is limited first because the limit of the index depends on it: index 12 of 3
    // becomes index 2.
    count = std::clamp(count, 1, kGridPlaces);
    index = std::clamp(index, 0, count - 1);
    return kGrid.places[count - 1][index];
}

}  // namespace gacha
