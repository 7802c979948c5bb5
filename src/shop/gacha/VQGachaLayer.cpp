/*
 * Runs the gacha screen: it swaps the list, coin and point pages inside a fixed frame, checks the
 * balance on a tap and sends the draw to the server. The five answers meet in drawn, which keeps
 * the items, books the price on the local avatar and starts the show. Only the current page is
 * held in m_page, and its buttons are reached by tag. The tutorial lies above the pages as a child
 * of its own and survives their change.
 */
#include "shop/gacha/VQGachaLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQLayer.h"
#include "app/widgets/VQNotices.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "shop/ShopHost.h"
#include "shop/ShopParts.h"
#include "shop/VQChargingItemLayer.h"
#include "shop/gacha/GachaRules.h"
#include "shop/gacha/VQGachaTutorialLayer.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

constexpr float kButtonsY = 27;
constexpr float kButtonsApart = 70;
constexpr float kPageDigitScale = 0.75f;
constexpr float kShortageDigitScale = 0.85f;
constexpr float kNoticeSeconds = 2;
constexpr int kShortageZ = 100;
constexpr int kNoticeZ = 200;
// Compared letter for letter with the error text of the server's answer.
constexpr auto kBoxFullError = "itembox is full";

// Due only while the setting is stored as false. The tutorial's draw stores true, which ends it.
bool tutorialDue() {
    // Read with true when absent: a player the board has not yet made it due for draws as usual.
    return !engine::Settings::getInstance()->getBool(VQGachaTutorialLayer::kSetting, true);
}

// A side of -1, 0 or 1 puts the button's middle 70 left of the screen's centre, on it or 70 right
// of it.
KELButtonView* placeBottom(KELView* page, KelKit::KELButtonViewDelegate* delegate, const std::string& file, int tag,
                           float side) {
    KELButtonView* button = placeButton(page, file, delegate, kPointZero, tag);
    button->setPosition({kDesignCentre.x - button->getContentSize().width / 2 + side * kButtonsApart, kButtonsY});
    return button;
}

KELButtonView* placeReturn(KELView* page, KelKit::KELButtonViewDelegate* delegate, int tag) {
    KELButtonView* back = placeButton(page, "common_avatar_btn_return.png", delegate, kPointZero, tag);
    back->setPosition({5, kDesignSize.height - back->getContentSize().height - 5});
    return back;
}

}  // namespace

VQGachaLayer::~VQGachaLayer() = default;

bool VQGachaLayer::init() {
    if (!KELView::init()) return false;
    buildFrame();
    showGachaList();
    return true;
}

// Built once and kept while the pages change, so the close button lives here and not on a page.
// The blocker beneath covers the whole screen.
void VQGachaLayer::buildFrame() {
    KELView* blocker = KELView::create();
    placeHitArea(blocker, {kPointZero, kDesignSize}, this);
    addChild(blocker, 0, kBlocker);
    KELView* frame = KELView::create();
    placeSprite(frame, "gacha_back.png", kDesignCentre);
    KELButtonView* close = placeButton(frame, "common_avatar_btn_back.png", this, kPointZero, kClose);
    const Size size = close->getContentSize();
    close->setPosition({kDesignSize.width - size.width, kDesignSize.height - size.height});
    addChild(frame, 0, kFrame);
}

// The page leaves through an action and not within this call. Clearing m_page at once keeps
// setPageButton from reaching the buttons of a page on its way out.
void VQGachaLayer::refresh() {
    if (KELView* page = m_page) page->runAction(engine::RemoveSelf::create());
    m_page = nullptr;
}

void VQGachaLayer::end() {
    leave(this);
}

// Null when no tutorial is up; the callers rely on this to tell whether it is running.
KELView* VQGachaLayer::tutorial() const {
    return getChildByTag<KELView>(kTutorial);
}

// ---- The pages -----------------------------------------------------------------------------------------------

void VQGachaLayer::showGachaList() {
    refresh();
    KELView* page = KELView::create();
    placeReturn(page, this, kListReturn);
    placeSprite(page, "gacha.png", {155, 305});
    placeSprite(page, "gacha_select_text.png", {240, 245});
    placeSprite(page, "gacha_coingacha_memo_s.png", {170, 175});
    // The prices shown come from the same constants as the checks in buttonEvent.
    placeNumber(page, gacha::kCoinSinglePrice, kLargeDigits, kAnchorCentre, {162, 160});
    placeSprite(page, "gacha_coingacha_fukidasi_text.png", {80, 120});
    placeBottom(page, this, "gacha_btn_coingacha.png", kCoinGacha, -1);
    placeSprite(page, "gacha_pointgacha_memo_s.png", {310, 175});
    placeNumber(page, gacha::kPointPrice, kLargeDigits, kAnchorCentre, {298, 160});
    placeBottom(page, this, "gacha_btn_pointgacha.png", kPointGacha, 1);
    addChild(page);
    m_page = page;
    // This page is shown again on every return, so a tutorial that is already up is not added
    // twice. It starts after m_page is set, because the switches it can throw look for their
    // buttons there.
    if (tutorialDue() && !tutorial()) {
        VQGachaTutorialLayer* pages = VQGachaTutorialLayer::create();
        pages->setDelegate(this);
        addChild(pages, kTutorial, kTutorial);
        pages->showTutorial(4);
    }
}

void VQGachaLayer::showCoinGacha() {
    refresh();
    const int coins = VQAvatar::getInstance()->getCoin();
    KELView* page = KELView::create();
    placeReturn(page, this, kCoinReturn);
    placeSprite(page, "coingacha.png", {155, 305});
    placeSprite(page, "gacha_count_text.png", {240, 245});
    placeSprite(page, "gacha_coingacha_memo.png", {240, 168});
    placeSprite(page, "gacha_coingacha_text.png", {240, 210});
    placeSprite(page, "gacha_coingacha_fukidasi_text1.png", {80, 120});
    const auto price = [&](long long value, Point at) {
        placeNumber(page, value, kLargeDigits, kAnchorRightMiddle, at, kPageDigitScale);
    };
    const auto count = [&](long long value, Point at) {
        placeNumber(page, value, kCountDigits, kAnchorRightMiddle, at, kPageDigitScale);
    };
    price(gacha::kCoinSinglePrice, {203, 185});
    // Shows how many draws the coins pay for, rounded down: 130 coins give 6 single draws here and
    // 1 pack below.
    count(coins / gacha::kCoinSinglePrice, {296, 185});
    price(gacha::kCoinPackPrice, {203, 165});
    count(coins / gacha::kCoinPackPrice, {296, 165});
    count(coins, {278, 143});
    placeBottom(page, this, "gacha_coingacha_btn_count1.png", kCoinSingle, -1);
    placeBottom(page, this, "gacha_coingacha_btn_count6.png", kCoinPack, 1);
    addChild(page);
    m_page = page;
    // The cast gives null for a missing tutorial as well, and the page is then complete.
    VQGachaTutorialLayer* pages = dynamic_cast<VQGachaTutorialLayer*>(tutorial());
    if (!pages) return;
    // While the draw is still to be made, the tutorial goes on to its next page. The second branch
    // reads the setting with false when absent, the opposite of tutorialDue, so a player without
    // the setting gets neither page. It also wants the draw to have been made on this very layer.
    if (tutorialDue()) {
        pages->showTutorial(6);
    } else if (engine::Settings::getInstance()->getBool(VQGachaTutorialLayer::kSetting, false) && m_isTutorialDraw) {
        // The free draw is in: its last page waits, hidden, until the result list has closed.
        pages->showTutorial(7);
        pages->setVisible(false);
    }
}

void VQGachaLayer::showPointGacha() {
    refresh();
    const int points = VQAvatar::getInstance()->getPoint();
    // 35 points make a pack of 3 for 30. With fewer than 20 points the pack is 1, which is the
    // single draw, so the page then leaves out the pack's row and button.
    const int pack = gacha::pointPackSize(points);
    const int packPrice = pack * gacha::kPointPrice;
    KELView* page = KELView::create();
    placeReturn(page, this, kPointReturn);
    placeSprite(page, "pointgacha.png", {155, 305});
    placeSprite(page, "gacha_count_text.png", {240, 245});
    placeSprite(page, pack < 2 ? "gacha_pointgacha_memo2.png" : "gacha_pointgacha_memo.png", {240, 168});
    const auto price = [&](long long value, Point at) {
        placeNumber(page, value, kLargeDigits, kAnchorRightMiddle, at, kPageDigitScale);
    };
    const auto count = [&](long long value, Point at) {
        placeNumber(page, value, kCountDigits, kAnchorRightMiddle, at, kPageDigitScale);
    };
    price(gacha::kPointPrice, {215, 185});
    count(points / gacha::kPointPrice, {299, 185});
    if (pack >= 2) {
        placeNumber(page, pack, kPackDigits, kAnchorRightMiddle, {124, 165});
        price(packPrice, {215, 165});
        // The pack grows with the points up to 10, so this stays at 1 until 200 points: 250 points
        // pay for 2 packs of 100.
        count(points / packPrice, {299, 165});
    }
    placeNumber(page, points, kCountDigits, kAnchorCentre, {275, 143}, kPageDigitScale);
    // Without a pack button the single one stands in the middle.
    if (pack < 2) {
        placeBottom(page, this, "gacha_pointgacha_btn_count1.png", kPointSingle, 0);
    } else {
        placeBottom(page, this, "gacha_pointgacha_btn_count1.png", kPointSingle, -1);
        // The pack's size picks the picture, so there must be one for every size from 2 to 10. The
        // button carries its price as an int, and buttonEvent reads it back as exactly that type.
        KELButtonView* button =
            placeBottom(page, this, "gacha_pointgacha_btn_count" + std::to_string(pack) + ".png", kPointPack, 1);
        // The price that the page shows is the one the draw is checked against.
        button->setUserObject(packPrice);
    }
    addChild(page);
    m_page = page;
}

// ---- Shortages and the full box ------------------------------------------------------------------------------

void VQGachaLayer::showCoinGachaError(int price) {
    openShortage(true, price);
}

void VQGachaLayer::showPointGachaError(int price) {
    openShortage(false, price);
}

// Shows the price beside the player's balance. Only the coin popup offers a choice, as coins can
// be bought; the one for points is closed by a tap on its window.
void VQGachaLayer::openShortage(bool coin, int price) {
    KELView* popup = KELView::create();
    placeBackdrop(popup, this);
    KELButtonView* window = placeButton(popup, coin ? "gacha_coingacha_window_s.png" : "gacha_pointgacha_window_s.png",
                                        this, kPointZero, kShortageWindow);
    // The window is a button only to catch the tap that closes it, so it must not react like one
    // when pressed.
    window->setTouchDownEffectEnable(false);
    const Size size = window->getContentSize();
    window->setPosition({kDesignCentre.x - size.width / 2, kDesignCentre.y - size.height / 2 - 15});
    placeSprite(popup, "common_avatar_get_close.png", {115, 225});
    VQAvatar* avatar = VQAvatar::getInstance();
    placeNumber(popup, price, kPriceDigits, kAnchorCentre, coin ? Point{147, 154} : Point{131, 134},
                kShortageDigitScale);
    placeNumber(popup, coin ? avatar->getCoin() : avatar->getPoint(), kCountDigits, kAnchorCentre,
                coin ? Point{323, 154} : Point{335, 134}, kPageDigitScale);
    if (coin) {
        placeChoiceButton(popup, this, "common_avatar_btn_buy.png", kBuyCoins, -1);
        placeChoiceButton(popup, this, "itembox_shop_btn_nobuy.png", kDoNotBuy, 1);
    }
    addChild(popup, kShortageZ, kShortage);
}

void VQGachaLayer::hideCoinGachaError() {
    KELView* popup = getChildByTag<KELView>(kShortage);
    if (!popup) return;
    // Gives up the tag before the fade: a second tap no longer finds this popup, and a new one can
    // take the tag while the old one is still fading.
    popup->setTag(-1);
    fadeOutChildrenAndRemove(popup, FadeAway{.poppingTags = {kBuyCoins, kDoNotBuy}});
}

// The close button is looked for in the frame, every other one on the current page. A button that
// is not there is passed over, so callers may name the buttons of several pages at once.
void VQGachaLayer::setPageButton(int tag, bool on) {
    KELView* holder = tag == kClose ? getChildByTag<KELView>(kFrame) : m_page.get();
    if (auto* button = holder ? holder->getChildByTag<KELButtonView>(tag) : nullptr) button->setTouchEnable(on);
}

// Locks the ways out and the draw buttons of both pages while the notice stands;
// hideItemBoxFullError unlocks the same two sets, so a tag added to one method belongs in the
// other too.
void VQGachaLayer::showItemBoxFullError() {
    for (int tag : {kClose, kCoinReturn, kPointReturn}) setPageButton(tag, false);
    // A notice still standing is dropped first, so that the tag means the new one.
    removeChildByTag(kBoxFull);
    engine::Sprite* notice = placeSprite(this, "event_present_text.png", kPointZero, kNoticeZ, kBoxFull);
    // Half its own height above zero, so the notice rests on the lower edge of the screen.
    notice->setPosition({kDesignCentre.x, notice->getContentSize().height / 2});
    VQAvatarAnim::animBlowPopUp(notice, 0);
    for (int tag : {kCoinSingle, kCoinPack, kPointSingle, kPointPack}) setPageButton(tag, false);
    schedule<&VQGachaLayer::hideItemBoxFullError>(kNoticeSeconds);
}

void VQGachaLayer::hideItemBoxFullError(float) {
    // A scheduled method would come round again every 2 seconds, so it takes itself off at its
    // first call.
    unschedule<&VQGachaLayer::hideItemBoxFullError>();
    for (int tag : {kClose, kCoinReturn, kPointReturn}) setPageButton(tag, true);
    if (engine::Node* notice = getChildByTag(kBoxFull)) {
        // The notice keeps moving while it pops out; without its tag it cannot be mistaken for a
        // new one.
        notice->setTag(-1);
        VQAvatarAnim::popOutAndRemove(notice);
    }
    for (int tag : {kCoinSingle, kCoinPack, kPointSingle, kPointPack}) setPageButton(tag, true);
}

// Uncovers the page that showCoinGacha left hidden after the tutorial's draw. Without a tutorial
// it does nothing.
void VQGachaLayer::showTutorial() {
    if (KELView* pages = tutorial()) pages->setVisible(true);
}

// ---- The tutorial's switches ---------------------------------------------------------------------------------

void VQGachaLayer::setTouchEnableGachaClose(bool on) {
    // This switch and those below act on the button that exists at the moment. Pages are built
    // anew each time they are shown, so a page button has to be switched again after a change of
    // page, while the close button in the frame keeps its state.
    setPageButton(kClose, on);
}
void VQGachaLayer::setTouchEnableGachaBack(bool on) {
    setPageButton(kListReturn, on);
}
void VQGachaLayer::setTouchEnableGachaCoinGacha(bool on) {
    setPageButton(kCoinGacha, on);
}
void VQGachaLayer::setTouchEnableGachaPointGacha(bool on) {
    setPageButton(kPointGacha, on);
}
void VQGachaLayer::setTouchEnableGachaCoinGachaBack(bool on) {
    setPageButton(kCoinReturn, on);
}
void VQGachaLayer::setTouchEnableGachaCoinGachaSingle(bool on) {
    setPageButton(kCoinSingle, on);
}
void VQGachaLayer::setTouchEnableGachaCoinGachaSerial(bool on) {
    setPageButton(kCoinPack, on);
}

// ---- Buttons -------------------------------------------------------------------------------------------------

void VQGachaLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    VQAvatar* avatar = VQAvatar::getInstance();
    const int tag = button->getTag();
    // A case that ends in break goes on to the button sound at the bottom; one that returns stays
    // silent.
    switch (tag) {
        // The show's own taps make no sound.
        case kTapArea: animNext(); return;
        case kCoinSkip:
        case kPointSkip: animEnd(); return;
        case kBuyCoins:
            // The coin shop is added while the host can still be found from here; this layer ends
            // a step later.
            if (VQLayer* host = hostOf(this)) {
                host->addLayer(VQChargingItemLayer::create(VQChargingItemLayerFromTypeShop, nullptr));
            }
            callNextStep(this, [this] { end(); });
            return;
        // Changes of page wait for the next step, since they remove the page that holds the button
        // whose event is being handled.
        case kClose:
        case kListReturn: callNextStep(this, [this] { end(); }); break;
        case kCoinGacha: callNextStep(this, [this] { showCoinGacha(); }); break;
        case kPointGacha: callNextStep(this, [this] { showPointGacha(); }); break;
        case kCoinReturn:
        case kPointReturn: callNextStep(this, [this] { showGachaList(); }); break;
        case kCoinSingle:
            // Asked before the balance, so the tutorial's draw goes out however few coins the
            // player has.
            if (tutorialDue()) {
                g_oAPI.onGachaPremiumTutorial(this);
            } else if (avatar->getCoin() >= gacha::kCoinSinglePrice) {
                // Nothing is taken off here: the balance changes in drawn, once the server has
                // accepted the draw.
                g_oAPI.onGachaPremium(this);
            } else {
                callNextStep(this, [this] { showCoinGachaError(gacha::kCoinSinglePrice); });
            }
            break;
        case kCoinPack:
            if (avatar->getCoin() >= gacha::kCoinPackPrice) {
                g_oAPI.onGachaPremiumPack(this);
            } else {
                callNextStep(this, [this] { showCoinGachaError(gacha::kCoinPackPrice); });
            }
            break;
        case kPointSingle:
            if (avatar->getPoint() >= gacha::kPointPrice) {
                g_oAPI.onGacha(this);
            } else {
                callNextStep(this, [this] { showPointGachaError(gacha::kPointPrice); });
            }
            break;
        case kPointPack: {
            // The pointer form of any_cast gives null instead of throwing when no int is stored,
            // and the price of a single draw then stands in. A page built with 35 points has
            // stored 30.
            const int* kept = std::any_cast<int>(&button->getUserObject());
            const int price = kept ? *kept : gacha::kPointPrice;
            if (avatar->getPoint() >= price) {
                g_oAPI.onGachaPack(this);
            } else {
                // The price is captured by value because the call runs after this block has ended.
                callNextStep(this, [this, price] { showPointGachaError(price); });
            }
            break;
        }
        case kDoNotBuy:
        case kShortageWindow: hideCoinGachaError(); break;
        default: return;
    }
    playButtonSound();
}

// ---- Answers -------------------------------------------------------------------------------------------------

void VQGachaLayer::onGachaCompleted(picojson::object* result, VQAPIError* error) {
    // The answers differ only in the Draw they pass on, which decides in drawn how the result is
    // read, what it costs and which page follows.
    drawn(Draw::pointSingle, result, error);
}
void VQGachaLayer::onGachaPackCompleted(picojson::object* result, VQAPIError* error) {
    drawn(Draw::pointPack, result, error);
}
void VQGachaLayer::onGachaPremiumCompleted(picojson::object* result, VQAPIError* error) {
    drawn(Draw::coinSingle, result, error);
}
void VQGachaLayer::onGachaPremiumPackCompleted(picojson::object* result, VQAPIError* error) {
    drawn(Draw::coinPack, result, error);
}
void VQGachaLayer::onGachaPremiumTutorialCompleted(picojson::object* result, VQAPIError* error) {
    drawn(Draw::tutorial, result, error);
}

// Takes every draw's answer in a fixed order: failures are sorted out, the items read, the price
// booked, and the show begun in the next step. Nothing is changed on the avatar before the answer
// has proved good.
void VQGachaLayer::drawn(Draw draw, picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A failed request ends here with items and balance untouched.
    if (answer.failed()) return;
    if (!answer.ok()) {
        // Of the refusals, only the full item box gets a notice.
        if (answer.status() == "NG" && answer.text("error") == kBoxFullError) showItemBoxFullError();
        return;
    }
    const bool pack = draw == Draw::coinPack || draw == Draw::pointPack;
    const auto read = [](const JsonReader& item) { return VQAvatarItemData::createFrom(item, kGachaItemKeys, "item"); };
    if (pack) {
        // A pack's answer carries its items in a list, while a single draw's answer is itself the
        // item. Both ways replace what an earlier draw left in m_items.
        m_items = readAll<VQAvatarItemData>(answer.objects("list"), read);
    } else {
        m_items.clear();
        m_items.emplace_back(read(answer));
    }
    VQAvatar* avatar = VQAvatar::getInstance();
    const int count = static_cast<int>(m_items.size());
    switch (draw) {
        case Draw::coinSingle: avatar->setCoin(avatar->getCoin() - gacha::kCoinSinglePrice); break;
        case Draw::coinPack: avatar->setCoin(avatar->getCoin() - gacha::kCoinPackPrice); break;
        case Draw::pointSingle: avatar->setPoint(avatar->getPoint() - gacha::kPointPrice); break;
        // Charged by the items that came, not by the price on the button: 3 items cost 30 points
        // and an empty list costs nothing. The coin pack above has a flat price whatever its
        // count.
        case Draw::pointPack: avatar->setPoint(avatar->getPoint() - gacha::kPointPrice * count); break;
        case Draw::tutorial:
            // Stored and flushed at once, so tutorialDue turns false and the next single draw is
            // an ordinary paid one. The coins stay as they are.
            engine::Settings::getInstance()->setBool(VQGachaTutorialLayer::kSetting, true);
            engine::Settings::getInstance()->flush();
            // Lets showCoinGacha bring up the tutorial's last page the next time it builds the
            // coin page.
            m_isTutorialDraw = true;
            break;
    }
    // The tutorial's draw changed no balance, so the header still shows the right one.
    if (draw != Draw::tutorial) refreshBoardHeader();
    // The tutorial's draw is made on the coin page and so goes on to the coin show.
    const bool coin = draw == Draw::coinSingle || draw == Draw::coinPack || draw == Draw::tutorial;
    if (m_items.empty()) {
        // Nothing to show: the page comes back with the new balance.
        callNextStep(this, [this, coin] { coin ? showCoinGacha() : showPointGacha(); });
        return;
    }
    callNextStep(this, [this, coin] { coin ? showCoinGachaAnim() : showPointGachaAnim(); });
}
