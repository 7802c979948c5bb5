/*
 * A scene node that turns touches from the shared dispatcher into press events for a delegate. It
 * is registered only between onEnter and onExit; in that time each touch is tested against a
 * rectangle centred on the anchor and handed to the inherited press logic, which reports back
 * through sendPressEvent. The picture is a child found by its tag, and setting it also sets the
 * size of the hit area.
 */
#include "toolkit/views/KELButton.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"

namespace KelKit {

KELButton* KELButton::button() {
    return engine::make<KELButton>();
}

KELButton* KELButton::buttonWithNode(engine::Node* node, KELButtonDelegate* delegate, engine::Size size, int priority) {
    KELButton* button = KELButton::button();
    button->setBackgroundWithNode(node, size);
    button->setDelegate(delegate);
    button->setPrioryty(priority);
    return button;
}

KELButton* KELButton::buttonWithSprite(engine::Sprite* sprite, KELButtonDelegate* delegate, int priority) {
    // A null sprite gives a null button, which buttonWithFile and alphaButtonWithFile pass on, so
    // callers have to check the result.
    return sprite ? buttonWithNode(sprite, delegate, sprite->getContentSize(), priority) : nullptr;
}

KELButton* KELButton::buttonWithFile(const std::string& file, KELButtonDelegate* delegate, int priority) {
    return buttonWithSprite(engine::Sprite::create(file), delegate, priority);
}

KELButton* KELButton::alphaButtonWithFile(const std::string& file, KELButtonDelegate* delegate, int priority) {
    KELButton* button = buttonWithFile(file, delegate, priority);
    if (button) button->setImageAlphaData(file);
    return button;
}

// Takes a file name, not a node, and gives the same result as alphaButtonWithFile.
KELButton* KELButton::alphaButtonWithNode(const std::string& file, KELButtonDelegate* delegate, int priority) {
    return alphaButtonWithFile(file, delegate, priority);
}

void KELButton::onEnter() {
    Node::onEnter();
    engine::TouchDispatcher::shared().addTargetedDelegate(this, m_priority, true);
}

void KELButton::onExit() {
    engine::TouchDispatcher::shared().removeDelegate(this);
    // The button may leave the scene in the middle of a press, so the tint is not left waiting for
    // the touch to end.
    clearPressTint();
    Node::onExit();
}

void KELButton::touchDelegateRetain() {
    // Each call stores a reference from the button to itself, so it cannot be destroyed until
    // touchDelegateRelease has been called as many times.
    m_selfHolds.emplace_back(this);
}

void KELButton::touchDelegateRelease() {
    if (m_selfHolds.empty()) return;
    const engine::Ref<KELButton> keep = m_selfHolds.back();
    m_selfHolds.pop_back();
    keepForFrame();
}

bool KELButton::containsTouchLocation(engine::Touch* touch) const {
    const auto local = touch ? convertToNodeSpace(touch->getLocation()) : std::nullopt;
    if (!local) return false;
    const engine::Size size = getContentSize();
    // For a size of 100 by 40 the rectangle starts at (-50, -20). A touch at (30, -10) from the
    // anchor is inside, and is looked up in the picture at (80, 10), counted from the rectangle's
    // corner.
    const engine::Point relative = *local - getAnchorPointInPoints();
    const engine::Rect rect{-size.width / 2, -size.height / 2, size.width, size.height};
    if (!rect.contains(relative)) return false;
    return hitsPicture(relative - rect.origin, size);
}

bool KELButton::touchBegan(engine::Touch* touch, engine::Event*) {
    // The delegate may let go of the button during the event; this reference keeps it alive until
    // the call returns.
    const engine::Ref<KELButton> keep{this};
    return pressBegan(m_isTouchEnable && containsTouchLocation(touch), touch);
}

void KELButton::touchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Ref<KELButton> keep{this};
    if (m_isTouching) pressMoved(containsTouchLocation(touch), touch);
}

void KELButton::touchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Ref<KELButton> keep{this};
    pressEnded(touch);
}

// A cancel changes nothing: the button stays pressed until its next touch begins.
void KELButton::touchCancelled(engine::Touch*, engine::Event*) {}

void KELButton::sendPressEvent(KELButtonViewEvent event, engine::Touch* touch) {
    if (KELButtonDelegate* delegate = m_delegate) delegate->buttonEvent(this, event, touch);
}

void KELButton::setBackgroundWithNode(engine::Node* node, engine::Size size) {
    // The old background goes even when the new node is null; the content size, and with it the
    // hit area, then stays as it was.
    if (engine::Node* old = getChildByTag(kBackgroundTag)) removeChild(old, true);
    if (!node) return;
    setContentSize(size);
    addChild(node, 0, kBackgroundTag);
}

void KELButton::setBackgroundWithSprite(engine::Sprite* sprite) {
    // Unlike a null node, a null sprite leaves the present background in place.
    if (sprite) setBackgroundWithNode(sprite, sprite->getContentSize());
}

void KELButton::setBackgroundWithFile(const std::string& file) {
    setBackgroundWithSprite(engine::Sprite::create(file));
}

void KELButton::setImageAlphaData(const std::string& file) {
    copyPictureAlpha(file);
}

engine::Node* KELButton::getSprite() const {
    return getChildByTag(kBackgroundTag);
}

void KELButton::setColor(engine::Color color) {
    if (engine::Node* background = getSprite()) background->setColor(color);
}

void KELButton::setOpacity(std::uint8_t opacity) {
    if (engine::Node* background = getSprite()) background->setOpacity(opacity);
}

void KELButton::setSpriteWithTexture(engine::Texture* texture) {
    // Does nothing when the background is not a sprite. The content size and any copied alpha stay
    // those of the earlier picture.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(getSprite())) sprite->setTexture(texture);
}

}  // namespace KelKit
