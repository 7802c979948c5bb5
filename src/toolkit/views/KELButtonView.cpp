/*
 * A button within the view system: touches arrive through the view handlers, are tested against
 * the button's rectangle and its picture, and go on to the inherited press logic. That logic calls
 * back into sendPressEvent, which passes the event to the delegate. The background is a tagged
 * child that also fixes the content size, so the picture should be set before touches are expected
 * to hit. Colour, opacity and texture changes go to that child.
 */
#include "toolkit/views/KELButtonView.h"

#include "engine/render/Sprite.h"

namespace KelKit {

KELButtonView* KELButtonView::button() {
    return engine::create<KELButtonView>();
}

KELButtonView* KELButtonView::buttonWithNode(engine::Node* node, KELButtonViewDelegate* delegate, engine::Size size,
                                             int priority) {
    KELButtonView* button = KELButtonView::button();
    // create can fail, and the null is passed on through the other factories that build on this
    // one.
    if (!button) return nullptr;
    button->setBackgroundWithNode(node, size);
    button->setDelegate(delegate);
    button->setPrioryty(priority);
    return button;
}

KELButtonView* KELButtonView::buttonWithSprite(engine::Sprite* sprite, KELButtonViewDelegate* delegate, int priority) {
    return sprite ? buttonWithNode(sprite, delegate, sprite->getContentSize(), priority) : nullptr;
}

// The button takes its size from the loaded sprite; when there is no sprite, the result is null.
KELButtonView* KELButtonView::buttonWithFile(const std::string& file, KELButtonViewDelegate* delegate, int priority) {
    return buttonWithSprite(engine::Sprite::create(file), delegate, priority);
}

KELButtonView* KELButtonView::alphaButtonWithFile(const std::string& file, KELButtonViewDelegate* delegate,
                                                  int priority) {
    KELButtonView* button = buttonWithFile(file, delegate, priority);
    // The alpha copy is a separate step, so a later change of background has to be followed by
    // another call to setImageAlphaData if the hit test is to match.
    if (button) button->setImageAlphaData(file);
    return button;
}

KELButtonView* KELButtonView::alphaButtonWithNode(const std::string& file, KELButtonViewDelegate* delegate,
                                                  int priority) {
    return alphaButtonWithFile(file, delegate, priority);
}

void KELButtonView::onExit() {
    // Done before the base class leaves the scene, as a press may still be under way and no end of
    // touch need follow.
    clearPressTint();
    KELView::onExit();
}

void KELButtonView::touchDelegateRetain() {
    // The holds are counted by the length of this list; while one remains, the button keeps itself
    // alive even without a parent.
    m_selfHolds.emplace_back(this);
}

void KELButtonView::touchDelegateRelease() {
    if (!m_selfHolds.empty()) {
        // The last hold may be the one that keeps the button alive: let it go after the call.
        const engine::Ref<KELButtonView> keep = m_selfHolds.back();
        m_selfHolds.pop_back();
        keepForFrame();
    }
}

// ---- Pressing ----------------------------------------------------------------------------------------------

bool KELButtonView::containsTouchLocation(engine::Touch* touch) const {
    const auto local = touch ? locationOf(touch) : std::nullopt;
    if (!local) return false;
    const engine::Size size = getContentSize();
    // The rectangle around the anchor, in the space relative to it.
    const engine::Point anchor = getAnchorPoint();
    const engine::Point relative = *local - getAnchorPointInPoints();
    // The rectangle follows the anchor, not the centre. With size 100 by 40 and anchor (0.5, 0.5)
    // it starts at (-50, -20); with anchor (0, 0) it starts at (0, 0). Subtracting that origin
    // below gives a point counted from the picture's corner in both cases.
    const engine::Rect rect{-size.width * anchor.x, -size.height * anchor.y, size.width, size.height};
    if (!rect.contains(relative)) return false;
    return hitsPicture(relative - rect.origin, size);
}

bool KELButtonView::viewTouchBegan(engine::Touch* touch, engine::Event*) {
    // The enabled flag is asked only here, so disabling the button during a press does not stop
    // the later moves and the end from being handled.
    return pressBegan(m_isTouchEnable && containsTouchLocation(touch), touch);
}

void KELButtonView::viewTouchMoved(engine::Touch* touch, engine::Event*) {
    // Moves count only after a press has begun on the button; sliding onto it from outside starts
    // nothing.
    if (m_isTouching) pressMoved(containsTouchLocation(touch), touch);
}

void KELButtonView::viewTouchEnded(engine::Touch* touch, engine::Event*) {
    pressEnded(touch);
}

void KELButtonView::viewTouchCancelled(engine::Touch* touch, engine::Event*) {
    pressCancelled(touch);
}

void KELButtonView::sendPressEvent(KELButtonViewEvent event, engine::Touch* touch) {
    // With no delegate set, the event is dropped.
    if (KELButtonViewDelegate* delegate = m_delegate) delegate->buttonEvent(this, event, touch);
}

// ---- Background --------------------------------------------------------------------------------------------

void KELButtonView::setBackgroundWithNode(engine::Node* node, engine::Size size) {
    if (engine::Node* old = getChildByTag(kBackgroundTag)) removeChild(old, true);
    if (!node) return;
    // The node is then placed by its lower left corner, so the picture covers the button's own
    // rectangle whatever anchor the node has. Without this, a centred sprite would sit half
    // outside the hit area.
    node->ignoreAnchorPointForPosition(true);
    setContentSize(size);
    addChild(node, 0, kBackgroundTag);
}

void KELButtonView::setBackgroundWithSprite(engine::Sprite* sprite) {
    // A null sprite changes nothing, whereas a null node given to setBackgroundWithNode removes
    // the background.
    if (sprite) setBackgroundWithNode(sprite, sprite->getContentSize());
}

void KELButtonView::setBackgroundWithFile(const std::string& file) {
    setBackgroundWithSprite(engine::Sprite::create(file));
}

void KELButtonView::setImageAlphaData(const std::string& file) {
    copyPictureAlpha(file);
}

engine::Node* KELButtonView::getSprite() const {
    return getChildByTag(kBackgroundTag);
}

void KELButtonView::setColor(engine::Color color) {
    // The colour is not remembered by the button: without a background it is lost, and a
    // background set later keeps its own.
    if (engine::Node* background = getSprite()) background->setColor(color);
}

void KELButtonView::setOpacity(std::uint8_t opacity) {
    if (engine::Node* background = getSprite()) background->setOpacity(opacity);
}

void KELButtonView::setSpriteWithTexture(engine::Texture* texture) {
    // The cast lets through only sprite backgrounds. Neither the content size nor the copied alpha
    // follows the new texture.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(getSprite())) sprite->setTexture(texture);
}

}  // namespace KelKit
