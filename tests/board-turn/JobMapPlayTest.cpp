// A job training and a warp on the board, in the real game.

#include "api/records/VQGameJob.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "board/VQGameMap.h"
#include "engine/storage/Settings.h"
#include "events/VQGameJobMapStartLayer.h"
#include "events/VQGameJobMapStatusLayer.h"
#include "tests/board-turn/TurnPlay.h"

namespace mirufo::test {
namespace {

class JobMapPlay : public TurnPlay {
protected:
    // Gives "(none)" for a missing label, so that a comparison fails with a readable value.
    static std::string squaresLeft(VQGameJobMapStatusLayer* header) {
        auto* label = header->getChildByTag<engine::Label>(VQGameJobMapStatusLayer::kMasuTag);
        return label ? label->getString() : "(none)";
    }
    VQGameLayer* ready() {
        VQGameLayer* board = showBoard();
        EXPECT_TRUE(waitUntil([board] { return board->getChildByTag(VQGameLayer::kRouletteHandTag) != nullptr; }));
        return board;
    }
};

// Follows one training from its start to the goal and back. The main board's square must survive
// it, because the training counts its squares in VQGameJobMapManager and not in VQLife.
TEST_F(JobMapPlay, ATrainingRunsOnTheJobMapWithSpinsOfItsOwnAndTheMainBoardComesBack) {
    VQGameLayer* board = ready();
    engine::Settings::getInstance()->setBool(VQGameJobMapStartLayer::kManualKey, true);
    answer("/onRoulette.api", R"({"status":"NG"})");
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    // The run is a shared instance, so what an earlier training left in it is cleared before the
    // threshold is set.
    run->clear();
    run->setThreshold(30);
    // The place on the main board: the spin below must leave it at 7, and the car stands there
    // again after jobMapEnd().
    VQLife::getInstance()->setMasu(7);
    board->jobMapStart();
    EXPECT_EQ(board->getMainMap()->getMapType(), VQGameMapTypeJob);
    VQGameMapLayer* view = mapView();
    ASSERT_EQ(view->getMap()->getMasuNum(), kJobMapMasuCount);
    EXPECT_EQ(view->getCurrentMasu(), 0);
    EXPECT_FALSE(child(VQGameLayer::kDashboardTag)->isVisible());
    auto* header = child<VQGameJobMapStatusLayer>(VQGameLayer::kJobMapStatusTag);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getHeartThreshold(), 30);
    // The start is square 0 and the goal is the last index, so the distance is the count less the
    // square less one: 110 - 0 - 1 = 109.
    EXPECT_EQ(squaresLeft(header), "ゴールまであと109マス");
    // The start window goes at a tap.
    ASSERT_NE(dynamic_cast<VQGameJobMapStartLayer*>(board->getCurrentView()), nullptr);
    dynamic_cast<VQGameJobMapStartLayer*>(board->getCurrentView())->end();
    player->wait(1.5);
    // The car's picture changes while it is shown, so one of the four is enough.
    EXPECT_TRUE(seesPicture("main_car_4_1.png") || seesPicture("main_car_4_2.png") || seesPicture("main_car_4_3.png") ||
                seesPicture("main_car_4_4.png"));
    shot("job_map.png");

    // A spin on the job map asks no server, and moves the car as far as its own number.
    ASSERT_TRUE(player->press("menu_game_roulette.png"));
    player->wait(0.2);
    ASSERT_NE(wheel(), nullptr);
    fling();
    // The spin is over when the wheel has gone and the hand is back for the next one.
    ASSERT_TRUE(waitUntil([&] { return !wheel() && board->getChildByTag(VQGameLayer::kRouletteHandTag); }, 30));
    EXPECT_EQ(asked["/onRoulette.api"], 0);
    const int square = run->getMasu();
    // The spin is left to chance, so the test checks the range and takes the real square for the
    // sums that follow.
    EXPECT_GE(square, 1);
    EXPECT_LE(square, 10);
    EXPECT_EQ(view->getCurrentMasu(), square);
    EXPECT_GE(run->getHeartLast(), 1);
    EXPECT_LE(run->getHeartLast(), 5);
    // Hearts are drawn on each square but added only on a plus square; elsewhere the sum stays at
    // 0 although getHeartLast() is at least 1.
    const bool plus = view->masuTypeAtIndex(square) == VQGameMapLayerMasuTypeJobPlus;
    EXPECT_EQ(run->getHeart(), plus ? run->getHeartLast() : 0);
    EXPECT_EQ(header->getHeart(), run->getHeart());
    EXPECT_EQ(squaresLeft(header), "ゴールまであと" + std::to_string(kJobMapMasuCount - square - 1) + "マス");
    EXPECT_EQ(VQLife::getInstance()->getMasu(), 7);

    // The goal: the button takes no taps, and the goal window follows two seconds later.
    board->changeMap(view->getMap(), kJobMapMasuCount - 4);
    player->wait(0.5);
    // The view is fetched anew after changeMap(), and the older pointer is not used again.
    mapView()->movePlayerCar(10);
    ASSERT_TRUE(waitUntil([&] { return squaresLeft(header) == "ゴールまであと0マス"; }, 5));
    player->wait(0.5);
    EXPECT_FALSE(child<KelKit::KELButtonView>(VQGameLayer::kRouletteButtonTag)->getTouchEnable());
    EXPECT_EQ(child(VQGameLayer::kRouletteHandTag), nullptr);

    board->jobMapEnd();
    EXPECT_EQ(board->getMainMap()->getMapType(), VQGameMapTypeMain);
    EXPECT_EQ(mapView()->getMap(), board->getMainMap());
    EXPECT_EQ(mapView()->getCurrentMasu(), 7);
    EXPECT_EQ(child(VQGameLayer::kJobMapStatusTag), nullptr);
    EXPECT_TRUE(child(VQGameLayer::kDashboardTag)->isVisible());
}

TEST_F(JobMapPlay, AWarpFliesTheCarOffThroughItsAnimationToTheNewSquare) {
    VQGameLayer* board = ready();
    // The warp plays on the main menu and not on the board, so the menu has to be in the running
    // scene. It is a shared instance and is taken out again at the end.
    engine::Director::shared().getRunningScene()->addChild(VQAvatarLayer::getInstance(), 4000, 4000);
    // The life names the square where the warp lands; startWarp() itself is given no target.
    VQLife::getInstance()->setMasu(40);
    board->setWarp(true);
    board->startWarp();
    EXPECT_FALSE(board->getWarp());
    VQAvatarLayer* menu = VQAvatarLayer::getInstance();
    ASSERT_TRUE(waitUntil([&] { return menu->getCurrentView() != nullptr; }, 5));
    // Good only until the warp closes its view, so the children are checked before the wait for
    // the end.
    KelKit::KELView* warp = menu->getCurrentView();
    EXPECT_NE(warp->getChildByTag(VQGameLayer::kAnimNodeTag), nullptr);
    EXPECT_NE(warp->getChildByTag(VQGameLayer::kWarpParticleTag), nullptr);
    player->wait(0.5);
    EXPECT_NE(warp->getChildByTag(VQGameLayer::kWarpCarTag), nullptr);
    shot("warp.png");
    ASSERT_TRUE(waitUntil([&] { return menu->getCurrentView() == nullptr; }, 10));
    EXPECT_EQ(mapView()->getCurrentMasu(), 40);
    EXPECT_EQ(text(VQGameLayer::kMasuCounterTag), "40 / 299マス");
    menu->removeFromParent();
}

TEST_F(JobMapPlay, LoveTimeOpeningWhileTheCarFliesOffWaitsForTheWarp) {
    VQGameLayer* board = ready();
    engine::Director::shared().getRunningScene()->addChild(VQAvatarLayer::getInstance(), 4000, 4000);
    VQAvatarLayer* menu = VQAvatarLayer::getInstance();
    VQLife::getInstance()->setMasu(40);
    board->setWarp(true);
    board->startWarp();
    player->wait(1);
    // Called while the warp is still under way, so the opening has to be held back and not lost.
    board->showLoveTimeStartAnim();
    // Waits for the warp to appear before waiting for its end; the second wait alone could pass
    // before the warp had opened.
    ASSERT_TRUE(waitUntil([&] { return menu->getCurrentView() != nullptr; }, 5));
    ASSERT_TRUE(waitUntil([&] { return menu->getCurrentView() == nullptr; }, 10));
    EXPECT_EQ(mapView()->getCurrentMasu(), 40);
    // The opening plays once the car has landed, and then leaves the board to the player.
    KelKit::KELView* opening = board->getCurrentView();
    // The opening is a view of the board, while the warp was one of the menu, so the two do not
    // share a queue that would keep them in order.
    ASSERT_NE(opening, nullptr);
    EXPECT_NE(opening->getChildByTag(VQGameLayer::kAnimNodeTag), nullptr);
    ASSERT_TRUE(waitUntil([&] { return board->getCurrentView() == nullptr; }, 10));
    // Nothing may stay behind in the queue, or another view would follow and keep the player from
    // the board.
    EXPECT_EQ(board->getQueueCount(), 0);
    menu->removeFromParent();
}

}  // namespace
}  // namespace mirufo::test
