#pragma once

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQAvatarItem.h"
#include "data/Constants.h"
#include "items/VQItemScreens.h"
#include "items/grid/VQItemGrid.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

class VQRoomCellLayer;

/// The dressing room: the owned costumes or foot items in a paged grid, the avatar trying on every choice at once,
/// and two tabs between the two kinds. Leaving tells the server only the parts that changed.
class VQRoomLayer : public KelKit::KELView,
                    public KelKit::KELButtonViewDelegate,
                    public KelKit::KELScrollViewDelegate,
                    public VQAPIDelegate {
public:
    // The blocker, the container and its parts, as on every item screen.
    using enum item_screen::Part;
    enum Tag {
        // In the container, beside the shared parts: the grid view is the box.
        kBoxTag = kGridTag,
        kAvatarTag = 4,
        // Buttons.
        kCloseButton = 102,
        kReturnButton = 103,
        kNextPageButton = 106,
        kPreviousPageButton = 107,
        kCostumeTab = 108,
        kFootTab = 109,
        /// A cell's tag is its list index plus this.
        kCellTagBase = 10000,
    };
    /// Worn nothing of that kind.
    static constexpr int kNothingWorn = 0;
    static constexpr float kAvatarScale = 0.633f;

    /// Costumes for kind 1, foot items for any other.
    static VQRoomLayer* create(int kind) { return engine::create<VQRoomLayer>(kind); }
    using KelKit::KELView::init;
    bool init(int kind);
    void end();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView*) override {}
    void getRoomItemCompleted(picojson::object* result, VQAPIError* error) override;
    void onAvatarCostumeSelectionCompleted(picojson::object* result, VQAPIError* error) override;

    // What the room is showing, for those who look at it.
    int getType() const { return m_type; }
    int getSelectIndex() const { return m_selectIndex; }
    int getItemID() const { return m_itemID; }
    int getFItemID() const { return m_fItemID; }
    int getPage() const { return m_page; }
    const VQItemGrid& getGrid() const { return m_grid; }

private:
    KelKit::KELScrollView* makeScroll();
    void refreshItemScroll();
    void refreshMenu();
    void refreshPage();
    void selectItem(VQRoomCellLayer* cell);
    void leave();
    int itemNum() const;

    VQItemGrid m_grid;
    int m_page = 1;
    int m_selectIndex = 0;
    int m_type = VQAvatarItemTypeTagCostume;
    int m_itemID = 0;
    int m_fItemID = 0;
};
