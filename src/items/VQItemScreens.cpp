#include "items/VQItemScreens.h"

#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQLayer.h"
#include "board/VQGameLayer.h"
#include "toolkit/views/KELButtonView.h"

namespace {

constexpr Color kGrey{166, 166, 166};

void hideAtTheEnd(engine::Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

VQLayer* itemScreenLayer() {
    return VQAvatarLayer::getInstance();
}

VQGameLayer* itemBoard() {
    return VQGameLayer::isInstance() ? VQGameLayer::getInstance() : nullptr;
}

void moveToX(engine::Node* node, float x) {
    if (node) node->setPosition({x, node->getPositionY()});
}

void greyOut(KelKit::KELButtonView* button, bool grey) {
    if (!button) return;
    button->setColor(grey ? kGrey : engine::kWhite);
}

void popUpButton(KelKit::KELButtonView* button, bool& shown, Point place) {
    if (!button || shown) return;
    shown = true;
    button->setVisible(true);
    button->stopAllActions();
    button->setPosition(place);
    button->setTouchEnable(true);
    VQAvatarAnim::animBlowPopUp(button, 0);
}

void hideButton(KelKit::KELButtonView* button, bool& shown) {
    if (!button || !shown) return;
    shown = false;
    button->setVisible(false);
    button->setTouchEnable(false);
}

void popOutButton(KelKit::KELButtonView* button, bool& shown, Point place) {
    if (!button || !shown) return;
    shown = false;
    button->setVisible(true);
    button->stopAllActions();
    button->setPosition(place);
    button->setTouchEnable(false);
    VQAvatarAnim::animBlowPopDown(button, 0, hideAtTheEnd);
}
