/*
 * Checks a paged item grid that shows a long list with fifteen cells, and the cells themselves.
 * The grid lays cells out in columns of three and, when the view scrolls, moves a column from one
 * end to the other and gives its cells new indexes, so a cell's place in the grid and its item
 * index are different things. Cells take their pictures from the shared item box g_oAvatarItem,
 * which has to be filled before they are created. Touches end up in an event log, where the tests
 * read them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "engine/render/Sprite.h"
#include "items/grid/VQItemCellLayer.h"
#include "items/grid/VQItemGrid.h"
#include "items/grid/VQRoomCellLayer.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/views/KELScrollView.h"

using namespace engine;
using mirufo::test::EventLog;
using mirufo::test::Finger;

namespace {

using Log = std::vector<std::string>;

// Ids count up from firstId, so an item's picture tells its index: itemsOf(3, 40) holds 40, 41 and
// 42, and index 2 shows item42.png.
VQAvatarItemList itemsOf(int count, int firstId = 1) {
    VQAvatarItemList items;
    for (int i = 0; i < count; ++i) {
        VQAvatarItemData* item = VQAvatarItemData::create();
        item->setID(firstId + i);
        item->setType("9");
        items.emplace_back(item);
    }
    return items;
}

// Reads the cells in grid order, including those off the view and those whose index lies outside
// the list.
std::vector<int> indexes(const VQItemGrid& grid) {
    std::vector<int> out;
    for (const auto& cell : grid.cells()) out.push_back(cell->getItemIndex());
    return out;
}

// Both ends belong to the range: range(-3, 11) has fifteen values.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

class GridTest : public mirufo::test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        screen = KelKit::KELView::create();
        scene->addChild(screen);
        log = engine::make<EventLog>();
    }

    // Fills the item box first, because the cells look up their items while the grid creates them.
    // The tag comes from the slot, which stays the same however the cell is reused.
    KelKit::KELScrollView* build(int count) {
        g_oAvatarItem.setAvatarItems(itemsOf(count));
        view = grid.build(count, nullptr, [this](int index, int slot) {
            VQItemCellLayer* cell = VQItemCellLayer::create(index, log);
            cell->setTag(100 + slot);
            return cell;
        });
        view->setPosition(VQItemGrid::kPosition);
        view->setRotation(0);
        screen->addChild(view);
        return view;
    }
    /// The cells on the scroll view, by their index.
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const auto& cell : grid.cells()) {
            if (cell->getParent()) out.push_back(cell->getItemIndex());
        }
        return out;
    }

    KelKit::KELView* screen = nullptr;
    KelKit::KELScrollView* view = nullptr;
    VQItemGrid grid;
    // Receives the touches of the cells, written as the cell's tag and the event number, such as
    // "7:1".
    Ref<EventLog> log;
};

TEST_F(GridTest, FifteenCellsInColumnsFromIndexMinusThreeOnlyThoseInsideTheListOnTheView) {
    build(20);
    EXPECT_EQ(indexes(grid), range(-3, 11));
    EXPECT_EQ(shown(), range(0, 11));
    EXPECT_TRUE(view->m_isPaging);
    // The width is in whole pages: 20 entries need 3 pages of 9, and 3 times 222 is 666, though
    // seven columns of 74 would hold them.
    EXPECT_EQ(view->getViewSize(), (Size{666, 232}));
    // Column-major, top row first: index 0 at the top left of the view, 2 at its bottom.
    EXPECT_EQ(grid.cells()[3]->getPosition(), (Point{12, 157}));
    EXPECT_EQ(grid.cells()[5]->getPosition(), (Point{12, 15}));
    // Cell 14 has index 11, the bottom of column 3, so its x is 12 + 3 * 74 = 234.
    EXPECT_EQ(grid.cells()[14]->getPosition(), (Point{234, 15}));

    build(9);
    EXPECT_FALSE(view->m_isPaging);
    EXPECT_EQ(view->getViewSize(), VQItemGrid::kViewSize);
    EXPECT_EQ(shown(), range(0, 8));
}

TEST_F(GridTest, ScrollingMovesTheColumnOutOfSightToTheOtherSideAndBack) {
    build(20);
    std::vector<std::string> steps;
    const auto willMove = [&](VQGridCellLayer* cell) { steps.push_back("out" + std::to_string(cell->getItemIndex())); };
    const auto didMove = [&](VQGridCellLayer* cell) { steps.push_back("in" + std::to_string(cell->getItemIndex())); };

    view->setViewOffset({-20, 0});
    // The result is the page in view, counted from 1, not the number of columns moved: here one
    // column moves and the page is 1, while further on two move and it is 3.
    EXPECT_EQ(grid.scrolled(view, 20, willMove, didMove), 1);
    EXPECT_EQ(indexes(grid), range(0, 14));
    // Each cell is reported with its old index before the move and with its new one after, one
    // cell at a time.
    EXPECT_EQ(steps, (Log{"out-3", "in12", "out-2", "in13", "out-1", "in14"}));
    EXPECT_EQ(grid.cells().back()->getPositionX(), 234 + 74);

    // On to the last page: once a column holds the list's end, no more come after it.
    view->setViewOffset({-444, 0});
    EXPECT_EQ(grid.scrolled(view, 20), 3);
    EXPECT_EQ(indexes(grid), range(6, 20));
    // Index 20 fills up the last column, but 20 entries end at 19, so that cell stays off the
    // view.
    EXPECT_EQ(shown(), range(6, 19));
    view->setViewOffset({-460, 0});
    EXPECT_EQ(grid.scrolled(view, 20), 3);
    EXPECT_EQ(indexes(grid), range(6, 20));

    // And back: the columns come to the front until index 0 leads.
    steps.clear();
    view->setViewOffset({0, 0});
    EXPECT_EQ(grid.scrolled(view, 20, willMove, didMove), 1);
    // The way back stops at 0 and does not restore the column from -3 that build began with.
    EXPECT_EQ(indexes(grid), range(0, 14));
    EXPECT_EQ(shown(), range(0, 14));
    EXPECT_EQ(steps.front(), "out20");
    // Two columns of three cells come back, with two reports for each cell.
    EXPECT_EQ(steps.size(), 2u * 3 * 2);
    EXPECT_EQ(grid.cells().front()->getPositionX(), 12);

    // Fewer than ten entries never recycle.
    build(9);
    view->setViewOffset({-100, 0});
    grid.scrolled(view, 9);
    EXPECT_EQ(indexes(grid), range(-3, 11));
}

TEST_F(GridTest, PagesCountNineEntriesAndTheTextHoldsThePageInRange) {
    EXPECT_EQ(VQItemGrid::pages(0), 1);
    EXPECT_EQ(VQItemGrid::pages(9), 1);
    EXPECT_EQ(VQItemGrid::pages(10), 2);
    EXPECT_EQ(VQItemGrid::pageText(0, 0), "1/1");
    // The page counts from 1 and is held between 1 and the last page: 0 reads as 1, and 5 of 10
    // entries as 2.
    EXPECT_EQ(VQItemGrid::pageText(5, 10), "2/2");
    EXPECT_EQ(VQItemGrid::pageText(2, 30), "2/4");
}

TEST_F(GridTest, AnItemCellTintsItsPictureWhilePressedAndReportsEveryStep) {
    g_oAvatarItem.setAvatarItems(itemsOf(3));
    VQItemCellLayer* cell = VQItemCellLayer::create(1, log);
    cell->setTag(7);
    cell->setPosition({100, 100});
    screen->addChild(cell);
    ASSERT_NE(cell->getSprite(), nullptr);
    EXPECT_EQ(cell->getSprite()->getScale(), 0.5f);
    EXPECT_EQ(cell->getSprite()->getPosition(), (Point{25, 25}));

    Finger finger({120, 120});
    EXPECT_EQ(cell->getSprite()->getColor(), KelKit::kPressedTint);
    finger.moveTo({300, 300});
    EXPECT_EQ(cell->getSprite()->getColor(), kWhite);
    finger.moveTo({110, 110});
    EXPECT_EQ(cell->getSprite()->getColor(), KelKit::kPressedTint);
    finger.lift();
    EXPECT_EQ(cell->getSprite()->getColor(), kWhite);
    // The trace gives the numbers their meaning: 1 for touching down, 6 for leaving the cell, 5
    // for coming back and 3 for lifting inside. Lifting outside gives 4, as the second finger
    // shows.
    EXPECT_EQ(log->entries, (Log{"7:1", "7:6", "7:5", "7:3"}));

    // Without the touch-down effect the same events come, with no tint.
    cell->setTouchDownEffectEnable(false);
    log->entries.clear();
    Finger second({120, 120});
    EXPECT_EQ(cell->getSprite()->getColor(), kWhite);
    second.moveTo({300, 300});
    second.lift();
    EXPECT_EQ(log->entries, (Log{"7:1", "7:6", "7:4"}));

    // An empty cell is greyed and takes no touch; making it empty again changes nothing.
    cell->setIsEmpty(true);
    EXPECT_EQ(cell->getSprite()->getOpacity(), 128);
    // An opacity that the cell would not choose itself; if the repeated call applied the grey
    // again, it would be back at 128.
    cell->getSprite()->setOpacity(200);
    cell->setIsEmpty(true);
    EXPECT_EQ(cell->getSprite()->getOpacity(), 200);
    log->entries.clear();
    tap({120, 120});
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(GridTest, AnIndexOutsideTheBoxKeepsTheOldPictureAndAnEmptyCellDrawsNothingNew) {
    g_oAvatarItem.setAvatarItems(itemsOf(3, 40));
    VQItemCellLayer* cell = VQItemCellLayer::create(2, log);
    auto* before = dynamic_cast<Sprite*>(cell->getSprite());
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getPictureName(), "item42.png");
    // The index is taken over even though the list ends at 2, while isAdd turns false and the same
    // sprite object stays.
    cell->set(5);
    EXPECT_EQ(cell->getItemIndex(), 5);
    EXPECT_FALSE(cell->isAdd());
    EXPECT_EQ(cell->getSprite(), before);

    cell->setIsEmpty(true);
    cell->set(0);
    EXPECT_TRUE(cell->isAdd());
    EXPECT_EQ(cell->getSprite(), before);
    cell->setIsEmpty(false);
    // Setting the index again is what draws the picture, although the index is 0 already.
    cell->set(0);
    EXPECT_EQ(dynamic_cast<Sprite*>(cell->getSprite())->getPictureName(), "item40.png");
}

TEST_F(GridTest, RoomCellsShowTheTakeOffEntryAndCostumesBySex) {
    // The sex goes into a costume's picture name, as in item3_m.png, so it is set before the cells
    // are created.
    VQLife::getInstance()->setSex("m");
    // An id of -1 makes the entry the one for taking off; the real costume with id 3 follows at
    // index 1.
    VQAvatarItemList costumes = itemsOf(1, -1);
    costumes[0]->setType("1");
    costumes.emplace_back(VQAvatarItemData::create());
    costumes[1]->setID(3);
    costumes[1]->setType("1");
    g_oAvatarItem.setAvatarCostumeItems(costumes);
    g_oAvatarItem.setAvatarFootItems(itemsOf(1, -1));

    const auto picture = [](VQGridCellLayer* cell) {
        // A dynamic_cast of null gives null, so a cell without a picture reads as "none" instead
        // of crashing.
        auto* sprite = dynamic_cast<Sprite*>(cell->getSprite());
        return sprite ? sprite->getPictureName() : std::string("none");
    };
    EXPECT_EQ(picture(VQRoomCellLayer::create(0, VQAvatarItemTypeTagCostume, log)), "item_takeoff_body.png");
    EXPECT_EQ(picture(VQRoomCellLayer::create(1, VQAvatarItemTypeTagCostume, log)), "item3_m.png");
    EXPECT_EQ(picture(VQRoomCellLayer::create(0, VQAvatarItemTypeTagFoot, log)), "item_takeoff_foot.png");
    // Any kind but costumes is the foot list; outside the list a cell draws nothing.
    EXPECT_EQ(picture(VQRoomCellLayer::create(0, 0, log)), "item_takeoff_foot.png");
    VQRoomCellLayer* outside = VQRoomCellLayer::create(2, VQAvatarItemTypeTagCostume, log);
    EXPECT_FALSE(outside->isAdd());
    EXPECT_EQ(picture(outside), "none");
}

}  // namespace
