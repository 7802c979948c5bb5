/*
 * Fetches the coin packs, lists them and sees a chosen pack through its purchase popup. The frame
 * is shown by init(), and the rows follow from the answer to its request. A tap on buy goes from
 * the row to selectChargingItemCell(), then through choose() to showConfirm() on the next frame.
 * When the popup reports back, the list is requested anew. contentHeight() and rowY() work from
 * the same row sizes and have to agree.
 */
#include "shop/VQChargingItemLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQNotices.h"
#include "engine/actions/Action.h"
#include "shop/ShopParts.h"
#include "shop/VQChargingItemData.h"
#include "shop/VQChargingItemDetailLayer.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/bridge/KELPlatformUtil.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr Point kBuyPlace{352, 12};
constexpr Point kCloseMark{108, 243};
constexpr Point kChargedCount{278, 177};
constexpr Point kFreeCount{278, 147};
constexpr float kBalanceZ = 2;
// The note under the packs is this much taller than a pack's row.
constexpr int kNoteExtra = 66;
// Height and gap add up to 60, the step between rows in kWindow; change them together.
constexpr int kRowHeight = 55;
constexpr int kRowGap = 5;
// Up to this many entries the list does not scroll and is laid out from the top.
constexpr int kFixedEntries = 4;

}  // namespace

// ---- The row -------------------------------------------------------------------------------------------------

bool VQChargingItemCellLayer::init(VQChargingItemData* item, VQChargingItemCellLayerDelegate* delegate) {
    if (!initRow(item, delegate, kSize)) return false;
    // The note is an entry whose ID was left at 0. It gets no buy button, so checkBuyable()
    // returns early for it.
    if (item->getID() < 1) {
        placeButton(this, "coinshop_note.png", this, kPointZero)->setTouchEnable(false);
    } else {
        const std::string picture = "coinshop_list_back" + std::to_string(item->getMarketItemID()) + ".png";
        // Both start grey and dead; checkBuyable() then sets the colours and wakes buy if the pack
        // can be bought. The picture takes no taps in any state, since setButtonTint() leaves its
        // touch off.
        setButtonLive(placeButton(this, picture, this, kPointZero, kPicture), false);
        setButtonLive(placeButton(this, "coinshop_btn_buy.png", this, kBuyPlace, kBuy), false);
    }
    checkBuyable();
    return true;
}

// Runs in init() and again when the row comes into the window, so that a change made meanwhile
// shows. Sold out greys both buttons, a purchase the store still holds greys buy alone, and
// otherwise both are white and buy takes taps.
void VQChargingItemCellLayer::checkBuyable() {
    auto* picture = getChildByTag<KELButtonView>(kPicture);
    auto* buy = getChildByTag<KELButtonView>(kBuy);
    if (!picture || !buy) return;
    if (m_data->getSoldout()) {
        setButtonTint(picture, true);
        setButtonLive(buy, false);
    } else if (KelKit::KELInAppPurchase::getIsPurchase(m_data->getProductID())) {
        setButtonTint(picture, false);
        setButtonLive(buy, false);
    } else {
        setButtonTint(picture, false);
        setButtonLive(buy, true);
    }
}

void VQChargingItemCellLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != kBuy) return;
    // The popup hands this flag to the store, so an ordinary purchase has to clear a restore mark
    // left on the entry.
    m_data->setRestore(false);
    if (auto* delegate = m_delegate.get()) delegate->selectChargingItemCell(m_data);
}

// ---- The shop ------------------------------------------------------------------------------------------------

VQChargingItemLayer::VQChargingItemLayer()
    : ShopScreen({kViewport, kWindow, kListPlace, kFixedEntries, &VQChargingItemLayer::contentHeight,
                  &VQChargingItemLayer::rowY}) {}

// Fails before any request if the base cannot start. The rows need the frame that show() puts up,
// as rebuild() does nothing without one.
bool VQChargingItemLayer::init(VQChargingItemLayerFromType from, VQChargingItemLayerDelegate* delegate) {
    if (!initShop()) return false;
    m_fromType = from;
    m_delegate = delegate;
    g_oAPI.getChargingItem(this);
    show();
    return true;
}

void VQChargingItemLayer::show() {
    KELView* view = showFrame("coinshop_back.png");
    KELButtonView* balance = placeButton(view, "coinshop_btn_check.png", this, kPointZero, kBalance);
    const Size size = balance->getContentSize();
    balance->setPosition({kDesignSize.width - size.width - 5, kDesignSize.height - size.height - 5});
}

// The note counts as a row and adds its extra height once, so the count is at least 1. Four packs
// and the note give 55 × 5 + 66 + 5 × 4 = 361.
int VQChargingItemLayer::contentHeight(int count) {
    return kRowHeight * count + kNoteExtra + kRowGap * (count - 1);
}

// Gives the lower edge of a row, with y growing upwards. With 5 entries the first pack lies at 60
// × 4 + 66 = 306 and ends at 361, the content height; the fourth lies at 126, a gap of 5 above the
// note, which is 121 tall.
float VQChargingItemLayer::rowY(int index, int count) {
    const bool last = index == count - 1;
    if (count > kFixedEntries) {
        // Built from the bottom: the note lies at 0, each pack above it.
        return static_cast<float>((kRowHeight + kRowGap) * (count - 1 - index) + (last ? 0 : kNoteExtra));
    }
    // Counted down from the top of the viewport, 265 high. With 3 entries the packs lie at 210 and
    // 150, and the note at 265 − 165 − 10 − 66 = 24.
    const float viewport = kViewport.height;
    return viewport - kRowHeight * (index + 1) - kRowGap * index - (last ? kNoteExtra : 0);
}

// A failed answer leaves the present list standing. setData() has to come before rebuild(), which
// works from the rows it set.
void VQChargingItemLayer::getChargingItemCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    auto items = readAll<VQChargingItemData>(answer.objects("chargingitem"));
    // The note under the packs is an entry of its own, with nothing set.
    items.emplace_back(VQChargingItemData::create());
    setData(items);
    rebuild();
}

void VQChargingItemLayer::getChargingItemConfirmCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    showChargingItemConfirm(answer.integer("chargecount"), answer.integer("freecount"));
}

void VQChargingItemLayer::getStatusCompleted(picojson::object*, VQAPIError*) {
    // The request client has written the new coins into the account already.
}

// An older balance view goes first, so that repeated answers do not stack up.
void VQChargingItemLayer::showChargingItemConfirm(int chargeCount, int freeCount) {
    removeChildByTag(kBalanceView);
    KELView* view = KELView::create();
    placeBackdrop(view, this);
    KELButtonView* window = placeButtonCentred(view, "coinshop_window_s.png", this, kDesignCentre, kBalanceWindow);
    // The window is a button merely to hear the tap that closes the view, so it shows no press
    // effect.
    window->setTouchDownEffectEnable(false);
    placeSprite(view, "common_avatar_get_close.png", kCloseMark);
    placeNumber(view, chargeCount, kCountDigits, kAnchorRightMiddle, kChargedCount);
    placeNumber(view, freeCount, kCountDigits, kAnchorRightMiddle, kFreeCount);
    addChild(view, kBalanceZ, kBalanceView);
}

void VQChargingItemLayer::selectChargingItemCell(VQChargingItemData* item) {
    choose(item);
}

void VQChargingItemLayer::selectChargingItemCellDetail(VQChargingItemData*) {}

// Called by choose() a frame after the tap; openConfirm() does nothing if the entry has gone by
// then.
void VQChargingItemLayer::showConfirm() {
    openConfirm<VQChargingItemDetailLayer>();
}

// The chosen entry is read before closeConfirm() clears it. Bought or not, the list is requested
// again, while the account is asked for after a purchase alone.
void VQChargingItemLayer::vqChargingItemDetailOnBack(VQChargingItemDetailLayer* popup, bool bought) {
    if (bought) {
        g_oAPI.getStatus(this);
        if (VQChargingItemData* item = m_selectedItem) KelKit::KELPushNotification::cancel(item->getMarketItemID());
    }
    closeConfirm(popup);
    g_oAPI.getChargingItem(this);
}

void VQChargingItemLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            // The shop ends on the next frame, not in the middle of its own button's event.
            case kBack: backToShopMenu(); return true;
            case kBalance: g_oAPI.getChargingItemConfirm(this); return true;
            case kBalanceWindow:
                if (KELView* view = getChildByTag<KELView>(kBalanceView)) fadeOutChildrenAndRemove(view, FadeAway{});
                return true;
            default: return false;
        }
    });
}
