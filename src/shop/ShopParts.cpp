#include "shop/ShopParts.h"

#include <algorithm>
#include <string>

#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "toolkit/views/KELButtonView.h"

using KelKit::KELButtonView;

namespace {

// A popup starts to fade this long after the tap that closes it, and is gone this long after that.
constexpr float kCloseDelay = 0.1f;
constexpr float kRemoveAfter = 0.3f;
constexpr float kChoiceY = 15;
constexpr float kChoiceApart = 60;
constexpr Point kCoinsBefore{257, 135};
constexpr Point kCoinsAfter{330, 135};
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

KELButtonView* placeChoiceButton(engine::Node* popup, KelKit::KELButtonViewDelegate* delegate, const char* file,
                                 int tag, float side) {
    KELButtonView* button = placeButton(popup, file, delegate, kPointZero, tag);
    button->setPosition({kDesignCentre.x - button->getContentSize().width / 2 + side * kChoiceApart, kChoiceY});
    VQAvatarAnim::animBlowPopUp(button, 0);
    return button;
}

void popOutButtons(engine::Node* popup, std::initializer_list<int> tags) {
    for (int tag : tags) {
        auto* button = popup->getChildByTag<KELButtonView>(tag);
        if (!button) continue;
        button->setTouchEnable(false);
        setButtonTint(button, false);
        button->setTag(-1);
        VQAvatarAnim::popOutAndRemove(button);
    }
}

void showCoinsBeforeAfter(engine::Node* popup, int windowTag, long long before, long long after) {
    if (auto* window = popup->getChildByTag<engine::Sprite>(windowTag)) {
        window->setTexture(engine::TextureCache::shared().addImage("itemshop_window_s2.png"));
    }
    placeNumber(popup, before, kCountDigits, kAnchorRightMiddle, kCoinsBefore);
    placeNumber(popup, after, kCountDigits, kAnchorRightMiddle, kCoinsAfter);
}

void closeAfterFade(engine::Node* popup, std::function<void()> hide, std::function<void()> done) {
    popup->runAction(
        engine::Sequence::create({engine::DelayTime::create(kCloseDelay), engine::CallFunc::create(std::move(hide)),
                                  engine::DelayTime::create(kRemoveAfter), engine::CallFunc::create(std::move(done))}));
}
