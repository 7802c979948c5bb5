/*
 * Forwards requests of the LOVE time screens to the layer that shows them, the main-menu overlay
 * or the board, holding no state of its own. The car pins and the panel counts are dropped when
 * isInstance() says there is no board, whereas the overlay is fetched without such a check.
 */
#include "love/LoveBoardCalls.h"

#include "app/menu/VQAvatarLayer.h"
#include "board/VQGameLayer.h"

void leaveBoard(KelKit::KELView* screen) {
    // A shown screen is the child of the layer that shows it: the board.
    if (auto* layer = screen ? dynamic_cast<VQLayer*>(screen->getParent()) : nullptr) layer->removeLayer(screen);
}

void showOnOverlay(KelKit::KELView* screen) {
    if (screen) VQAvatarLayer::getInstance()->addLayer(screen);
}

void leaveOverlay(KelKit::KELView* screen) {
    if (screen) VQAvatarLayer::getInstance()->removeLayer(screen);
}

void leaveOverlayCurrent() {
    VQAvatarLayer::getInstance()->removeCurrentLayer();
}

// A null screen answers false, even when the overlay shows nothing and its current view is null
// too.
bool isOverlayCurrent(const KelKit::KELView* screen) {
    return screen && VQAvatarLayer::getInstance()->getCurrentView() == screen;
}

void queuePresentPopup(VQAvatarItemData* present) {
    if (present) VQAvatarLayer::getInstance()->addGetItemLayer(present);
}

void redrawCarPins() {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->updatePlayerCarPin();
}

// `total` is the count to show and `change` the difference; both are passed on as they are.
void showLovePanelChange(LovePanelValue value, int total, int change) {
    // Without a board there is no side panel to show it on.
    if (!VQGameLayer::isInstance()) return;
    VQGameLayer* board = VQGameLayer::getInstance();
    switch (value) {
        case LovePanelValue::coin: board->setParameterCoin(total, change, true); break;
        case LovePanelValue::loveTicket: board->setParameterLoveTicket(total, change, true); break;
        case LovePanelValue::point: board->setParameterPoint(total, change, true); break;
    }
}
