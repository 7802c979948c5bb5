#include "items/VQRoomLayer.h"

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"

VQRoomLayer* VQRoomLayer::create(int kind) {
    VQRoomLayer* room = engine::create<VQRoomLayer>();
    if (room) room->m_kind = kind;
    return room;
}

void VQRoomLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQAvatarLayer::getInstance()->removeLayer(this); });
}
