/*
 * Asks the board to remove it one step after onEnter, not within it.
 */
#include "daily/VQGameTotalLoginBonusLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameTotalLoginBonusLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
