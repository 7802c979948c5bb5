/*
 * Shows an avatar item in a grid cell, either by its index in g_oAvatarItem or from a record
 * handed in directly. Both ways end in _set(), which replaces the picture. m_itemData remembers
 * which way was used, so that the cell can be redrawn after it has shown a question mark.
 */
#include "items/grid/VQItemCellLayer.h"

#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "engine/render/Sprite.h"

namespace {

constexpr auto kQuestionImage = "item_image_question.png";
constexpr engine::Point kQuestionPosition{50, 50};
constexpr float kMiniPictureScale = 0.65f;

// The cells are initialised with a null delegate, so each factory sets the real one here; a cell
// that failed to initialise passes through as null.
VQItemCellLayer* withDelegate(VQItemCellLayer* cell, KelKit::KELButtonViewDelegate* delegate) {
    if (cell) cell->setDelegate(delegate);
    return cell;
}

}  // namespace

VQItemCellLayer* VQItemCellLayer::create(int index, KelKit::KELButtonViewDelegate* delegate) {
    return withDelegate(engine::create<VQItemCellLayer>(index), delegate);
}

VQItemCellLayer* VQItemCellLayer::create(VQAvatarItemData* item, KelKit::KELButtonViewDelegate* delegate) {
    return withDelegate(engine::create<VQItemCellLayer>(item), delegate);
}

VQItemCellLayer* VQItemCellLayer::createMini(int index, KelKit::KELButtonViewDelegate* delegate) {
    auto* cell = engine::make<VQItemCellLayer>();
    return withDelegate(cell->initMini(index) ? cell : nullptr, delegate);
}

VQItemCellLayer* VQItemCellLayer::createMini(VQAvatarItemData* item, KelKit::KELButtonViewDelegate* delegate) {
    auto* cell = engine::make<VQItemCellLayer>();
    return withDelegate(cell->initMini(item) ? cell : nullptr, delegate);
}

bool VQItemCellLayer::init() {
    m_isQuestion = false;
    return initCell(size(), nullptr);
}

bool VQItemCellLayer::init(int index) {
    m_isMini = false;
    if (!init()) return false;
    set(index);
    return true;
}

bool VQItemCellLayer::initMini(int index) {
    // Must be set before set() draws, because _set() picks the scale from it: 0.65 for a mini
    // cell, 0.5 otherwise.
    m_isMini = true;
    if (!init()) return false;
    set(index);
    return true;
}

bool VQItemCellLayer::init(VQAvatarItemData* item) {
    m_isMini = false;
    if (!init()) return false;
    set(item);
    return true;
}

bool VQItemCellLayer::initMini(VQAvatarItemData* item) {
    m_isMini = true;
    if (!init()) return false;
    set(item);
    return true;
}

void VQItemCellLayer::set(int index) {
    // Clearing the record marks the cell as shown by index. The index is stored even when it lies
    // outside the list: with 7 items, 7 is kept but not looked up.
    m_itemData = nullptr;
    m_itemIndex = index;
    if (!m_isEmpty && isAdd()) _set(g_oAvatarItem.getItemData(index));
}

void VQItemCellLayer::set(VQAvatarItemData* item) {
    m_itemData = item;
    _set(item);
    // _set() has just added a new picture at full opacity, so an empty cell has to be dimmed
    // again, after the drawing.
    if (m_isEmpty) {
        m_isQuestion = false;
        setOpacity(128);
        setTouchEnable(false);
    }
}

void VQItemCellLayer::_set(VQAvatarItemData* item) {
    // Removing the old picture first keeps a single child under this tag; a null item leaves the
    // cell without one.
    removeChildByTag(kPictureTag);
    if (!item) return;
    engine::Sprite* picture = engine::Sprite::create(
        VQAvatarItem::getItemName(item->getID(), item->getType(), VQLife::getInstance()->getSex()));
    const engine::Size cell = size();
    picture->setPosition({cell.width / 2, cell.height / 2});
    picture->setScale(m_isMini ? kMiniPictureScale : kPictureScale);
    addChild(picture, 0, kPictureTag);
}

bool VQItemCellLayer::isAdd() const {
    return m_itemIndex >= 0 && m_itemIndex < g_oAvatarItem.getItemNum();
}

void VQItemCellLayer::setIsEmpty(bool empty) {
    if (m_isEmpty == empty) return;
    m_isQuestion = false;
    VQGridCellLayer::setIsEmpty(empty);
}

void VQItemCellLayer::setIsQuestion(bool question) {
    if (m_isQuestion == question) return;
    // Cleared before the redraw below, since set() draws nothing by index while the cell is empty.
    m_isEmpty = false;
    m_isQuestion = question;
    removeAllChildren();
    // removeAllChildren() does not spare the background, so it is put back before anything is
    // drawn.
    setBackgroundWithNode(engine::Node::create(), size());
    if (question) {
        engine::Sprite* mark = engine::Sprite::create(kQuestionImage);
        mark->setPosition(kQuestionPosition);
        // Under the picture's tag the mark is tinted and dimmed like a picture, and the next
        // _set() removes it.
        addChild(mark, 0, kPictureTag);
        setTouchEnable(false);
        return;
    }
    if (m_itemData) {
        _set(m_itemData);
    } else {
        set(m_itemIndex);
    }
    setTouchEnable(true);
}
