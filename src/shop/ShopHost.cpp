/*
 * Lets a shop screen change what its layer shows without holding a reference to that layer. The
 * layer is looked up as the screen's parent on each call; without one, the calls do nothing.
 */
#include "shop/ShopHost.h"

#include "app/widgets/Placing.h"
#include "app/widgets/VQLayer.h"
#include "board/VQGameLayer.h"
#include "shop/VQShopLayer.h"

VQLayer* hostOf(KelKit::KELView* screen) {
    return screen ? dynamic_cast<VQLayer*>(screen->getParent()) : nullptr;
}

void handOver(KelKit::KELView* screen, KelKit::KELView* next) {
    VQLayer* host = hostOf(screen);
    if (!host) return;
    // Added before `screen` is removed, so that a successor is already waiting.
    host->addLayer(next);
    host->removeLayer(screen);
}

void leave(KelKit::KELView* screen) {
    if (VQLayer* host = hostOf(screen)) host->removeLayer(screen);
}

void openShopMenu(KelKit::KELView* screen) {
    if (VQLayer* host = hostOf(screen)) host->addLayer(VQShopLayer::create());
}

void refreshBoardHeader() {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->updateParameter();
}
