#include "daily/BoardCalls.h"

#include "app/widgets/VQLayer.h"

namespace {

/// The layer that shows the screen: a shown screen is the layer's child.
void closeOnLayer(KelKit::KELView* screen) {
    if (!screen) return;
    if (auto* layer = dynamic_cast<VQLayer*>(screen->getParent())) layer->removeLayer(screen);
}

}  // namespace

// TODO: the board's and the overlay's singletons, once they are built.
void closeOnBoard(KelKit::KELView* screen) {
    closeOnLayer(screen);
}

void closeOnOverlay(KelKit::KELView* screen) {
    closeOnLayer(screen);
}

void normaliseReward(VQAvatarItemData* /*reward*/) {}

void queueRewardPopup(VQAvatarItemData* /*reward*/) {}

void showSidePanelChange(SidePanelValue /*value*/, int /*total*/, int /*change*/) {}

void redrawBoardHeader() {}
