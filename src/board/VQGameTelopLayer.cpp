/*
 * Runs the ticker's messages from right to left through a clipped strip. showNext takes one from
 * VQGameTelopManager, sets its label moving and books the next showNext for when there is room
 * behind it; with an empty queue a timer polls instead. m_shownCount holds the labels on the strip
 * and decides when it fades in and out.
 */
#include "board/VQGameTelopLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameTelop.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

namespace {

constexpr Point kStripCentre{240, 12};
/// The visible run lies inside the strip, this far from either end.
constexpr float kInset = 10;

}  // namespace

VQGameTelopLayer* VQGameTelopLayer::create(VQGameTelopLayerDelegate* delegate) {
    return engine::create<VQGameTelopLayer>(delegate);
}

VQGameTelopLayer::~VQGameTelopLayer() = default;

bool VQGameTelopLayer::init(VQGameTelopLayerDelegate* delegate) {
    if (!VQLayer::init()) return false;
    m_delegate = delegate;
    m_shownCount = 0;
    schedule<&VQGameTelopLayer::showNext_sc>(kIdleSeconds);
    engine::Sprite* strip = placeSprite(this, "common_game_window_back.png", kStripCentre, 0, kStripTag);
    strip->setOpacity(0);
    KelKit::KELView* text = KelKit::KELView::create();
    const Size size = strip->getContentSize();
    text->setContentSize({size.width - 2 * kInset, size.height});
    text->setPosition({kInset, 0});
    text->m_isClip = true;
    strip->addChild(text, 0, kTextViewTag);
    return true;
}

void VQGameTelopLayer::showNext_sc(float) {
    showNext();
}

void VQGameTelopLayer::showNext() {
    VQGameTelop* message = VQGameTelopManager::getInstance()->dequeue();
    if (!message) {
        schedule<&VQGameTelopLayer::showNext_sc>(kIdleSeconds);
        return;
    }
    // While messages run, their own actions call showNext; a poll left on would bring in the next
    // one too early.
    unschedule<&VQGameTelopLayer::showNext_sc>();
    const std::string content = message->getContent();
    const std::string type = message->getType();
    if (content.empty()) {
        // An empty message is passed over in a later step, not by calling showNext from within
        // itself.
        callNextStep(this, [this] { showNext(); });
        return;
    }
    engine::Node* strip = getChildByTag(kStripTag);
    engine::Node* view = strip ? strip->getChildByTag(kTextViewTag) : nullptr;
    if (!view) return;
    const Size clip = view->getContentSize();
    const TextStyle style{
        .size = 14, .color = VQGameTelop::colorOfType(type), .align = engine::TextAlign::left, .anchor = {0, 0.5f}};
    engine::Label* label = placeLabel(view, content, style, {clip.width + kInset, clip.height / 2});
    const float width = label->getContentSize().width;
    // Takes the label from just beyond the right edge to fully out on the left: with a clip of 400
    // and a label of 100 it starts at 410, runs 510 and ends at -100.
    const float run = width + clip.width + kInset;
    // The action belongs to the label, so it holds the layer weakly and does nothing if the layer
    // is gone.
    const engine::Weak<VQGameTelopLayer> self(this);
    label->runAction(engine::Sequence::create(
        {engine::MoveBy::create(run / kSpeed, {-run, 0}), engine::CallFunc::create([self, label] {
             if (VQGameTelopLayer* telop = self) telop->telopRemove(label);
         })}));
    // In the same example the next message starts after 130 points, when this label's right end is
    // at 380, which leaves a gap of 30.
    runAction(engine::Sequence::create({engine::DelayTime::create((run - clip.width + 2 * kInset) / kSpeed),
                                        engine::CallFunc::create([this] { showNext(); })}));
    // Tested before the count goes up, so the fade and the sound come only when the strip was
    // empty.
    if (m_shownCount == 0) {
        strip->runAction(engine::FadeIn::create(kFadeSeconds));
        VQSoundManager::getInstance()->playEffect(VQSoundEffectShowTelop, false);
    }
    if (VQGameTelopLayerDelegate* delegate = m_delegate) delegate->startTelop(content, type);
    ++m_shownCount;
}

void VQGameTelopLayer::telopRemove(engine::Label* label) {
    --m_shownCount;
    if (m_shownCount == 0) {
        if (engine::Node* strip = getChildByTag(kStripTag)) strip->runAction(engine::FadeOut::create(kFadeSeconds));
    }
    if (label) label->removeFromParent();
}

void VQGameTelopLayer::resetSchedule() {
    // Stops only the idle poll; a message on its way still calls showNext, which polls again once
    // the queue is empty.
    unschedule<&VQGameTelopLayer::showNext_sc>();
}

void VQGameTelopLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button || button->getTag() != 0) return;
    callNextStep(this, [this] { showNext(); });
}
