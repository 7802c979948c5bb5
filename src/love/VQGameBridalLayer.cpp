#include "love/VQGameBridalLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameBridalLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
