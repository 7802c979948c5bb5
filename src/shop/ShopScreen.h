#pragma once

#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/Placing.h"
#include "data/Constants.h"
#include "shop/ShopHost.h"
#include "shop/ShopList.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

// What the coin shop and the exchange shop have alike, and their rows too.

/// A row of a shop's list: the entry it shows, held, and who hears its buttons, watched.
template <class Item, class Delegate>
class ShopCell : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    Item* getData() const { return m_data; }

protected:
    /// The row's own start: false without an entry.
    bool initRow(Item* item, Delegate* delegate, Size size) {
        if (!KelKit::KELView::init() || !item) return false;
        m_data = item;
        m_delegate = delegate;
        setContentSize(size);
        return true;
    }

    engine::Ref<Item> m_data;
    engine::Weak<Delegate> m_delegate;
};

/// A shop screen: a frame with the list of its entries, one `Cell` each, and the entry whose confirmation is open.
/// `Shop` is the shop itself, which hears its rows and opens the confirmation with `showConfirm()`.
template <class Shop, class Item, class Cell>
class ShopScreen : public KelKit::KELView,
                   public KelKit::KELButtonViewDelegate,
                   public KelKit::KELScrollViewDelegate,
                   public VQAPIDelegate {
public:
    enum FrameTag { kFrame = 0, kList = 1, kBack = 2 };
    /// The confirmation lies over the frame.
    static constexpr int kConfirmZ = 1;

    void setData(const std::vector<engine::Ref<Item>>& items) {
        m_itemList = items;
        m_list.setRows<Cell>(items, static_cast<Shop*>(this));
    }
    void rebuild() {
        m_selectedItem = nullptr;
        if (KelKit::KELView* view = frame()) m_list.rebuild(view, kList, this);
    }
    KelKit::KELScrollView* makeScroll(int start) { return m_list.makeScroll(start, this); }
    void end() { leave(this); }

    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override { m_list.didScroll(view); }
    void kelScrollViewDidMotion(KelKit::KELScrollView* view) override { m_list.keepOffset(view); }

    int getFirstCellIndex() const { return m_list.getFirst(); }

protected:
    explicit ShopScreen(const ShopRowList::Layout& layout) : m_list(layout) {}

    /// The shop's own start, before its request and its frame.
    bool initShop() {
        if (!KelKit::KELView::init()) return false;
        // A row that comes into the window shows whether it can be bought now.
        m_list.window().setOnAttach([](engine::Node* row) {
            if (auto* cell = dynamic_cast<Cell*>(row)) cell->checkBuyable();
        });
        return true;
    }

    KelKit::KELView* frame() const { return getChildByTag<KelKit::KELView>(kFrame); }
    /// A new frame on the shop's `board`, in place of the old one.
    KelKit::KELView* showFrame(const char* board) {
        if (KelKit::KELView* old = frame()) old->removeFromParent();
        KelKit::KELView* view = makeShopFrame(board, this, kBack);
        addChild(view, 0, kFrame);
        return view;
    }

    /// A row's buy button: the list keeps its place for the reload after, and the entry's confirmation opens on
    /// the next frame.
    void choose(Item* item) {
        m_list.keepOffset(frame() ? frame()->template getChildByTag<KelKit::KELScrollView>(kList) : nullptr);
        m_selectedItem = item;
        callNextStep(this, [this] { static_cast<Shop*>(this)->showConfirm(); });
        playButtonSound();
    }
    /// The confirmation of the chosen entry, a `Popup` that tells the shop when it closes.
    template <class Popup>
    void openConfirm() {
        Item* item = m_selectedItem;
        if (!item) return;
        Popup* popup = Popup::create(item);
        popup->setDelegate(static_cast<Shop*>(this));
        addChild(popup, kConfirmZ);
    }
    /// The confirmation has closed.
    void closeConfirm(KelKit::KELView* popup) {
        if (popup) popup->removeFromParent();
        m_selectedItem = nullptr;
    }
    /// The back button: the shop menu comes up, and the shop goes on the next frame.
    void backToShopMenu() {
        openShopMenu(this);
        callNextStep(this, [this] { end(); });
    }

    std::vector<engine::Ref<Item>> m_itemList;
    engine::Weak<Item> m_selectedItem;
    ShopRowList m_list;
};
