#include "app/widgets/Placing.h"

#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/DigitLabel.h"

using KelKit::KELButtonView;
using KelKit::KELButtonViewDelegate;

namespace {

template <class T>
T* attach(engine::Node* parent, T* node, int z, int tag) {
    if (parent && node) parent->addChild(node, z, tag);
    return node;
}

}  // namespace

engine::Sprite* placeSprite(engine::Node* parent, const std::string& file, Point centre, int z, int tag) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) sprite->setPosition(centre);
    return attach(parent, sprite, z, tag);
}

engine::Sprite* placeSheetSprite(engine::Node* parent, const std::string& name, Point centre, int z, int tag) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) sprite = engine::Sprite::create(name);
    if (sprite) sprite->setPosition(centre);
    return attach(parent, sprite, z, tag);
}

engine::Label* placeLabel(engine::Node* parent, const std::string& text, const TextStyle& style, Point at, int z,
                          int tag) {
    engine::Label* label =
        engine::Label::create(text, style.font, style.size, style.box, style.align, style.verticalAlign);
    if (!label) return nullptr;
    label->setColor(style.color);
    label->setAnchorPoint(style.anchor);
    label->setPosition(at);
    return attach(parent, label, z, tag);
}

engine::DigitLabel* placeDigits(engine::Node* parent, const std::string& text, const std::string& strip, Size cell,
                                char first, Point lowerLeft, int z, int tag) {
    engine::DigitLabel* digits = engine::DigitLabel::create(text, strip, cell.width, cell.height, first);
    if (digits) digits->setPosition(lowerLeft);
    return attach(parent, digits, z, tag);
}

KELButtonView* placeButton(engine::Node* parent, const std::string& file, KELButtonViewDelegate* delegate,
                           Point lowerLeft, int tag, int z) {
    KELButtonView* button = KELButtonView::buttonWithFile(file, delegate);
    if (button) button->setPosition(lowerLeft);
    return attach(parent, button, z, tag);
}

KELButtonView* placeButtonCentred(engine::Node* parent, const std::string& file, KELButtonViewDelegate* delegate,
                                  Point centre, int tag, int z) {
    KELButtonView* button = KELButtonView::buttonWithFile(file, delegate);
    if (!button) return nullptr;
    const Size size = button->getContentSize();
    button->setPosition({centre.x - size.width / 2, centre.y - size.height / 2});
    return attach(parent, button, z, tag);
}

KELButtonView* placeHitArea(engine::Node* parent, Rect rect, KELButtonViewDelegate* delegate, int tag, int z) {
    KELButtonView* button = KELButtonView::buttonWithNode(engine::Node::create(), delegate, rect.size);
    if (!button) return nullptr;
    button->setTouchDownEffectEnable(false);
    button->setPosition(rect.origin);
    return attach(parent, button, z, tag);
}

KELButtonView* placeBackdrop(engine::Node* parent, KELButtonViewDelegate* delegate, const std::string& file, int tag,
                             int z) {
    KELButtonView* button = KELButtonView::buttonWithFile(file, delegate);
    if (!button) return nullptr;
    button->setTouchDownEffectEnable(false);
    button->setPosition(kPointZero);
    return attach(parent, button, z, tag);
}

void callNextStep(engine::Node* node, std::function<void()> function) {
    if (node) node->runAction(engine::CallFunc::create(std::move(function)));
}
