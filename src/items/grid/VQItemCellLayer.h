#pragma once

#include "engine/core/Object.h"
#include "items/grid/VQGridCellLayer.h"

class VQAvatarItemData;

/// A square of the item box and the mixing grid, showing an item of the box by its index, or a record of its own.
/// It can be greyed as empty, or show a question mark instead of the item; the mini form is larger.
class VQItemCellLayer : public VQGridCellLayer {
public:
    static constexpr engine::Size kSize{50, 50};
    static constexpr engine::Size kMiniSize{65, 65};

    static VQItemCellLayer* create(int index, KelKit::KELButtonViewDelegate* delegate);
    static VQItemCellLayer* create(VQAvatarItemData* item, KelKit::KELButtonViewDelegate* delegate);
    static VQItemCellLayer* createMini(int index, KelKit::KELButtonViewDelegate* delegate);
    static VQItemCellLayer* createMini(VQAvatarItemData* item, KelKit::KELButtonViewDelegate* delegate);

    bool init() override;
    bool init(int index);
    bool initMini(int index);
    bool init(VQAvatarItemData* item);
    bool initMini(VQAvatarItemData* item);

    void set(int index) override;
    void set(VQAvatarItemData* item);
    bool isAdd() const override;
    void setIsEmpty(bool empty) override;
    void setIsQuestion(bool question);
    bool getIsQuestion() const { return m_isQuestion; }
    bool getIsMini() const { return m_isMini; }
    /// The record the cell was given, or null when it shows a box index.
    VQAvatarItemData* getItemData() const { return m_itemData; }

private:
    void _set(VQAvatarItemData* item);
    engine::Size size() const { return m_isMini ? kMiniSize : kSize; }

    bool m_isQuestion = false;
    bool m_isMini = false;
    engine::Ref<VQAvatarItemData> m_itemData;
};
