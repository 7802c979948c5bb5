/*
 * Fades a help picture in over the scene and out again at a tap. show places the picture and
 * switches on the tap catcher; the tap arrives in buttonEvent, which runs a fade whose last step
 * calls hide. m_picture doubles as the state: it stays set until the fade-out has ended, so a show
 * in the meantime does nothing.
 */
#include "app/widgets/VQManualLayer.h"

#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"
#include "engine/storage/Settings.h"

using KelKit::KELButtonView;

namespace {

constexpr Rect kTapCatcherArea{1, 1, 478, 318};
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

VQManualLayer* VQManualLayer::getInstance() {
    static VQManualLayer* const instance = [] {
        VQManualLayer* overlay = engine::immortal<VQManualLayer>();
        overlay->init();
        return overlay;
    }();
    return instance;
}

bool VQManualLayer::init() {
    if (!KELView::init()) return false;
    setContentSize(kDesignSize);
    KELButtonView* catcher = placeHitArea(this, kTapCatcherArea, this, kTapCatcher, 1);
    catcher->setTouchEnable(false);
    catcher->setVisible(false);
    // As the outermost view of its scene it would take every touch: it takes none while it shows nothing.
    m_isTouchable = false;
    return true;
}

void VQManualLayer::show(const std::string& fileName) {
    if (m_picture) return;
    m_picture = placeButton(this, fileName, this, kPointZero, engine::kNoTag, 0);
    engine::Node* image = m_picture->getSprite();
    // Cleared before the fade starts, so that the picture does not flash up at full strength.
    image->setOpacity(0);
    image->runAction(engine::FadeIn::create(kFadeInSeconds));
    KELButtonView* catcher = getChildByTag<KELButtonView>(kTapCatcher);
    catcher->setTouchEnable(true);
    catcher->setVisible(true);
    m_isTouchable = true;
}

void VQManualLayer::showOnce(const std::string& settingKey, const std::string& fileName) {
    engine::Settings& settings = *engine::Settings::getInstance();
    // An absent key reads as false, which counts as not shown yet.
    if (settings.getBool(settingKey, false)) return;
    getInstance()->show(fileName);
    settings.setBool(settingKey, true);
    settings.flush();
}

void VQManualLayer::hide() {
    if (!m_picture) return;
    m_picture->removeFromParent();
    m_picture = nullptr;
    m_isTouchable = false;
}

void VQManualLayer::buttonEvent(KELButtonView*, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !m_picture) return;
    KELButtonView* catcher = getChildByTag<KELButtonView>(kTapCatcher);
    // Off before the fade starts, so that a second tap on the catcher cannot start another fade
    // and another hide.
    catcher->setTouchEnable(false);
    catcher->setVisible(false);
    m_picture->getSprite()->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kFadeOutSeconds), engine::CallFunc::create([this] { hide(); })}));
}
