/*
 * Checks the ranking screen, from the texts of a single row up to its tabs, its scrolling and a
 * refused request. The fixture opens the screen on the avatar menu and writes server answers as
 * JSON text; a test that needs a known number of rows sets such an answer in overrides before
 * opening, because opening sends the request. The tests then compare the rows built so far, the
 * rows attached to the scroll view and the index where the attached window starts. How many frames
 * pass matters, since rows beyond the first seven are built in later frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu/VQAvatarLayer.h"
#include "friends/VQRankingLayer.h"
#include "tests/friends/FriendsFixture.h"

namespace mirufo::test {
namespace {

class Ranking : public FriendsScreenTest {
protected:
    // Runs on well past the answer, so callers find the tabs already filled. A test that watches
    // rows being built needs openUntilAnswered instead, which stops as soon as the first rows
    // exist.
    VQRankingLayer* openRanking() {
        auto* menu = VQAvatarLayer::getInstance();
        // The menu is one shared instance, so it joins the scene only while it has no parent.
        if (!menu->getParent()) scene->addChild(menu);
        auto* ranking = VQRankingLayer::create();
        menu->addLayer(ranking);
        run(0.5f);
        return ranking;
    }
    // Gives null while the chosen tab has no list, which the failed-answer test relies on. The
    // main and tabs nodes must exist, so the screen has to be open.
    static KelKit::KELScrollView* listOf(VQRankingLayer* ranking) {
        auto* tabs = ranking->getChildByTag(VQRankingLayer::kMain)->getChildByTag(VQRankingLayer::kTabs);
        return tabs->getChildByTag<KelKit::KELScrollView>(VQRankingLayer::kList);
    }
    // Lists the indexes of the built rows that have a parent, in cell order. Rows that are built
    // but scrolled out of the window stay in getCells and are left out here.
    static std::vector<int> attached(VQRankingLayer* ranking) {
        std::vector<int> rows;
        for (auto* row : ranking->getCells()) {
            if (row->getParent()) rows.push_back(row->getIndex());
        }
        return rows;
    }
    // Writes rows with falling totals so that rank and money agree: rowsOf(3) gives ids 101 to
    // 103, ranks 1 to 3 and totals 2000, 1000 and 0. rowsOf(0) gives an empty array.
    static std::string rowsOf(int rows) {
        std::string list;
        for (int i = 1; i <= rows; ++i) {
            if (!list.empty()) list += ",";
            list += R"({"avatarid":)" + std::to_string(100 + i) + R"(,"rank":)" + std::to_string(i) + R"(,"name":"p)" +
                    std::to_string(i) + R"(","total":)" + std::to_string(1000 * (rows - i)) +
                    R"(,"tensei":1,"sex":"m","itemid":1,"fitemid":101})";
        }
        return "[" + list + "]";
    }
    // A bare member without outer braces, to be spliced into an answer. Its pastlifetotal of 77
    // appears in none of the rowsOf rows, so finding 77 in the first cell proves that it is the
    // own row.
    static constexpr auto kOwnLife = R"("mylifeinfo":{"name":"じぶん","total":5,"tensei":1,"pastlifetotal":77,)"
                                     R"("rankall":0,"rankalltotalmoney":4,"sex":"f","itemid":1,"fitemid":101})";
    /// An answer with so many rows in the first tab and none in the others.
    static std::string longAnswer(int rows) {
        return R"({"status":"OK","allcount":)" + std::to_string(rows) +
               R"(,"mycount":0,"friendcount":0,"alltenseicount":0,"alltotalmoneycount":0,)" + kOwnLife +
               R"(,"allranking":)" + rowsOf(rows) + "}";
    }
    /// An answer with so many rows in each of the five tabs.
    static std::string everyTabAnswer(int rows) {
        std::string answer = R"({"status":"OK",)" + std::string(kOwnLife);
        for (const char* tab : {"all", "my", "friend", "alltensei", "alltotalmoney"}) {
            // For "my" and 40 rows this appends a mycount of 40 and a myranking array of 40 rows;
            // the leading comma is right because the own life always comes before.
            answer += std::string(R"(,")") + tab + R"(count":)" + std::to_string(rows) + R"(,")" + tab +
                      R"(ranking":)" + rowsOf(rows);
        }
        return answer + "}";
    }
    /// Opens the ranking and lets frames pass only until its answer has come.
    VQRankingLayer* openUntilAnswered() {
        auto* menu = VQAvatarLayer::getInstance();
        if (!menu->getParent()) scene->addChild(menu);
        auto* ranking = VQRankingLayer::create();
        menu->addLayer(ranking);
        // The limit of 60 frames keeps a missing answer from hanging the test; the count then
        // stays 0 and the callers' check for 7 fails.
        for (int i = 0; i < 60 && ranking->getBuiltRowCount() == 0; ++i) frames(1);
        return ranking;
    }
};

TEST_F(Ranking, RowsReadAsTheRankingWritesThem) {
    struct Case {
        int index;
        int rank;
        std::string type;
        std::int64_t total;
        std::int64_t pastLives;
        int tensei;
        std::string rankText;
        std::string moneyText;
        std::string livesText;
    };
    // Index 0 is the own row, where rank 0 reads as a dash, while the same rank at index 3 reads
    // "0位". Type "5" shows the past-life total on the own row (1234567, not 10) but the plain
    // total on other rows (1000, not 5), because the server already puts the past lives' money in
    // their total.
    for (const auto& c : std::vector<Case>{
             {0, 0, "1", 0, 0, 1, " - 位", "$0", "1回目の人生"},
             {0, 12, "2", 1234567, 9, 3, "12位", "$1,234,567", "3回目の人生"},
             {0, 4, "5", 10, 1234567, 2, "4位", "$1,234,567", "2回目の人生"},
             {3, 0, "5", 1000, 5, 7, "0位", "$1,000", "7回目の人生"},
         }) {
        auto* record = VQRankingData::create();
        record->setIndex(c.index);
        record->setRank(c.rank);
        record->setType(c.type);
        record->setTotal(c.total);
        record->setPastLifeTotal(c.pastLives);
        record->setTensei(c.tensei);
        record->setName("だれか");
        record->setSex(c.index == 0 ? "m" : "-");
        auto* row = VQRankingCellLayer::create(record, nullptr);
        ASSERT_NE(row, nullptr);
        const auto texts = textsOf(row);
        EXPECT_EQ(texts, (std::vector<std::string>{c.rankText, "だれか", c.moneyText, c.livesText}));
        EXPECT_EQ(contains(picturesOf(row), "ranking_oneself.png"), c.index == 0) << "the own row's mark";
        // Names are blue for "m", pink for anything else.
        row->walk([&](engine::Node& each) {
            // The row holds several labels, so the name's label is found by its text. A row
            // without it would skip the colour check, but the comparison of texts above would
            // already have failed.
            auto* label = dynamic_cast<engine::Label*>(&each);
            if (!label || label->getString() != "だれか") return;
            const engine::Color colour = label->getColor();
            EXPECT_EQ(colour.r, c.index == 0 ? 26 : 247);
        });
    }
}

TEST_F(Ranking, TheServersRankingsFillTheTabsWithTheOwnRowFirst) {
    const auto ann = join("あん");
    playAs(ann);
    auto* ranking = openRanking();
    EXPECT_EQ(takePaths(), std::vector<std::string>{"/getRanking.api"});
    auto rows = ranking->getCells();
    ASSERT_GT(rows.size(), 20u) << "the computer players fill the list";
    EXPECT_EQ(rows[0]->getData()->getName(), "あん");
    EXPECT_EQ(rows[0]->getIndex(), 0);
    EXPECT_EQ(rows[1]->getData()->getRank(), 1);
    EXPECT_EQ(attached(ranking), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // The friends' tab holds only the player: one row at the top of a list that does not scroll.
    ASSERT_TRUE(press("ranking_btn_friend_off2.png"));
    EXPECT_EQ(ranking->getCurrentTab(), "3");
    // The earlier vector is a copy of the first tab's cells, so it has to be fetched again after
    // the tab changes.
    rows = ranking->getCells();
    ASSERT_EQ(rows.size(), 2u) << "the own row, and the player among the friends";
    // Rows are 33 high with 3 left at the top of the 184 high view: 184 - 3 - 33 = 148, and the
    // next row lies 33 lower at 115.
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), 148);
    EXPECT_FLOAT_EQ(rows[1]->getPositionY(), 115);
    EXPECT_FALSE(press("ranking_btn_friend_off2.png")) << "the chosen tab shows its other picture";
    ASSERT_TRUE(press("ranking_btn_friend_on2.png"));
    EXPECT_EQ(ranking->getCurrentTab(), "3") << "and takes no taps";
    EXPECT_TRUE(takePaths().empty()) << "tabs ask nothing of the server";

    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    EXPECT_EQ(VQAvatarLayer::getInstance()->getCurrentView(), nullptr);
}

TEST_F(Ranking, ALongRankingKeepsSevenRowsAttachedWhereverItIsScrolled) {
    playAs(join("あん"));
    overrides["/getRanking.api"] = [](const Sent&) { return longAnswer(99); };
    auto* ranking = openRanking();
    ASSERT_EQ(ranking->getCells().size(), 100u);
    auto* list = listOf(ranking);
    ASSERT_NE(list, nullptr);
    const float height = 33 * 100 + 3;
    EXPECT_FLOAT_EQ(list->getViewSize().height, height);
    // Offsets run from the view height minus the content height at the top, here 184 - 3303 =
    // -3119, up to 0 at the bottom.
    EXPECT_FLOAT_EQ(list->getViewOffset().y, 184 - height) << "opened at its top";
    EXPECT_EQ(ranking->getCells()[0]->getData()->getPastLifeTotal(), 77);

    // Drag to the bottom, a screen at a time.
    for (int i = 0; i < 30 && ranking->getWindowStart() < 94; ++i) {
        Finger finger({240, 60});
        for (int step = 1; step <= 10; ++step) {
            finger.moveTo({240, 60 + 15.f * static_cast<float>(step)});
            frames(1);
        }
        finger.lift();
        run(0.2f);
    }
    run(1.5f);
    EXPECT_EQ(ranking->getWindowStart(), 94);
    // Six rows, not seven: a full window from 94 would need index 100, and the last row is 99.
    EXPECT_EQ(attached(ranking), (std::vector<int>{94, 95, 96, 97, 98, 99}));
    // And back to the top.
    for (int i = 0; i < 30 && ranking->getWindowStart() > 0; ++i) {
        Finger finger({240, 210});
        for (int step = 1; step <= 10; ++step) {
            finger.moveTo({240, 210 - 15.f * static_cast<float>(step)});
            frames(1);
        }
        finger.lift();
        run(0.2f);
    }
    run(1.5f);
    EXPECT_EQ(ranking->getWindowStart(), 0);
    EXPECT_EQ(attached(ranking), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Ranking, TheRowsShownFirstAreBuiltWithTheAnswerAndTheRestInTheFramesAfter) {
    playAs(join("あん"));
    overrides["/getRanking.api"] = [](const Sent&) { return everyTabAnswer(40); };
    auto* ranking = openUntilAnswered();
    EXPECT_EQ(ranking->getBuiltRowCount(), 7u) << "the rows the list shows first, of the first tab alone";
    frames(2);
    EXPECT_EQ(attached(ranking), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Two frames must not be enough for all 205 rows, 40 ranked rows and the own row in five tabs;
    // this shows that the work is spread out.
    EXPECT_LT(ranking->getBuiltRowCount(), 5 * 41u);
    frames(12);
    EXPECT_EQ(ranking->getBuiltRowCount(), 5 * 41u);
    const auto rows = ranking->getCells();
    ASSERT_EQ(rows.size(), 41u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->getIndex(), static_cast<int>(i)) << "in order";
    EXPECT_EQ(attached(ranking), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Ranking, ATabChosenOrAListScrolledBeforeItsRowsAreBuiltShowsThem) {
    playAs(join("あん"));
    overrides["/getRanking.api"] = [](const Sent&) { return everyTabAnswer(40); };
    auto* ranking = openUntilAnswered();
    ASSERT_EQ(ranking->getBuiltRowCount(), 7u);
    // Called directly rather than by a tap, so that no frame passes in which the waiting rows
    // could be built.
    ranking->changeTab("5");
    auto rows = ranking->getCells();
    ASSERT_EQ(rows.size(), 7u) << "the rows the tab shows first";
    EXPECT_EQ(rows[0]->getData()->getPastLifeTotal(), 77) << "the own row first";
    EXPECT_EQ(attached(ranking), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // Straight to the bottom of the list, before the frames after have built its rows.
    auto* list = listOf(ranking);
    ASSERT_NE(list, nullptr);
    list->setViewOffset({0, 0});
    // Tells the screen about the new offset at once, which makes it build the rows at the bottom
    // out of turn.
    ranking->kelScrollViewDidScroll(list);
    EXPECT_EQ(ranking->getWindowStart(), 35);
    EXPECT_EQ(attached(ranking), (std::vector<int>{35, 36, 37, 38, 39, 40}));
    frames(12);
    // Rows built early by the tab change and the jump must be skipped by the later frames, or the
    // count would exceed 205.
    EXPECT_EQ(ranking->getBuiltRowCount(), 5 * 41u) << "no row is built twice";
    rows = ranking->getCells();
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows[40]->getIndex(), 40);
}

TEST_F(Ranking, AFailedAnswerLeavesTheTabsWithNoList) {
    playAs(join("あん"));
    overrides["/getRanking.api"] = [](const Sent&) { return std::string(R"({"status":"NG"})"); };
    auto* ranking = openRanking();
    // A refused answer builds no list at all, so there is none to find until a tab is chosen.
    EXPECT_EQ(listOf(ranking), nullptr);
    ASSERT_TRUE(press("ranking_btn_my_off2.png"));
    EXPECT_NE(listOf(ranking), nullptr) << "a tab builds its empty list";
    EXPECT_TRUE(ranking->getCells().empty());
    ASSERT_TRUE(press("common_avatar_btn_return.png"));
    EXPECT_EQ(VQAvatarLayer::getInstance()->getCurrentView(), nullptr);
}

}  // namespace
}  // namespace mirufo::test
