// The full-screen frame animations of the board: the warp that carries the car to another square, and the LOVE time
// opening and alert. Each plays its sections one after another in a view that keeps every touch from the board.

#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAnimQueue.h"
#include "app/widgets/VQManualLayer.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMapLayer.h"
#include "board/VQPlayerCar.h"
#include "engine/actions/Action.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Settings.h"

namespace {

constexpr auto kWarpFile = "warp_anim.sam";
constexpr auto kLoveTimeFile = "lovetime.sam";
constexpr auto kWarpParticles = "warp.plist";
constexpr auto kLoveTimeHelpKey = "manual_lovetime1";
constexpr auto kLoveTimeHelp = "tutorial_lovetime1.png";
constexpr float kWarpDelay = 0.3f;
constexpr float kCarFadeIn = 0.6f;
constexpr float kCarShrink = 0.6f;
constexpr float kCarFadeOut = 0.2f;

/// A view of the design size that takes every touch, for an animation to play in.
KelKit::KELView* makeAnimationView() {
    KelKit::KELView* view = KelKit::KELView::create();
    view->setContentSize(kDesignSize);
    KelKit::KELButtonView* blocker =
        KelKit::KELButtonView::buttonWithNode(engine::Node::create(), nullptr, kDesignSize);
    blocker->setTouchDownEffectEnable(false);
    view->addChild(blocker);
    return view;
}

SuperAnim::SuperAnimNode* animationNode(engine::Node* view) {
    return view ? view->getChildByTag<SuperAnim::SuperAnimNode>(VQGameLayer::kAnimNodeTag) : nullptr;
}

}  // namespace

// ---- The warp ------------------------------------------------------------------------------------------------

void VQGameLayer::startWarp() {
    removeAllLayer();
    m_warp = false;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kWarpDelay), engine::CallFunc::create([this] { flyCar(); })}));
}

void VQGameLayer::flyCar() {
    if (VQGameMapLayer* view = getMapView()) view->flyCar();
}

void VQGameLayer::toWarp() {
    // A LOVE time animation that began while the car flew off would keep the board's touches for ever once the warp
    // took its place: it steps aside, and plays again after the warp.
    if (KelKit::KELView* loveTime = m_animView; loveTime && !m_loveTimeSections.empty()) {
        m_waitingAnimations.insert(m_waitingAnimations.begin(), std::move(m_loveTimeSections));
        m_loveTimeSections.clear();
        removeLayer(loveTime);
    }
    m_animSectionQueue.clear();
    m_animView = nullptr;
    KelKit::KELView* view = makeAnimationView();
    if (SuperAnim::SuperAnimNode* node = makeFullScreenAnimation(kWarpFile, kAnimNodeTag, this)) {
        view->addChild(node, 0, kAnimNodeTag);
    }
    m_animSectionQueue = {"warp_start", "warp-loop", "warp-loop", "warp_car", "warp_end"};
    if (engine::ParticleSystem* particles = engine::ParticleSystem::create(kWarpParticles)) {
        particles->setPosition(kDesignCentre);
        view->addChild(particles, kWarpParticleTag, kWarpParticleTag);
    }
    m_animView = view;
    VQAvatarLayer::getInstance()->addLayer(view);
    playAnimNext();
}

void VQGameLayer::endWarp() {
    KelKit::KELView* view = m_animView;
    if (!view) return;
    if (auto* particles = view->getChildByTag<engine::ParticleSystem>(kWarpParticleTag)) particles->stopSystem();
    if (engine::Node* car = view->getChildByTag(kWarpCarTag)) car->runAction(engine::FadeOut::create(kCarFadeOut));
}

void VQGameLayer::didEndWarp() {
    if (KelKit::KELView* view = m_animView) VQAvatarLayer::getInstance()->removeLayer(view);
    m_animView = nullptr;
    changeMap(m_mainMap, VQLife::getInstance()->getMasu());
    showKiroDistance(true);
    playWaitingAnimation();
}

// ---- Playing the sections ------------------------------------------------------------------------------------

void VQGameLayer::playLoveTimeAnimation(std::vector<std::string> sections) {
    // A second animation would take the place of the first, whose view would then keep the board's touches for ever.
    if (m_animView) {
        m_waitingAnimations.push_back(std::move(sections));
        return;
    }
    m_animSectionQueue.clear();
    m_animView = nullptr;
    KelKit::KELView* view = makeAnimationView();
    m_loveTimeSections = sections;
    m_animSectionQueue = std::move(sections);
    if (SuperAnim::SuperAnimNode* node = makeFullScreenAnimation(kLoveTimeFile, kAnimNodeTag, this)) {
        view->addChild(node, 0, kAnimNodeTag);
    }
    m_animView = view;
    addLayer(view);
    playAnimNext();
}

void VQGameLayer::playWaitingAnimation() {
    if (m_animView || m_waitingAnimations.empty()) return;
    std::vector<std::string> sections = std::move(m_waitingAnimations.front());
    m_waitingAnimations.erase(m_waitingAnimations.begin());
    playLoveTimeAnimation(std::move(sections));
}

void VQGameLayer::playAnimNext() {
    KelKit::KELView* view = m_animView;
    SuperAnim::SuperAnimNode* node = animationNode(view);
    if (!node || m_animSectionQueue.empty()) return;
    const std::string section = m_animSectionQueue.front();
    m_animSectionQueue.erase(m_animSectionQueue.begin());
    node->PlaySection(section, isLoopSection(section));
    if (section == "lovetime_start" || section == "lovetime_alert") {
        VQSoundManager::getInstance()->playEffect(VQSoundEffectLoveTime, false);
    } else if (section == "warp_start") {
        VQGameMapLayer* map = getMapView();
        if (VQPlayerCar* car = map ? map->copyPlayerCar() : nullptr) {
            car->setPosition(kDesignCentre);
            view->addChild(car, kWarpCarTag, kWarpCarTag);
            VQPlayerCar::fadein(car, kCarFadeIn);
        }
    } else if (section == "warp_car") {
        if (engine::Node* car = view->getChildByTag(kWarpCarTag)) {
            car->runAction(engine::EaseIn::create(engine::ScaleTo::create(kCarShrink, 0), 5));
        }
    } else if (section == "warp_end") {
        endWarp();
    }
}

void VQGameLayer::OnAnimSectionEnd(int, const std::string& sectionName) {
    const KelKit::KELView* playing = m_animView;
    if (sectionName == "warp_end") {
        if (SuperAnim::SuperAnimNode* node = animationNode(m_animView)) node->Pause();
        didEndWarp();
    } else if (sectionName == "lovetime_start" || sectionName == "lovetime_alert2") {
        if (SuperAnim::SuperAnimNode* node = animationNode(m_animView)) node->Pause();
        engine::Settings* settings = engine::Settings::getInstance();
        if (!settings->getBool(kLoveTimeHelpKey, false)) {
            VQManualLayer::getInstance()->show(kLoveTimeHelp);
            settings->setBool(kLoveTimeHelpKey, true);
            settings->flush();
        }
        didEndLoveTimeStartAnim();
    }
    // An animation that came in its place has started with its own first section already.
    if (m_animView.get() == playing) playAnimNext();
}
