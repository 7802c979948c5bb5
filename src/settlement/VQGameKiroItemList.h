#pragma once

#include <array>

#include "api/records/VQGameKiro.h"
#include "data/Constants.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

class VQGameKiroItemList;

/// One uniform of the crossroads' strip: its picture and name, dark when the player's stats fall short of it, and
/// the number of the roulette socket it sits in. The pressed tint goes to the picture, and only on a uniform that
/// may be chosen.
class VQGameKiroItemCell : public KelKit::KELButtonView {
public:
    enum Tag { kPictureTag = 0, kNameTag = 1, kBadgeTag = 2 };
    static constexpr engine::Size kCellSize{56, 64};

    static VQGameKiroItemCell* create(int index, KelKit::KELButtonViewDelegate* delegate);
    using KelKit::KELButtonView::init;
    bool init(int index);
    void setData(int index);

    /// The socket, 0 to 5, that holds the uniform; -1 frees it.
    void setSelected(int socket);
    void resetSelected();
    void changeColor(bool pressed);

    int getIndex() const { return m_index; }
    int getSelected() const { return m_selected; }
    bool isSelected() const { return m_selected != -1; }
    bool getSetAvailable() const { return m_setAvailable; }

protected:
    /// The picture takes the pressed tint, and only while the uniform may be chosen.
    engine::Node* pressBackground() const override;

private:
    int m_index = 0;
    int m_selected = -1;
    bool m_setAvailable = true;
};

/// Hears the taps on the strip's uniforms.
class VQGameKiroItemListDelegate : public virtual engine::Watchable {
public:
    /// A uniform that may be chosen and sits in no socket.
    virtual void onSelectItem(VQGameKiroItemList* list, VQGameKiroItemData* item, int index) = 0;
    /// A uniform that sits in the socket.
    virtual void onSelectedItem(VQGameKiroItemList* list, VQGameKiroItemData* item, int index, int socket) = 0;
    /// A uniform whose stats the player falls short of.
    virtual void onAlert(VQGameKiroItemList* list, VQGameKiroItemData* item, int index) = 0;
};

/// The strip of the crossroads' uniforms, one cell for each choice that `g_oKiro` offers, in its order, and the
/// table of which cell sits in which of the six sockets. Its scrolling can be frozen for the tutorial.
class VQGameKiroItemList : public KelKit::KELView,
                           public KelKit::KELButtonViewDelegate,
                           public KelKit::KELScrollViewDelegate {
public:
    enum Tag { kCellTag = 101, kScrollTag = 1000 };
    static constexpr int kSockets = 6;
    static constexpr float kCellMargin = 20;
    static constexpr float kCellGap = 15;

    static VQGameKiroItemList* create();
    bool init() override;
    KelKit::KELScrollView* makeScroll();

    /// The socket goes to the cell; the cell that held it before is freed.
    void selectedItem(int index, int socket);
    void reselectedItemWithIndex(int index);
    void reselectedItemWithRouletteNum(int socket);
    void availableScroll();
    void disableScroll();

    void setDelegate(VQGameKiroItemListDelegate* delegate) { m_delegate = delegate; }
    const std::vector<engine::Ref<VQGameKiroItemCell>>& getArrCells() const { return m_cells; }
    /// The cell that holds the socket, or -1.
    int cellOfSocket(int socket) const;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    /// How wide the strip's content is for that many uniforms: a margin of 20 at each end and 15 between them.
    static float contentWidthFor(std::size_t count);

private:
    KelKit::KELScrollView* scrollView() const;
    VQGameKiroItemCell* cellAt(int index) const;

    std::vector<engine::Ref<VQGameKiroItemCell>> m_cells;
    std::array<int, kSockets> m_sockets{-1, -1, -1, -1, -1, -1};
    engine::Weak<VQGameKiroItemListDelegate> m_delegate;
};
