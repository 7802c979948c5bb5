/*
 * Has the board remove this layer one step after entering, so that onEnter() finishes first.
 */
#include "events/VQGameJobMapSelectionLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameJobMapSelectionLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
