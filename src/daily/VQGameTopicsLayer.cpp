/*
 * Leaves the board one step after it enters, when onEnter has returned.
 */
#include "daily/VQGameTopicsLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameTopicsLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
