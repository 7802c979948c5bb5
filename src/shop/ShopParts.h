#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "data/Constants.h"

namespace engine {
class DigitLabel;
class Node;
}  // namespace engine

namespace KelKit {
class KELButtonView;
class KELButtonViewDelegate;
}  // namespace KelKit

// What the shop and gacha screens share in drawing their popups.

/// The digit strips of counts and prices; all but the rarity's start at "+".
struct DigitStrip {
    const char* picture;
    Size cell;
    char first = '+';
};
inline constexpr DigitStrip kCountDigits{"gacha_num.png", {10, 15}};
inline constexpr DigitStrip kPriceDigits{"gacha_num_lg.png", {10, 15}};
inline constexpr DigitStrip kLargeDigits{"gacha_num_r.png", {15, 20}};
inline constexpr DigitStrip kPackDigits{"gacha_num_g.png", {10, 15}};
inline constexpr DigitStrip kRarityDigits{"gacha_result_rare_num.png", {15, 20}, '0'};

inline constexpr Point kAnchorRightMiddle{1, 0.5f};
inline constexpr Point kAnchorCentre{0.5f, 0.5f};

/// A number in a strip, anchored as told at the point.
engine::DigitLabel* placeNumber(engine::Node* parent, long long value, const DigitStrip& strip, Point anchor, Point at,
                                float scale = 1, int tag = -1);

/// The grey of a button that cannot be pressed, and the white that brings it back.
void setButtonLive(KelKit::KELButtonView* button, bool live);
/// Taps off and tinted as told, without changing the look otherwise.
void setButtonTint(KelKit::KELButtonView* button, bool grey);

/// A button of a popup's choice, at the bottom: `side` −1 stands left of the centre, 1 right of it. It pops up.
KelKit::KELButtonView* placeChoiceButton(engine::Node* popup, KelKit::KELButtonViewDelegate* delegate, const char* file,
                                         int tag, float side);
/// The buttons under `tags` go: dead and retagged at once, so that a new button may take a tag, then popped out.
void popOutButtons(engine::Node* popup, std::initializer_list<int> tags);
/// A purchase is done: the popup's window under `windowTag` turns into the one that shows the coins before and
/// after, and the two counts go on it.
void showCoinsBeforeAfter(engine::Node* popup, int windowTag, long long before, long long after);
/// A popup's way out: after a moment `hide` fades it, and once that has played `done` tells the shop.
void closeAfterFade(engine::Node* popup, std::function<void()> hide, std::function<void()> done);
