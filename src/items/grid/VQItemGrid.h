#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "items/grid/VQGridCellLayer.h"

namespace KelKit {
class KELScrollView;
class KELScrollViewDelegate;
}  // namespace KelKit

/// The paged grid of three by three cells that the item box, the mixing screen and the dressing room share.
///
/// It is built from 15 cells whatever the length of the list, kept in column order: one column waits off the view
/// on each side of the three shown. As the content scrolls, the column that has gone out of sight on one side
/// moves over to the other and is pointed at the next entries.
class VQItemGrid {
public:
    static constexpr int kRows = 3;
    static constexpr int kCellCount = 15;
    static constexpr int kPerPage = 9;
    static constexpr float kStepX = 74;
    static constexpr float kStepY = 71;
    static constexpr float kPageWidth = 222;
    static constexpr engine::Size kViewSize{222, 232};
    /// Where the grid's lower-left corner lies on the screens' box frame.
    static constexpr engine::Point kPosition{230, 53};
    static constexpr float kRotation = -1;
    static constexpr float kPageScrollSeconds = 0.2f;

    using MakeCell = std::function<VQGridCellLayer*(int index, int slot)>;
    /// Told of each cell of a column that is about to move, and again once it shows its new entry.
    using CellStep = std::function<void(VQGridCellLayer* cell)>;

    /// Pages of `count` entries: at least one.
    static int pages(int count) { return count > 0 ? (count - 1) / kPerPage + 1 : 1; }
    /// "page/pages" with the page held between 1 and the pages.
    static std::string pageText(int page, int count);

    /// A new scroll view of the list's `count` entries, its 15 cells made for indexes −3 to 11; only cells whose
    /// index lies inside the list are put on it.
    KelKit::KELScrollView* build(int count, KelKit::KELScrollViewDelegate* delegate, const MakeCell& makeCell);
    /// Recycles the cells after the content has moved; returns the page now shown, from 1.
    int scrolled(KelKit::KELScrollView* view, int count, const CellStep& willMove = {}, const CellStep& didMove = {});
    /// Scrolls a page on or back when there is one; the scroll reports then bring the page up to date.
    static void scrollToNextPage(KelKit::KELScrollView* view, int page, int count);
    static void scrollToPreviousPage(KelKit::KELScrollView* view, int page, int count);

    const std::vector<engine::Ref<VQGridCellLayer>>& cells() const { return m_cells; }
    void clear() { m_cells.clear(); }

    // The swing of the chosen entry's picture.
    static void startWobble(VQGridCellLayer* cell);
    /// Settles the picture of every cell that shows the index.
    void stopWobble(int index) const;

private:
    void moveFirstColumnToEnd(KelKit::KELScrollView* view, const CellStep& willMove, const CellStep& didMove);
    void moveLastColumnToFront(KelKit::KELScrollView* view, const CellStep& willMove, const CellStep& didMove);
    static void repoint(KelKit::KELScrollView* view, VQGridCellLayer* cell, float x, int index);

    std::vector<engine::Ref<VQGridCellLayer>> m_cells;
};
