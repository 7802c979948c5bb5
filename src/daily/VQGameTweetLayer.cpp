#include "daily/VQGameTweetLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

void VQGameTweetLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
