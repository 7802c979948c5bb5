#pragma once

#include <functional>
#include <string>

#include "api/client/VQAPIDelegate.h"
#include "data/Constants.h"
#include "items/VQItemScreens.h"
#include "items/grid/VQItemGrid.h"
#include "items/tutorial/VQItemTutorialLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

class VQAvatarItemData;
class VQItemCellLayer;
class VQItemDetailLayer;
class VQItemUseResultData;

/// The avatar's item box: the items in a paged grid of three by three, the detail of the one selected, and the
/// buttons that fit it: wear it as costume or as foot item, use it, sell it, or mix it, with the way to the shop.
/// Using and selling go through windows over the box; after each the box is fetched again.
///
/// It also hosts the first and the last pages of the item and mix tutorial.
class VQItemLayer : public KelKit::KELView,
                    public KelKit::KELButtonViewDelegate,
                    public KelKit::KELScrollViewDelegate,
                    public VQItemTutorialLayerDelegate,
                    public VQAPIDelegate {
public:
    // The blocker, the container and its parts, as on every item screen.
    using enum item_screen::Part;
    enum Tag {
        // The box's own children, beside the blocker and the container.
        kDetailTag = 3,
        kUseWindowTag = 4,
        kWarningWindowTag = 5,
        kSaleWindowTag = 6,
        // Buttons.
        kCloseButton = 102,
        kReturnButton = 103,
        kAvatarButton = 104,
        kAvatarFootButton = 105,
        kUseButton = 106,
        kUseBackdrop = 107,
        kWarningCloseButton = 108,
        kUseOkButton = 109,
        kUseCancelButton = 110,
        kUseResultOkButton = 113,
        kMixButton = 114,
        kShopButton = 116,
        kNextPageButton = 117,
        kPreviousPageButton = 118,
        kSellButton = 119,
        kSaleBackdrop = 120,
        kSaleOkButton = 121,
        kSaleCancelButton = 122,
        kRareSaleOkButton = 123,
        kRareSaleCancelButton = 124,
        kSaleEndButton = 125,
        kSaleEndCloseButton = 126,
        kCellButton = 127,
    };

    // Where the buttons that follow the selection stand: the three wear and use buttons share one place.
    static constexpr Point kWearPlace{70, 3};
    static constexpr Point kMixPlace{135, -5};
    static constexpr Point kSellPlace{5, -5};

    static VQItemLayer* create() { return engine::create<VQItemLayer>(); }
    bool init() override;

    void end();
    void toShop();
    void toRoom();
    void toMix();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView*) override {}

    void setTouchEnableItemClose(bool enable) override;
    void setTouchEnableItemBack(bool enable) override;
    void setTouchEnableItemPageNext(bool enable) override;
    void setTouchEnableItemPagePrev(bool enable) override;
    void setTouchEnableItemChargeShop(bool enable) override;
    void setTouchEnableItemWash(bool enable) override;
    void setTouchEnableItemExp(bool enable) override;
    void setTouchEnableItemAvatar(bool enable) override;
    void setTouchEnableItemAvatarFoot(bool enable) override;
    void setTouchEnableItemUse(bool enable) override;
    void setTouchEnableItemScroll(bool enable) override;

    void getItemCompleted(picojson::object* result, VQAPIError* error) override;
    void getItemTutorialCompleted(picojson::object* result, VQAPIError* error) override;
    void onItemSaleCompleted(picojson::object* result, VQAPIError* error) override;
    void onItemUseCompleted(picojson::object* result, VQAPIError* error) override;
    void onAvatarCostumeSelectionCompleted(picojson::object* result, VQAPIError* error) override;

    // What the screen is showing, for those who look at it.
    int getPage() const { return m_page; }
    int getUseIndex() const { return m_useIndex; }
    int getUseFIndex() const { return m_useFIndex; }
    VQItemDetailLayer* getDetail() const;
    const VQItemGrid& getGrid() const { return m_grid; }

    // Using, selling and wearing (VQItemLayerUse.cpp).
    void onUse();
    void closeUse();
    void closedUse();
    void onUseWarning(const std::string& text);
    void closeUseWarning();
    void closedUseWarning();
    void onUseResult(VQItemUseResultData* result);
    void makeUseResultEnd();
    void closeUseResult();
    void closedUseResult();
    void onExp();
    void closeExp();
    /// `cancelled` brings the sell button back.
    void closedExp(bool cancelled);
    void makeExpRare();
    void closeExpRare();
    void makeExpEnd();
    void closeExpEnd();
    void closeDetail();

private:
    void checkUseIndex();
    void checkUseFIndex();
    KelKit::KELScrollView* makeScroll();
    KelKit::KELView* makeMenu();
    void refreshItemScroll();
    void refreshPage();
    void changePageNext();
    void changePagePrev();
    void selectItem(VQItemCellLayer* cell);
    void selectAnim(VQItemCellLayer* cell);
    void stopSelectAnim(int index);
    void boxAnswered(picojson::object* result, VQAPIError* error, bool tutorial);
    void startTutorial(int page);
    /// The selected box item, or null.
    VQAvatarItemData* selectedItem() const;
    void freeze();

    /// Runs the closer at once and the remover 0.3 s later.
    void closeThen(const std::function<void()>& closer, std::function<void()> remover);

    VQItemGrid m_grid;
    int m_page = 1;
    bool m_isShowAvatar = false;
    bool m_isShowAvatarFoot = false;
    bool m_isShowUse = false;
    bool m_isShowExp = false;
    bool m_isShowWash = false;
    int m_useIndex = -1;
    int m_useFIndex = -1;
};
