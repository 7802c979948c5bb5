#pragma once

#include <vector>

#include "app/widgets/VQRowWindow.h"
#include "data/Constants.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}  // namespace engine

namespace KelKit {
class KELButtonViewDelegate;
class KELScrollView;
class KELScrollViewDelegate;
class KELView;
}  // namespace KelKit

/// The scroll view of the two shops' lists: clipping, bouncing up and down only, `height` high. A list no taller
/// than the viewport does not scroll; a taller one starts at its top.
KelKit::KELScrollView* makeShopList(Size viewport, float height, KelKit::KELScrollViewDelegate* delegate);

/// Where a window of `attached` rows may start in a list of `count`: a reload with fewer rows keeps a start that
/// still fits, and a list that fits the window whole starts at its first row.
int fittingFirst(int first, int count, int attached);

/// The frame of a shop screen: the shade over the screen behind, the shop's board and its back button at the top
/// left, which reports to `delegate` under `backTag`.
KelKit::KELView* makeShopFrame(const char* board, KelKit::KELButtonViewDelegate* delegate, int backTag);

/// The list of a shop screen. Every row is built at once and a few are attached at a time; a reload keeps the
/// first row and the offset the player had scrolled to, as far as the new list allows.
class ShopRowList {
public:
    struct Layout {
        Size viewport;
        VQRowWindow::Shape window;
        /// Where the list lies in the screen's frame.
        Point place;
        /// Up to this many entries the list does not scroll and is laid out from the top.
        int fixedEntries;
        /// The height of the list's content for a number of entries.
        int (*contentHeight)(int count);
        /// Where the row of an entry lies in the content.
        float (*rowY)(int index, int count);
    };

    explicit ShopRowList(const Layout& layout) : m_layout(layout), m_window(layout.window) {}

    VQRowWindow& window() { return m_window; }
    int count() const { return static_cast<int>(m_window.getRows().size()); }

    /// Builds a row for each entry with `Cell::create(entry, delegate)` and places it in the content.
    template <class Cell, class Item, class Delegate>
    void setRows(const std::vector<engine::Ref<Item>>& items, Delegate* delegate) {
        std::vector<engine::Ref<engine::Node>> rows;
        const int total = static_cast<int>(items.size());
        for (int i = 0; i < total; ++i) {
            Cell* row = Cell::create(items[i], delegate);
            row->setPosition({0, m_layout.rowY(i, total)});
            rows.emplace_back(row);
        }
        m_window.setRows(std::move(rows));
    }

    /// A new scroll view with the rows from `start` on attached.
    KelKit::KELScrollView* makeScroll(int start, KelKit::KELScrollViewDelegate* delegate);
    /// Puts a new list into `frame` under `tag`, in place of the old one.
    KelKit::KELScrollView* rebuild(KelKit::KELView* frame, int tag, KelKit::KELScrollViewDelegate* delegate);
    /// From the list's scroll report: the window follows the offset.
    void didScroll(KelKit::KELScrollView* view);
    /// Remembers where the list is, for the next reload.
    void keepOffset(KelKit::KELScrollView* view);
    int getFirst() const { return m_first; }

private:
    Layout m_layout;
    VQRowWindow m_window;
    bool m_isFirstBuild = true;
    int m_first = 0;
    Point m_viewOffset = kPointZero;
};
