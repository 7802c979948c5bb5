#include "items/VQTrophyLayer.h"

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"

void VQTrophyLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQAvatarLayer::getInstance()->removeLayer(this); });
}
