/*
 * Takes itself off the board in the step after onEnter, not during it.
 */
#include "daily/VQGameSerialLoginBonusLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameSerialLoginBonusLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
