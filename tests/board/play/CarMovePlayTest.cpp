// The player's car on the board view: moves square by square, the pay-day pause, the skip, the goal, and the
// map switches, in the real game on the local server's board.

#include <cmath>

#include "api/records/VQFriends.h"
#include "api/records/VQGameJob.h"
#include "api/records/VQLife.h"
#include "board/VQFriendCar.h"
#include "board/VQPlayerCar.h"
#include "engine/core/Clock.h"
#include "engine/tilemap/TiledMap.h"
#include "tests/board/play/BoardPlay.h"

namespace mirufo::test {
namespace {

using engine::Point;

/// What the board view told, with the game time of each report.
struct MoveLog : engine::Object, VQGameMapLayerDelegate {
    void mapLayerWillStartMovePlayerCar(VQGameMapLayer*) override { add("start"); }
    // The step is logged before the hook runs, so a hook that pauses the move still leaves this
    // square as the last event.
    void mapLayerDidStepPlayerCar(VQGameMapLayer* view, int square) override {
        add("step " + std::to_string(square));
        if (onStep) onStep(view, square);
    }
    void mapLayerDidEndMovePlayerCar(VQGameMapLayer*) override { add("end"); }
    void mapLayerDidGoal(VQGameMapLayer*) override { add("goal"); }
    void selectPlayerCarFromMap(VQPlayerCar* car, VQFriends* friends, VQSemiFriends* others) override {
        add(car->getType() == VQPlayerCarTypeOwn ? "own car" : "friends' car");
        friendCount = friends ? friends->getFriendsNum() : -1;
        otherCount = others ? others->getFriendsNum() : -1;
    }
    // Both lists grow together, so times[i] is the moment of events[i]; the timing checks below
    // subtract neighbouring entries and depend on that.
    void add(const std::string& what) {
        events.push_back(what);
        times.push_back(engine::clock::preciseNow());
    }
    std::vector<std::string> events;
    std::vector<double> times;
    // -2 means that no car has been picked yet. selectPlayerCarFromMap then writes -1 for a null
    // list and the real count otherwise, so an empty list, 0, can be told from a null one.
    int friendCount = -2, otherCount = -2;
    // Optional hook, empty unless a test sets it. It runs inside the step callback, which lets a
    // test act on the view in the middle of a move.
    std::function<void(VQGameMapLayer*, int)> onStep;
};

class CarMove : public BoardPlay {
protected:
    // Opens the board with the car on the given square and returns its view. Square 0 needs no map
    // change, as a fresh board starts there. The log is made and attached after the wait, so
    // nothing that happens while the board opens gets into it. A second call in one test starts a
    // new log, and its checks see the second move alone.
    VQGameMapLayer* boardAt(int square) {
        VQGameLayer* board = showBoard();
        if (square != 0) board->changeMap(board->getMainMap(), square);
        player->wait(1.2);
        log = engine::make<MoveLog>();
        VQGameMapLayer* view = mapView();
        view->setDelegate(log);
        return view;
    }
    Point mapNodePosition(VQGameMapLayer* view) const {
        return view->getChildByTag(VQGameMapLayer::kMapNodeTag)->getPosition();
    }
    // Where the map node must be for the square to sit in the middle of the 480 by 320 screen: the
    // map moves opposite to the square. A square at (300, 200) on the map needs the node at (-60,
    // -40).
    Point centredOn(VQGameMapLayer* view, int square) const {
        return Point{240, 160} - view->screenPointOfMasu(square);
    }
    // The tile of a square counted from 0 within its tileset, so the expected numbers do not
    // depend on where the tileset starts in the map. An empty cell has gid 0; subtracting firstGid
    // then wraps to a huge unsigned value, which cannot pass for one of the small numbers expected
    // here.
    std::uint32_t masuTile(VQGameMapLayer* view, int square) const {
        auto* map = view->getChildByTag(VQGameMapLayer::kMapNodeTag)
                        ->getChildByTag<engine::TiledMap>(VQGameMapLayer::kTiledMapTag);
        engine::TiledLayer* masu = map->layerNamed("Masu");
        return masu->tileGIDAt(view->getMasuTilePosition(square)) - masu->getTileSet()->firstGid;
    }
    engine::Ref<MoveLog> log;
};

TEST_F(CarMove, ThreeSquaresTakeHalfASecondEachAndTheMapEndsCentredOnTheLast) {
    VQGameMapLayer* view = boardAt(10);
    ASSERT_EQ(view->getCurrentMasu(), 10);
    // Steps come half a second apart and the end 0.2 seconds after the last, so three squares take
    // about 1.7 seconds and fit into the wait of 2.
    view->movePlayerCar(3);
    // The current square is already the destination, 10 + 3, before any time has passed. During a
    // move it tells where the car is going, while the step reports tell where it is.
    EXPECT_EQ(view->getCurrentMasu(), 13);
    ASSERT_EQ(log->events, (std::vector<std::string>{"start"}));
    player->wait(2);
    EXPECT_EQ(log->events, (std::vector<std::string>{"start", "step 11", "step 12", "step 13", "end"}));
    // The checks below index times up to 4, so a wrong count has to stop the test here.
    ASSERT_EQ(log->times.size(), 5u);
    EXPECT_NEAR(log->times[2] - log->times[1], 0.5, 0.02);
    EXPECT_NEAR(log->times[3] - log->times[2], 0.5, 0.02);
    EXPECT_NEAR(log->times[4] - log->times[3], 0.2, 0.02);
    EXPECT_EQ(mapNodePosition(view), centredOn(view, 13));
    // The car faces the step into square 14, and the skip buttons are gone.
    EXPECT_EQ(view->getPlayerCar()->getPlayerCarDirection(),
              directionBetween(view->getMasuTilePosition(13), view->getMasuTilePosition(14)));
    EXPECT_EQ(view->getChildByTag(VQGameMapLayer::kSkipButtonTag), nullptr);
    shot("board_moved.png");
}

TEST_F(CarMove, AMovePastTheLastSquareStopsThereWithTheGoal) {
    VQGameMapLayer* view = boardAt(297);
    // 297 + 5 would be 302, but the board's squares run from 0 to 299, so the move is cut to two
    // steps.
    view->movePlayerCar(5);
    EXPECT_EQ(view->getCurrentMasu(), 299);
    player->wait(2.5);
    EXPECT_EQ(log->events, (std::vector<std::string>{"start", "step 298", "step 299", "goal", "end"}));
    // Entry 2 is the step onto 299 and entry 3 the goal, which follows 0.3 seconds later, once the
    // last step is done.
    EXPECT_NEAR(log->times[3] - log->times[2], 0.3, 0.02);
    EXPECT_EQ(view->getCurrentMasuType(), VQGameMapLayerMasuTypeGoal);
    // Beyond the goal the road has gone back to ground.
    EXPECT_EQ(masuTile(view, 299), 29u);
    // Squares 140 apart share a tile because the road is a loop of 140. Square 300 does not exist,
    // so its place is looked up one lap earlier, as square 160.
    EXPECT_EQ(masuTile(view, 299 + 1 - 140), 30u);
    shot("board_goal.png");
}

TEST_F(CarMove, ASkipJumpsToTheEndAndReportsItOnceAQuarterSecondLater) {
    VQGameMapLayer* view = boardAt(30);
    view->movePlayerCar(8);
    // The first step falls at 0.5 seconds and the second at 1.0, so after 0.6 the car is between
    // squares 31 and 32.
    player->wait(0.6);
    ASSERT_EQ(log->events.back(), "step 31");
    // The one-point border belongs to the outer button, which skips nothing.
    player->tap({479.5f, 160});
    player->wait(0.2);
    EXPECT_NE(log->events.back(), "end");
    player->tap({240, 160});
    player->wait(0.1);
    // The map is on the destination, 30 + 8, almost at once, though seven more steps would have
    // needed over three seconds.
    EXPECT_EQ(mapNodePosition(view), centredOn(view, 38));
    player->wait(1);
    // The skipped squares 32 to 38 are not reported as steps, and the end comes a single time.
    EXPECT_EQ(log->events, (std::vector<std::string>{"start", "step 31", "end"}));
    EXPECT_EQ(view->getChildByTag(VQGameMapLayer::kSkipAreaTag), nullptr);
}

TEST_F(CarMove, ASkipOnTheWayToTheGoalJumpsThereFacingUpOnce) {
    VQGameMapLayer* view = boardAt(290);
    // 290 + 10 is cut to 299, so the skip has to report the goal before the end, just as a full
    // drive does.
    view->movePlayerCar(10);
    player->wait(0.6);
    player->tap({240, 160});
    player->wait(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"start", "step 291", "goal", "end"}));
    EXPECT_EQ(view->getPlayerCar()->getPlayerCarDirection(), VQGameMapMoveRowDown);
    // A skip once the goal has been reached, while the end is still due, reports the goal no second time.
    VQGameMapLayer* again = boardAt(297);
    again->movePlayerCar(2);
    // Two steps take 1.0 second and the goal follows after 0.3; the extra 0.05 places the tap just
    // behind the goal report and ahead of the end.
    player->wait(1.0 + 0.3 + 0.05);
    ASSERT_EQ(log->events.back(), "goal");
    player->tap({240, 160});
    player->wait(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"start", "step 298", "step 299", "goal", "end"}));
}

TEST_F(CarMove, APayDayPausesTheMoveUntilTheBoardResumesIt) {
    VQGameMapLayer* view = boardAt(10);
    ASSERT_EQ(view->masuTypeAtIndex(12), VQGameMapLayerMasuTypeKyuyo);
    // The pause is requested from within the step report, so the car has already arrived on the
    // pay-day square when it stops.
    log->onStep = [](VQGameMapLayer* moving, int square) {
        if (moving->masuTypeAtIndex(square) == VQGameMapLayerMasuTypeKyuyo) moving->pauseMovePlayerCar();
    };
    view->movePlayerCar(4);
    // Without the pause, four squares would be over after about 2.2 seconds. Waiting 3 therefore
    // shows that the car is held, not merely slow.
    player->wait(3);
    EXPECT_EQ(log->events.back(), "step 12");
    view->resumeMovePlayerCar();
    // The two squares left and the end need about 1.2 seconds at the usual pace.
    player->wait(1.5);
    EXPECT_EQ(log->events, (std::vector<std::string>{"start", "step 11", "step 12", "step 13", "step 14", "end"}));
}

TEST_F(CarMove, TheSquaresNearTheCarArePaintedAndTheEndOfTheLapIsGround) {
    VQGameMapLayer* view = boardAt(0);
    EXPECT_EQ(masuTile(view, 0), 28u);
    // Square 1 runs down the row from the start: the straight piece along the row.
    EXPECT_EQ(masuTile(view, 1), 1u);
    // Square 2 is a minus square, along the row too.
    ASSERT_EQ(view->masuTypeAtIndex(4), VQGameMapLayerMasuTypeMinus);
    EXPECT_EQ(masuTile(view, 4), 61u);
    ASSERT_EQ(view->masuTypeAtIndex(45), VQGameMapLayerMasuTypeKiro);
    EXPECT_EQ(masuTile(view, 45), 27u);
    // On a loop of 140 these squares lie 1, 40 and 54 tiles behind the start: 140 - 139, 140 - 100
    // and 140 - 86. They carry the same ground tile as the place beyond the goal.
    for (int square : {139, 100, 86}) EXPECT_EQ(masuTile(view, square), 30u) << square;
    // Beyond 55 squares ahead the road keeps the tile of the map file.
    EXPECT_EQ(masuTile(view, 70), 0u);
}

// A square number outside 0 to 299 is pulled to the nearer end: 5000 becomes 299 and -7 becomes 0.
TEST_F(CarMove, SquaresFromOutsideTheBoardStandOnItsEnds) {
    VQGameLayer* board = showBoard();
    board->changeMap(board->getMainMap(), 5000);
    EXPECT_EQ(mapView()->getCurrentMasu(), 299);
    board->changeMap(board->getMainMap(), -7);
    EXPECT_EQ(mapView()->getCurrentMasu(), 0);
}

TEST_F(CarMove, TheWorkingAgeTownHasTheSameRoadAndTheJobMapItsOwn) {
    VQGameLayer* board = showBoard();
    // The square has to be stored before the refresh, which takes no square as an argument; the
    // new view then opens on 42.
    VQLife::getInstance()->setMasu(42);
    board->refreshMapForSyakaijin();
    player->wait(1.2);
    EXPECT_EQ(board->getMainMap()->getTXMFileName(), "map_main_syakai.tmx");
    EXPECT_EQ(mapView()->getLoopLength(), 140);
    EXPECT_EQ(mapView()->getCurrentMasu(), 42);
    // 42 and 182 are one lap of 140 apart, so they are the same tile.
    EXPECT_EQ(mapView()->getMasuTilePosition(42), mapView()->getMasuTilePosition(42 + 140));
    EXPECT_TRUE(player->look().missing.empty());
    shot("board_city.png");

    // The job map is put together by hand here: file, type, number of squares, start and square
    // data are all set before changeMap shows it.
    engine::Ref<VQGameMap> job = VQGameMap::create();
    job->setTMXFileName("map_job.tmx");
    job->setMapType(VQGameMapTypeJob);
    job->setMasuNum(kJobMapMasuCount);
    job->setStartPosition(job->getStartPositionJob());
    job->setMasuData(std::vector<std::string>(kJobMapMasuData.begin(), kJobMapMasuData.end()), kJobMapMasuCount);
    board->changeMap(job, 0);
    player->wait(1.2);
    VQGameMapLayer* view = mapView();
    EXPECT_GE(view->getLoopLength(), 94);
    EXPECT_LE(view->getLoopLength(), 108);
    EXPECT_EQ(view->getMasuTilePosition(0), (Point{20, 8}));
    EXPECT_EQ(view->masuTypeAtIndex(1), VQGameMapLayerMasuTypeJobPlus);
    // Index 109 is beyond the longest loop allowed above, 108, so the job road runs past its own
    // start and the goal lies on the second lap.
    EXPECT_EQ(view->masuTypeAtIndex(109), VQGameMapLayerMasuTypeGoal);
    auto* cars = view->getChildByTag(VQGameMapLayer::kMapNodeTag)->getChildByTag(VQGameMapLayer::kFriendCarsTag);
    // The node for other players' cars exists on the job map too, but stays empty.
    EXPECT_EQ(cars->getChildrenCount(), 0u);
    EXPECT_TRUE(player->look().missing.empty());
    shot("board_job.png");
    view->movePlayerCar(10);
    // Ten squares take about 5.2 seconds, so the wait covers the whole drive.
    player->wait(6);
    EXPECT_EQ(view->getCurrentMasu(), 10);
}

}  // namespace
}  // namespace mirufo::test
