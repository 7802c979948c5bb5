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

/// The tags that the item box, the mixing screen and the dressing room share inside their header and grid views.
enum VQItemScreenPart { kItemScreenBackgroundTag = 1, kItemScreenGridTag = 2, kItemScreenPageTag = 4 };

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
