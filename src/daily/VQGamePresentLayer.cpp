/*
 * Takes itself off the board one step after entering, not within onEnter.
 */
#include "daily/VQGamePresentLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGamePresentLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
