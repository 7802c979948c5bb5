// The proposal history with its word posting, and the day's LOVE time slots.

#include <gmock/gmock.h>

#include "app/widgets/VQGameWindow.h"
#include "love/VQGameBridalListLayer.h"
#include "love/VQGameBridalProposeHistoryLayer.h"
#include "tests/love-screens/LoveScreenFixture.h"

namespace mirufo::test {
namespace {

using History = VQGameBridalProposeHistoryLayer;
using testing::ElementsAre;

// Entries are numbered from 1 and alternate, starting with a success: history(2) gives one "OK"
// and one "NG". history(0) gives an empty list, not an error.
std::string history(int count) {
    std::string entries;
    for (int i = 0; i < count; ++i) {
        // The comma goes before each entry but the first. The std::string is needed because two
        // plain literals can't be joined with +.
        entries += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
                   R"(,"fromnickname":"たろう","fromsex":"m","fromwords":"結婚してください","fromitemid":1,)"
                   R"("fromfitemid":101,"tonickname":"はなこ","tosex":"f","towords":"よろこんで","toitemid":2,)"
                   R"("tofitemid":-1,"result":")" +
                   (i % 2 ? "NG" : "OK") + R"(","datetime":"2027/01/15 12:05"})";
    }
    return R"({"status":"OK","history":[)" + entries +
           R"(],"postattention":{"fontsize":11,"description":"みんなの言葉として使われることがあります。"}})";
}

class HistoryTest : public LoveScreenTest {
protected:
    // The answer is in place before the screen is made, so it is there whenever the screen asks
    // for it. The frames after that let the list be built.
    History* open(int count) {
        answers["/getLoveProposeHistory.api"] = history(count);
        screen = History::create();
        host->addLayer(screen);
        frames(3);
        return screen;
    }
    VQGameWindow* page() const { return screen->getWindow(); }
    // Null when the history window is not up, which is how a test sees that the posting form has
    // taken its place.
    KelKit::KELScrollView* list() const {
        engine::Node* window = screen->getChildByTag(History::kHistoryWindowTag);
        return window ? window->getChildByTag<KelKit::KELScrollView>(History::kListTag) : nullptr;
    }
    void press(int tag) { tapOn(button(page(), tag)); }
    /// Types the words into the form's box and presses return.
    void type(const std::string& words) {
        auto* box = page()->getChildByTag<engine::EditBox>(History::kWordsBoxTag);
        // A failed ASSERT leaves this helper only, and the test that called it goes on.
        ASSERT_TRUE(box);
        box->beginEditing();
        box->replaceText(words);
        box->pressReturn();
        frames(2);
    }
    engine::Ref<History> screen;
};

TEST_F(HistoryTest, PastProposalsAreListedFromTheTopWithAHeartWholeOrBroken) {
    open(2);
    ASSERT_TRUE(list());
    ASSERT_EQ(screen->getCells().size(), 2u);
    // Cells are 90 high with 5 between, counted from the bottom. The first reaches from 110 to
    // 200, the top edge, and the second starts 95 lower, at 15.
    EXPECT_EQ(screen->getCells()[0]->getPosition(), (Point{0, 110}));
    EXPECT_EQ(screen->getCells()[1]->getPosition(), (Point{0, 15}));
    // Two rows need only 185, but the content is never lower than the 200 of the visible part;
    // otherwise the first row would not stand at the top.
    EXPECT_EQ(list()->getViewSize(), (Size{280, 200}));
    EXPECT_TRUE(hasPicture(screen->getCells()[0], "propose_history_heart.png"));
    EXPECT_TRUE(hasPicture(screen->getCells()[1], "propose_history_brokenheart.png"));
    EXPECT_THAT(textsOf(screen->getCells()[0]), ElementsAre("結婚してください", "たろう", "よろこんで", "はなこ"));
    shot("history");
}

TEST_F(HistoryTest, ALongHistoryKeepsFourCellsInTheListAsItScrolls) {
    open(9);
    KelKit::KELScrollView* scroll = list();
    // Nine rows and eight gaps make 810 + 40 = 850.
    const float total = 90 * 9 + 5 * 8;
    EXPECT_EQ(scroll->getViewSize().height, total);
    // The top of the list is at the lowest offset, 200 - 850 = -650, and the offset grows towards
    // 0 as the list is scrolled down.
    EXPECT_EQ(scroll->getViewOffset().y, 200 - total);
    EXPECT_EQ(screen->getCells()[0]->getPosition(), (Point{0, 95 * 8}));
    EXPECT_EQ(scroll->m_contentView->getChildrenCount(), 4u);
    // Two rows down is -650 + 190 = -460. The test calls the scroll handler itself, since the
    // cells in the list are swapped there.
    scroll->setViewOffset({0, 200 - total + 95 * 2});
    screen->kelScrollViewDidScroll(scroll);
    EXPECT_EQ(screen->getFirstRow(), 2);
    EXPECT_EQ(scroll->m_contentView->getChildrenCount(), 4u);
    // The cell of a row scrolled away is still in getCells but has no parent, so it can be put
    // back without being built again.
    EXPECT_FALSE(screen->getCells()[1]->getParent());
    // Past the end, which is at 0. 700 from the top is more than seven rows, yet the first row is
    // held at 6, so rows 6, 7 and 8 stay in the list and no row beyond the last is asked for.
    scroll->setViewOffset({0, 50});
    screen->kelScrollViewDidScroll(scroll);
    EXPECT_EQ(screen->getFirstRow(), 9 - 3);
    EXPECT_EQ(scroll->m_contentView->getChildrenCount(), 3u);
}

TEST_F(HistoryTest, WordsArePostedWithTheirKindAndThePostAlwaysGetsAnAnswer) {
    struct Case {
        int category;
        const char* path;
        const char* body;
    };
    // The words of a proposal have a path of their own. Those of an answer share one, and only res
    // tells a yes (1) from a no (0).
    const Case cases[] = {
        {History::kProposalWordsTag, "/onLoveProposePost.api", "words=ずっと"},
        {History::kOKWordsTag, "/onLoveProposeAnswerPost.api", "res=1&words=ずっと"},
        {History::kNGWordsTag, "/onLoveProposeAnswerPost.api", "res=0&words=ずっと"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        answers[c.path] = R"({"status":"NG"})";
        // Each kind starts on a fresh screen, and with an empty history, which must not keep the
        // player from posting.
        open(0);
        press(History::kPostTag);
        // Neither words nor a kind: the form stays.
        press(History::kConfirmTag);
        EXPECT_TRUE(page()->getChildByTag(History::kWordsBoxTag));
        type("ずっと");
        press(History::kConfirmTag);
        // Words alone are not enough: without a kind there would be neither a path nor a res to
        // send them with.
        EXPECT_TRUE(page()->getChildByTag(History::kWordsBoxTag));
        press(c.category);
        EXPECT_TRUE(page()->getChildByTag(History::kCheckTag)->isVisible());
        shot("history_post");
        press(History::kConfirmTag);
        EXPECT_TRUE(contains(textsOf(page()), "ずっと"));
        EXPECT_TRUE(contains(textsOf(page()), "みんなの言葉として使われることがあります。"));
        shot("history_confirm");
        // Back keeps the words and the kind.
        press(History::kConfirmBackTag);
        EXPECT_EQ(page()->getChildByTag<engine::EditBox>(History::kWordsBoxTag)->getText(), "ずっと");
        // The category counts from 1, starting at the tag of the proposal button, so that button
        // gives 1.
        EXPECT_EQ(screen->getCategory(), c.category - History::kProposalWordsTag + 1);
        press(History::kConfirmTag);
        press(History::kSubmitTag);
        // bodies.back() is the latest request of any kind, so it is read straight after the press.
        EXPECT_EQ(bodies.back(), c.body);
        // "NG" is thanked too.
        EXPECT_TRUE(hasPicture(page(), "post_thanks.png"));
        shot("history_thanks");
        tapOn(page()->getBody());
        EXPECT_EQ(host->getCurrentView(), nullptr);
        // The fixture's reference would keep the closed screen alive; it is dropped before the
        // next round opens its own.
        screen = nullptr;
        frames(2);
    }
}

// No answer is set for the post at first, so it fails. The second press comes from the same page,
// with nothing typed or chosen again, which shows that the failure left the words and the kind as
// they were.
TEST_F(HistoryTest, APostThatDidNotGoThroughStaysOnItsConfirmation) {
    open(1);
    press(History::kPostTag);
    type("ずっと");
    press(History::kProposalWordsTag);
    press(History::kConfirmTag);
    press(History::kSubmitTag);
    EXPECT_FALSE(hasPicture(page(), "post_thanks.png"));
    EXPECT_TRUE(button(page(), History::kSubmitTag));
    answers["/onLoveProposePost.api"] = R"({"status":"OK"})";
    press(History::kSubmitTag);
    EXPECT_TRUE(hasPicture(page(), "post_thanks.png"));
    press(History::kCloseTag);
    EXPECT_EQ(host->getCurrentView(), nullptr);
}

TEST_F(HistoryTest, GoingBackToTheHistoryBuildsItsListAgainFromTheTop) {
    open(6);
    press(History::kPostTag);
    EXPECT_FALSE(list());
    press(History::kPostBackTag);
    ASSERT_TRUE(list());
    EXPECT_EQ(screen->getFirstRow(), 0);
    // Six entries are more than fit, so the new list again holds its first four cells and not all
    // six.
    EXPECT_EQ(list()->m_contentView->getChildrenCount(), 4u);
}

// ---- The schedule ---------------------------------------------------------------------------------------------

class ScheduleTest : public LoveScreenTest {};

TEST_F(ScheduleTest, TheSlotsStandCentredOnTheFrameAndTheOpenOneIsRed) {
    // endtime holds only the minutes of the end: 9 and 30 make 09:30. The start minute of 30.9 is
    // cut to 30, and the third slot comes without a status and must still get its line.
    answers["/getLoveTimeList.api"] =
        R"({"status":"OK","lovetime":[{"starthour":9,"startminute":5,"endhour":9,"endtime":30,"status":""},)"
        R"({"starthour":12,"startminute":30.9,"endhour":17,"endtime":50,"status":"開催中"},)"
        R"({"starthour":18,"startminute":0,"endhour":23,"endtime":50}]})";
    engine::Ref<VQGameBridalListLayer> schedule = VQGameBridalListLayer::create();
    host->addLayer(schedule);
    frames(3);
    std::vector<engine::Label*> lines;
    // The lines have no tags to find them by, so they are picked out by their text. The numbered
    // checks below rely on the walk meeting them in the order of the slots.
    schedule->walk([&](engine::Node& node) {
        auto* label = dynamic_cast<engine::Label*>(&node);
        if (label && label->getString().find("回目") != std::string::npos) lines.push_back(label);
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->getString(), "1回目：09:05〜09:30");
    EXPECT_EQ(lines[1]->getString(), "2回目：12:30〜17:50＜開催中＞");
    EXPECT_EQ(lines[0]->getColor(), (Color{0, 0, 0}));
    EXPECT_EQ(lines[1]->getColor(), (Color{255, 0, 0}));
    // The lines are 18 apart, the first highest, with the middle one of the three at 200.
    EXPECT_EQ(lines[0]->getPosition(), (Point{160, 218}));
    EXPECT_EQ(lines[1]->getPosition(), (Point{160, 200}));
    EXPECT_EQ(lines[2]->getPosition(), (Point{160, 182}));
    shot("schedule");
    tapOn(button(schedule, VQGameBridalListLayer::kCloseTag));
    EXPECT_EQ(host->getCurrentView(), nullptr);
}

TEST_F(ScheduleTest, ARefusedListLeavesTheWindowWithoutLines) {
    answers["/getLoveTimeList.api"] = R"({"status":"NG"})";
    engine::Ref<VQGameBridalListLayer> schedule = VQGameBridalListLayer::create();
    host->addLayer(schedule);
    frames(3);
    // A refusal leaves the data empty but the window still opens with its frame, so the player has
    // something to close.
    EXPECT_TRUE(schedule->getListData().empty());
    EXPECT_TRUE(hasPicture(schedule, "lovetime_info_frame.png"));
}

}  // namespace
}  // namespace mirufo::test
