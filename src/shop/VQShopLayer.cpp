#include "shop/VQShopLayer.h"

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"

void VQShopLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQAvatarLayer::getInstance()->removeLayer(this); });
}
