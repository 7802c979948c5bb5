#pragma once

#include <initializer_list>
#include <string>

#include "data/Constants.h"

namespace engine {
class Node;
}
namespace KelKit {
class KELButtonView;
}

// What the rows and cards of the property shop and of the owned property share: the picture of a property, the
// orange of their writing, and the card's name, picture, captioned values and description, in screen points.

inline constexpr Color kPropertyOrange{255, 127, 0};
inline constexpr Point kPropertyRowPicture{38, 38};
inline constexpr float kPropertyPictureScale = 0.66f;

/// "property" + id + ".png".
std::string propertyPicture(int id);

/// The card's name at the top and the property's picture under it.
void placeCardTop(engine::Node* card, const std::string& name, int id);

/// A caption picture on the left and its value on the right.
struct CardRow {
    const char* caption;
    float captionY;
    std::string value;
    float valueY;
};
void placeCardRows(engine::Node* card, std::initializer_list<CardRow> rows);
/// The caption of the description at its height, and the description, its top level with the caption's top; the
/// description is placed from `base`.
void placeCardDescription(engine::Node* card, const std::string& text, float captionY, float base);

/// A window's close button, shown working or hidden without touch or pressed tint, while a card covers it.
void setCloseButtonShown(KelKit::KELButtonView* close, bool shown);
