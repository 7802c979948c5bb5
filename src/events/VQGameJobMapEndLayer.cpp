#include "events/VQGameJobMapEndLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameJobMapEndLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
