/*
 * Draws one owned property either as a tappable row of the list or as the detail card. create
 * passes the entry through init, which builds the chosen form, and stores the entry and the
 * listener afterwards; the building methods therefore work from their parameter and not from
 * m_entry. A tap on the background button goes through buttonEvent to the listener together with
 * the entry.
 */
#include "daily/property/VQGamePropertyListCellLayer.h"

#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/property/PropertyCard.h"
#include "engine/render/Sprite.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELStringUtil;

namespace {

constexpr auto kRowBack = "status_back.png";
constexpr auto kHeading = "status_headline_aseets.png";
constexpr Point kHeadingCentre{240, 274};
constexpr auto kValueCaption = "status_text_settlement_figure.png";
constexpr auto kCountCaption = "status_text_number_of_possessions.png";
// Labels are placed by their centre, so the name's box, 180 wide at x 168, starts at 78, close to
// the captions' left edge at 80.
constexpr TextStyle kRowText{.font = "Arial",
                             .size = 12,
                             .color = kPropertyOrange,
                             .box = {180, 15},
                             .align = engine::TextAlign::left,
                             .verticalAlign = engine::TextVerticalAlign::top};
constexpr Point kRowName{168, 59};
constexpr Point kRowValueCaption{80, 35};
constexpr Point kRowValue{225, 35};
constexpr Point kRowCountCaption{80, 19};
constexpr Point kRowCount{225, 18};

// Joins the number and the unit of its kind: 3 of a stock gives "3枚".
std::string countText(const VQGamePropertyListData* entry) {
    return std::to_string(entry->getCount()) + propertyCountUnit(entry->getType());
}

}  // namespace

VQGamePropertyListCellLayer* VQGamePropertyListCellLayer::create(VQGamePropertyListData* entry,
                                                                 VQGamePropertyListCellLayerDelegate* listener,
                                                                 VQGamePropertyListCellLayerType type) {
    auto* cell = engine::create<VQGamePropertyListCellLayer>(entry, type);
    if (!cell) return nullptr;
    cell->m_entry = entry;
    cell->m_listener = listener;
    if (!listener) {
        // A row without a listener gives up touch on its button. The card's block button belongs
        // to the window and has the same tag; a tap on it ends at the listener check in
        // buttonEvent.
        if (auto* back = cell->getChildByTag<KELButtonView>(kBackgroundTag)) back->setTouchEnable(false);
    }
    return cell;
}

bool VQGamePropertyListCellLayer::init(VQGamePropertyListData* entry, VQGamePropertyListCellLayerType type) {
    if (!KELView::init()) return false;
    // A null entry still makes a valid cell, only an empty one without a size of its own.
    if (!entry) return true;
    if (type == VQGamePropertyListCellLayerTypeRow) makeRow(entry);
    if (type == VQGamePropertyListCellLayerTypeDetail) makeCard(entry);
    return true;
}

void VQGamePropertyListCellLayer::makeRow(VQGamePropertyListData* entry) {
    KELButtonView* back = placeButton(this, kRowBack, this, kPointZero, kBackgroundTag);
    back->setTouchDownEffectEnable(false);
    // The row takes the size of its back image, and PropertyRows reads that height to stack the
    // rows.
    setContentSize(back->getContentSize());
    placeSprite(this, propertyPicture(entry->getID()), kPropertyRowPicture)->setScale(kPropertyPictureScale);
    placeLabel(this, entry->getName(), kRowText, kRowName);
    placeSprite(this, kValueCaption, kRowValueCaption)->setAnchorPoint({0, 0.5f});
    placeLabel(this, KELStringUtil::moneyFormat(entry->getValue(), "$", ""), kRowText, kRowValue);
    placeSprite(this, kCountCaption, kRowCountCaption)->setAnchorPoint({0, 0.5f});
    placeLabel(this, countText(entry), kRowText, kRowCount);
}

// The window is added first so that the heading and the texts lie over it. Positions are screen
// points, not offsets within kCardSize, so the cell has to stay at its parent's origin, with that
// parent at the screen's.
void VQGamePropertyListCellLayer::makeCard(VQGamePropertyListData* entry) {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addButtonBlock(this, kClearOverlayImage, kBackgroundTag);
    addChild(window);
    setContentSize(kCardSize);
    placeSprite(this, kHeading, kHeadingCentre);
    placeCardTop(this, entry->getName(), entry->getID());
    // The captions go down in steps of 19, each value 7 below its caption. Only the price hands
    // moneyFormat the words "非売品", not for sale; the settlement value hands it an empty text.
    placeCardRows(this, {{"status_text_purchase_price.png", 137,
                          KELStringUtil::moneyFormat(entry->getPrice(), "$", "非売品"), 130},
                         {kValueCaption, 118, KELStringUtil::moneyFormat(entry->getValue(), "$", ""), 111},
                         {kCountCaption, 99, countText(entry), 92}});
    placeCardDescription(this, entry->getDescription(), 83, 83);
}

void VQGamePropertyListCellLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != kBackgroundTag) return;
    // The listener is held weakly, so it is taken into a local pointer and checked before the
    // call.
    if (VQGamePropertyListCellLayerDelegate* listener = m_listener) listener->selectPropertyCell(m_entry);
}
