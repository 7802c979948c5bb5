/*
 * Runs one purchase from the tap on buy to the closing of the popup. The popup registers itself as
 * the purchase manager's delegate, and the manager's callbacks then move it on: to the store, a
 * refusal, a retry or success. Buttons, lines and windows are found by tag, so a button that takes
 * over a tag needs the old one retagged first. The way out is close(), which fades the popup,
 * gives up the manager and reports m_isBought to the shop.
 */
#include "shop/VQChargingItemDetailLayer.h"

#include <climits>

#include "api/records/VQAvatar.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "shop/ShopParts.h"
#include "shop/VQChargingItemData.h"
#include "shop/VQChargingItemLayer.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr Point kWindowCentre{240, 145};
constexpr Point kPackLinePlace{240, 190};
constexpr Point kCoinsPlace{285, 155};
constexpr Point kWaitingMark{240, 40};
constexpr float kCloseY = 15;
constexpr float kTurnSeconds = 0.2f;
constexpr TextStyle kPackStyle{.font = "Helvetica-Bold", .size = 18, .color = {0, 0, 0}};
constexpr auto kNotConfirmed = "通信エラーにより購入処理が完了できませんでした。";

// The one way left once the purchase is over, at the bottom right.
void placeCloseButton(KELView* popup, KelKit::KELButtonViewDelegate* delegate, int tag) {
    KELButtonView* close = placeButton(popup, "friend_close.png", delegate, kPointZero, tag);
    close->setPosition({kDesignSize.width - close->getContentSize().width, kCloseY});
    VQAvatarAnim::animBlowPopUp(close, 0);
}

}  // namespace

// A popup destroyed without closing must not stay behind as the manager's delegate. The comparison
// leaves the registration of a newer popup intact.
VQChargingItemDetailLayer::~VQChargingItemDetailLayer() {
    VQInAppPurchaseManager* manager = VQInAppPurchaseManager::getInstance();
    if (manager->getDelegate() == this) manager->setDelegate(nullptr);
}

// Fails without an entry before touching the manager, so a popup that does not open cannot take
// over its callbacks.
bool VQChargingItemDetailLayer::init(VQChargingItemData* item) {
    if (!KELView::init() || !item) return false;
    VQInAppPurchaseManager::getInstance()->setDelegate(this);
    m_itemData = item;
    makeDetail(item);
    return true;
}

void VQChargingItemDetailLayer::makeDetail(VQChargingItemData* item) {
    placeBackdrop(this, this, kOverlayImage, kShield);
    placeSprite(this, "itemshop_window_s1.png", kWindowCentre, 0, kWindow);
    const std::string line = item->getName() + " " + KelKit::KELStringUtil::moneyFormat(item->getPrice(), "¥", "");
    placeLabel(this, line, kPackStyle, kPackLinePlace, 0, kPackLine);
    // The right-middle anchor keeps the last digit in place however long the number is.
    placeNumber(this, VQAvatar::getInstance()->getCoin(), kCountDigits, kAnchorRightMiddle, kCoinsPlace, 1, kCoins);
    placeChoiceButton(this, this, "common_avatar_btn_buy.png", kBuy, -1);
    placeChoiceButton(this, this, "itembox_shop_btn_nobuy.png", kCancel, 1);
    // kWaiting serves as both z-order and tag; at 10000 the mark lies above the window, which is
    // at 0. It is built once and hidden, and setWaiting() merely switches its visibility.
    engine::Sprite* waiting = placeSprite(this, "common_loading_ic.png", kWaitingMark, kWaiting, kWaiting);
    waiting->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
    waiting->setVisible(false);
}

void VQChargingItemDetailLayer::setWaiting(bool waiting) {
    if (engine::Node* mark = getChildByTag(kWaiting)) mark->setVisible(waiting);
}

// Buy and cancel are locked together while a purchase runs, so the popup cannot be cancelled
// halfway. A button no longer found under its tag is passed over.
void VQChargingItemDetailLayer::setChoiceLive(bool live) {
    setButtonLive(getChildByTag<KELButtonView>(kBuy), live);
    setButtonLive(getChildByTag<KELButtonView>(kCancel), live);
}

// Runs on the tap on buy, before any answer is in, so that a second tap cannot start the same
// purchase again.
void VQChargingItemDetailLayer::boughtItem() {
    setChoiceLive(false);
}

void VQChargingItemDetailLayer::replaceChoiceWithClose() {
    // Retagged at once, so that the close button is the only one under its tag.
    popOutButtons(this, {kBuy, kCancel});
    placeCloseButton(this, this, kCancel);
}

// The store is reached only when the check says OK; any other code takes the path of a failed
// purchase.
void VQChargingItemDetailLayer::didEndCheckedForUI(VQInAppPurchaseManagerCheckType code) {
    if (code != VQInAppPurchaseManagerCheckTypeOK) {
        didEndFailedForUI(code);
        return;
    }
    KelKit::KELInAppPurchase::buyItem(m_itemData->getProductID(), m_itemData->getConsumable(),
                                      m_itemData->getRestore());
}

// The message for the code picks the branch: without a text both buttons come back to life, with
// one they give way to a close button.
void VQChargingItemDetailLayer::didEndFailedForUI(int code) {
    setWaiting(false);
    const std::string refusal = VQInAppPurchaseManager::getErrorMessage(code);
    if (refusal.empty()) {
        // Called off, or the store failed: the player may buy again or cancel.
        setChoiceLive(true);
        return;
    }
    // The server said no: the refusal takes the pack's line, and only closing is left.
    if (auto* line = getChildByTag<engine::Label>(kPackLine)) line->setString(refusal);
    replaceChoiceWithClose();
}

// Gives both buttons back and leaves the pack's line as it is.
void VQChargingItemDetailLayer::didEndAlertForUI() {
    setWaiting(false);
    setChoiceLive(true);
}

// The record is held until the retry button hands it back to the manager. An older retry window
// goes first, so that repeated failures leave one window and not a stack.
void VQChargingItemDetailLayer::didEndFailedRetryForUI(VQInAppPurchaseManagerRetryPurchaseData* record) {
    m_retryPurchaseData = record;
    setWaiting(false);
    removeChildByTag(kRetryWindow);
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeText, nullptr, "", kOverlayImage);
    window->addContent(kNotConfirmed, kPointZero);
    // Besides the retry, a way out: the purchase stays on the device and is sent again at the next start.
    window->addButton(this, "common_system_btn_retry.png", kRetry, "coinshop_btn_later.png", kLater);
    // The highest z-order puts the window above the waiting mark too.
    addChild(window, INT_MAX, kRetryWindow);
}

// Sets m_isBought, which callDelegate() later passes on and by which the shop refreshes the
// account. The old count under kCoins goes because showCoinsBeforeAfter() puts two new ones on the
// window.
void VQChargingItemDetailLayer::didEndTransactionForUI() {
    m_isBought = true;
    setWaiting(false);
    removeChildByTag(kRetryWindow);
    popOutButtons(this, {kBuy, kCancel});
    removeChildByTag(kPackLine);
    removeChildByTag(kCoins);
    // Worked out here; the shop asks the server for the account once the popup has closed.
    const int before = VQAvatar::getInstance()->getCoin();
    // With 100 coins and a pack of 50 plus 10 extra, this shows 100 and 160. Widening before the
    // addition keeps the sum from overflowing an int.
    showCoinsBeforeAfter(this, kWindow, before,
                         static_cast<long long>(before) + m_itemData->getCoin() + m_itemData->getExtraCoin());
    placeCloseButton(this, this, kCancel);
}

void VQChargingItemDetailLayer::hideDetail() {
    fadeOutChildren(this, 0.25f, {kCancel, kBuy});
}

// Runs once the fade has played. The manager is released before the shop is told, because the shop
// removes this popup in its callback; no member should be touched after that call.
void VQChargingItemDetailLayer::callDelegate() {
    VQInAppPurchaseManager* manager = VQInAppPurchaseManager::getInstance();
    if (manager->getDelegate() == this) manager->setDelegate(nullptr);
    if (auto* delegate = m_delegate.get()) delegate->vqChargingItemDetailOnBack(this, m_isBought);
}

// Cancel, close and later all end here. The flag lets the first call through alone, so the shop is
// told once.
void VQChargingItemDetailLayer::close() {
    if (m_isClosing) return;
    m_isClosing = true;
    // Nothing more is bought while the popup goes.
    setButtonLive(getChildByTag<KELButtonView>(kBuy), false);
    // Loses its taps but keeps its colour, while buy turns grey.
    if (auto* cancel = getChildByTag<KELButtonView>(kCancel)) cancel->setTouchEnable(false);
    closeAfterFade(
        this, [this] { hideDetail(); }, [this] { callDelegate(); });
}

// The close button carries kCancel as well, so one case serves both. On buy, the mark and the lock
// are set before the manager is called, since its callbacks are what undo them.
void VQChargingItemDetailLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kCancel: close(); return true;
            case kBuy:
                setWaiting(true);
                boughtItem();
                VQInAppPurchaseManager::getInstance()->checkChargingItem(m_itemData->getID());
                return true;
            case kRetry:
                setWaiting(true);
                VQInAppPurchaseManager::getInstance()->retryPurchase(m_retryPurchaseData);
                removeChildByTag(kRetryWindow);
                return true;
            // Without a finished transaction m_isBought is still false, so the shop closes the
            // popup without refreshing the account.
            case kLater:
                removeChildByTag(kRetryWindow);
                close();
                return true;
            default: return false;
        }
    });
}
