/*
 * Builds a scroll view over one fixed set of cells and reuses those cells as the view's offset
 * changes. build fills m_cells; scrolled compares the offset with the stored cell positions and
 * shifts whole columns, which repoint aims at new entries, so m_cells must stay in column order.
 * The view passed to scrolled has to come from the latest build, as m_cells holds only that view's
 * cells. Pages count from 1, and the offset grows more negative towards later ones.
 */
#include "items/grid/VQItemGrid.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "toolkit/views/KELScrollView.h"

namespace {

/// The first column lies one column left of the view.
constexpr float kFirstColumnX = -62;
constexpr float kBottomRowY = 15;
// Three indexes before the list fill the hidden column, so slot 3, the first in view, is index 0.
constexpr int kFirstIndex = -3;

constexpr float kWobbleScale = 0.75f;
constexpr float kWobbleAngle = 10;

}  // namespace

std::string VQItemGrid::pageText(int page, int count) {
    const int total = pages(count);
    return std::to_string(std::clamp(page, 1, total)) + "/" + std::to_string(total);
}

KelKit::KELScrollView* VQItemGrid::build(int count, KelKit::KELScrollViewDelegate* delegate, const MakeCell& makeCell) {
    KelKit::KELScrollView* view = KelKit::KELScrollView::create();
    view->setContentSize(kViewSize);
    view->m_isClip = true;
    view->m_isBounceX = true;
    view->m_isBounceY = false;
    view->m_delegate = delegate;
    view->setRotation(kRotation);
    view->m_isPaging = count > kPerPage;
    view->setViewSize(count > kPerPage ? engine::Size{kPageWidth * static_cast<float>(pages(count)), kViewSize.height}
                                       : kViewSize);
    m_cells.clear();
    for (int slot = 0; slot < kCellCount; ++slot) {
        VQGridCellLayer* cell = makeCell(slot + kFirstIndex, slot);
        // A cell that could not be made is left out, and the size check in scrolled then turns
        // recycling off.
        if (!cell) continue;
        // Slots run down each column: slot 4 is column 1, row 1, at x = -62 + 74 = 12 and y = 71 +
        // 15 = 86.
        const int column = slot / kRows;
        cell->setPosition({kFirstColumnX + kStepX * static_cast<float>(column),
                           kStepY * static_cast<float>(kRows - 1 - slot % kRows) + kBottomRowY});
        m_cells.emplace_back(cell);
        if (cell->isAdd()) view->addView(cell);
    }
    return view;
}

int VQItemGrid::scrolled(KelKit::KELScrollView* view, int count, const CellStep& willMove, const CellStep& didMove) {
    const float x = view->getViewOffset().x;
    // A list of one page needs no recycling. An offset of -87 passes the column at x = 86, which
    // then leads; taking a column back needs an offset above -86, so the two loops cannot undo
    // each other in one call.
    if (count >= 10 && m_cells.size() == kCellCount) {
        // A quick throw may carry the content past more than one column in a frame.
        while (x < -m_cells[kRows]->getPositionX() && m_cells.back()->getItemIndex() < count) {
            moveFirstColumnToEnd(view, willMove, didMove);
        }
        while (-m_cells.front()->getPositionX() < x && m_cells.front()->getItemIndex() > 2) {
            moveLastColumnToFront(view, willMove, didMove);
        }
    }
    // Rounds to the nearest page: -110 gives 221 / 222, cut to 0, so page 1; -111 gives 222 / 222,
    // so page 2.
    return static_cast<int>((kPageWidth / 2 - x) / kPageWidth) + 1;
}

void VQItemGrid::repoint(KelKit::KELScrollView* view, VQGridCellLayer* cell, float x, int index) {
    cell->setPosition({x, cell->getPositionY()});
    // The empty mark goes before set, since VQRoomCellLayer::set draws no picture while m_isEmpty
    // holds; isAdd comes after it, as it judges the new index.
    cell->setIsEmpty(false);
    cell->set(index);
    cell->removeFromParent(false);
    if (cell->isAdd()) view->addView(cell);
}

void VQItemGrid::moveFirstColumnToEnd(KelKit::KELScrollView* view, const CellStep& willMove, const CellStep& didMove) {
    const float x = m_cells.back()->getPositionX() + kStepX;
    const int last = m_cells.back()->getItemIndex();
    std::vector<engine::Ref<VQGridCellLayer>> column(m_cells.begin(), m_cells.begin() + kRows);
    // The copy in column keeps the cells alive meanwhile. During willMove a cell has its old index
    // and is missing from cells(); by didMove it is back with the new one.
    m_cells.erase(m_cells.begin(), m_cells.begin() + kRows);
    for (int row = 0; row < kRows; ++row) {
        VQGridCellLayer* cell = column[static_cast<std::size_t>(row)];
        if (willMove) willMove(cell);
        m_cells.emplace_back(cell);
        repoint(view, cell, x, last + 1 + row);
        if (didMove) didMove(cell);
    }
}

void VQItemGrid::moveLastColumnToFront(KelKit::KELScrollView* view, const CellStep& willMove, const CellStep& didMove) {
    const float x = m_cells.front()->getPositionX() - kStepX;
    const int first = m_cells.front()->getItemIndex();
    // Bottom, middle, top: each goes to the front, so the column keeps its order.
    for (int row = 0; row < kRows; ++row) {
        // With index 3 in front, the last column holds 15, 16 and 17: 17 becomes 2, then 16
        // becomes 1 and 15 becomes 0.
        engine::Ref<VQGridCellLayer> cell = m_cells.back();
        m_cells.pop_back();
        if (willMove) willMove(cell);
        m_cells.insert(m_cells.begin(), cell);
        repoint(view, cell, x, first - 1 - row);
        if (didMove) didMove(cell);
    }
}

void VQItemGrid::scrollToNextPage(KelKit::KELScrollView* view, int page, int count) {
    if (view && page > 0 && page < pages(count)) {
        view->scrollTo({-kPageWidth * static_cast<float>(page), view->getViewOffset().y}, kPageScrollSeconds);
    }
}

void VQItemGrid::scrollToPreviousPage(KelKit::KELScrollView* view, int page, int count) {
    if (view && page > 1 && page <= pages(count)) {
        view->scrollTo({-kPageWidth * static_cast<float>(page - 2), view->getViewOffset().y}, kPageScrollSeconds);
    }
}

void VQItemGrid::startWobble(VQGridCellLayer* cell) {
    engine::Node* picture = cell ? cell->getSprite() : nullptr;
    if (!picture) return;
    using namespace engine;
    picture->runAction(Sequence::create(
        {ScaleTo::create(0.2f, kWobbleScale),
         RepeatForever::create(Sequence::create({RotateTo::create(0.5f, kWobbleAngle),
                                                 RotateTo::create(1.0f, -kWobbleAngle), RotateTo::create(0.5f, 0)}))}));
}

void VQItemGrid::stopWobble(int index) const {
    using namespace engine;
    for (const auto& cell : m_cells) {
        Node* picture = cell->getSprite();
        if (cell->getItemIndex() != index || !picture) continue;
        // The swing repeats without end, so it must be stopped before the settling action starts.
        picture->stopAllActions();
        picture->runAction(
            Spawn::create({RotateTo::create(0.2f, 0), ScaleTo::create(0.2f, VQGridCellLayer::kPictureScale)}));
    }
}
