/*
 * Runs the shop from the list of offers through the card, the purchase and the refresh that
 * follows. A tapped row sets m_selected and opens the card; buying sends the offer's id, and the
 * answer brings up a result window. Its OK button leads, by way of a notice if an item was lost,
 * to a request for the action, and that answer rebuilds the list with new offers and the money
 * left. Leaving uses the same request with id 0, so m_mode decides how its answer is read. The
 * scroll position is saved along the way so that the rebuilt list opens where the player was.
 */
#include "daily/property/VQGamePropertyShopLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/BoardCalls.h"
#include "daily/property/PropertyCard.h"
#include "engine/actions/Action.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELScrollView;
using KelKit::KELView;

namespace {

constexpr auto kHeading = "shop_asset_buy_text.png";
constexpr Point kHeadingCentre{240, 274};
constexpr auto kMoneyCaption = "shop_dollar_text.png";
constexpr Point kMoneyCaptionCentre{190, 245};
constexpr Point kMoneyCentre{215, 245};
constexpr TextStyle kMoneyStyle{
    .font = "Helvetica", .size = 12, .color = {255, 127, 0}, .box = {180, 15}, .align = engine::TextAlign::right};
constexpr auto kClose = "common_game_btn_close.png";
constexpr auto kBuy = "event_shop_btn_buy.png";
constexpr auto kCancel = "event_shop_btn_change.png";
// The card's two buttons stand this far left and right of the middle, on the bottom edge.
constexpr float kCardButtonSpread = 70;
constexpr float kCardButtonBottom = 3;
constexpr auto kAbandonHeading = "event_minus.png";
constexpr Point kAbandonHeadingCentre{240, 286};
constexpr auto kAbandonFigure = "window_avatar_minus.png";
constexpr Point kAbandonFigureCentre{240, 97};

/// The unit that the stock of a kind is counted in.
const char* stockUnit(const std::string& type) {
    return type == "h" ? "件" : type == "s" ? "枚" : "個";
}

// Leaves the removal to an action instead of doing it on the spot, because the caller may be
// inside the event of a button that belongs to the node being removed. A null node is ignored.
void removeSoon(engine::Node* node) {
    if (node) node->runAction(engine::RemoveSelf::create());
}

}  // namespace

VQGamePropertyShopLayer* VQGamePropertyShopLayer::createWithPropertyShopData(const VQGamePropertyShopList& offers) {
    auto* shop = engine::make<VQGamePropertyShopLayer>();
    return shop->initWithPropertyShopData(offers) ? shop : nullptr;
}

bool VQGamePropertyShopLayer::initWithPropertyShopData(const VQGamePropertyShopList& offers) {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    // The offers go first: showProperty fills its scroll view from m_rows, which would still be
    // empty otherwise.
    setPropertyShopData(offers);
    showProperty();
    return true;
}

// Replaces the offers and builds one row for each, in the same order. The list already on screen
// is left alone; rebuildProperty swaps it afterwards.
void VQGamePropertyShopLayer::setPropertyShopData(const VQGamePropertyShopList& offers) {
    m_offers = offers;
    std::vector<engine::Ref<KELView>> rows;
    for (const auto& offer : m_offers) {
        rows.emplace_back(VQGamePropertyShopCellLayer::create(offer, VQGamePropertyShopCellLayerTypeRow, 0, this));
    }
    m_rows.setRows(rows);
}

void VQGamePropertyShopLayer::showProperty() {
    m_topRowIndex = 0;
    KELView* frame = KELView::create();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage(kHeading, kHeadingCentre, 1);
    window->addImage(kMoneyCaption, kMoneyCaptionCentre, 1);
    window->addButtonRightTop(this, kClose, kCloseTag);
    placeLabel(window, "", kMoneyStyle, kMoneyCentre, 0, kMoneyTag);
    KELScrollView* list = makeScroll(0);
    list->setPosition(PropertyRows::kListPosition);
    window->addChild(list, 0, kListTag);
    frame->addChild(window, 0, kWindowTag);
    addChild(frame, 0, kFrameTag);
    // Has to come after the frame has been added, because setMoney finds the label by walking from
    // this layer through the frame to the window. Before that it would find nothing and leave the
    // label empty.
    setMoney(VQLife::getInstance()->getMoney());
}

KELScrollView* VQGamePropertyShopLayer::makeScroll(int start) {
    return m_rows.makeScroll(this, start);
}

// The window is a child of the frame, not of this layer, so the lookup takes two steps. It gives
// null until showProperty has run, and callers check for that.
VQGameWindow* VQGamePropertyShopLayer::getWindow() const {
    engine::Node* frame = getChildByTag(kFrameTag);
    return frame ? frame->getChildByTag<VQGameWindow>(kWindowTag) : nullptr;
}

KELScrollView* VQGamePropertyShopLayer::getList() const {
    VQGameWindow* window = getWindow();
    return window ? window->getChildByTag<KELScrollView>(kListTag) : nullptr;
}

void VQGamePropertyShopLayer::setMoney(std::int64_t money) {
    VQGameWindow* window = getWindow();
    if (auto* label = window ? window->getChildByTag<engine::Label>(kMoneyTag) : nullptr) {
        label->setString(KelKit::KELStringUtil::moneyFormat(money, "$", ""));
    }
}

void VQGamePropertyShopLayer::kelScrollViewDidScroll(KELScrollView* view) {
    // Saved on scrolling, together with the top row, because rebuildProperty needs both: the row
    // to start building from and the exact offset to return to.
    m_savedOffset = view->getViewOffset();
    m_rows.follow(view);
    m_topRowIndex = m_rows.getTop();
}

// Movement updates the offset alone; the rows and the top index are brought up to date in
// kelScrollViewDidScroll.
void VQGamePropertyShopLayer::kelScrollViewDidMotion(KELScrollView* view) {
    m_savedOffset = view->getViewOffset();
}

void VQGamePropertyShopLayer::selectPropertyCell(VQGamePropertyShopData* entry) {
    // Takes the offset at the moment of the tap, so that the refresh after a purchase returns to
    // what the player saw even if no scroll event has reported it.
    if (KELScrollView* list = getList()) m_savedOffset = list->getViewOffset();
    m_selected = entry;
    showConfirm();
    playButtonSound();
}

// Opens the card for m_selected, which must be set beforehand. The shop's close button is hidden
// while the card is up, and both the buy and the cancel branch of buttonEvent bring it back.
void VQGamePropertyShopLayer::showConfirm() {
    hideCloseButton();
    KELView* confirm = KELView::create();
    confirm->addChild(
        VQGamePropertyShopCellLayer::create(m_selected, VQGamePropertyShopCellLayerTypeDetail, 0, nullptr));
    KELButtonView* buy = placeButton(confirm, kBuy, this, kPointZero, kBuyTag);
    // Taking off half the button's width puts its middle, not its left edge, 70 left of the
    // screen's middle; the cancel button mirrors it 70 to the right. The spacing thus holds
    // whatever the width of the pictures.
    buy->setPosition({kDesignCentre.x - buy->getContentSize().width / 2 - kCardButtonSpread, kCardButtonBottom});
    KELButtonView* cancel = placeButton(confirm, kCancel, this, kPointZero, kCancelTag);
    cancel->setPosition({kDesignCentre.x - cancel->getContentSize().width / 2 + kCardButtonSpread, kCardButtonBottom});
    addChild(confirm, 0, kConfirmTag);
}

void VQGamePropertyShopLayer::showCloseButton() {
    VQGameWindow* window = getWindow();
    setCloseButtonShown(window ? window->getButton(kCloseTag) : nullptr, true);
}

void VQGamePropertyShopLayer::hideCloseButton() {
    VQGameWindow* window = getWindow();
    setCloseButtonShown(window ? window->getButton(kCloseTag) : nullptr, false);
}

void VQGamePropertyShopLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    // The handler returns true for the tags it deals with and false for others.
    onReleaseInside(button, event, [this, button](int tag) {
        switch (tag) {
            case kCloseTag:
                // Stops a second tap from sending the request again while the answer is awaited. A
                // failed leave goes through showCloseButton to make the button usable again.
                button->setTouchEnable(false);
                m_modeBeforeLeaving = m_mode;
                m_mode = kModeLeaving;
                // An id of 0 stands for buying nothing, that is, leaving. Purchases answer to the
                // same callback, so the mode has to be set before the request goes out.
                g_oAPI.onPropertyShopSelection(this, 0);
                return true;
            // The card is not removed here. showResult takes it down once the purchase has gone
            // through; after a failed answer it is still open, to try again or cancel.
            case kBuyTag:
                showCloseButton();
                if (m_selected) g_oAPI.onPropertyShopSelection(this, m_selected->getID());
                return true;
            case kCancelTag:
                showCloseButton();
                removeSoon(getChildByTag(kConfirmTag));
                return true;
            case kResultOkTag: callNextStep(this, [this] { checkItemAbandon(); }); return true;
            case kNoticeCloseTag:
            case VQGameWindow::kBodyTag:
                g_oAPI.onAction(this);
                // The next step of the chain is asked for at once, but the notice goes a step
                // later, since the tap being handled may come from a button inside it.
                callNextStep(this, [this] { hideItemAbandon(); });
                return true;
            default: return false;
        }
    });
}

void VQGamePropertyShopLayer::onPropertyShopSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) {
        // A leave that did not go through leaves the shop open as it was, the close button working.
        if (m_mode == kModeLeaving) {
            m_mode = m_modeBeforeLeaving;
            showCloseButton();
        }
        return;
    }
    // An answer without an action is read as an empty one, so that leaving does not depend on it
    // being there.
    const JsonReader action = answer.object("action").value_or(JsonReader());
    if (m_mode == kModeLeaving) {
        end();
        return;
    }
    // The result window comes up before any reward is looked at. m_selected is kept, as its name
    // is shown here and its price is needed once the action is answered.
    showResult();
    if (action.integer("itemid") > 0) {
        VQAvatarItemData* item = VQAvatarItemData::create();
        item->setID(action.integer("itemid"));
        item->setRare(action.integer("itemrare"));
        item->setType(action.text("itemtype"));
        item->setName(action.text("itemname"));
        item->setDescription(action.text("itemdescription"));
        item->setCount(action.integer("itemcount"));
        item->setKyuyo(action.integer("itemkyuyo"));
        item->setChiryoku(action.integer("itemchiryoku"));
        item->setTairyoku(action.integer("itemtairyoku"));
        item->setMiryoku(action.integer("itemmiryoku"));
        // A gained item gets its popup straight away, whereas a lost one is only remembered here
        // and told of after the result's OK. If the answer names both, the gained one alone is
        // handled.
        queueRewardPopup(item);
    } else if (action.integer("abandonitemid") > 0) {
        m_abandonItemID = action.integer("abandonitemid");
        m_abandonItemName = action.text("abandonitemname");
    }
}

void VQGamePropertyShopLayer::showResult() {
    // Removed directly, as this runs from a server answer and not from a button on the card.
    if (engine::Node* confirm = getChildByTag(kConfirmTag)) removeChild(confirm);
    VQGameWindow* result = VQGameWindow::create(VQGameWindowTypeText, this, "", kOverlayImage);
    result->addContent((m_selected ? m_selected->getName() : std::string()) + "を購入しました。", kPointZero);
    result->addButton(this, "propose_btn_ok.png", kResultOkTag, "", 0);
    addChild(result, 0, kResultTag);
}

// Decides what follows the result's OK. With no lost item the action is requested now; otherwise
// the notice comes first and the request waits until it is closed.
void VQGamePropertyShopLayer::checkItemAbandon() {
    if (m_abandonItemID <= 0) {
        g_oAPI.onAction(this);
    } else {
        showItemAbandon();
    }
}

void VQGamePropertyShopLayer::showItemAbandon() {
    if (engine::Node* result = getChildByTag(kResultTag)) removeChild(result);
    VQGameWindow* notice = VQGameWindow::create(VQGameWindowTypeList, this, "", kOverlayImage);
    notice->addContent("アイテムボックスがいっぱいなので、" + m_abandonItemName + "は埋めた。", kPointZero);
    notice->addButtonRightTop(this, kClose, kNoticeCloseTag);
    notice->addImage(kAbandonHeading, kAbandonHeadingCentre, 1);
    notice->addImage(kAbandonFigure, kAbandonFigureCentre, 1);
    addChild(notice, 0, kNoticeTag);
}

void VQGamePropertyShopLayer::hideItemAbandon() {
    if (engine::Node* notice = getChildByTag(kNoticeTag)) removeChild(notice);
}

// Finishes a purchase. A failed answer, or one without a shop, changes neither the offers nor the
// money.
void VQGamePropertyShopLayer::onActionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    const auto shop = answer.object("propertyshop");
    if (!shop) return;
    // Must be read before rebuildProperty, which clears the selection. Without a selection nothing
    // is taken off.
    const int paid = m_selected ? m_selected->getPrice() : 0;
    VQLife* life = VQLife::getInstance();
    // The stored money is not reduced yet, so the price is taken off by hand here. With 1000 in
    // hand and a purchase of 300, the new offers are read against 700, the same sum that is stored
    // below.
    VQGamePropertyShopList offers = readPropertyShop(*shop, life->getMoney() - paid);
    for (const auto& offer : offers) {
        // A negative remainder leaves the description as it is. Otherwise the stock is appended:
        // type "h" with 3 left adds "(残り3件)", and 0 left is written out too.
        if (offer->getRemain() < 0) continue;
        offer->setDescription(offer->getDescription() + "(残り" + std::to_string(offer->getRemain()) +
                              stockUnit(offer->getType()) + ")");
    }
    setPropertyShopData(offers);
    // The server has charged it already; the money shown follows only now.
    life->setMoney(life->getMoney() - paid);
    rebuildProperty();
}

// Puts the shop back into its browsing state with fresh rows. setPropertyShopData and the change
// of the stored money must come before it, because the list and the money label are drawn from
// them.
void VQGamePropertyShopLayer::rebuildProperty() {
    // Clearing the selection also keeps a further action answer from taking the same price off
    // twice.
    m_selected = nullptr;
    m_mode = kModeRefreshed;
    m_abandonItemID = 0;
    m_abandonItemName.clear();
    removeSoon(getChildByTag(kResultTag));
    removeSoon(getChildByTag(kConfirmTag));
    // The old list is looked up before the new one joins the window, since both carry kListTag and
    // the old one leaves through an action.
    removeSoon(getList());
    if (VQGameWindow* window = getWindow()) {
        // Building starts at the saved top row, and the saved offset is then set on the new view,
        // so the list does not jump back to its beginning.
        KELScrollView* list = makeScroll(m_topRowIndex);
        list->setPosition(PropertyRows::kListPosition);
        list->setViewOffset(m_savedOffset);
        window->addChild(list, 0, kListTag);
    }
    setMoney(VQLife::getInstance()->getMoney());
}

void VQGamePropertyShopLayer::end() {
    // The header is redrawn after the closing, so the board shows the money as purchases have left
    // it.
    closeOnBoard(this);
    redrawBoardHeader();
}
