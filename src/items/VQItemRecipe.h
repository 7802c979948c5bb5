#pragma once

#include <climits>
#include <string>
#include <vector>

class VQAvatarItemData;

/// One recipe of a base item as its record lists it: the materials, their picture types, and what comes out.
struct VQItemRecipe {
    std::vector<int> materialIDs;
    /// One for each material; "" where the record lists fewer types than ids.
    std::vector<std::string> materialTypes;
    /// The ids exactly as the record joins them, which is what the mix request sends.
    std::string materialText;
    int composedID = 0;
    std::string composedType;
    /// 0 while the player has never owned the result.
    int composedGotStatus = 0;
};

/// A material that no box item was found for.
inline constexpr int kUnmatchedIndex = INT_MIN;

/// How many recipes the item lists.
int recipeCount(const VQAvatarItemData& base);
/// The recipe at the index; an empty recipe outside the list. Missing parallel entries read as empty.
VQItemRecipe recipeAt(const VQAvatarItemData& base, int index);

/// Finds a box item for each material, in the recipe's order: the lowest box index whose id matches and that is
/// neither excluded (the base and the worn items) nor taken by an earlier material. Unmatched materials get
/// kUnmatchedIndex.
std::vector<int> matchMaterials(const std::vector<int>& boxIDs, const std::vector<int>& materialIDs,
                                const std::vector<int>& excludedIndexes);

/// True when the recipe has materials and each of them was found.
bool allMatched(const std::vector<int>& matchedIndexes);
