#include "love/VQGameBridalProposeHistoryLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameBridalProposeHistoryLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
