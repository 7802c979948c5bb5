/*
 * Gives grid cells their press and empty looks by changing the picture and the extra child instead
 * of the background. Each touch handler lets KELButtonView update the touch state first, and
 * showPressed() then derives the tint from it.
 */
#include "items/grid/VQGridCellLayer.h"

namespace {

constexpr std::uint8_t kEmptyOpacity = 128;

}  // namespace

bool VQGridCellLayer::initCell(engine::Size size, KelKit::KELButtonViewDelegate* delegate) {
    if (!KELView::init()) return false;
    m_isEmpty = false;
    setContentSize(size);
    setTouchDownEffectEnable(true);
    setBackgroundWithNode(engine::Node::create(), size);
    setDelegate(delegate);
    return true;
}

void VQGridCellLayer::onExit() {
    // A cell that leaves the scene in the middle of a touch would otherwise keep its pressed tint.
    changeColor(false);
    KELButtonView::onExit();
}

void VQGridCellLayer::showPressed() {
    // Sliding off the cell clears the tint and sliding back restores it, as both flags must hold.
    if (m_isTouchDownEffectEnable && KELButtonView::getSprite()) changeColor(m_isTouching && m_isTouchInside);
}

bool VQGridCellLayer::viewTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!KELButtonView::viewTouchBegan(touch, event)) return false;
    showPressed();
    return true;
}

void VQGridCellLayer::viewTouchMoved(engine::Touch* touch, engine::Event* event) {
    KELButtonView::viewTouchMoved(touch, event);
    showPressed();
}

void VQGridCellLayer::viewTouchEnded(engine::Touch* touch, engine::Event* event) {
    KELButtonView::viewTouchEnded(touch, event);
    showPressed();
}

void VQGridCellLayer::viewTouchCancelled(engine::Touch* touch, engine::Event* event) {
    KELButtonView::viewTouchCancelled(touch, event);
    showPressed();
}

void VQGridCellLayer::setIsEmpty(bool empty) {
    // Setting the same state again does nothing, so opacity and touch set by other means stay.
    if (m_isEmpty == empty) return;
    m_isEmpty = empty;
    setOpacity(empty ? kEmptyOpacity : 255);
    setTouchEnable(!empty);
}

void VQGridCellLayer::setOpacity(std::uint8_t opacity) {
    // Reaches children that exist now; a picture added later needs the call again.
    for (const int tag : {kPictureTag, kExtraTag}) {
        if (engine::Node* child = getChildByTag(tag)) child->setOpacity(opacity);
    }
}

void VQGridCellLayer::changeColor(bool pressed) {
    for (const int tag : {kPictureTag, kExtraTag}) {
        if (engine::Node* child = getChildByTag(tag)) child->setColor(pressed ? KelKit::kPressedTint : engine::kWhite);
    }
}
