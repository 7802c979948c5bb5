#pragma once

#include "data/Constants.h"

class VQGameLayer;
class VQLayer;
namespace engine {
class Node;
}
namespace KelKit {
class KELButtonView;
class KELView;
}  // namespace KelKit

// What the item box, the mixing screen, the dressing room and the trophy book share.

/// The layer they are shown on: the main menu.
VQLayer* itemScreenLayer();
/// The board, whose header shows what changed; null before there is one.
VQGameLayer* itemBoard();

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
