#include "events/VQGameJobMapStartLayer.h"

#include "api/records/VQGameJob.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQManualLayer.h"
#include "engine/actions/Action.h"
#include "engine/storage/Settings.h"
#include "events/BoardLink.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewEvent;

namespace {

constexpr auto kNextKey = "next";
constexpr Point kTextTopLeft{90, 230};
constexpr Point kHerFigure{210, 105};
constexpr Point kHisFigure{270, 105};
constexpr float kFigureScale = 0.5f;

}  // namespace

bool VQGameJobMapStartLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    showStart();
    return true;
}

void VQGameJobMapStartLayer::showStart() {
    refresh();
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeJobMap, this, kNextKey, kOverlayImage);
    window->addContent(std::to_string(run->getThreshold()) + "ポイントゲットでクリアです。\n頑張りましょう！",
                       kTextTopLeft);
    window->addImage("job_event.png", {240, 274}, 1);
    window->addImage("job_event_text.png", {240, 245}, 1);
    window->addButtonCenterBottom(this, "common_game_btn_next.png", kNextTag);
    addChild(window);
    // The training's best uniform, on her and, facing her, on him.
    VQAvatarCellLayer* her = VQAvatarCellLayer::create(run->getRank3ItemID(), 0, "f", nullptr);
    her->setPosition(kHerFigure);
    her->setScale(kFigureScale);
    window->addChild(her);
    VQAvatarCellLayer* him = VQAvatarCellLayer::create(run->getRank3ItemID(), 0, "m", nullptr);
    him->setPosition(kHisFigure);
    him->setScaleX(-kFigureScale);
    him->setScaleY(kFigureScale);
    window->addChild(him);
    m_window = window;
}

void VQGameJobMapStartLayer::buttonEvent(KELButtonView* button, KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this, button](int tag) {
        const auto* key = std::any_cast<std::string>(&button->getUserObject());
        const bool body = tag == VQGameWindow::kBodyTag && key && *key == kNextKey;
        if (tag != kNextTag && !body) return false;
        callNextStep(this, [this] { end(); });
        return true;
    });
}

void VQGameJobMapStartLayer::end() {
    boardlink::closeOnBoard(this);
    engine::Settings* settings = engine::Settings::getInstance();
    if (settings->getBool(kManualKey, false)) return;
    VQManualLayer::getInstance()->show("tutorial_job.png");
    settings->setBool(kManualKey, true);
    settings->flush();
}

void VQGameJobMapStartLayer::refresh() {
    if (VQGameWindow* window = m_window) window->runAction(engine::RemoveSelf::create());
    m_window = nullptr;
}

void VQGameJobMapStartLayer::refreshOverlay() {
    if (VQGameWindow* window = m_window) window->removeChildByTag(kOverlayTag);
}
