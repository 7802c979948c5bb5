/*
 * Builds the view of one shop offer, either as a list row or as the larger card, and passes taps
 * on a row to its listener. create runs init, which picks makeRow or makeCard by the type, and
 * stores the entry and the listener afterwards. Later taps arrive in buttonEvent, which reads
 * those stored members. The grade shown on a row comes from assetValueGrade, a plain function of
 * value and price.
 */
#include "daily/property/VQGamePropertyShopCellLayer.h"

#include <cmath>

#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/property/PropertyCard.h"
#include "engine/render/Sprite.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;
using KelKit::KELStringUtil;

namespace {

constexpr auto kRowBack = "event_shop_item_back.png";
constexpr auto kRowShade = "event_shop_item_back_black.png";
constexpr auto kSoldOut = "event_shop_item_soldout.png";
constexpr auto kCardHeading = "shop_buy_check_text.png";
constexpr Point kCardHeadingCentre{240, 274};

constexpr TextStyle rowText(Color colour) {
    return {.font = "Arial",
            .size = 12,
            .color = colour,
            .box = {180, 50},
            .align = engine::TextAlign::left,
            .verticalAlign = engine::TextVerticalAlign::centre};
}
constexpr Point kRowName{168, 59};
constexpr Point kRowDescription{168, 33};
constexpr Point kRowPrice{168, 10};
constexpr Point kRowGrade{350, 10};

}  // namespace

// A value of 250 at a price of 100 gives 2.5 and the high grade; 199 is cut to 1.9 and gets the
// middle one. 129 is cut to 1.2, which is not above 1.2, so it falls to the low grade: the middle
// grade in effect begins at 1.3.
std::string assetValueGrade(int value, int price) {
    // Cut, not rounded, to one decimal, in the float steps that the grades were drawn up with.
    float ratio = 2.0f;
    // A price of 0 is never divided by; the ratio keeps its starting 2.0 and so gets the high
    // grade.
    if (price != 0) {
        const float share = static_cast<float>(value) / static_cast<float>(price);
        const float tenths = share * 10.0f;
        ratio = static_cast<float>(std::floor(tenths) / 10.0);
    }
    if (ratio >= 2.0f) return "資産価値:高";
    if (ratio > 1.2f) return "資産価値:中";
    return "資産価値:低";
}

VQGamePropertyShopCellLayer* VQGamePropertyShopCellLayer::create(VQGamePropertyShopData* entry,
                                                                 VQGamePropertyShopCellLayerType type,
                                                                 VQGamePropertyShopCellLayerColor color,
                                                                 VQGamePropertyShopCellLayerDelegate* listener) {
    // The members are still unset while the views are being built, which is why makeRow and
    // makeCard take the entry as a parameter and must not read m_entry.
    auto* cell = engine::create<VQGamePropertyShopCellLayer>(entry, type, color);
    if (!cell) return nullptr;
    cell->m_entry = entry;
    cell->m_type = type;
    cell->m_listener = listener;
    cell->m_color = color;
    return cell;
}

bool VQGamePropertyShopCellLayer::init(VQGamePropertyShopData* entry, VQGamePropertyShopCellLayerType type,
                                       VQGamePropertyShopCellLayerColor) {
    if (!KELView::init()) return false;
    // A null entry still gives a valid cell, just an empty one without a content size of its own.
    if (!entry) return true;
    if (type == VQGamePropertyShopCellLayerTypeRow) makeRow(entry);
    if (type == VQGamePropertyShopCellLayerTypeDetail) makeCard(entry);
    return true;
}

// The background button comes first because the cell takes its size from it and the rest lies on
// top. Not buyable and sold out are separate flags: a row can show the shade, the stamp, both or
// neither.
void VQGamePropertyShopCellLayer::makeRow(VQGamePropertyShopData* entry) {
    KELButtonView* back = placeButton(this, kRowBack, this, kPointZero, kBackgroundTag);
    back->setTouchDownEffectEnable(false);
    setContentSize(back->getContentSize());
    placeSprite(this, propertyPicture(entry->getID()), kPropertyRowPicture)->setScale(kPropertyPictureScale);
    placeLabel(this, entry->getName(), rowText(kPropertyOrange), kRowName);
    placeLabel(this, entry->getDescription(), rowText({0, 0, 0}), kRowDescription);
    placeLabel(this, "購入金額:" + KELStringUtil::moneyFormat(entry->getPrice(), "$", ""), rowText(kPropertyOrange),
               kRowPrice);
    TextStyle grade = rowText(kPropertyOrange);
    grade.box = {300, 80};
    placeLabel(this, assetValueGrade(entry->getValue(), entry->getPrice()), grade, kRowGrade);
    if (!entry->getBuyable()) {
        // On top of the row, it takes every tap and selects nothing.
        placeButton(this, kRowShade, this, kPointZero)->setTouchDownEffectEnable(false);
    }
    // The stamp goes in after the shade and sits at the same place as the property's picture.
    if (entry->getSoldout()) placeSprite(this, kSoldOut, kPropertyRowPicture);
}

void VQGamePropertyShopCellLayer::makeCard(VQGamePropertyShopData* entry) {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage(kCardHeading, kCardHeadingCentre, 1);
    // kBlockTag has the same value as kBackgroundTag, so buttonEvent does not tell a tap on this
    // block from a tap on a row. What keeps a card from selecting anything is the null listener
    // that the shop creates it with.
    window->addButtonBlock(this, kClearOverlayImage, kBlockTag);
    addChild(window);
    setContentSize(kCardSize);
    placeCardTop(this, entry->getName(), entry->getID());
    placeCardRows(
        this,
        {{"status_text_purchase_price.png", 137, KELStringUtil::moneyFormat(entry->getPrice(), "$", "非売品"), 130},
         {"status_text_settlement_figure.png", 118, KELStringUtil::moneyFormat(entry->getValue(), "$", ""), 111}});
    placeCardDescription(this, entry->getDescription(), 100, 102);
}

void VQGamePropertyShopCellLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != kBackgroundTag) return;
    // The listener is held weakly and read once into a pointer, so a tap that comes after the shop
    // has gone does nothing.
    if (VQGamePropertyShopCellLayerDelegate* listener = m_listener) listener->selectPropertyCell(m_entry);
}
