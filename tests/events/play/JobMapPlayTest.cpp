// The job training on the board: the list of trainings, the refusal of a full box, the start window and the point
// header, and the goal window with its report, played through real taps.

#include <gtest/gtest.h>

#include "api/records/VQGameJob.h"
#include "board/VQGameMap.h"
#include "engine/storage/Settings.h"
#include "events/VQGameJobMapEndLayer.h"
#include "events/VQGameJobMapSelectionLayer.h"
#include "events/VQGameJobMapStartLayer.h"
#include "events/VQGameJobMapStatusLayer.h"
#include "tests/events/play/ScreenPlay.h"

namespace mirufo::test {
namespace {

// Two trainings, in the order of their entries on the screen: entry 0 has authority 1 and can be
// tapped, entry 1 has authority 0 and is closed. An entry's place is not its jobid, which is 1 and
// 3 here.
constexpr auto kList = R"({"status":"OK","job":{"list":[{"jobid":1,"jobgroupname":"料理人","authority":1},
    {"jobid":3,"jobgroupname":"研究者","authority":0}]}})";
constexpr auto kAccepted = R"({"status":"OK","jobkey":"k1","jobthreshold":30,"itemid":8,"itemtype":"1",
    "rank3itemid":8})";

class JobMap : public ScreenPlay {
protected:
    /// Taps entry i of the list of trainings.
    void tapEntry(VQGameJobMapSelectionLayer* screen, int index) {
        // Entries carry the tag kEntryTag plus their place in the list, and sit inside the scroll
        // view, not directly on the screen. A missing list gives a null entry, so the assertion
        // below reports it before anything is dereferenced.
        auto* list = screen->getChildByTag<KelKit::KELScrollView>(VQGameJobMapSelectionLayer::kListTag);
        engine::Node* entry = list ? list->getViewByTag(VQGameJobMapSelectionLayer::kEntryTag + index) : nullptr;
        ASSERT_NE(entry, nullptr);
        const engine::Size size = entry->getContentSize();
        // The middle is taken in the entry's own space and then turned into world space, where the
        // finger touches. The tap therefore follows the entry wherever the list has laid it out.
        player->tap(entry->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
};

TEST_F(JobMap, AClosedTrainingIsGreyAndAFullBoxRefusalClosesWithItsQuestion) {
    answer("/onJob.api", kList);
    answer("/onJobSelection.api", R"({"status":"NG","error":"itembox is full"})");
    engine::Ref<VQGameJobMapSelectionLayer> screen = show(VQGameJobMapSelectionLayer::create());
    player->wait(0.2);
    // The closed training counts too: it stays in the list and only loses its touch.
    ASSERT_EQ(screen->getJobs()->getJobsNum(), 2);
    EXPECT_TRUE(readsText("料理人"));
    shot("job_list.png");
    // The closed one takes no tap.
    auto* list = screen->getChildByTag<KelKit::KELScrollView>(VQGameJobMapSelectionLayer::kListTag);
    auto* closed = dynamic_cast<KelKit::KELButtonView*>(list->getViewByTag(VQGameJobMapSelectionLayer::kEntryTag + 1));
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(closed->getTouchEnable());
    tapEntry(screen, 1);
    player->wait(0.2);
    EXPECT_FALSE(readsText("研究者マップ に行きますか？"));
    tapEntry(screen, 0);
    player->wait(0.2);
    EXPECT_TRUE(readsText("料理人マップ に行きますか？"));
    ASSERT_TRUE(player->press("loveevent_btn_yes.png"));
    player->wait(0.2);
    EXPECT_TRUE(readsText("アイテムボックスがいっぱいです。"));
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    player->wait(0.2);
    // Both windows go, and the list can be closed.
    EXPECT_FALSE(readsText("料理人マップ に行きますか？"));
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.3);
    EXPECT_FALSE(onBoard(screen));
}

TEST_F(JobMap, AnAcceptedTrainingTakesTheBoardToTheJobMapWithItsStartWindowAndHeader) {
    engine::Settings::getInstance()->setBool(VQGameJobMapStartLayer::kManualKey, true);
    answer("/onJob.api", kList);
    answer("/onJobSelection.api", kAccepted);
    // A leftover count is planted on the shared manager, so that the 0 read after the acceptance
    // shows the new run starting afresh and not merely a manager nobody has used.
    VQGameJobMapManager::getInstance()->setHeart(12);
    engine::Ref<VQGameJobMapSelectionLayer> screen = show(VQGameJobMapSelectionLayer::create());
    player->wait(0.2);
    tapEntry(screen, 0);
    player->wait(0.2);
    ASSERT_TRUE(player->press("loveevent_btn_yes.png"));
    player->wait(0.5);
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    EXPECT_EQ(run->getKey(), "k1");
    EXPECT_EQ(run->getThreshold(), 30);
    EXPECT_EQ(run->getHeart(), 0);
    EXPECT_EQ(run->getRank3ItemID(), 8);
    ASSERT_NE(dynamic_cast<VQGameJobMapStartLayer*>(board->getCurrentView()), nullptr);
    EXPECT_TRUE(readsText("30ポイントゲットでクリアです。\n頑張りましょう！"));
    // The start of the job map: with 110 squares and the car on square 0, 110 - 1 - 0 leaves 109
    // to the goal.
    EXPECT_TRUE(readsText("ゴールまであと109マス"));
    shot("job_start.png");
    ASSERT_TRUE(player->press("common_game_btn_next.png"));
    player->wait(0.3);
    EXPECT_EQ(board->getCurrentView(), nullptr);
}

TEST_F(JobMap, ThePointHeaderMovesItsMarkerOnlyWhenAnEffectsLastSpriteLands) {
    auto* header = VQGameJobMapStatusLayer::create();
    board->addChild(header, 0, 90001);
    // 25 points against a threshold of 10 is two and a half times the gauge, so a marker placed by
    // plain proportion would run far past its end.
    header->setHeartThreshold(10);
    header->setHeart(25);
    header->addHeartEffect({240, 160}, 3);
    player->wait(0.5);
    // The new count is already set, but the effect is still in flight after half a second, so the
    // header goes on showing the old 0.
    EXPECT_TRUE(readsText("0"));
    player->wait(1.0);
    EXPECT_EQ(header->getCheck(), 3);
    // Above the threshold the marker stays at the gauge's end while the count goes on.
    EXPECT_TRUE(readsText("25"));
    const auto* gauge = header->getChildByTag(VQGameJobMapStatusLayer::kGaugeTag);
    const auto* marker = header->getChildByTag(VQGameJobMapStatusLayer::kMarkerTag);
    EXPECT_FLOAT_EQ(marker->getPosition().x, gauge->getPosition().x + gauge->getContentSize().width);
    struct Case {
        int current, total;
        const char* text;
    };
    // The squares left are total - 1 - current, since the goal is the last square: 110 - 1 - 108
    // gives 1 and 110 - 1 - 109 gives 0. An empty map would come to -1 and must show 0.
    for (const Case& each : {Case{0, 110, "ゴールまであと109マス"}, Case{108, 110, "ゴールまであと1マス"},
                             Case{109, 110, "ゴールまであと0マス"}, Case{0, 0, "ゴールまであと0マス"}}) {
        header->updateDisplayMasu(each.current, each.total);
        player->wait(0.05);
        EXPECT_TRUE(readsText(each.text)) << each.current;
    }
}

TEST_F(JobMap, AFailedReportIsSentAgainAndARefusedOneClosesWithoutAReward) {
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    // The manager is a singleton that outlives each test, so what an earlier run left is cleared
    // before this one is set up.
    run->clear();
    run->setKey("k2");
    run->setThreshold(20);
    // Exactly the threshold is enough: 20 of 20 reads as a success, while the next test's 19 of 20
    // does not.
    run->setHeart(20);
    run->setItemID(8);
    run->setItemType("1");
    answer("/onJobEnd.api", "down", 503);
    engine::Ref<VQGameJobMapEndLayer> screen = show(VQGameJobMapEndLayer::create());
    EXPECT_TRUE(readsText("集めた職業ポイントは20でした！\nやったね、大成功！！\nそれでは通常マップに戻ります。"));
    EXPECT_TRUE(seesPicture("item8_m.png"));
    shot("job_goal.png");
    ASSERT_TRUE(player->press("job_btn_normal_back.png"));
    player->wait(0.3);
    // One press sends one report. The 503 neither closes the screen nor sets off a second request
    // by itself; the report stays pending and the same button sends it again.
    EXPECT_EQ(asked["/onJobEnd.api"], 1);
    EXPECT_TRUE(screen->isReportPending());
    // From here the path answers with a refusal. Unlike the 503 this is a real answer, so the
    // report is over: the screen goes, and no popup is queued.
    answer("/onJobEnd.api", R"({"status":"NG"})");
    ASSERT_TRUE(player->press("job_btn_normal_back.png"));
    player->wait(0.3);
    EXPECT_EQ(asked["/onJobEnd.api"], 2);
    EXPECT_FALSE(onBoard(screen));
    EXPECT_EQ(rewardPopups(), 0);
}

TEST_F(JobMap, ARewardedReportQueuesTheItemAndAShortRunShowsItsFailure) {
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    run->clear();
    run->setThreshold(20);
    run->setHeart(19);
    // The server grants an item although the run is one point short. The window's text goes by the
    // points and the threshold held in the manager, the reward by this answer alone, so the two
    // can differ.
    answer("/onJobEnd.api", R"({"status":"OK","itemid":8,"itemtype":"1","itemname":"コックさんの服",
        "itemdescription":"説明","itemrare":2,"itemcount":1,"itemkyuyo":150,"itemchiryoku":1,"itemtairyoku":0,
        "itemmiryoku":0})");
    engine::Ref<VQGameJobMapEndLayer> screen = show(VQGameJobMapEndLayer::create());
    EXPECT_TRUE(
        readsText("集めた職業ポイントは19でした！\nポイントが足りずアイテムを入手できなかった......\n次は頑張ろう！\n"
                  "それでは通常マップに戻ります。"));
    EXPECT_FALSE(seesPicture("event_item_back.png"));
    player->tap({240, 200});
    player->wait(0.3);
    EXPECT_FALSE(onBoard(screen));
    // The item's name was never set by the test; it reached the manager from the report's answer.
    EXPECT_EQ(run->getItemName(), "コックさんの服");
    // Shown and waiting popups are counted together, so it does not matter whether the reward is
    // already on display.
    EXPECT_EQ(rewardPopups(), 1);
}

}  // namespace
}  // namespace mirufo::test
