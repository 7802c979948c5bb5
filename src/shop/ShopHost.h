#pragma once

class VQLayer;

namespace KelKit {
class KELView;
}

/// The layer that shows a shop screen: the main menu's, whose child the screen is while it is on show. A screen
/// opens the next one on it and removes itself from it.
VQLayer* hostOf(KelKit::KELView* screen);

/// Queues `next` behind `screen` on the screen's layer and takes `screen` away, so that `next` comes up in its place.
void handOver(KelKit::KELView* screen, KelKit::KELView* next);
/// Takes the screen off its layer, which shows whatever waits.
void leave(KelKit::KELView* screen);
/// Queues the shop menu on the screen's layer, when the screen has one.
void openShopMenu(KelKit::KELView* screen);

/// Redraws the board's header from the records, when there is a board.
void refreshBoardHeader();
