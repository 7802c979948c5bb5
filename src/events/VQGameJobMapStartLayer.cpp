/*
 * Leaves the board by a deferred call, since onEnter() is still running here.
 */
#include "events/VQGameJobMapStartLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameJobMapStartLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
