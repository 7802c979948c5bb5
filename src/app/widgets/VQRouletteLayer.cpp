/*
 * Draws a roulette wheel, lets a finger drag or flick it, and spins it to a number. Touches arrive
 * in buttonEvent, which turns the wheel by m_dragAngle and calls start() on release. start()
 * either spins to m_deme through start(int) and onLoop, or keeps turning in onFakeLoop until
 * start(int) is given a number. m_passCount counts the segment boundaries passed and drives both
 * the needle and the number reported to the delegate. stop() puts flags, loops and needle back so
 * that another spin can begin.
 */
#include "app/widgets/VQRouletteLayer.h"

#include <cmath>

#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQSoundManager.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMap.h"
#include "board/VQGameMapLayer.h"
#include "engine/actions/Action.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using engine::Point;

namespace {

constexpr float kStepSeconds = 1.f / 60;
/// The waiting spin turns this far each step.
constexpr float kWaitingStep = 27;
constexpr float kDragDamping = 2.1f;
constexpr float kSpinDamping = 1.05f;
constexpr auto kBackdropImage = "common_overlay_alpla0.png";
constexpr auto kBackImage = "menu_game_roulette_back.png";
constexpr auto kBaseImage = "roulette_base.png";
constexpr auto kNeedleImage = "roulette_pin.png";
constexpr auto kArrowImage = "common_support_arrow.png";
constexpr auto kHandImage = "common_support_hand.png";
constexpr auto kRemainBackImage = "main_charge_count_back.png";
constexpr Point kNeedleAnchor{0.32f, 0.44f};
constexpr Point kArrowPosition{150, 0};
constexpr Point kHandPosition{185, 10};

// Type 6 gives roulette6.png, and with ticket 2 roulette6_ticket2.png; a ticket below 1 adds
// nothing.
std::string wheelImage(int type, int ticket) {
    std::string name = "roulette" + std::to_string(type);
    if (ticket >= 1) name += "_ticket" + std::to_string(ticket);
    return name + ".png";
}

}  // namespace

VQRouletteLayer* VQRouletteLayer::create(VQRouletteLayerType type, VQRouletteLayerDelegate* delegate, int deme,
                                         Point center, float scale, bool handGuide, bool backButton, int ticketNumber) {
    auto* wheel = engine::make<VQRouletteLayer>();
    // Set before init, which builds the nodes from these fields.
    wheel->m_type = type;
    wheel->m_delegate = delegate;
    wheel->m_deme = deme;
    wheel->m_center = center - Point{10, 0};
    wheel->m_scale = scale;
    wheel->m_handGuide = handGuide;
    wheel->m_backButton = backButton;
    wheel->m_ticketNumber = ticketNumber;
    return wheel->init() ? wheel : nullptr;
}

VQRouletteLayer::~VQRouletteLayer() {
    unscheduleAllSelectors();
}

bool VQRouletteLayer::init() {
    if (!KELView::init()) return false;
    placeBackdrop(this, this, kBackdropImage, kBackdropTag);
    if (m_backButton) {
        KelKit::KELButtonView* back = KelKit::KELButtonView::buttonWithFile(kBackImage, this);
        back->setPosition({33 - back->getContentSize().width / 2, -22});
        addChild(back, 0, kBackButtonTag);
        // The stock of spins shows on the open wheel too, while the main board is played.
        VQGameLayer* board = VQGameLayer::isInstance() ? VQGameLayer::getInstance() : nullptr;
        auto* view = board ? board->getChildByTag<VQGameMapLayer>(VQGameLayer::kMapViewTag) : nullptr;
        // The badge and the count are copies made once, at the board's own positions; they do not
        // follow a later change of the stock. A negative stock shows neither.
        if (view && view->getMap()->getMapType() == VQGameMapTypeMain && VQLife::getInstance()->getRoulette() >= 0) {
            if (engine::Node* badge = board->getChildByTag(VQGameLayer::kRemainBackTag)) {
                placeSprite(this, kRemainBackImage, badge->getPosition(), 1, kRemainBackTag);
            }
            if (auto* count = board->getChildByTag<engine::Label>(VQGameLayer::kRemainCountTag)) {
                engine::Label* copy = placeLabel(this, count->getString(),
                                                 {.font = kTitleFont,
                                                  .size = 16,
                                                  .color = count->getColor(),
                                                  .align = count->getHorizontalAlignment(),
                                                  .anchor = count->getAnchorPoint()},
                                                 count->getPosition(), 1, kRemainCountTag);
                copy->setVisible(count->isVisible());
            }
        }
    }
    auto* group = KelKit::KELView::create();
    group->setScale(m_scale);
    group->setPosition(m_center);
    addChild(group, 0, kWheelGroupTag);
    placeSprite(group, kBaseImage, {0, 0});
    KelKit::KELButtonView* wheel = KelKit::KELButtonView::buttonWithFile(wheelImage(m_type, m_ticketNumber), this);
    const engine::Size size = wheel->getContentSize();
    // Turned about its middle, placed by its lower-left corner.
    wheel->setAnchorPoint({0.5f, 0.5f});
    wheel->setPosition(kWheelCentre - Point{size.width / 2, size.height / 2});
    wheel->setTouchDownEffectEnable(false);
    group->addChild(wheel, 0, kWheelTag);
    engine::Sprite* needle = placeSprite(group, kNeedleImage, kNeedlePosition, 0, kNeedleTag);
    needle->setAnchorPoint(kNeedleAnchor);
    m_pivot = m_center + kWheelCentre;
    if (m_handGuide) addHandGuide();
    return true;
}

void VQRouletteLayer::addHandGuide() {
    using namespace engine;
    // Scaled and placed like the wheel group, so that it lines up with the wheel, and tagged as
    // one node, so that stopHandAnimation removes arrow and hand together.
    auto* hint = KelKit::KELView::create();
    hint->setScale(m_scale);
    hint->setPosition(m_center);
    Sprite* arrow = placeSprite(hint, kArrowImage, kArrowPosition);
    arrow->setRotation(10);
    Sprite* hand = placeSprite(hint, kHandImage, kHandPosition);
    // The hand sweeps 30 down in 0.6 seconds, rests for 0.3 and is put back. Without Place each
    // round would start 30 lower, as BezierBy is relative.
    hand->runAction(
        RepeatForever::create(Sequence::create({BezierBy::create(0.6f, BezierConfig{{5, -10}, {5, -20}, {0, -30}}),
                                                DelayTime::create(0.3f), Place::create(kHandPosition)})));
    addChild(hint, 0, kHandTag);
}

void VQRouletteLayer::turnWheel(float angle) {
    if (engine::Node* group = getChildByTag(kWheelGroupTag)) {
        if (engine::Node* wheel = group->getChildByTag(kWheelTag)) wheel->setRotation(angle);
    }
}

// ---- Touches -----------------------------------------------------------------------------------------------

void VQRouletteLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event,
                                  engine::Touch* touch) {
    const int tag = button->getTag();
    switch (event) {
        case KelKit::KELButtonViewEventTouchDown:
            // -1 marks a touch that has not moved yet; releasing it on the wheel counts as a tap.
            if (!m_started) m_strength = -1;
            // A touch during a spin skips ahead, once a spin: to the last 50 degrees when it lands
            // on the wheel, else to the end.
            if (m_started && !m_skipped) onSkip(tag == kWheelTag ? 50 : 0);
            return;
        case KelKit::KELButtonViewEventTouchUpInside:
            if (tag == kWheelTag && !m_started) {
                // A plain tap spins as hard as a flick.
                if (m_strength == -1) m_strength = 3;
                if (m_strength > 0) start();
            } else if (tag == kBackdropTag && !m_started && m_strength > 0) {
                start();
            } else if (tag == kBackButtonTag) {
                playButtonSound();
                cancelRoulette();
            }
            return;
        default: break;
    }
    if (m_started || !touch) return;
    const float theta = calcThetaDiff(touch);
    m_dragAngle += theta;
    m_strength = roulette::strengthOf(theta, m_strength);
    turnWheel(m_dragAngle);
    // Say a segment is 60 and the next boundary is at 60: a drag to 65 raises the count, one to -5
    // lowers it, since 60 is more than -5 + 60, and an angle from 0 to 60 leaves it. One event
    // moves the count by one at most.
    const float boundary = roulette::nextBoundary(m_type, m_passCount);
    if (boundary < m_dragAngle) {
        moveNeedle(kDragDamping, true);
        ++m_passCount;
    } else if (boundary > m_dragAngle + static_cast<float>(roulette::segment(m_type))) {
        moveNeedle(kDragDamping, false);
        --m_passCount;
    }
}

float VQRouletteLayer::calcThetaDiff(engine::Touch* touch) const {
    return roulette::thetaDiff(touch->getLocation(), touch->getPreviousLocation(), m_pivot);
}

// ---- Spinning ----------------------------------------------------------------------------------------------

void VQRouletteLayer::start() {
    if (VQRouletteLayerDelegate* delegate = m_delegate) delegate->rouletteLayerWillStartRotation(this);
    // From here on drags are ignored, and a touch skips ahead instead of starting.
    m_started = true;
    if (m_backButton) {
        if (auto* back = getChildByTag<KelKit::KELButtonView>(kBackButtonTag)) back->setTouchEnable(false);
    }
    if (m_handGuide) stopHandAnimation();
    // 1 or more is a fixed number. -1 draws one: a random 8 on a wheel of type 6 gives 8 % 6 + 1 =
    // 3, and m_deme keeps it. Another value, such as 0, turns the wheel while it waits for
    // start(int).
    if (m_deme >= 1) {
        start(m_deme);
    } else if (m_deme == -1) {
        m_deme = engine::random::next() % m_type + 1;
        start(m_deme);
    } else {
        fake();
    }
    VQSoundManager::getInstance()->playEffect(VQSoundEffectRoulette, false);
}

void VQRouletteLayer::fake() {
    if (!m_ready) return;
    m_needleDamping = kSpinDamping;
    m_spin.angle = 0;
    m_frameCarry = 0;
    schedule<&VQRouletteLayer::onFakeLoop>();
}

void VQRouletteLayer::onFakeLoop(float dt) {
    // 27 degrees at 60 steps a second make 4.5 turns a second.
    m_dragAngle += kWaitingStep;
    turnWheel(m_dragAngle);
    if (roulette::nextBoundary(m_type, m_passCount) < m_dragAngle) {
        moveNeedle(m_needleDamping, true);
        ++m_passCount;
        calcCurrentNumber();
    }
    // The extra steps pass a dt of 0, which makes catchUp return at once, so they do not call for
    // more steps in turn. The check ends them when the delegate has ended the wait from inside the
    // number callback.
    catchUp(dt, [this] {
        if (isScheduled<&VQRouletteLayer::onFakeLoop>()) onFakeLoop(0);
    });
}

float VQRouletteLayer::getToAngle(int number, int type, int turns) {
    return roulette::toAngle(number, type, turns, engine::random::next());
}

void VQRouletteLayer::start(int number) {
    // m_ready is cleared below and set again by stop(), so a second number during a spin is
    // ignored.
    if (!m_ready) return;
    m_deme = number;
    m_ready = false;
    unschedule<&VQRouletteLayer::onFakeLoop>();
    // Boundaries are counted from angle 0, so angle and count go back together.
    m_dragAngle = 0;
    m_passCount = 0;
    // A touch while the wheel waited may have left the strength undecided: the flick's own strength stands.
    const int strength = m_strength >= 1 && m_strength <= 3 ? m_strength : 3;
    m_spin = roulette::Spin::towards(number, m_type, strength, engine::random::next());
    m_frameCarry = 0;
    m_spinning = true;
    schedule<&VQRouletteLayer::onLoop>();
}

void VQRouletteLayer::onLoop(float dt) {
    // The owner may remove the wheel when it stops; it stays alive until this step has returned.
    engine::Ref<VQRouletteLayer> self = this;
    stepSpin();
    catchUp(dt, [this] {
        if (isScheduled<&VQRouletteLayer::onLoop>()) stepSpin();
    });
}

void VQRouletteLayer::stepSpin() {
    const roulette::Spin::Tick tick = m_spin.advance();
    m_passCount = m_spin.passCount;
    if (tick.passed) {
        moveNeedle(tick.damping, true);
        calcCurrentNumber();
    }
    if (tick.stopped) {
        unschedule<&VQRouletteLayer::onLoop>();
        m_spinning = false;
    }
    turnWheel(m_spin.angle);
    // Last, because the delegate may call stop(), which turns the wheel back to 0; a turn after
    // that would undo it.
    if (tick.ended) didEndRoulette();
}

template <class Step>
void VQRouletteLayer::catchUp(float dt, Step step) {
    // A frame of 0.05 seconds spans three steps, one of which the caller has run, so two are
    // missed and run here. A frame of 1/30 misses one, which stays in m_frameCarry; the next such
    // frame makes it two, and both run. A frame no longer than a step leaves the carry alone.
    const float missed = dt / kStepSeconds - 1;
    if (missed <= 0) return;
    m_frameCarry += missed;
    if (m_frameCarry <= 1) return;
    const int steps = static_cast<int>(m_frameCarry);
    m_frameCarry -= static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) step();
}

void VQRouletteLayer::calcCurrentNumber() {
    if (VQRouletteLayerDelegate* delegate = m_delegate) {
        delegate->rouletteLayerDidChangeNumber(this, roulette::currentNumber(m_type, m_passCount));
    }
}

void VQRouletteLayer::onSkip(float limit) {
    m_skipped = true;
    if (m_spin.to - m_spin.angle > limit) {
        engine::Ref<VQRouletteLayer> self = this;
        unschedule<&VQRouletteLayer::onLoop>();
        // Every step in between still passes its boundaries; a spin that ends on the way stops there.
        while (std::fabs(std::trunc(m_spin.to - m_spin.angle)) > limit && !m_spin.ended) stepSpin();
        schedule<&VQRouletteLayer::onLoop>();
    }
    VQSoundManager::getInstance()->stopEffect(VQSoundEffectRoulette);
}

void VQRouletteLayer::stop() {
    m_ready = true;
    m_started = false;
    m_skipped = false;
    m_spinning = false;
    unschedule<&VQRouletteLayer::onFakeLoop>();
    unschedule<&VQRouletteLayer::onLoop>();
    unschedule<&VQRouletteLayer::onNeedleLoop>();
    unschedule<&VQRouletteLayer::onNeedleLoopReverse>();
    // Left set, this flag would make moveNeedle return before it schedules a swing, and the needle
    // would stay still in the next spin.
    m_needleMoving = false;
    m_needle.needleReturning = false;
    turnWheel(0);
    if (engine::Node* group = getChildByTag(kWheelGroupTag)) {
        if (engine::Node* needle = group->getChildByTag(kNeedleTag)) needle->setRotation(0);
    }
    if (m_handGuide && !getChildByTag(kHandTag)) addHandGuide();
}

// ---- The needle --------------------------------------------------------------------------------------------

void VQRouletteLayer::moveNeedle(float damping, bool forward) {
    m_needle.swingDamping = damping;
    // A boundary passed in mid-swing changes the damping but neither restarts the swing nor turns
    // its direction.
    if (m_needleMoving) return;
    m_needle.forward = forward;
    m_needleMoving = true;
    if (forward) {
        schedule<&VQRouletteLayer::onNeedleLoop>();
    } else {
        schedule<&VQRouletteLayer::onNeedleLoopReverse>();
    }
}

void VQRouletteLayer::onNeedleLoop(float) {
    stepNeedle(true);
}

void VQRouletteLayer::onNeedleLoopReverse(float) {
    stepNeedle(false);
}

void VQRouletteLayer::stepNeedle(bool forward) {
    engine::Node* group = getChildByTag(kWheelGroupTag);
    engine::Node* needle = group ? group->getChildByTag(kNeedleTag) : nullptr;
    if (!needle) return;
    bool over = false;
    // The needle's present rotation is the input, so the node itself holds the position of the
    // swing; `over` tells when the swing has finished.
    needle->setRotation(m_needle.advance(needle->getRotation(), over));
    if (!over) return;
    m_needleMoving = false;
    if (forward) {
        unschedule<&VQRouletteLayer::onNeedleLoop>();
    } else {
        unschedule<&VQRouletteLayer::onNeedleLoopReverse>();
    }
}

// ---- Ending ------------------------------------------------------------------------------------------------

void VQRouletteLayer::stopHandAnimation() {
    removeChildByTag(kHandTag);
}

void VQRouletteLayer::didEndRoulette() {
    if (VQRouletteLayerDelegate* delegate = m_delegate) delegate->rouletteLayerDidEndRotation(this);
}

void VQRouletteLayer::cancelRoulette() {
    // The wheel just reports the tap; closing it is left to the delegate.
    if (VQRouletteLayerDelegate* delegate = m_delegate) delegate->rouletteLayerCancel(this);
}

void VQRouletteLayer::testData() {
    // The four values go to labels tagged 9000001 to 9000004, in this order; a tag without a label
    // is skipped.
    const float values[4] = {static_cast<float>(m_deme), m_spin.step, m_spin.angle, m_spin.to};
    for (int i = 0; i < 4; ++i) {
        if (auto* label = getChildByTag<engine::Label>(9000001 + i)) label->setString(std::to_string(values[i]));
    }
}
