/*
 * Takes itself off the overlay one step after entering, not within onEnter.
 */
#include "daily/VQBookLayer.h"

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"

void VQBookLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQAvatarLayer::getInstance()->removeLayer(this); });
}
