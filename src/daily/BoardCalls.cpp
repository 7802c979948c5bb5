#include "daily/BoardCalls.h"

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "app/widgets/VQLayer.h"
#include "board/VQGameLayer.h"

namespace {

/// A shown screen is the child of the layer that shows it: the board, or the main-menu overlay.
void closeOnLayer(KelKit::KELView* screen) {
    if (!screen) return;
    if (auto* layer = dynamic_cast<VQLayer*>(screen->getParent())) layer->removeLayer(screen);
}

}  // namespace

void closeOnBoard(KelKit::KELView* screen) {
    closeOnLayer(screen);
}

void closeOnOverlay(KelKit::KELView* screen) {
    closeOnLayer(screen);
}

void normaliseReward(VQAvatarItemData* reward) {
    VQAvatarGetItemLayer::checkData(reward);
}

void queueRewardPopup(VQAvatarItemData* reward) {
    VQAvatarLayer::getInstance()->addGetItemLayer(reward);
}

void showSidePanelChange(SidePanelValue value, int total, int change) {
    // Without a board there is no side panel to show it on.
    if (!VQGameLayer::isInstance()) return;
    VQGameLayer* board = VQGameLayer::getInstance();
    switch (value) {
        case SidePanelValue::coin: board->setParameterCoin(total, change, true); break;
        case SidePanelValue::loveTicket: board->setParameterLoveTicket(total, change, true); break;
        case SidePanelValue::point: board->setParameterPoint(total, change, true); break;
    }
}

void redrawBoardHeader() {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->updateParameter();
}
