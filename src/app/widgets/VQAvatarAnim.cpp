/*
 * Runs pop-in and pop-out animations as one action sequence per node, scaling and moving together
 * so that the node seems to grow from its bottom edge. Both read the node's position at the call
 * as its resting place, so it must stand there, and not be halfway through another such animation,
 * when they start.
 */
#include "app/widgets/VQAvatarAnim.h"

#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "toolkit/views/KELButtonView.h"

namespace {

constexpr float kGrowSeconds = 0.15f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kSwell = 1.1f;
constexpr float kEaseRate = 5;

// The middle of the node's bottom edge at scale 1, where it grows from and shrinks to.
engine::Point bottomMiddle(const engine::Node* node) {
    const engine::Point p = node->getPosition();
    const engine::Size size = node->getContentSize();
    const engine::Point anchor = node->getAnchorPoint();
    return {p.x + size.width * (0.5f - anchor.x), p.y - size.height * anchor.y};
}

// Past the place, as far again as a tenth of the way from `from`: at scale 1.1 the bottom middle stays put.
engine::Point overshoot(engine::Point place, engine::Point from) {
    // With a centred anchor, height 100 and place y 50, `from` is at y 0 and the result at y 55;
    // at scale 1.1 the bottom edge lies at 55 - 55 = 0, unmoved.
    return place + (place - from) * 0.1f;
}

void runWithCallbacks(engine::Node* node, std::vector<engine::Ref<engine::Action>> steps,
                      const VQAvatarAnim::Callback& first, const VQAvatarAnim::Callback& second) {
    // Empty callbacks are skipped; the others run in order after the last step, each holding its
    // own copy of the function.
    for (const VQAvatarAnim::Callback& callback : {first, second}) {
        if (callback) steps.emplace_back(engine::CallFunc::create([node, callback] { callback(node); }));
    }
    node->runAction(engine::make<engine::Sequence>(std::move(steps)));
}

engine::Action* grow(float scale, engine::Point to, float seconds) {
    // Scale and move share one duration and easing, so they stay in proportion and the bottom
    // middle holds still throughout.
    return engine::Spawn::create({engine::EaseIn::create(engine::ScaleTo::create(seconds, scale), kEaseRate),
                                  engine::EaseIn::create(engine::MoveTo::create(seconds, to), kEaseRate)});
}

}  // namespace

void VQAvatarAnim::animBlowPopUp(engine::Node* node, float delay, const Callback& first, const Callback& second) {
    if (!node) return;
    // Read before the node is moved to its starting point, as the settling step must lead back
    // here.
    const engine::Point place = node->getPosition();
    node->setScale(0);
    const engine::Point start = bottomMiddle(node);
    node->setPosition(start);
    runWithCallbacks(node,
                     {engine::DelayTime::create(delay), grow(kSwell, overshoot(place, start), kGrowSeconds),
                      engine::Spawn::create(
                          {engine::ScaleTo::create(kSettleSeconds, 1), engine::MoveTo::create(kSettleSeconds, place)})},
                     first, second);
}

void VQAvatarAnim::animBlowPopDown(engine::Node* node, float delay, const Callback& first, const Callback& second) {
    if (!node) return;
    const engine::Point place = node->getPosition();
    node->setScale(1);
    const engine::Point end = bottomMiddle(node);
    runWithCallbacks(node,
                     {engine::DelayTime::create(delay),
                      engine::Spawn::create({engine::ScaleTo::create(kSettleSeconds, kSwell),
                                             engine::MoveTo::create(kSettleSeconds, overshoot(place, place))}),
                      grow(0, end, kGrowSeconds), engine::Place::create(place)},
                     first, second);
}

void VQAvatarAnim::popOutAndRemove(engine::Node* node) {
    if (!node) return;
    node->setTag(engine::kNoTag);
    if (auto* button = dynamic_cast<KelKit::KELButtonView*>(node)) button->setTouchEnable(false);
    // Removal waits for the callback, the last step of the sequence, so the node stays on its
    // parent while it shrinks.
    animBlowPopDown(node, 0, [](engine::Node* gone) { gone->removeFromParent(); });
}
