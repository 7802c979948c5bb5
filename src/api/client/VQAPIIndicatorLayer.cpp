/*
 * Watches the shared count of open connections once a frame and shows or hides a blocking button
 * and a spinning icon together. init() builds both hidden and starts the frame updates; update()
 * finds them again by their tags.
 */
#include "api/client/VQAPIIndicatorLayer.h"

#include "api/client/VQAPI.h"
#include "data/Constants.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

using KelKit::KELButtonView;

namespace {

enum Tag { kBlocker = 1, kIcon = 2 };

constexpr Point kIconPosition{450, 290};
/// Five turns a second.
constexpr float kTurnSeconds = 0.2f;

}  // namespace

bool VQAPIIndicatorLayer::init() {
    if (!KELView::init()) return false;
    m_busy = false;

    // The picture is clear and as large as the screen, so the button blocks everywhere without being seen.
    KELButtonView* blocker = KELButtonView::buttonWithFile("common_overlay_alpla0.png", this);
    blocker->setTouchDownEffectEnable(false);
    blocker->setVisible(false);
    blocker->setTouchEnable(false);
    addChild(blocker, 0, kBlocker);

    engine::Sprite* icon = engine::Sprite::create("common_loading_ic.png");
    icon->setPosition(kIconPosition);
    icon->setVisible(false);
    icon->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
    addChild(icon, 0, kIcon);

    scheduleUpdate();
    return true;
}

void VQAPIIndicatorLayer::update(float /*dt*/) {
    const bool busy = g_oAPI.getConnectionNumber() != 0;
    // Acts only when the overlay has to change: going from one open request to three does nothing
    // here.
    if (busy == m_busy) return;
    m_busy = busy;
    auto* blocker = getChildByTag<KELButtonView>(kBlocker);
    blocker->setVisible(busy);
    blocker->setTouchEnable(busy);
    engine::Node* icon = getChildByTag(kIcon);
    icon->setVisible(busy);
    if (busy) {
        icon->resumeSchedulerAndActions();
    } else {
        // The rotation repeats forever and would go on turning the hidden icon, so it stops until
        // the next busy spell.
        icon->pauseSchedulerAndActions();
    }
}
