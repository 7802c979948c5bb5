/*
 * Holds the layout that property cards have in common: callers pass the texts and the heights,
 * while the columns, styles and pictures are fixed here. Each function adds its sprites and labels
 * straight to the given node and keeps nothing, so calling one twice on a card draws its part
 * twice.
 */
#include "daily/property/PropertyCard.h"

#include "app/widgets/Placing.h"
#include "engine/render/Sprite.h"
#include "toolkit/views/KELButtonView.h"

namespace {

constexpr Point kName{240, 235};
constexpr TextStyle kNameStyle{.font = "Arial",
                               .size = 16,
                               .color = kPropertyOrange,
                               .box = {230, 30},
                               .verticalAlign = engine::TextVerticalAlign::top};
constexpr Point kPicture{240, 190};
constexpr float kCaptionX = 110;
constexpr float kValueX = 260;
// The box is taller than a line and its text sits at the top, which is why callers give a value a
// lower y than its caption, such as 130 against 137.
constexpr TextStyle kValueStyle{.font = "Arial",
                                .size = 14,
                                .color = kPropertyOrange,
                                .box = {180, 30},
                                .align = engine::TextAlign::left,
                                .verticalAlign = engine::TextVerticalAlign::top};
constexpr auto kExplanation = "status_text_explanation.png";
constexpr Size kDescriptionBox{180, 75};

// Anchored at the middle of its left edge, so captions of different widths all start at the same
// x.
engine::Sprite* placeCaption(engine::Node* card, const char* caption, float y) {
    engine::Sprite* sprite = placeSprite(card, caption, {kCaptionX, y});
    sprite->setAnchorPoint({0, 0.5f});
    return sprite;
}

}  // namespace

std::string propertyPicture(int id) {
    return "property" + std::to_string(id) + ".png";
}

void placeCardTop(engine::Node* card, const std::string& name, int id) {
    placeLabel(card, name, kNameStyle, kName);
    placeSprite(card, propertyPicture(id), kPicture)->setScale(kPropertyPictureScale);
}

void placeCardRows(engine::Node* card, std::initializer_list<CardRow> rows) {
    for (const CardRow& row : rows) {
        placeCaption(card, row.caption, row.captionY);
        placeLabel(card, row.value, kValueStyle, {kValueX, row.valueY});
    }
}

void placeCardDescription(engine::Node* card, const std::string& text, float captionY, float base) {
    const float captionHeight = placeCaption(card, kExplanation, captionY)->getContentSize().height;
    TextStyle style = kValueStyle;
    style.box = kDescriptionBox;
    // The label is placed by its centre, half a box below the base. With base equal to captionY,
    // adding half the caption's height brings both tops level: for base 83 and a caption 14 high,
    // the centre is 83 - 37.5 + 7 = 52.5 and the top 90.
    placeLabel(card, text, style, {kValueX, base - kDescriptionBox.height / 2 + captionHeight / 2});
}

void setCloseButtonShown(KelKit::KELButtonView* close, bool shown) {
    // Null is accepted because a caller looks the button up by tag and may not find it.
    if (!close) return;
    close->setVisible(shown);
    close->setTouchEnable(shown);
    close->setTouchDownEffectEnable(shown);
}
