/*
 * Shows the first total-login bonus in a window and hands out the whole list when the layer ends.
 * init() leads to check(), which skips the window when the list is empty; that way and the close
 * button meet in end(). The list and the day counts belong to the login event manager, and the
 * layer holds no copy.
 */
#include "daily/start/VQGameTotalLoginBonusLayer.h"

#include <string>

#include "api/records/VQGameLoginEventManager.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQReward.h"
#include "daily/BoardCalls.h"
#include "daily/start/DailyRewards.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;

namespace {

constexpr auto kHeading = "loginbonus_sum.png";
constexpr auto kFrame = "event_item_back.png";
constexpr auto kClose = "common_game_btn_close.png";

constexpr Point kHeadingCentre{240, 286};
constexpr Point kRewardCentre{240, 150};

}  // namespace

bool VQGameTotalLoginBonusLayer::init() {
    if (!KELView::init()) return false;
    callNextStep(this, [this] { check(); });
    return true;
}

void VQGameTotalLoginBonusLayer::check() {
    // showBonus() takes the front of this list, which an empty list does not have, so it may be
    // reached only from the other branch.
    if (VQGameLoginEventManager::getInstance()->getTotalLoginBonus().empty()) {
        callNextStep(this, [this] { end(); });
    } else {
        callNextStep(this, [this] { showBonus(); });
    }
}

void VQGameTotalLoginBonusLayer::showBonus() {
    const VQGameLoginEventManager* manager = VQGameLoginEventManager::getInstance();
    VQAvatarItemData* shown = manager->getTotalLoginBonus().front();
    // Done before the name and the picture are looked up, so that both are taken from the
    // normalised reward.
    normaliseReward(shown);
    const std::string text = "今日で通算ログイン " + std::to_string(manager->getTotalLoginDays()) + "日目！\n『" +
                             rewardNameOf(shown) + "』をゲット！\n次回は通算ログイン " +
                             std::to_string(manager->getNextTotalLoginDays()) + "日目を目指そう！";

    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeList, nullptr, "", kOverlayImage);
    window->addImage(kHeading, kHeadingCentre, 1);
    window->addImage(kFrame, kDesignCentre, 1);
    window->addImage(rewardPictureOf(shown, VQLife::getInstance()->getSex()), kRewardCentre, 1);
    window->addContentCenterTop(text, kPointZero);
    window->addButtonRightTop(this, kClose, kCloseTag);
    addChild(window, 0, kWindowTag);
}

void VQGameTotalLoginBonusLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        if (tag != kCloseTag) return false;
        callNextStep(this, [this] { end(); });
        return true;
    });
}

void VQGameTotalLoginBonusLayer::showGetItem() {
    // Passes on the full list, not just the reward that the window showed.
    handOutBonuses(VQGameLoginEventManager::getInstance()->getTotalLoginBonus());
}

void VQGameTotalLoginBonusLayer::end() {
    // Handing out comes before closing, and also runs with an empty list when check() came
    // straight here.
    showGetItem();
    closeOnBoard(this);
}
