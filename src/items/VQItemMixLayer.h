#pragma once

#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "data/Constants.h"
#include "items/VQItemScreens.h"
#include "items/grid/VQItemGrid.h"
#include "items/mix/VQItemMixData.h"
#include "items/mix/VQItemMixDetailLayer.h"
#include "items/mix/VQItemMixResultLayer.h"
#include "items/tutorial/VQItemTutorialLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

class VQItemCellLayer;

/// The mixing screen of one item of the box, the base: it shows one of the base's recipes at a time with its
/// materials and what it makes, and the box in which only the base and the items that serve as this recipe's
/// materials stay bright. The mix button works only when every material has been found. A mix plays the press and
/// the reward window, and then the screen gives way to a fresh item box.
///
/// It also hosts the middle pages of the item and mix tutorial.
class VQItemMixLayer : public KelKit::KELView,
                       public KelKit::KELButtonViewDelegate,
                       public KelKit::KELScrollViewDelegate,
                       public VQAPIDelegate,
                       public VQItemMixResultLayerDelegate,
                       public VQItemTutorialLayerDelegate,
                       public VQItemMixDetailLayerDelegate {
public:
    // The blocker, the container and its parts, as on every item screen.
    using enum item_screen::Part;
    enum Tag {
        // In the container, beside the shared parts.
        kDetailTag = 4,
        // Buttons.
        kCloseButton = 102,
        kReturnButton = 103,
        kMixButton = 104,
        kPreviousRecipeButton = 105,
        kNextRecipeButton = 106,
        kNextPageButton = 107,
        kPreviousPageButton = 108,
        kCellButton = 109,
        kShopButton = 110,
    };
    static constexpr Point kPreviousRecipePlace{-5, -10};
    static constexpr Point kNextRecipePlace{135, -10};

    /// The box index of the base, and those of the worn costume and foot item (−1 when none).
    static VQItemMixLayer* create(int index, int useIndex, int useFIndex) {
        return engine::create<VQItemMixLayer>(index, useIndex, useFIndex);
    }
    using KelKit::KELView::init;
    bool init(int index, int useIndex, int useFIndex);

    void end();
    void toItemBox();
    void toShop();

    void changeMix();
    void prevMix();
    void nextMix();
    bool checkMix() const;
    /// True when no material of the recipe took the box index.
    bool checkIndexWasInSubIndex(int index) const;
    void onMix();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView*) override {}
    void didCloseResultLayer(VQItemMixResultLayer* layer) override;

    void setTouchEnableMixClose(bool enable) override;
    void setTouchEnableMixBack(bool enable) override;
    void setTouchEnableMixPageNext(bool enable) override;
    void setTouchEnableMixPagePrev(bool enable) override;
    void setTouchEnableMixChargeShop(bool enable) override;
    void setTouchEnableMixMix(bool enable) override;
    void setTouchEnableMixMixNext(bool enable) override;
    void setTouchEnableMixMixPrev(bool enable) override;
    void setTouchEnableMixMixResult(bool enable) override;
    void setTouchEnableMixMixScroll(bool enable) override;
    void onPrevMix() override { prevMix(); }

    void vqItemMixDetailLayerResultWillShow() override;

    void onItemComposeCompleted(picojson::object* result, VQAPIError* error) override;
    void onItemComposeTutorialCompleted(picojson::object* result, VQAPIError* error) override;

    // What the screen is showing, for those who look at it.
    int getMixIndex() const { return m_mixIndex; }
    int getPage() const { return m_page; }
    const std::vector<engine::Ref<VQItemMixData>>& getMixDatas() const { return m_mixDatas; }
    const VQItemGrid& getGrid() const { return m_grid; }

private:
    /// The materials, their picture types and the box items found for them, of the recipe on show.
    void readRecipe();
    KelKit::KELScrollView* makeScroll();
    KelKit::KELView* makeMenu();
    void refreshPage();
    void changePageNext();
    void changePagePrev();
    void changeCellDisplayPattern(VQGridCellLayer* cell);
    void popUpPrevMix();
    void popDownPrevMix();
    void popUpNextMix();
    void popDownNextMix();
    void refreshMixButtonOf(KelKit::KELButtonView* mix) const;
    void composed(picojson::object* result, VQAPIError* error, bool tutorial);
    int recipeTotal() const;
    /// Moves the tutorial on from one of its pages to the next.
    void stepTutorial(int from);

    VQItemMixDetailLayer* detail() const;
    KelKit::KELButtonView* shopButton() const;

    VQItemGrid m_grid;
    std::vector<engine::Ref<VQItemMixData>> m_mixDatas;
    std::vector<std::string> m_materialTypes;
    int m_index = 0;
    int m_page = 1;
    int m_useIndex = -1;
    int m_useFIndex = -1;
    int m_mixIndex = 0;
    bool m_isShowPrevMix = false;
    bool m_isShowNextMix = false;
};
