// The item box's windows: using an item, its warning and result, selling it, and wearing it.

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQReward.h"
#include "board/VQGameLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "items/VQItemDetailLayer.h"
#include "items/VQItemLayer.h"
#include "items/VQItemScreens.h"
#include "items/VQItemUseResultData.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

// Shorter than the 0.3 s that closeThen waits before its remover, so a fade comes to its end
// before the window is taken away.
constexpr float kFade = 0.25f;
// Both sale questions stand at {240, 80}. The wait gives the first one time to pop out before what
// follows it pops in.
constexpr float kSecondPopDelay = 0.25f;
// How long the selected item's detail stays after a use or a sale has been answered, before
// closeDetail takes it away.
constexpr float kDetailCloseDelay = 0.2f;
// Where the result picture stands. The stat change is laid out from this point: icons at x 185 and
// 270 on y 164, their digits 15 to the right of them on y 158.
constexpr Point kResultAt{240, 200};

// The parts of the windows, by tag within their window.
enum WindowPart {
    // These tags need to be unique only within one window, so some values serve twice:
    // kSecondQuestion and kWarningFrame are both 2, kStatBeforeDigits and kSaleItem both 7. Two
    // parts that can stand in the same window must not share a value. The window's buttons take
    // theirs from VQItemLayer::Tag, which starts at 102 for buttons, so keep the values here below
    // that.
    kQuestion = 1,
    kSecondQuestion = 2,
    kWarningFrame = 2,
    kWarningText = 3,
    kResultBack = 4,
    kResultPicture = 5,
    kStatBeforeIcon = 6,
    kStatBeforeDigits = 7,
    kStatAfterIcon = 8,
    kStatAfterDigits = 9,
    kResultText = 10,
    kSaleItem = 7,
};

const TextStyle kWarningStyle{.font = "Arial-Bold",
                              .size = 16,
                              .color = kTextColor,
                              .box = {300, 150},
                              .verticalAlign = engine::TextVerticalAlign::centre};
const TextStyle kResultStyle{.font = "Arial-Bold",
                             .size = 15,
                             .color = engine::kBlack,
                             .box = {300, 150},
                             .verticalAlign = engine::TextVerticalAlign::centre};
// Anchored at its bottom left, so the name stands on y 226, just above the description that hangs
// from y 220.
const TextStyle kSaleNameStyle{
    .font = "Helvetica", .size = 20, .color = engine::kBlack, .align = engine::TextAlign::left, .anchor = {0, 0}};
// Anchored at the top left with the text at the top, so a description of any length starts on the
// same line and runs down. The 240 by 80 box placed at {185, 220} reaches to x 425 and y 140.
const TextStyle kSaleTextStyle{.font = "Helvetica",
                               .size = 20,
                               .color = engine::kBlack,
                               .box = {240, 80},
                               .align = engine::TextAlign::left,
                               .verticalAlign = engine::TextVerticalAlign::top,
                               .anchor = {0, 1}};
// The same anchor as the price plate, left and half way up, so plate and amount line up on y 145
// and a longer amount grows to the right.
const TextStyle kPriceStyle{
    .font = "Helvetica", .size = 20, .color = {255, 127, 0}, .align = engine::TextAlign::left, .anchor = {0, 0.5f}};

// Null is allowed here and in the other fade and pop helpers, so the result of a lookup by tag can
// be passed straight in.
void fadeIn(engine::Node* node) {
    if (!node) return;
    // Cleared first, or the node could show at full strength before the action takes its first
    // step.
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(kFade));
}

// The node stays in its window afterwards, unseen. Taking it away is left to the closed...
// methods, which remove the whole window.
void fadeOut(engine::Node* node) {
    if (node) node->runAction(engine::FadeOut::create(kFade));
}

/// The look of a button, which is what fades.
engine::Node* lookOf(engine::Node* node) {
    // A null or a node that is no button gives null, which fadeIn and fadeOut pass over.
    auto* button = dynamic_cast<KELButtonView*>(node);
    return button ? button->getSprite() : nullptr;
}

void popIn(engine::Node* node, float delay = 0) {
    if (node) VQAvatarAnim::animBlowPopUp(node, delay);
}

void popOut(engine::Node* node) {
    if (node) VQAvatarAnim::animBlowPopDown(node, 0);
}

/// A window button off and popping out, when the window has it.
void dismiss(KELView* window, int tag) {
    auto* button = window ? window->getChildByTag<KELButtonView>(tag) : nullptr;
    if (!button) return;
    // The button stays in the window while it pops out, so touches go off first; otherwise a
    // second tap during the animation could send the same answer twice.
    button->setTouchEnable(false);
    popOut(button);
}

KELView* addWindow(engine::Node* box, int tag) {
    KELView* window = KELView::create();
    // The tag is also the drawing order: a warning (5) lies over a use window (4), and a sale
    // window (6) over both.
    box->addChild(window, tag, tag);
    return window;
}

/// The full-screen backdrop that keeps the box from touches while the window is up.
void addBackdrop(KELView* window, KelKit::KELButtonViewDelegate* delegate, int tag) {
    fadeIn(lookOf(placeBackdrop(window, delegate, kOverlayImage, tag)));
}

/// The pair of buttons under a question: OK left of the middle, cancel right of it.
void addChoice(KELView* window, KelKit::KELButtonViewDelegate* delegate, const char* ok, int okTag, const char* cancel,
               int cancelTag, float delay = 0) {
    // Placed at x 0 first because its width is known only once the button exists. It is then moved
    // so that its right edge is at 235: a button 100 wide goes to x 135. Cancel starts at 250
    // whatever its width.
    KELButtonView* yes = placeButton(window, ok, delegate, {0, 5}, okTag);
    moveToX(yes, 240 - yes->getContentSize().width - 5);
    popIn(yes, delay);
    popIn(placeButton(window, cancel, delegate, {250, 5}, cancelTag), delay);
}

// One row of the stat table in onUseResult. A value below 1 on either side means that there is no
// change to show or store.
struct StatChange {
    VQStat stat;
    int before;
    int after;
};

}  // namespace

// ---- Using -------------------------------------------------------------------------------------------------

void VQItemLayer::onUse() {
    // This window outlives the question: onUseResult puts the result into the same one, found
    // again by kUseWindowTag. It must therefore stay up until the answer has come.
    KELView* window = addWindow(this, kUseWindowTag);
    addBackdrop(window, this, kUseBackdrop);
    popIn(placeSprite(window, "itembox_use_conf.png", {240, 80}, 0, kQuestion));
    addChoice(window, this, "itembox_btn_use_ok.png", kUseOkButton, "itembox_btn_use_no.png", kUseCancelButton);
}

// Only starts the animations and turns the buttons off. The window is still a child of the box
// until closedUse removes it, which has to wait until they have run.
void VQItemLayer::closeUse() {
    KELView* window = getChildByTag<KELView>(kUseWindowTag);
    if (!window) return;
    popOut(window->getChildByTag(kQuestion));
    fadeOut(lookOf(window->getChildByTag(kUseBackdrop)));
    dismiss(window, kUseOkButton);
    dismiss(window, kUseCancelButton);
}

void VQItemLayer::closedUse() {
    removeChildByTag(kUseWindowTag);
    if (KELButtonView* use = screenButton(this, kMenuTag, kUseButton)) use->setVisible(true);
}

void VQItemLayer::onUseWarning(const std::string& text) {
    // A window of its own, so that closing the warning leaves a use window alone. Its backdrop has
    // the same tag as the one there, which works because the closers look it up within their own
    // window.
    KELView* window = addWindow(this, kWarningWindowTag);
    addBackdrop(window, this, kUseBackdrop);
    fadeIn(placeSprite(window, "itembox_use_message.png", kDesignCentre, 0, kWarningFrame));
    KELButtonView* close = placeButton(window, "itembox_use_close.png", this, {0, 160 - 65}, kWarningCloseButton);
    // Centres the button on x 240 by its real width: one 80 wide goes to x 200.
    moveToX(close, 240 - close->getContentSize().width / 2);
    fadeIn(close->getSprite());
    fadeIn(placeLabel(window, text, kWarningStyle, {240, 180}, 0, kWarningText));
}

void VQItemLayer::closeUseWarning() {
    KELView* window = getChildByTag<KELView>(kWarningWindowTag);
    if (!window) return;
    fadeOut(lookOf(window->getChildByTag(kUseBackdrop)));
    fadeOut(window->getChildByTag(kWarningFrame));
    if (auto* close = window->getChildByTag<KELButtonView>(kWarningCloseButton)) {
        close->setTouchEnable(false);
        fadeOut(close->getSprite());
    }
    fadeOut(window->getChildByTag(kWarningText));
}

void VQItemLayer::closedUseWarning() {
    removeChildByTag(kWarningWindowTag);
}

void VQItemLayer::onUseResult(VQItemUseResultData* result) {
    KELView* window = getChildByTag<KELView>(kUseWindowTag);
    // The player has closed the window already: nothing is shown, and nothing written.
    if (!window || !result) return;
    // The question and its buttons are still in the window at this point; makeUseResultEnd, called
    // right after this method, pops them out.
    fadeIn(placeSprite(window, "itemuse_back.png", kDesignCentre, 0, kResultBack));
    KELButtonView* ok = placeButton(window, "itemuse_ok.png", this, {0, 160 - 95}, kUseResultOkButton);
    moveToX(ok, 240 - ok->getContentSize().width / 2);
    fadeIn(ok->getSprite());
    fadeIn(placeLabel(window, result->getDescription(), kResultStyle, {240, 120}, 0, kResultText));
    // The picture is chosen by the result's ID: 12 gives itemuse_image_result12.png.
    fadeIn(placeSprite(window, "itemuse_image_result" + std::to_string(result->getID()) + ".png", kResultAt, 0,
                       kResultPicture));

    VQLife* life = VQLife::getInstance();
    // There may be no board. VQLife is written in every case below, the board only when it is
    // there.
    VQGameLayer* board = itemBoard();
    const StatChange changes[] = {
        {VQStat::chiryoku, result->getChiryokuBefore(), result->getChiryokuAfter()},
        {VQStat::tairyoku, result->getTairyokuBefore(), result->getTairyokuAfter()},
        {VQStat::miryoku, result->getMiryokuBefore(), result->getMiryokuAfter()},
    };
    // For example, 20 before and 25 after is shown and stored as 25, while a pair missing from the
    // answer arrives as -1 and is passed over.
    for (const auto& [stat, before, after] : changes) {
        // A stat whose value before or after is 0 did not change.
        if (before < 1 || after < 1) continue;
        for (const auto& [icon, digits, x, value] : {std::tuple{kStatBeforeIcon, kStatBeforeDigits, -55.f, before},
                                                     std::tuple{kStatAfterIcon, kStatAfterDigits, 30.f, after}}) {
            // All three stats use the same two places and tags, so the parts of an earlier one are
            // removed first. When several stats change, each is stored but the last in the table
            // is the one left on show.
            window->removeChildByTag(icon);
            window->removeChildByTag(digits);
            placeSprite(window, statIconOf(stat), {kResultAt.x + x, kResultAt.y - 36}, 0, icon);
            placeDigits(window, std::to_string(value), statDigitsOf(stat), kStatDigitCell, kStatDigitFirst,
                        {kResultAt.x + x + 15, kResultAt.y - 42}, 0, digits);
        }
        switch (stat) {
            case VQStat::chiryoku:
                life->setChiryoku(after);
                if (board) board->setParameterIntel(after, 0, false);
                break;
            case VQStat::tairyoku:
                life->setTairyoku(after);
                if (board) board->setParameterVital(after, 0, false);
                break;
            case VQStat::miryoku:
                life->setMiryoku(after);
                if (board) board->setParameterCharm(after, 0, false);
                break;
        }
    }
    // Only a value above 0 counts, here and for the warp below; otherwise what VQLife holds is
    // left as it is.
    if (result->getNextDeme() > 0) {
        life->setNextDeme(result->getNextDeme());
        if (board) board->updateRoulette();
    }
    if (result->getWarpMasu() > 0) {
        life->setMasu(result->getWarpMasu());
        // The car goes there once the box is left.
        if (board) board->setWarp(true);
    }
    // Comes after the loop on purpose: the 99s replace whatever the loop has just stored for the
    // three stats.
    if (result->get99Box()) {
        life->setChiryoku(99);
        life->setTairyoku(99);
        life->setMiryoku(99);
        if (board) board->updateParameter();
    }
}

// Clears away the question but keeps the window and its backdrop, since the result is now shown
// there. closeUseResult fades those later. The detail is closed even when the window has already
// gone.
void VQItemLayer::makeUseResultEnd() {
    if (KELView* window = getChildByTag<KELView>(kUseWindowTag)) {
        popOut(window->getChildByTag(kQuestion));
        dismiss(window, kUseOkButton);
        dismiss(window, kUseCancelButton);
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kDetailCloseDelay), engine::CallFunc::create([this] { closeDetail(); })}));
}

// Leaves out the question and its two buttons, which makeUseResultEnd has already sent away.
void VQItemLayer::closeUseResult() {
    KELView* window = getChildByTag<KELView>(kUseWindowTag);
    if (!window) return;
    fadeOut(lookOf(window->getChildByTag(kUseBackdrop)));
    fadeOut(window->getChildByTag(kResultBack));
    if (auto* ok = window->getChildByTag<KELButtonView>(kUseResultOkButton)) {
        ok->setTouchEnable(false);
        fadeOut(ok->getSprite());
    }
    // The stat parts exist only if a stat changed; fadeOut ignores the tags that find nothing.
    for (const WindowPart tag :
         {kResultText, kResultPicture, kStatBeforeIcon, kStatBeforeDigits, kStatAfterIcon, kStatAfterDigits}) {
        fadeOut(window->getChildByTag(tag));
    }
}

// Unlike closedUse, this does not show the use button again: the item has been used, and
// closeDetail pops the button out.
void VQItemLayer::closedUseResult() {
    removeChildByTag(kUseWindowTag);
}

// ---- Selling -----------------------------------------------------------------------------------------------

void VQItemLayer::onExp() {
    KELView* window = addWindow(this, kSaleWindowTag);
    addBackdrop(window, this, kSaleBackdrop);
    // With no item selected the window still opens, with the question alone.
    if (const VQAvatarItemData* item = selectedItem()) {
        // The item's parts are gathered in one view, so each of the three sale closers can fade
        // them in a loop without a tag for every part.
        KELView* view = KELView::create();
        placeSprite(view, "itembox_shop_list_back_l.png", {240, 190});
        placeSprite(view, VQAvatarItem::getItemName(item->getID(), item->getType(), VQLife::getInstance()->getSex()),
                    {132, 178})
            ->setScale(0.9f);
        placeLabel(view, item->getName(), kSaleNameStyle, {90, 226});
        placeLabel(view, item->getDescription(), kSaleTextStyle, {185, 220});
        placeSprite(view, "itembox_shop_list_price_l.png", {182, 145})->setAnchorPoint({0, 0.5f});
        placeLabel(view, KelKit::KELStringUtil::moneyFormat(item->getSaleMoney(), "$", ""), kPriceStyle, {230, 145});
        window->addChild(view, 0, kSaleItem);
    }
    popIn(placeSprite(window, "itembox_btn_sell_check.png", {240, 80}, 0, kQuestion));
    addChoice(window, this, "itembox_btn_sell_ok.png", kSaleOkButton, "itembox_btn_sell_no.png", kSaleCancelButton);
}

void VQItemLayer::closeExp() {
    KELView* window = getChildByTag<KELView>(kSaleWindowTag);
    if (!window) return;
    if (KELView* view = window->getChildByTag<KELView>(kSaleItem)) {
        // The children are faded one by one, not through the view that holds them, so anything
        // added to that view must be able to fade by itself.
        for (const auto& child : view->getChildren()) fadeOut(child);
    }
    popOut(window->getChildByTag(kQuestion));
    fadeOut(lookOf(window->getChildByTag(kSaleBackdrop)));
    dismiss(window, kSaleOkButton);
    dismiss(window, kSaleCancelButton);
}

// A plain cancel leaves the item selected, so its sell button must come back. After a sale or a
// refusal pass false, because closeDetail sends that button away.
void VQItemLayer::closedExp(bool cancelled) {
    removeChildByTag(kSaleWindowTag);
    if (KELButtonView* sell = screenButton(this, kMenuTag, kSellButton); sell && cancelled) sell->setVisible(true);
}

// Swaps the first question for a second one in the same window; the backdrop and the item stay as
// they are. The new buttons have tags of their own, because the old pair is still in the window
// while it pops out and a lookup by a shared tag could find the wrong one.
void VQItemLayer::makeExpRare() {
    KELView* window = getChildByTag<KELView>(kSaleWindowTag);
    if (!window) return;
    popOut(window->getChildByTag(kQuestion));
    dismiss(window, kSaleOkButton);
    dismiss(window, kSaleCancelButton);
    // The tag matters beyond the drawing: onItemSaleCompleted looks for it to learn which of the
    // two questions is up.
    popIn(placeSprite(window, "itembox_btn_sell_check2.png", {240, 80}, 0, kSecondQuestion), kSecondPopDelay);
    addChoice(window, this, "itembox_btn_sell_ok.png", kRareSaleOkButton, "itembox_btn_sell_no.png",
              kRareSaleCancelButton, kSecondPopDelay);
}

// The counterpart of closeExp once makeExpRare has run: it handles the second question and its
// buttons, and closeExp the first.
void VQItemLayer::closeExpRare() {
    KELView* window = getChildByTag<KELView>(kSaleWindowTag);
    if (!window) return;
    if (KELView* view = window->getChildByTag<KELView>(kSaleItem)) {
        for (const auto& child : view->getChildren()) fadeOut(child);
    }
    popOut(window->getChildByTag(kSecondQuestion));
    fadeOut(lookOf(window->getChildByTag(kSaleBackdrop)));
    dismiss(window, kRareSaleOkButton);
    dismiss(window, kRareSaleCancelButton);
}

void VQItemLayer::makeExpEnd() {
    if (KELView* window = getChildByTag<KELView>(kSaleWindowTag)) {
        popOut(window->getChildByTag(kQuestion));
        popOut(window->getChildByTag(kSecondQuestion));
        // Covers a sale with or without the second question, as dismiss skips the buttons that the
        // window does not have.
        for (const int tag : {kSaleOkButton, kSaleCancelButton, kRareSaleOkButton, kRareSaleCancelButton}) {
            dismiss(window, tag);
        }
        // The thanks is itself a button reporting to the box, so it can be tapped as well as the
        // close button beside it.
        KELButtonView* thanks = placeButton(window, "itembox_btn_sell_check1.png", this, {0, 0}, kSaleEndButton);
        moveToX(thanks, 240 - thanks->getContentSize().width / 2);
        popIn(thanks, kSecondPopDelay);
        KELButtonView* close = placeButton(window, "friend_close.png", this, {0, 0}, kSaleEndCloseButton);
        // Keeps the right edge 10 inside the screen's, whatever the picture's width.
        moveToX(close, kDesignSize.width - close->getContentSize().width - 10);
        popIn(close, kSecondPopDelay);
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kDetailCloseDelay), engine::CallFunc::create([this] { closeDetail(); })}));
}

// Closes what makeExpEnd put up. Both questions are gone by then, so only the item, the backdrop
// and the two end buttons are left to handle.
void VQItemLayer::closeExpEnd() {
    KELView* window = getChildByTag<KELView>(kSaleWindowTag);
    if (!window) return;
    if (KELView* view = window->getChildByTag<KELView>(kSaleItem)) {
        for (const auto& child : view->getChildren()) fadeOut(child);
    }
    fadeOut(lookOf(window->getChildByTag(kSaleBackdrop)));
    dismiss(window, kSaleEndButton);
    dismiss(window, kSaleEndCloseButton);
}

void VQItemLayer::closeDetail() {
    // The box is fetched only if a detail was open, so a call without one costs no request.
    // Whatever needs the selected item's index must read it before this runs, as the two answer
    // handlers below do.
    if (VQItemDetailLayer* detail = getDetail()) {
        detail->removeFromParent();
        g_oAPI.getItem(this);
    }
    popOutButton(screenButton(this, kMenuTag, kMixButton), m_isShowWash, kMixPlace);
    popOutButton(screenButton(this, kMenuTag, kSellButton), m_isShowExp, kSellPlace);
    // The three wear and use buttons share kWearPlace, and each goes by its own flag.
    popOutButton(screenButton(this, kMenuTag, kAvatarButton), m_isShowAvatar, kWearPlace);
    popOutButton(screenButton(this, kMenuTag, kAvatarFootButton), m_isShowAvatarFoot, kWearPlace);
    popOutButton(screenButton(this, kMenuTag, kUseButton), m_isShowUse, kWearPlace);
}

// ---- Answers -----------------------------------------------------------------------------------------------

void VQItemLayer::onItemUseCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A refused use leaves the window as it was, to try again or cancel.
    if (!answer.ok()) return;
    if (const VQItemDetailLayer* detail = getDetail()) {
        const int used = detail->getIndex();
        // Using an item closes the gap in the list, so the places after it move down by one. With
        // item 3 used, a worn index of 5 becomes 4 and one of 2 stays. The -1 for nothing worn is
        // never above a place in the list, so it stays too.
        if (m_useIndex > used) --m_useIndex;
        if (m_useFIndex > used) --m_useFIndex;
    }
    VQItemUseResultData* record = VQItemUseResultData::create();
    record->setID(answer.integer("id"));
    // The default of -1 makes a stat that the answer does not mention fall below 1, so onUseResult
    // leaves it alone.
    record->setChiryokuBefore(answer.integer("chiryokubefore", -1));
    record->setChiryokuAfter(answer.integer("chiryokuafter", -1));
    record->setTairyokuBefore(answer.integer("tairyokubefore", -1));
    record->setTairyokuAfter(answer.integer("tairyokuafter", -1));
    record->setMiryokuBefore(answer.integer("miryokubefore", -1));
    record->setMiryokuAfter(answer.integer("miryokuafter", -1));
    record->setNextDeme(answer.integer("nextdeme"));
    record->setWarpMasu(answer.integer("warpmasu"));
    record->set99Box(answer.flag("99box"));
    record->setDescription(answer.text("description"));
    onUseResult(record);
    makeUseResultEnd();
}

void VQItemLayer::onItemSaleCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) {
        // Nothing was sold: the window closes as on a cancel, and the box is fetched again to show what is so.
        KELView* window = getChildByTag<KELView>(kSaleWindowTag);
        // Each closer knows only the buttons of its own question, so the one that matches the
        // question on show has to be picked. Both removers pass false because closeDetail, called
        // below, deals with the sell button.
        if (window && window->getChildByTag(kSecondQuestion)) {
            closeThen([this] { closeExpRare(); }, [this] { closedExp(false); });
        } else {
            closeThen([this] { closeExp(); }, [this] { closedExp(false); });
        }
        closeDetail();
        return;
    }
    if (const VQItemDetailLayer* detail = getDetail()) {
        const int sold = detail->getIndex();
        // The same shift as after a use: with place 0 sold, a worn index of 1 becomes 0.
        if (m_useIndex > sold) --m_useIndex;
        if (m_useFIndex > sold) --m_useFIndex;
        // The list has not been fetched again yet, so the place still leads to the item just sold.
        // That holds only because makeExpEnd, which leads to the new fetch, comes last.
        if (const VQAvatarItemData* item = g_oAvatarItem.getItemData(sold)) {
            VQLife* life = VQLife::getInstance();
            // The new total is worked out here from the item's price, not read from the answer:
            // 500 held and an item sold for 120 gives 620. The board is given both the total and
            // the amount added.
            life->setMoney(life->getMoney() + item->getSaleMoney());
            if (VQGameLayer* board = itemBoard())
                board->setParameterMoney(life->getMoney(), item->getSaleMoney(), true);
        }
    }
    makeExpEnd();
}

void VQItemLayer::onAvatarCostumeSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.ok()) {
        if (const VQAvatarItemData* item = selectedItem()) {
            const std::string sex = VQLife::getInstance()->getSex();
            VQGameLayer* board = itemBoard();
            // The flag of the wear button on show tells whether the item is a costume or a foot
            // item. Just that half of the avatar is written, and kUnchanged keeps the other half
            // on the board.
            if (m_isShowAvatar) {
                VQAvatar::getInstance()->setItemID(item->getID());
                if (board) board->updateAvatar(item->getID(), VQAvatarCellLayer::kUnchanged, sex);
            } else if (m_isShowAvatarFoot) {
                VQAvatar::getInstance()->setFItemID(item->getID());
                if (board) board->updateAvatar(VQAvatarCellLayer::kUnchanged, item->getID(), sex);
            }
        }
    }
    // Refused or not, the dressing room comes next.
    freeze();
    callNextStep(this, [this] { toRoom(); });
}
