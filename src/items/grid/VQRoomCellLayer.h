#pragma once

#include "api/records/VQAvatarItem.h"
#include "items/grid/VQGridCellLayer.h"

/// The costume or foot item list of the dressing room, chosen by kind: costumes for kind 1, foot items for any other.
VQAvatarItemList* roomItems(int kind);
int roomItemNum(int kind);
VQAvatarItemData* roomItemData(int kind, int index);

/// A square of the dressing room's grid: an entry of the costume or the foot item list; the take-off entry at the
/// front of each list shows a picture of its own.
class VQRoomCellLayer : public VQGridCellLayer {
public:
    static constexpr engine::Size kSize{50, 50};

    static VQRoomCellLayer* create(int index, int kind, KelKit::KELButtonViewDelegate* delegate);
    using VQGridCellLayer::init;
    bool init(int index, int kind);

    void set(int index) override;
    bool isAdd() const override;
    int getType() const { return m_type; }
    VQAvatarItemList* getAvatarItems() const { return roomItems(m_type); }
    int getItemNum() const { return roomItemNum(m_type); }
    VQAvatarItemData* getItemData(int index) const { return roomItemData(m_type, index); }

private:
    int m_type = VQAvatarItemTypeTagCostume;
};
