/*
 * Draws one entry of the costume or foot item list, looking the record up by m_type and index each
 * time set runs. init stores the kind before its first set, because isAdd and getItemData both
 * depend on it. The three free functions split on the same test, so list, count and record come
 * from the same side.
 */
#include "items/grid/VQRoomCellLayer.h"

#include "api/records/VQLife.h"
#include "engine/render/Sprite.h"

namespace {

constexpr auto kTakeOffBody = "item_takeoff_body.png";
constexpr auto kTakeOffFoot = "item_takeoff_foot.png";

}  // namespace

VQAvatarItemList* roomItems(int kind) {
    return kind == VQAvatarItemTypeTagCostume ? g_oAvatarItem.getAvatarCostumeItems()
                                              : g_oAvatarItem.getAvatarFootItems();
}

int roomItemNum(int kind) {
    return kind == VQAvatarItemTypeTagCostume ? g_oAvatarItem.getCostumeItemNum() : g_oAvatarItem.getFootItemNum();
}

VQAvatarItemData* roomItemData(int kind, int index) {
    return kind == VQAvatarItemTypeTagCostume ? g_oAvatarItem.getCostumeItemData(index)
                                              : g_oAvatarItem.getFootItemData(index);
}

VQRoomCellLayer* VQRoomCellLayer::create(int index, int kind, KelKit::KELButtonViewDelegate* delegate) {
    auto* cell = engine::create<VQRoomCellLayer>(index, kind);
    if (cell) cell->setDelegate(delegate);
    return cell;
}

bool VQRoomCellLayer::init(int index, int kind) {
    m_type = kind;
    if (!initCell(kSize, nullptr)) return false;
    set(index);
    return true;
}

void VQRoomCellLayer::set(int index) {
    // isAdd reads m_itemIndex, so the index is stored first. The old picture goes even when the
    // new index is outside the list, which leaves a bare square.
    m_itemIndex = index;
    removeChildByTag(kPictureTag);
    if (m_isEmpty || !isAdd()) return;
    const VQAvatarItemData* entry = getItemData(index);
    if (!entry) return;
    std::string picture;
    // A negative id marks the take-off entry, whose picture depends only on the kind; other
    // pictures also depend on the player's sex.
    if (entry->getID() < 0) {
        picture = m_type == VQAvatarItemTypeTagCostume ? kTakeOffBody : kTakeOffFoot;
    } else {
        picture = VQAvatarItem::getItemName(entry->getID(), entry->getType(), VQLife::getInstance()->getSex());
    }
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition({kSize.width / 2, kSize.height / 2});
    sprite->setScale(kPictureScale);
    addChild(sprite, 0, kPictureTag);
}

bool VQRoomCellLayer::isAdd() const {
    return m_itemIndex >= 0 && m_itemIndex < getItemNum();
}
