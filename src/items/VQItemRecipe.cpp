/*
 * Reads recipes out of an item's record and matches their materials to the box. The record keeps
 * parallel lists with one text per recipe; recipeAt picks the texts at one index and splits the
 * joined ones. matchMaterials then turns the ids into box indexes, and allMatched judges its
 * result.
 */
#include "items/VQItemRecipe.h"

#include <algorithm>
#include <cstdlib>

#include "api/records/VQAvatarItem.h"
#include "toolkit/views/KELStringUtil.h"

namespace {

std::string entry(const VQAvatarItemData::Texts* texts, int index) {
    if (!texts || index < 0 || index >= static_cast<int>(texts->size())) return {};
    return (*texts)[static_cast<std::size_t>(index)];
}

}  // namespace

int recipeCount(const VQAvatarItemData& base) {
    const auto* materials = base.getMaterialItems();
    return materials ? static_cast<int>(materials->size()) : 0;
}

VQItemRecipe recipeAt(const VQAvatarItemData& base, int index) {
    VQItemRecipe recipe;
    if (index < 0 || index >= recipeCount(base)) return recipe;
    recipe.materialText = entry(base.getMaterialItems(), index);
    // "12,15" gives the ids 12 and 15. If the types text is just "a", the loop below pads the
    // types to "a" and "".
    for (const std::string& id : KelKit::KELStringUtil::split(recipe.materialText, ",")) {
        recipe.materialIDs.push_back(std::atoi(id.c_str()));
    }
    const auto types = KelKit::KELStringUtil::split(entry(base.getMaterialTypes(), index), ",");
    for (std::size_t i = 0; i < recipe.materialIDs.size(); ++i) {
        recipe.materialTypes.push_back(i < types.size() ? types[i] : std::string());
    }
    // A missing entry is an empty text, which atoi reads as 0.
    recipe.composedID = std::atoi(entry(base.getComposedItemID(), index).c_str());
    recipe.composedType = entry(base.getComposedType(), index);
    recipe.composedGotStatus = std::atoi(entry(base.getComposedGotStatus(), index).c_str());
    return recipe;
}

std::vector<int> matchMaterials(const std::vector<int>& boxIDs, const std::vector<int>& materialIDs,
                                const std::vector<int>& excludedIndexes) {
    std::vector<int> matched;
    matched.reserve(materialIDs.size());
    // Sees matched as it grows, so one box item never serves two materials. Box ids 5, 8, 5, 8
    // with index 0 excluded and materials 5, 8, 8, 5 give 2, 1, 3 and unmatched.
    const auto taken = [&](int index) {
        return std::find(excludedIndexes.begin(), excludedIndexes.end(), index) != excludedIndexes.end() ||
               std::find(matched.begin(), matched.end(), index) != matched.end();
    };
    for (const int material : materialIDs) {
        int found = kUnmatchedIndex;
        for (int index = 0; index < static_cast<int>(boxIDs.size()); ++index) {
            if (boxIDs[static_cast<std::size_t>(index)] == material && !taken(index)) {
                found = index;
                break;
            }
        }
        matched.push_back(found);
    }
    return matched;
}

bool allMatched(const std::vector<int>& matchedIndexes) {
    // all_of is true for an empty list, hence the separate test.
    return !matchedIndexes.empty() &&
           std::all_of(matchedIndexes.begin(), matchedIndexes.end(), [](int index) { return index >= 0; });
}
