/*
 * Drives a two-page book with simulated touches and checks which pages it asks for, shows and lets
 * go. A six-page shelf serves the book as both data source and delegate, so requests and removals
 * end up in its two logs. A test drags a finger, runs frames so that the released sheet can
 * finish, then compares the logs, the visible children and the current page. The book is 480 wide
 * with its spine at x = 240, and the expected scales are measured from there.
 */
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/views/KELBookView.h"

using namespace engine;
using namespace KelKit;
using mirufo::test::Finger;

namespace {

using Log = std::vector<std::string>;

/// Pages 0 to 5, each 240×320 and tagged with its index; tells of every page asked for and let go.
struct Shelf : Object, KELBookViewDataSource, KELBookViewDelegate {
    // The index is logged before the range check, so a request past either end would show up in
    // asked although it gets null.
    KELView* kelBookViewViewForPage(KELBookView*, int index) override {
        asked.push_back(index);
        if (index < 0 || index >= kPages) return nullptr;
        KELView* page = KELView::create();
        page->setContentSize({240, 320});
        page->setTag(index);
        return page;
    }
    void kelBookViewWillRemoveView(KELBookView* book, KELView* page) override {
        EXPECT_EQ(page->getParent(), book);
        removed.push_back(std::to_string(page->getTag()));
    }
    void kelBookViewDidRemoveView(KELBookView*, KELView* page) override { EXPECT_EQ(page->getParent(), nullptr); }

    static constexpr int kPages = 6;
    std::vector<int> asked;
    Log removed;
};

class BookViewTest : public mirufo::test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        shelf = engine::make<Shelf>();
        book = KELBookView::create();
        book->setViewSize({480, 320});
        book->setContentSize({480, 320});
        book->m_dataSource = shelf.get();
        book->m_delegate = shelf.get();
        scene->addChild(book);
    }
    /// Drags through the points, one move a frame, and lifts; then lets the sheet finish.
    void turn(std::initializer_list<Point> way) {
        Finger finger(*way.begin());
        for (auto at = way.begin() + 1; at != way.end(); ++at) {
            finger.moveTo(*at);
            frames(1);
        }
        finger.lift();
        frames(20);
    }
    /// The tags of the pages shown, from the bottom up.
    std::vector<int> shown() const {
        // A hidden page can still be a child of the book, as page 1 is in the middle of a turn, so
        // visibility decides.
        std::vector<int> tags;
        for (const auto& child : book->getChildren())
            if (child->isVisible()) tags.push_back(child->getTag());
        return tags;
    }
    KELView* page(int tag) const { return book->getChildByTag<KELView>(tag); }

    Ref<Shelf> shelf;
    KELBookView* book = nullptr;
};

TEST_F(BookViewTest, ATapFetchesAndTurnsNothing) {
    EXPECT_EQ(shelf->asked, (std::vector<int>{0, 1}));
    turn({{400, 160}, {404, 163}});
    EXPECT_EQ(shelf->asked.size(), 2u);
    EXPECT_EQ(book->getPage(), 0);
}

TEST_F(BookViewTest, ASheetDraggedAcrossTheSpineTurnsAndFoldsFlatOnIt) {
    Finger finger({400, 160});
    finger.moveTo({390, 160});
    EXPECT_EQ(shelf->asked, (std::vector<int>{0, 1, 2, 3}));
    // The touch began 160 points right of the spine, so at x = 390 the sheet keeps 150/160 of its
    // width. No frame runs between the moves here: the fold follows the finger itself.
    EXPECT_FLOAT_EQ(page(1)->getScaleX(), 150.f / 160);
    finger.moveTo({240, 160});
    EXPECT_FLOAT_EQ(page(1)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(page(1)->getSkewY(), 20);
    finger.moveTo({80, 160});
    EXPECT_FALSE(page(1)->isVisible());
    EXPECT_TRUE(page(2)->isVisible());
    EXPECT_FLOAT_EQ(page(2)->getScaleX(), 1);
    finger.lift();
    frames(20);
    EXPECT_EQ(book->getPage(), 2);
    EXPECT_EQ(shelf->removed, (Log{"0", "1"}));
    EXPECT_EQ(shown(), (std::vector<int>{2, 3}));
    EXPECT_EQ(page(2)->getPosition(), (Point{0, 0}));
}

TEST_F(BookViewTest, ASheetBroughtBackFallsBackAndTheFetchedPagesGo) {
    turn({{400, 160}, {390, 160}, {100, 160}, {300, 160}});
    EXPECT_EQ(book->getPage(), 0);
    // Undoing a turn drops the two pages fetched for it, the higher one first; a finished turn
    // drops 0, then 1.
    EXPECT_EQ(shelf->removed, (Log{"3", "2"}));
    EXPECT_EQ(shown(), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(page(1)->getScaleX(), 1);
}

TEST_F(BookViewTest, TheFirstAndLastSpreadsOnlyFoldHalfwayAndFallBack) {
    Finger finger({100, 160});
    finger.moveTo({110, 160});
    finger.moveTo({580, 160});  // 480 points from the touch
    // With no spread before this one, the fold stops at half width, however far the finger goes
    // past the spine.
    EXPECT_FLOAT_EQ(page(0)->getScaleX(), 0.5f);
    finger.lift();
    frames(20);
    EXPECT_EQ(page(0)->getScaleX(), 1);
    EXPECT_EQ(page(0)->getPosition(), (Point{0, 0}));
    turn({{400, 160}, {390, 160}, {80, 160}});
    turn({{400, 160}, {390, 160}, {80, 160}});
    ASSERT_EQ(book->getPage(), 4);
    shelf->removed.clear();
    turn({{400, 160}, {390, 160}, {10, 160}});
    EXPECT_EQ(book->getPage(), 4);
    EXPECT_TRUE(shelf->removed.empty());
    EXPECT_EQ(shown(), (std::vector<int>{4, 5}));
}

TEST_F(BookViewTest, ATouchWhileTheSheetFinishesChangesNothing) {
    Finger finger({400, 160});
    finger.moveTo({390, 160});
    finger.moveTo({200, 160});  // released near the spine: the sheet takes a while to finish
    finger.lift();
    frames(2);
    // Starting on the left page, this drag would turn back to page 0 if it were taken. The first
    // sheet was released 40 points past the spine, so it still completes forward.
    turn({{100, 160}, {300, 160}, {450, 160}});
    EXPECT_EQ(book->getPage(), 2);
    EXPECT_EQ(shelf->removed, (Log{"0", "1"}));
}

TEST_F(BookViewTest, ACancelledFoldStaysAndTheNextTouchFinishesIt) {
    Finger finger({400, 160});
    finger.moveTo({390, 160});
    finger.moveTo({300, 160});
    finger.cancel();
    frames(10);
    // At x = 300 the finger was 60 points from the spine. Ten frames later the scale is the same,
    // so a cancel neither finishes nor undoes the fold.
    EXPECT_FLOAT_EQ(page(1)->getScaleX(), 60.f / 160);
    turn({{300, 160}, {80, 160}});
    EXPECT_EQ(book->getPage(), 2);
}

TEST_F(BookViewTest, AfterATapTheNextDragTurnsFromItsOwnSide) {
    turn({{400, 160}, {390, 160}, {80, 160}});
    ASSERT_EQ(book->getPage(), 2);
    // The tap lands on the right page and the drag starts on the left one; a side remembered from
    // the tap would turn the wrong sheet.
    tap({400, 160});
    turn({{100, 160}, {110, 160}, {400, 160}});
    EXPECT_EQ(book->getPage(), 0);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1}));
}

}  // namespace
