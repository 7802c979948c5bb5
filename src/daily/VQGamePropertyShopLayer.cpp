/*
 * Keeps the shop entries it is created with and takes itself off the board one step after
 * entering.
 */
#include "daily/VQGamePropertyShopLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

VQGamePropertyShopLayer* VQGamePropertyShopLayer::createWithPropertyShopData(
    const std::vector<engine::Ref<VQGamePropertyShopData>>& entries) {
    VQGamePropertyShopLayer* shop = engine::create<VQGamePropertyShopLayer>();
    // A failed create gives null, which is passed on.
    if (shop) shop->m_entries = entries;
    return shop;
}

void VQGamePropertyShopLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
