#include "love/VQGameBridalListLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameBridalListLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
