/*
 * Passes what the event screens ask on to the board and to the main-menu overlay through their
 * singletons, and keeps no state of its own. Whatever is asked of the board is dropped without a
 * word while no board exists, since getInstance is called on it only after isInstance has said
 * yes. The overlay is handled differently: queueing a popup or opening a screen goes straight to
 * its instance, and closing one asks first whether it exists.
 */
#include "events/BoardLink.h"

#include "app/menu/VQAvatarLayer.h"
#include "board/VQGameLayer.h"
#include "board/VQGameTelopLayer.h"

namespace boardlink {

void closeOnBoard(KelKit::KELView* screen) {
    if (screen && VQGameLayer::isInstance()) VQGameLayer::getInstance()->removeLayer(screen);
}

void backToTitle() {
    if (!VQGameLayer::isInstance()) return;
    VQGameLayer* board = VQGameLayer::getInstance();
    // The flag and the ticker are dealt with while the board is still in place. Removal comes last
    // because it may release the board, and the pointer must not be used after it.
    board->setReloginFlag(true);
    // The ticker shows nothing more on a board that is going.
    if (auto* telop = board->getChildByTag<VQGameTelopLayer>(VQGameLayer::kTelopTag)) telop->resetSchedule();
    board->removeFromParent();
}

void showHeaderValue(HeaderValue value, int total, int change, bool animate) {
    // Without a board there is no header to show it in.
    if (!VQGameLayer::isInstance()) return;
    VQGameLayer* board = VQGameLayer::getInstance();
    switch (value) {
        case HeaderValue::intel: board->setParameterIntel(total, change, animate); break;
        case HeaderValue::vital: board->setParameterVital(total, change, animate); break;
        case HeaderValue::charm: board->setParameterCharm(total, change, animate); break;
        case HeaderValue::coin: board->setParameterCoin(total, change, animate); break;
        case HeaderValue::loveTicket: board->setParameterLoveTicket(total, change, animate); break;
        case HeaderValue::point: board->setParameterPoint(total, change, animate); break;
    }
}

// Money has a function apart from showHeaderValue because its total needs 64 bits. The change
// stays an int, so a caller with a wider change has to narrow it first.
void showHeaderMoney(std::int64_t money, int change, bool animate) {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->setParameterMoney(money, change, animate);
}

void showHeaderJobName(const std::string& name) {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->setParameterJobName(name);
}

void redrawCarPins() {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->updatePlayerCarPin();
}

void showWorkingAgeMap() {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->refreshMapForSyakaijin();
}

void startJobMap() {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->jobMapStart();
}

void endJobMap() {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->jobMapEnd();
}

void boardSays(const std::string& text) {
    if (VQGameLayer::isInstance()) VQGameLayer::getInstance()->interruptTalk(text);
}

void queueRewardPopup(VQAvatarItemData* reward) {
    if (reward) VQAvatarLayer::getInstance()->addGetItemLayer(reward);
}

void openOnOverlay(KelKit::KELView* screen) {
    if (screen) VQAvatarLayer::getInstance()->addLayer(screen);
}

void closeOnOverlay(KelKit::KELView* screen) {
    if (screen && VQAvatarLayer::isInstance()) VQAvatarLayer::getInstance()->removeLayer(screen);
}

}  // namespace boardlink
