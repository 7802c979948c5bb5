#include "events/VQGameEventLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

VQGameEventLayer* VQGameEventLayer::createWithEvent(VQGameEvent* event) {
    VQGameEventLayer* screen = engine::create<VQGameEventLayer>();
    if (screen) screen->m_event = event;
    return screen;
}

void VQGameEventLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
