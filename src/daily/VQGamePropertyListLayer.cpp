/*
 * Leaves the board's queue in the step after onEnter, once entering is done.
 */
#include "daily/VQGamePropertyListLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGamePropertyListLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
