#pragma once

#include "toolkit/views/KELButtonView.h"

/// One square of the paged item grids: a button over an empty node of the cell's size that shows the picture of
/// the list entry at its index. The grids recycle cells by handing them new indexes, so a cell keeps an index
/// even when it lies outside the list and says with isAdd() whether there is something to show.
///
/// A press tints the picture (child tag 2), and an extra child with tag 6 when there is one, instead of the
/// background.
class VQGridCellLayer : public KelKit::KELButtonView {
public:
    static constexpr int kPictureTag = 2;
    static constexpr int kExtraTag = 6;
    static constexpr float kPictureScale = 0.5f;

    void onExit() override;
    bool viewTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void viewTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void viewTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void viewTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    /// Stores the index and draws the entry there, unless the cell is empty or the index lies outside the list.
    virtual void set(int index) = 0;
    /// True when the index lies inside the list.
    virtual bool isAdd() const = 0;

    int getItemIndex() const { return m_itemIndex; }
    bool getIsEmpty() const { return m_isEmpty; }
    /// Empty is greyed at half opacity and takes no touch.
    virtual void setIsEmpty(bool empty);
    /// The item picture, or null.
    engine::Node* getSprite() const { return getChildByTag(kPictureTag); }
    void setOpacity(std::uint8_t opacity) override;
    void changeColor(bool pressed);

protected:
    /// The background, an empty node, is never tinted.
    engine::Node* pressBackground() const override { return nullptr; }
    /// Gives the cell its size and an empty background, the delegate and the index.
    bool initCell(engine::Size size, KelKit::KELButtonViewDelegate* delegate);
    void showPressed();

    int m_itemIndex = 0;
    bool m_isEmpty = false;
};
