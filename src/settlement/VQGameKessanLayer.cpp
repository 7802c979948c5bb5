/*
 * Creates the settlement layer with its record and, on entering, hands callNextStep the step that
 * takes the layer off the board.
 */
#include "settlement/VQGameKessanLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

VQGameKessanLayer* VQGameKessanLayer::createWithKessan(VQGameKessan* kessan) {
    VQGameKessanLayer* screen = engine::create<VQGameKessanLayer>();
    if (screen) screen->m_kessan = kessan;
    return screen;
}

void VQGameKessanLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
