#pragma once

#include "toolkit/views/KELView.h"

class VQAvatarItemData;

/// The panel on the left of the item box that describes the selected item: its picture and rarity, its name,
/// salary and stat bonuses and its description, and a mark when the avatar wears it. The box makes a new one for
/// each selection and reads the selected item back from it.
class VQItemDetailLayer : public KelKit::KELView {
public:
    static constexpr int kInUseTag = 10;
    /// About the width of the panel's board on the screen.
    static constexpr float kWidth = 200;

    /// The panel of the box item at the index; null when the box has none there.
    static VQItemDetailLayer* create(int index);
    /// The panel of a record of its own, with the index −1.
    static VQItemDetailLayer* create(VQAvatarItemData* item);
    using KelKit::KELView::init;
    bool init(int index);
    bool init(VQAvatarItemData* item);

    void makeViews(const VQAvatarItemData* item);
    /// Marks the item as worn, or takes the mark away.
    void setUsing(bool inUse);
    int getIndex() const { return m_index; }

private:
    int m_index = -1;
};
