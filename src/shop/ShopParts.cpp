#include "shop/ShopParts.h"

#include <algorithm>
#include <string>

#include "app/widgets/VQAvatarAnim.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "toolkit/views/KELButtonView.h"

using KelKit::KELButtonView;

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kRemoveAfter = 0.3f;
constexpr Color kGrey{166, 166, 166};
constexpr Color kWhite{255, 255, 255};

}  // namespace

engine::DigitLabel* placeNumber(engine::Node* parent, long long value, const DigitStrip& strip, Point anchor, Point at,
                                float scale, int tag) {
    auto* digits = engine::DigitLabel::create(std::to_string(value), strip.picture, strip.cell.width, strip.cell.height,
                                              strip.first);
    if (!digits) return nullptr;
    digits->setAnchorPoint(anchor);
    digits->setPosition(at);
    digits->setScale(scale);
    if (parent) parent->addChild(digits, 0, tag);
    return digits;
}

void setButtonLive(KELButtonView* button, bool live) {
    if (!button) return;
    button->setTouchEnable(live);
    button->setColor(live ? kWhite : kGrey);
}

void setButtonTint(KELButtonView* button, bool grey) {
    if (button) button->setColor(grey ? kGrey : kWhite);
}

void popOutAndRemove(engine::Node* node) {
    VQAvatarAnim::animBlowPopDown(node, 0, [](engine::Node* gone) { gone->removeFromParent(); });
}

void hideParts(engine::Node* popup, std::initializer_list<int> poppedTags) {
    if (!popup) return;
    // A copy: a part that pops out leaves the list while it is walked.
    const auto children = popup->getChildren();
    for (const auto& child : children) {
        if (auto* button = dynamic_cast<KELButtonView*>(child.get())) {
            if (std::find(poppedTags.begin(), poppedTags.end(), button->getTag()) != poppedTags.end()) {
                popOutAndRemove(button);
                continue;
            }
            button->setTouchEnable(false);
            if (engine::Node* look = button->getSprite()) look->runAction(engine::FadeOut::create(kFadeSeconds));
        } else if (dynamic_cast<engine::Sprite*>(child.get()) || dynamic_cast<engine::Label*>(child.get()) ||
                   dynamic_cast<engine::DigitLabel*>(child.get())) {
            child->runAction(engine::FadeOut::create(kFadeSeconds));
        }
    }
}

void hideAndRemove(engine::Node* view) {
    if (!view) return;
    view->runAction(engine::Sequence::create({engine::CallFunc::create([view] { hideParts(view); }),
                                              engine::DelayTime::create(kRemoveAfter), engine::RemoveSelf::create()}));
}
