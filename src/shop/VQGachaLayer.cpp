/*
 * Hands itself to the avatar layer for removal once it is entered.
 */
#include "shop/VQGachaLayer.h"

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"

void VQGachaLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQAvatarLayer::getInstance()->removeLayer(this); });
}
