/*
 * Fills the exchange shop's rows and steers the screen from the list to an entry's description or
 * confirmation. init asks the server for the entries, and getExchangeItemCompleted swaps them in
 * and rebuilds the list. A row holds no shop logic: it reports taps to its delegate, a role the
 * shop itself fills. The confirmation answers through vqItemShopDetailOnBack, which either closes
 * it and asks for the entries again or moves on to the coin shop.
 */
#include "shop/VQItemShopLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQLayer.h"
#include "app/widgets/VQNotices.h"
#include "shop/ShopHost.h"
#include "shop/ShopParts.h"
#include "shop/VQChargingItemData.h"
#include "shop/VQChargingItemLayer.h"
#include "shop/VQItemShopDetailLayer.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr Point kDetailPlace{4, 6};
constexpr Point kBuyPlace{356, 69};
constexpr float kDescriptionBackY = 40;
// Height and gap together make the 120 that kWindow in the header gives as the distance between
// rows, and the height is also that of the row's kSize, so these values change together.
constexpr int kRowHeight = 115;
constexpr int kRowGap = 5;
// Up to this many entries the list does not scroll and is laid out from the top.
constexpr int kFixedEntries = 2;
constexpr int kDescriptionZ = 2;

}  // namespace

// ---- The row -------------------------------------------------------------------------------------------------

bool VQItemShopCellLayer::init(VQItemShopData* item, VQItemShopCellLayerDelegate* delegate) {
    if (!initRow(item, delegate, kSize)) return false;
    const std::string id = std::to_string(item->getID());
    // All three buttons start switched off; checkBuyable then switches on the description and buy
    // buttons of an entry that is not sold out. The picture stays off and only changes its tint.
    setButtonLive(placeButton(this, "itemshop_cell" + id + ".png", this, kPointZero, kPicture), false);
    setButtonLive(placeButton(this, "itemshop_cell_detail" + id + ".png", this, kDetailPlace, kDetail), false);
    setButtonLive(placeButton(this, "coinshop_btn_buy.png", this, kBuyPlace, kBuy), false);
    checkBuyable();
    return true;
}

// Finds the buttons by tag, so it must run after they have been placed.
void VQItemShopCellLayer::checkBuyable() {
    const bool live = !m_data->getSoldout();
    setButtonTint(getChildByTag<KELButtonView>(kPicture), !live);
    setButtonLive(getChildByTag<KELButtonView>(kDetail), live);
    setButtonLive(getChildByTag<KELButtonView>(kBuy), live);
}

void VQItemShopCellLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    // The delegate is read once and may be gone. A tap with the picture's tag matches neither
    // branch below and does nothing.
    VQItemShopCellLayerDelegate* delegate = m_delegate;
    if (!delegate) return;
    if (button->getTag() == kBuy) {
        m_data->setRestore(false);
        delegate->selectItemShopCell(m_data);
    } else if (button->getTag() == kDetail) {
        delegate->selectItemShopCellDetail(m_data);
    }
}

// ---- The shop ------------------------------------------------------------------------------------------------

VQItemShopLayer::VQItemShopLayer()
    : ShopScreen(
          {kViewport, kWindow, kListPlace, kFixedEntries, &VQItemShopLayer::contentHeight, &VQItemShopLayer::rowY}) {}

bool VQItemShopLayer::init(VQItemShopLayerFromType from, VQItemShopLayerDelegate* delegate) {
    if (!initShop()) return false;
    m_fromType = from;
    m_delegate = delegate;
    g_oAPI.getExchangeItem(this);
    show();
    return true;
}

void VQItemShopLayer::show() {
    showFrame("itemshop_back.png");
}

// There are gaps only between rows, so 3 rows take 3 * 115 + 2 * 5 = 355. Two rows take 235 and
// still fit the viewport's 265, which is why kFixedEntries is 2.
int VQItemShopLayer::contentHeight(int count) {
    return kRowHeight * count + kRowGap * (count - 1);
}

// Gives the lower edge of a row, with y growing upwards. A scrolling list counts from the last
// row: of 3 entries, index 0 lies at 240 and index 2 at 0. A short list hangs from the viewport's
// top: 2 entries lie at 150 and 30.
float VQItemShopLayer::rowY(int index, int count) {
    if (count > kFixedEntries) return static_cast<float>((kRowHeight + kRowGap) * (count - 1 - index));
    return kViewport.height - (kRowHeight * (index + 1) + kRowGap * index);
}

void VQItemShopLayer::getExchangeItemCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A failed or refused request leaves the rows as they were.
    if (!answer.ok()) return;
    setData(readAll<VQItemShopData>(answer.objects("exchangeitem")));
    rebuild();
}

void VQItemShopLayer::selectItemShopCell(VQItemShopData* item) {
    choose(item);
}

void VQItemShopLayer::selectItemShopCellDetail(VQItemShopData* item) {
    if (item) showDetail(item->getID());
}

void VQItemShopLayer::showConfirm() {
    openConfirm<VQItemShopDetailLayer>();
}

void VQItemShopLayer::showDetail(int id) {
    // Takes away a description that is still up, so that the tag leads to one view when the back
    // button looks for it.
    removeChildByTag(kDescription);
    KELView* view = KELView::create();
    placeBackdrop(view, this);
    placeSprite(view, "itemshop_detail" + std::to_string(id) + ".png", kDesignCentre);
    KELButtonView* back = placeButton(view, "coinshop_btn_back.png", this, kPointZero, kDescriptionBack);
    // The button is centred by its own width, which is known only after it has been placed.
    back->setPosition({kDesignCentre.x - back->getContentSize().width / 2, kDescriptionBackY});
    addChild(view, kDescriptionZ, kDescription);
}

void VQItemShopLayer::vqItemShopDetailOnBack(VQItemShopDetailLayer* popup, VQItemShopDetailLayerTransitionType type) {
    if (type != VQItemShopDetailLayerTransitionTypeClose) {
        // The coin shop goes onto the host while this screen is still there to find it; the screen
        // itself ends a step later.
        if (VQLayer* host = hostOf(this))
            host->addLayer(VQChargingItemLayer::create(VQChargingItemLayerFromTypeShop, nullptr));
        callNextStep(this, [this] { end(); });
        return;
    }
    closeConfirm(popup);
    // Asked for after every plain close, whether or not something was exchanged, so that an entry
    // that has just sold out turns grey.
    g_oAPI.getExchangeItem(this);
}

void VQItemShopLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    switch (button->getTag()) {
        case kBack:
            // No sound here: the shop menu comes up at once.
            backToShopMenu();
            break;
        case kDescriptionBack:
            if (KELView* view = getChildByTag<KELView>(kDescription)) fadeOutChildrenAndRemove(view, FadeAway{});
            playButtonSound();
            break;
        default: break;
    }
}
