/*
 * Checks the two steps behind mixing items, without a server: choosing box entries for a recipe's
 * materials, and reading a recipe from the text lists kept on its base item. Matching takes item
 * ids and answers box indices, which allMatched then turns into a yes or no. Reading splits the
 * text at one position of several parallel lists, so the lists must stay lined up by recipe.
 */
#include <gtest/gtest.h>

#include <vector>

#include "api/records/VQAvatarItem.h"
#include "items/VQItemRecipe.h"

namespace {

constexpr int kNone = kUnmatchedIndex;

TEST(RecipeMatching, TakesTheLowestFreeBoxIndexForEachMaterialInTurn) {
    struct Case {
        const char* what;
        std::vector<int> box;
        std::vector<int> materials;
        // These are box indices, not item ids, and -1 excludes nothing: {0, 1, -1} over the box
        // {5, 1, 1} leaves index 2 for material 1.
        std::vector<int> excluded;  // base, worn costume, worn foot item
        std::vector<int> matched;
        bool mixable;
    };
    const Case cases[] = {
        {"each material found once", {5, 301, 302, 1}, {301, 302}, {0, -1, -1}, {1, 2}, true},
        {"the lowest of several", {7, 9, 9, 9}, {9}, {0, -1, -1}, {1}, true},
        {"the same id twice needs two items", {5, 304, 1, 304}, {304, 304}, {0, -1, -1}, {1, 3}, true},
        {"one item cannot serve twice", {5, 304}, {304, 304}, {0, -1, -1}, {1, kNone}, false},
        {"the base is never a material", {304, 1}, {304}, {0, -1, -1}, {kNone}, false},
        {"nor the worn costume", {5, 1, 1}, {1}, {0, 1, -1}, {2}, true},
        {"nor the worn foot item", {5, 101}, {101}, {0, -1, 1}, {kNone}, false},
        {"a missing material", {5, 301}, {301, 302}, {0, -1, -1}, {1, kNone}, false},
        {"more than three are matched whole", {5, 1, 2, 3, 4}, {4, 3, 2, 1}, {0, -1, -1}, {4, 3, 2, 1}, true},
        {"no materials make no mix", {5, 1}, {}, {0, -1, -1}, {}, false},
    };
    for (const auto& c : cases) {
        const auto matched = matchMaterials(c.box, c.materials, c.excluded);
        EXPECT_EQ(matched, c.matched) << c.what;
        // An empty match list must count as not mixable, so a plain test that no entry is kNone
        // would not do.
        EXPECT_EQ(allMatched(matched), c.mixable) << c.what;
    }
}

TEST(RecipeMatching, ReadsEachRecipeFromTheParallelListsOfItsBase) {
    VQAvatarItemData* base = VQAvatarItemData::create();
    EXPECT_EQ(recipeCount(*base), 0);
    base->setMaterialItems({{"301,302", "303,304,304", "9"}});
    base->setMaterialTypes({{"9,9", "9"}});
    base->setComposedItemID({{"6", "7"}});
    base->setComposedType({{"1", "1"}});
    base->setComposedGotStatus({{"1", "0"}});
    // The count follows the material lists: three entries here, though the other lists have two.
    EXPECT_EQ(recipeCount(*base), 3);

    const VQItemRecipe first = recipeAt(*base, 0);
    EXPECT_EQ(first.materialIDs, (std::vector<int>{301, 302}));
    EXPECT_EQ(first.materialTypes, (std::vector<std::string>{"9", "9"}));
    EXPECT_EQ(first.materialText, "301,302");
    EXPECT_EQ(first.composedID, 6);
    EXPECT_EQ(first.composedGotStatus, 1);

    // Fewer types than ids, and a recipe past the end of the other lists, read as empty.
    const VQItemRecipe second = recipeAt(*base, 1);
    EXPECT_EQ(second.materialIDs, (std::vector<int>{303, 304, 304}));
    EXPECT_EQ(second.materialTypes, (std::vector<std::string>{"9", "", ""}));
    const VQItemRecipe third = recipeAt(*base, 2);
    EXPECT_EQ(third.materialIDs, (std::vector<int>{9}));
    EXPECT_EQ(third.composedID, 0);
    EXPECT_EQ(third.composedType, "");
    // An index past either end gives an empty recipe instead of failing.
    EXPECT_TRUE(recipeAt(*base, 3).materialIDs.empty());
    EXPECT_TRUE(recipeAt(*base, -1).materialIDs.empty());
}

}  // namespace
