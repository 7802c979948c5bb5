/*
 * Shows one shop entry with its price and the player's coins, and leads on to the exchange, the
 * coin shop or back. makeDetail chooses one of two layouts, buttonEvent starts the chosen step,
 * and onExchangeItemSelectionCompleted turns the server's answer into the bought view, an error or
 * a second chance. The methods find the children again by tag, so a tag changed in one place must
 * be changed in all. The choice buttons are switched off while an exchange is on its way and while
 * an error shows.
 */
#include "shop/VQItemShopDetailLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQNotices.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "shop/ShopHost.h"
#include "shop/ShopParts.h"
#include "shop/VQChargingItemData.h"

using KelKit::KELButtonView;

namespace {

constexpr Point kWindowCentre{240, 145};
constexpr Point kNamePlace{240, 190};
constexpr Point kPricePlace{120, 155};
constexpr Point kCoinsPlace{342, 155};
// Used with the other window picture, when the coins do not cover the price.
constexpr Point kShortPrice{145, 155};
constexpr Point kShortCoins{335, 155};
constexpr Point kMessagePlace{240, 110};
constexpr float kPriceScale = 0.85f;
constexpr float kErrorSeconds = 2;
constexpr float kPopInDelay = 0.25f;
constexpr TextStyle kNameStyle{.font = "Helvetica-Bold", .size = 18, .color = {0, 0, 0}};
constexpr TextStyle kMessageStyle{.font = "Helvetica-Bold", .size = 14, .color = {0, 0, 0}};
// Compared with the server's "error" text, so both must match it letter for letter.
constexpr auto kBoxFullError = "itembox is full";
constexpr auto kSoldoutError = "soldout";

}  // namespace

bool VQItemShopDetailLayer::init(VQItemShopData* item) {
    // A null entry makes init fail here; the later methods read m_data without testing it.
    if (!KELView::init() || !item) return false;
    m_data = item;
    makeDetail(item);
    return true;
}

void VQItemShopDetailLayer::makeDetail(VQItemShopData* item) {
    placeBackdrop(this, this, kOverlayImage, kShield);
    const int price = item->getCoinPrice();
    const int coins = VQAvatar::getInstance()->getCoin();
    // Equal counts as enough: at a price of 300, 300 coins give the exchange button and 299 give
    // the way to the coin shop.
    if (price <= coins) {
        placeSprite(this, "itemshop_window_s.png", kWindowCentre, 0, kWindow);
        placeLabel(this, item->getName(), kNameStyle, kNamePlace, 0, kName);
        placeNumber(this, price, kPriceDigits, kAnchorCentre, kPricePlace, kPriceScale, kPrice);
        placeNumber(this, coins, kCountDigits, kAnchorRightMiddle, kCoinsPlace, 1, kCoins);
        // Starts empty and hidden; it is filled only after the item box entry has been bought.
        placeLabel(this, "", kMessageStyle, kMessagePlace, 0, kMessage)->setVisible(false);
        placeChoiceButton(this, this, "common_avatar_btn_buy.png", kExchange, -1);
    } else {
        placeSprite(this, "itemshop_window_s3.png", kWindowCentre, 0, kWindow);
        placeNumber(this, price, kPriceDigits, kAnchorCentre, kShortPrice, kPriceScale, kPrice);
        placeNumber(this, coins, kCountDigits, kAnchorRightMiddle, kShortCoins, 1, kCoins);
        // Shows the same picture as the exchange button; only the tag makes a press lead to the
        // coin shop.
        placeChoiceButton(this, this, "common_avatar_btn_buy.png", kCoinShop, -1);
    }
    placeChoiceButton(this, this, "itembox_shop_btn_nobuy.png", kCancel, 1);
}

void VQItemShopDetailLayer::callDelegate() {
    if (auto* delegate = m_delegate.get())
        delegate->vqItemShopDetailOnBack(this, VQItemShopDetailLayerTransitionTypeClose);
}

void VQItemShopDetailLayer::toCoinShop() {
    if (auto* delegate = m_delegate.get())
        delegate->vqItemShopDetailOnBack(this, VQItemShopDetailLayerTransitionTypeCoinShop);
}

// Runs at the press, before the server has answered, so it only switches the buttons off. That
// keeps a second press from sending a second exchange; bringBackChoice undoes it.
void VQItemShopDetailLayer::boughtItem() {
    setButtonLive(getChildByTag<KELButtonView>(kExchange), false);
    setButtonLive(getChildByTag<KELButtonView>(kCancel), false);
}

void VQItemShopDetailLayer::onExchangeItemSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        // The request failed on its way: nothing was exchanged, so the player may try again or cancel.
        bringBackChoice(0);
        return;
    }
    if (!answer.ok()) {
        const std::string reason = answer.text("error");
        if (reason.empty()) {
            bringBackChoice(0);
        } else {
            // bringBackChoice is not called here, because showError schedules hideError, which
            // calls it.
            showError(reason);
        }
        return;
    }
    VQAvatar* avatar = VQAvatar::getInstance();
    // The new balance is worked out here, not read from the answer: 500 coins and a price of 300
    // leave 200. showBoughtComp relies on this having been done.
    avatar->setCoin(avatar->getCoin() - m_data->getCoinPrice());
    // Two entries also raise a count of the player's, so the avatar matches the purchase without
    // being loaded again.
    if (m_data->getID() == kLoveTicketEntry) avatar->setLoveTicket(avatar->getLoveTicket() + 1);
    if (m_data->getID() == kItemBoxEntry) {
        avatar->setItemMax(avatar->getItemMax() + kItemBoxPlaces);
        if (auto* message = getChildByTag<engine::Label>(kMessage)) {
            message->setString("（最大 " + std::to_string(avatar->getItemMax()) + "になりました）");
            message->setVisible(true);
        }
    }
    refreshBoardHeader();
    showBoughtComp();
}

void VQItemShopDetailLayer::showBoughtComp() {
    popOutButtons(this, {kExchange, kCancel});
    removeChildByTag(kName);
    removeChildByTag(kPrice);
    removeChildByTag(kCoins);
    const int now = VQAvatar::getInstance()->getCoin();
    // The balance is already lowered, so the old one is rebuilt by adding the price: 200 + 300
    // shows 500 before and 200 after. The sum is widened first so that it cannot overflow an int.
    showCoinsBeforeAfter(this, kWindow, static_cast<long long>(now) + m_data->getCoinPrice(), now);
    // Takes the cancel tag, so buttonEvent closes the popup when it is pressed.
    KELButtonView* thanks = placeButton(this, "itembox_shop_btn_thanks.png", this, kPointZero, kCancel);
    // Moves left by half the width: a button 120 wide starts 60 before the centre.
    thanks->setPosition({kDesignCentre.x - thanks->getContentSize().width / 2, 0});
    VQAvatarAnim::animBlowPopUp(thanks, 0);
}

void VQItemShopDetailLayer::showError(const std::string& error) {
    for (int tag : {kExchange, kCancel}) {
        auto* button = getChildByTag<KELButtonView>(tag);
        if (!button) continue;
        button->setTouchEnable(false);
        setButtonTint(button, false);
        VQAvatarAnim::animBlowPopDown(button, 0);
    }
    // A full box and a sold-out entry show the same picture.
    if (error == kBoxFullError || error == kSoldoutError) {
        // Removes a picture left from an earlier error, so that hideError finds the current one by
        // its tag.
        removeChildByTag(kErrorPicture);
        engine::Sprite* picture = placeSprite(this, "event_present_text.png", kPointZero, 0, kErrorPicture);
        picture->setPosition({kDesignCentre.x, picture->getContentSize().height / 2});
        VQAvatarAnim::animBlowPopUp(picture, kPopInDelay);
    }
    // Scheduled for every reason: one without a picture still gives the buttons back after two
    // seconds.
    schedule<&VQItemShopDetailLayer::hideError>(kErrorSeconds);
}

void VQItemShopDetailLayer::hideError(float) {
    // A scheduled method keeps repeating until it is unscheduled, and this one is to run once for
    // each error.
    unschedule<&VQItemShopDetailLayer::hideError>();
    if (engine::Node* picture = getChildByTag(kErrorPicture)) {
        // The picture stays a child while it pops out; without its tag, a new error no longer
        // finds it.
        picture->setTag(-1);
        VQAvatarAnim::popOutAndRemove(picture);
    }
    bringBackChoice(kPopInDelay);
}

// Serves both ways back to the choice: with no delay after a failed request or a refusal without a
// reason, and with 0.25 seconds after an error, while the picture goes.
void VQItemShopDetailLayer::bringBackChoice(float delay) {
    for (int tag : {kExchange, kCancel}) {
        auto* button = getChildByTag<KELButtonView>(tag);
        if (!button) continue;
        setButtonLive(button, true);
        VQAvatarAnim::animBlowPopUp(button, delay);
    }
}

void VQItemShopDetailLayer::hideDetail(engine::Node* node) {
    fadeOutChildren(node, 0.25f, {kCancel, kExchange});
}

void VQItemShopDetailLayer::close() {
    if (m_isClosing) return;
    // Further calls return at once, so the fade starts once and the owner is told of the close
    // once.
    m_isClosing = true;
    // Nothing more is exchanged while the popup goes.
    for (int tag : {kExchange, kCoinShop, kCancel}) {
        if (auto* button = getChildByTag<KELButtonView>(tag)) button->setTouchEnable(false);
    }
    closeAfterFade(
        this, [this] { hideDetail(this); }, [this] { callDelegate(); });
}

void VQItemShopDetailLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kCancel: close(); return true;
            case kExchange:
                // Comes before the request, so the buttons are already off when the answer
                // switches them on again.
                boughtItem();
                g_oAPI.onExchangeItemSelection(this, m_data->getID());
                return true;
            // Goes to the owner without the fade of close and without setting m_isClosing.
            case kCoinShop: callNextStep(this, [this] { toCoinShop(); }); return true;
            default: return false;
        }
    });
}
