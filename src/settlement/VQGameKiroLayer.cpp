#include "settlement/VQGameKiroLayer.h"

#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

VQGameKiroLayer* VQGameKiroLayer::createWithKiro(VQGameKiro* kiro) {
    VQGameKiroLayer* screen = engine::create<VQGameKiroLayer>();
    if (screen) screen->m_kiro = kiro;
    return screen;
}

void VQGameKiroLayer::end() {
    VQGameLayer* board = VQGameLayer::getInstance();
    board->removeLayer(this);
    if (VQLife::getInstance()->getKukanID() != 2) return;
    VQSoundManager::getInstance()->changeBGM(VQSoundBGMGame);
    board->refreshMapForSyakaijin();
}

void VQGameKiroLayer::onEnter() {
    KelKit::KELView::onEnter();
    callNextStep(this, [this] { end(); });
}
