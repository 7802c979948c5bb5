#pragma once

#include <string>

#include "data/Constants.h"

class VQGameLayer;
class VQLayer;
namespace engine {
class Node;
}
namespace KelKit {
class KELButtonView;
class KELButtonViewDelegate;
class KELScrollView;
class KELView;
}  // namespace KelKit

// What the item box, the mixing screen, the dressing room and the trophy book share.

/// The layer they are shown on: the main menu.
VQLayer* itemScreenLayer();
/// The board, whose header shows what changed; null before there is one.
VQGameLayer* itemBoard();

/// The tags that the item box, the mixing screen and the dressing room share; each screen takes them in with
/// `using enum item_screen::Part`. A screen holds its touch blocker and its container; the container holds the
/// header, the grid view and the menu; the grid view holds the grid itself and the page label, the menu the box
/// counter, and the header and the menu their background.
namespace item_screen {
enum Part : int {
    kBlockerTag = 1,
    kContainerTag = 2,
    kHeaderTag = 1,
    kGridTag = 2,
    kMenuTag = 3,
    kBackgroundTag = 1,
    kScrollTag = 2,
    kCounterTag = 3,
    kPageTag = 4,
};
}  // namespace item_screen

/// Where the shop button stands on the item box and the mixing screen.
inline constexpr Point kItemScreenShopPlace{340, -10};

/// Adds the full-screen touch blocker and the empty container to the screen, and returns the container.
KelKit::KELView* addScreenBase(KelKit::KELView* screen, KelKit::KELButtonViewDelegate* delegate);

// Finding the pieces of a screen built that way; each is null when it is missing.
KelKit::KELView* screenContainer(const engine::Node* screen);
/// A view of the container: the header, the grid view, the menu.
KelKit::KELView* screenPart(const engine::Node* screen, int tag);
/// A button in one of those views.
KelKit::KELButtonView* screenButton(const engine::Node* screen, int partTag, int tag);
/// The paged grid of items, in the grid view.
KelKit::KELScrollView* screenScroll(const engine::Node* screen);
/// Writes "page/pages" for a box of that many entries into the grid view's page label.
void showScreenPage(const engine::Node* screen, int page, int count);

/// Lets the button take touches or not; nothing when there is no button.
void setTouchable(KelKit::KELButtonView* button, bool enable);

/// The header of a screen: its full-screen background, the closing button at the top right and the return button
/// at the top left.
KelKit::KELView* makeScreenHeader(const std::string& background, KelKit::KELButtonViewDelegate* delegate, int closeTag,
                                  int returnTag);
/// The grid in its box frame with the page label, the next-page arrow on the left and, on the right, the
/// previous-page arrow, or only a hit area of its size when it is not drawn.
KelKit::KELView* makeGridView(KelKit::KELScrollView* grid, KelKit::KELButtonViewDelegate* delegate, int nextTag,
                              int previousTag, bool previousDrawn);
/// "5/100個": the items in the box over its capacity.
std::string boxCounterText();
/// That count, in the menu of the item box or of the mixing screen.
void placeBoxCounter(KelKit::KELView* menu);

/// Moves the node sideways to x, at its own height.
void moveToX(engine::Node* node, float x);

/// The button's look when it cannot be used: greyed, or back to its own colours.
void greyOut(KelKit::KELButtonView* button, bool grey);

/// The action buttons that come and go with what is selected; `shown` is the button's flag.
/// Shown: visible at its place, touchable, popping in. Nothing when it is shown already.
void popUpButton(KelKit::KELButtonView* button, bool& shown, Point place);
/// Hidden at once and untouchable. Nothing when it is not shown.
void hideButton(KelKit::KELButtonView* button, bool& shown);
/// Untouchable, popping out from its place, hidden at the end. Nothing when it is not shown.
void popOutButton(KelKit::KELButtonView* button, bool& shown, Point place);
