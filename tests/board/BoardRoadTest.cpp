// The board's rules without a screen: the map record, the road trace, the tiles of the squares and the cars' places.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/BoardRoad.h"
#include "board/VQGameMap.h"

namespace {

using engine::Point;

/// A map drawn in text: '#' is road, anything else is not; row 0 first.
struct Grid {
    std::vector<std::string> rows;
    bool operator()(Point tile) const {
        // A point's x is the column and its y the row, while the text is indexed by row first.
        const int column = static_cast<int>(tile.x), row = static_cast<int>(tile.y);
        // The sign is tested on the floats, because the cast turns -0.5 into 0. The row must be
        // checked before it is used as an index.
        if (tile.x < 0 || tile.y < 0 || row >= static_cast<int>(rows.size())) return false;
        const auto& line = rows[static_cast<std::size_t>(row)];
        return column < static_cast<int>(line.size()) && line[static_cast<std::size_t>(column)] == '#';
    }
};

// Four by four tiles with a hollow middle make a lap of 12: four on top, four at the bottom and
// two on each side.
const Grid kRing{{
    "......",
    ".####.",
    ".#..#.",
    ".#..#.",
    ".####.",
    "......",
}};

TEST(VQGameMap, KindsFollowTheCodeTheRarityAndTheBoard) {
    struct Case {
        const char* code;
        int rarity;
        VQGameMapLayerMasuType main;
        VQGameMapLayerMasuType job;
    };
    // On the main board a rarity other than 0, even a negative one, makes a plus or minus square
    // rare. The job board has no rare kinds, and H is unknown there. An empty or unlisted code
    // gives Unknown.
    const Case cases[] = {
        {"+", 0, VQGameMapLayerMasuTypePlus, VQGameMapLayerMasuTypeJobPlus},
        {"+", 2, VQGameMapLayerMasuTypeRarePlus, VQGameMapLayerMasuTypeJobPlus},
        {"+", -1, VQGameMapLayerMasuTypeRarePlus, VQGameMapLayerMasuTypeJobPlus},
        {"-", 0, VQGameMapLayerMasuTypeMinus, VQGameMapLayerMasuTypeJobMinus},
        {"-", 1, VQGameMapLayerMasuTypeRareMinus, VQGameMapLayerMasuTypeJobMinus},
        {"H", 0, VQGameMapLayerMasuTypeH, VQGameMapLayerMasuTypeUnknown},
        {"D", 0, VQGameMapLayerMasuTypeStart, VQGameMapLayerMasuTypeStart},
        {"G", 0, VQGameMapLayerMasuTypeGoal, VQGameMapLayerMasuTypeGoal},
        {"K", 0, VQGameMapLayerMasuTypeKiro, VQGameMapLayerMasuTypeKiro},
        {"S", 0, VQGameMapLayerMasuTypeS, VQGameMapLayerMasuTypeS},
        {"$", 0, VQGameMapLayerMasuTypeKyuyo, VQGameMapLayerMasuTypeKyuyo},
        {"", 0, VQGameMapLayerMasuTypeUnknown, VQGameMapLayerMasuTypeUnknown},
        {"x", 0, VQGameMapLayerMasuTypeUnknown, VQGameMapLayerMasuTypeUnknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(masuTypeOf(c.code, c.rarity, VQGameMapTypeMain), c.main) << c.code << c.rarity;
        EXPECT_EQ(masuTypeOf(c.code, c.rarity, VQGameMapTypeJob), c.job) << c.code << c.rarity;
    }
}

TEST(VQGameMap, SlotsHoldTheGivenSquaresAndNothingOutside) {
    engine::Ref<VQGameMap> map = VQGameMap::create();
    EXPECT_EQ(map->getTXMFileName(), "");
    EXPECT_EQ(map->getStartPosition(), (Point{23, 6}));
    EXPECT_EQ(map->getStartPositionJob(), (Point{20, 8}));
    // The count decides, not the length of the list: with 3, the fourth code and its rarity are
    // left out, and slot 3 stays empty.
    map->setMasuData({"D", "+", "G", "K"}, 3);
    map->setMasuRarity({0, 2, 0, 9}, 3);
    EXPECT_EQ(map->getMasuDataAtIndex(1), "+");
    EXPECT_EQ(map->getMasuRarityAtIndex(1), 2);
    EXPECT_EQ(map->getMasuDataAtIndex(3), "");
    EXPECT_EQ(map->getMasuRarityAtIndex(3), 0);
    // The slots run from 0 to 660, so -1 and 661 are the nearest indexes outside. Reading there
    // gives the empty values.
    for (int outside : {-1, 661, 100000}) {
        EXPECT_EQ(map->getMasuDataAtIndex(outside), "") << outside;
        EXPECT_EQ(map->getMasuRarityAtIndex(outside), 0) << outside;
    }
    // More codes than slots are cut at the last slot.
    std::vector<std::string> many(700, "+");
    map->setMasuData(many, 700);
    EXPECT_EQ(map->getMasuDataAtIndex(660), "+");
}

TEST(VQGameMap, NextCrossroadsCountsToTheFirstCrossroadsOrGoalAhead) {
    engine::Ref<VQGameMap> map = VQGameMap::create();
    std::vector<std::string> codes(661, "+");
    codes[0] = "D";
    codes[10] = "K";
    codes[660] = "G";
    std::vector<int> rarity(661, 0);
    // Squares 5, 7 and 8 test the rare counts: a rare plus, a minus with a negative rarity that
    // must be passed over, and a rare minus.
    rarity[5] = 1;
    rarity[7] = -1;
    codes[7] = "-";
    rarity[8] = 3;
    codes[8] = "-";
    map->setMasuData(codes, 661);
    map->setMasuRarity(rarity, 661);
    struct Case {
        int from;
        int expected;
    };
    // The count starts after the given square, so from the crossroads at 10 it runs on to the
    // goal: 660 - 10 = 650. From -5 it is 10 + 5 = 15. From the goal nothing lies ahead, and the
    // count stops at the end of the slots: 661 - 660 = 1.
    for (const Case& c : {Case{9, 1}, Case{0, 10}, Case{10, 650}, Case{659, 1}, Case{660, 1}, Case{-5, 15}}) {
        EXPECT_EQ(map->getNextKiro(c.from), c.expected) << c.from;
    }
    EXPECT_EQ(map->getNextRarePlus(0), 5);
    // A negative rarity is rare to the tiles but not to this count.
    EXPECT_EQ(map->getNextRareMinus(0), 8);
    map->setMasuData({"D", "+"}, 2);
    // Setting a shorter list also clears the old squares, or the crossroads at 10 would give 9.
    // With neither crossroads nor goal left, the count runs to the end: 661 - 1 = 660.
    EXPECT_EQ(map->getNextKiro(1), 660);
}

TEST(TraceRoad, FollowsTheRingAndGoesRoundAgainAfterALap) {
    // Thirty tiles are two and a half laps, so the repeat can be compared across the end of a lap.
    const auto road = traceRoad(kRing, {1, 1}, 30);
    EXPECT_EQ(road.loopLength, 12);
    // From the corner the road first runs down the row: row + 1 is looked at after column + 1, and wins.
    EXPECT_EQ(road.masuTilePositions[1], (Point{1, 2}));
    // The direction at an index is that of the step into that tile; the start has one too,
    // although no step leads to it.
    EXPECT_EQ(road.masuMoveDirections[0], VQGameMapMoveRowUp);
    EXPECT_EQ(road.masuMoveDirections[1], VQGameMapMoveRowUp);
    for (int k = 0; k + 12 < 30; ++k) {
        EXPECT_EQ(road.masuTilePositions[static_cast<std::size_t>(k)],
                  road.masuTilePositions[static_cast<std::size_t>(k + 12)])
            << k;
    }
    // Twelve different tiles in the first lap show that the repeat at 12 is not a shorter loop
    // gone round several times.
    std::set<std::pair<float, float>> seen;
    for (int k = 0; k < 12; ++k)
        seen.insert({road.masuTilePositions[static_cast<std::size_t>(k)].x, road.masuTilePositions[k].y});
    EXPECT_EQ(seen.size(), 12u);
    // Corners of the ring and the straight pieces between them.
    EXPECT_EQ(road.masuRoadShapes[0], 1);
    EXPECT_EQ(road.masuRoadShapes[2], 1);  // square 1, running down the row
    // Square 3 is the corner (1, 4): in along the row, out along the column.
    EXPECT_EQ(road.masuRoadShapes[4], 2);
}

TEST(TraceRoad, TheLastNeighbourLookedAtWinsAtABranch) {
    // A cross: from its centre every straight neighbour is road.
    const Grid cross{{
        ".#.",
        "###",
        ".#.",
    }};
    struct Case {
        Point start;
        Point second;
        int direction;
    };
    // Entering the centre from above (the start's row − 1 counts as where it came from), column − 1 wins.
    for (const Case& c : {Case{{1, 1}, {0, 1}, VQGameMapMoveColumnDown}, Case{{1, 0}, {1, 1}, VQGameMapMoveRowUp}}) {
        // Two tiles are enough, since the choice at the start decides the second one. From (1, 0)
        // the centre is the one neighbour on the map, so there is no branch to decide.
        const auto road = traceRoad(cross, c.start, 2);
        EXPECT_EQ(road.masuTilePositions[1], c.second);
        EXPECT_EQ(road.masuMoveDirections[1], c.direction);
    }
}

TEST(TraceRoad, ARoadThatBreaksOffLeavesTheRestAtTheOriginWithoutADirection) {
    const Grid stub{{
        ".....",
        ".###.",
        ".....",
    }};
    // Six tiles are asked for but the road has three. At (3, 1) the one road neighbour is the tile
    // just left, and the trace does not turn back.
    const auto road = traceRoad(stub, {1, 1}, 6);
    EXPECT_EQ(road.masuTilePositions[2], (Point{3, 1}));
    EXPECT_EQ(road.masuTilePositions[3], (Point{0, 0}));
    EXPECT_EQ(road.masuMoveDirections[3], VQGameMapMoveNone);
    // A length of 0 means that the trace did not come back to its start.
    EXPECT_EQ(road.loopLength, 0);
    EXPECT_TRUE(traceRoad(stub, {1, 1}, 0).masuTilePositions.empty());
}

TEST(RoadShape, EveryPairOfStepsHasItsShape) {
    struct Case {
        int in, out, shape;
    };
    // Directions 1 and 2 run along the columns, 3 and 4 along the rows, and 0 is no direction. Two
    // equal steps make a straight piece, 0 or 1. A corner has the same shape from both ends: in by
    // 3 and out by 1 is 2, and so is in by 2 and out by 4. Turning straight back, or a missing
    // step, gives 6.
    const Case cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 1}, {4, 4, 1}, {2, 4, 2}, {3, 1, 2}, {1, 3, 3}, {4, 2, 3},
                          {4, 1, 4}, {2, 3, 4}, {3, 2, 5}, {1, 4, 5}, {1, 2, 6}, {3, 4, 6}, {0, 1, 6}, {1, 0, 6}};
    for (const Case& c : cases) EXPECT_EQ(roadShape(c.in, c.out), c.shape) << c.in << c.out;
}

TEST(MasuTileOffset, TheTilesetHoldsEachKindAtItsPlace) {
    struct Case {
        VQGameMapLayerMasuType kind;
        int shape;
        int exit;
        VQGameMapType board;
        std::optional<int> offset;
    };
    // The same offset can mean different kinds on the two boards: 12 is an S square on the main
    // board but the start on the job board. Crossroads go by the exit and not by the shape: exits
    // 4 to 1 give 24 to 27, which is 28 - exit, and without an exit there is no tile.
    const Case cases[] = {
        {VQGameMapLayerMasuTypePlus, 3, 1, VQGameMapTypeMain, 3},
        {VQGameMapLayerMasuTypeJobPlus, 5, 1, VQGameMapTypeJob, 5},
        {VQGameMapLayerMasuTypeMinus, 2, 1, VQGameMapTypeMain, 62},
        {VQGameMapLayerMasuTypeJobMinus, 1, 1, VQGameMapTypeJob, 7},
        {VQGameMapLayerMasuTypeH, 4, 1, VQGameMapTypeMain, 10},
        {VQGameMapLayerMasuTypeS, 0, 1, VQGameMapTypeMain, 12},
        {VQGameMapLayerMasuTypeKyuyo, 5, 1, VQGameMapTypeMain, 23},
        {VQGameMapLayerMasuTypeKiro, 0, 4, VQGameMapTypeMain, 24},
        {VQGameMapLayerMasuTypeKiro, 0, 3, VQGameMapTypeMain, 25},
        {VQGameMapLayerMasuTypeKiro, 0, 2, VQGameMapTypeJob, 26},
        {VQGameMapLayerMasuTypeKiro, 0, 1, VQGameMapTypeMain, 27},
        {VQGameMapLayerMasuTypeKiro, 0, 0, VQGameMapTypeMain, std::nullopt},
        {VQGameMapLayerMasuTypeStart, 1, 3, VQGameMapTypeMain, 28},
        {VQGameMapLayerMasuTypeStart, 1, 3, VQGameMapTypeJob, 12},
        {VQGameMapLayerMasuTypeGoal, 6, 0, VQGameMapTypeMain, 29},
        {VQGameMapLayerMasuTypeGoal, 6, 0, VQGameMapTypeJob, 13},
        {VQGameMapLayerMasuTypeRarePlus, 1, 1, VQGameMapTypeMain, 44},
        {VQGameMapLayerMasuTypeRareMinus, 5, 1, VQGameMapTypeMain, 54},
        {VQGameMapLayerMasuTypeUnknown, 0, 1, VQGameMapTypeMain, std::nullopt},
        // A road without a shape draws its square as a straight piece rather than another kind's tile.
        {VQGameMapLayerMasuTypePlus, kRoadShapeNone, 0, VQGameMapTypeMain, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(masuTileOffset(c.kind, c.shape, c.exit, c.board), c.offset) << c.kind << " " << c.shape;
    }
}

TEST(DirectionBetween, TurnsTowardsAStraightNeighbourOnly) {
    struct Case {
        Point from, to;
        VQGameMapMoveDirection direction;
    };
    // Up and down speak of the tile's number and not of the screen: ColumnUp is x + 1 and RowUp is
    // y + 1. A diagonal step or no step at all has no direction.
    const Case cases[] = {{{3, 3}, {4, 3}, VQGameMapMoveColumnUp}, {{3, 3}, {2, 3}, VQGameMapMoveColumnDown},
                          {{3, 3}, {3, 4}, VQGameMapMoveRowUp},    {{3, 3}, {3, 2}, VQGameMapMoveRowDown},
                          {{3, 3}, {4, 4}, VQGameMapMoveNone},     {{3, 3}, {3, 3}, VQGameMapMoveNone}};
    for (const Case& c : cases) EXPECT_EQ(directionBetween(c.from, c.to), c.direction) << c.to.x << "," << c.to.y;
}

TEST(TilesInSight, ThreeHundredTilesAroundTheCar) {
    const auto tiles = tilesInSight({30, 20});
    // The list is made of runs of 15 tiles, 20 of them. Within the first run column and row rise
    // together, from (20, 19) to (34, 33).
    ASSERT_EQ(tiles.size(), 300u);
    EXPECT_EQ(tiles[0], (Point{20, 19}));
    EXPECT_EQ(tiles[14], (Point{34, 33}));
    // Indexes 15, 30 and 45 are the starts of the next runs: first one column on, then one row
    // back, then one more row back.
    EXPECT_EQ(tiles[15], (Point{21, 19}));
    EXPECT_EQ(tiles[30], (Point{21, 18}));
    EXPECT_EQ(tiles[45], (Point{21, 17}));
    EXPECT_NE(std::find(tiles.begin(), tiles.end(), Point{30, 20}), tiles.end());
}

TEST(FriendCars, StandWithinHalfALapOfThePlayer) {
    struct Case {
        int square;
        bool shown;
    };
    // The player on square 35 of a road of 60 tiles, on a board of 100 squares.
    for (const Case& c :
         {Case{64, true}, Case{65, false}, Case{6, true}, Case{5, false}, Case{35, true}, Case{-1, false}}) {
        EXPECT_EQ(friendCarShown(c.square, 35, 60, 100), c.shown) << c.square;
    }
    // Square 99 is the last of the 100 and shows no car, although it is just 9 squares from the
    // player; 98 does.
    EXPECT_FALSE(friendCarShown(99, 90, 60, 100));
    EXPECT_TRUE(friendCarShown(98, 90, 60, 100));
    // Without a lap length there is no half lap to measure by, so even a car on the player's own
    // square is not shown.
    EXPECT_FALSE(friendCarShown(35, 35, 0, 100));
    // The shift depends on the direction between the two tiles: (-4, -8) towards the next column
    // and (2, -10) towards the previous row.
    EXPECT_EQ(friendCarPlace({100, 50}, {5, 5}, {6, 5}), (Point{96, 42}));
    EXPECT_EQ(friendCarPlace({100, 50}, {5, 5}, {5, 4}), (Point{102, 40}));
    // The origin is no straight neighbour of (5, 5), so there is no place. It is also where
    // traceRoad leaves the tiles after a break in the road.
    EXPECT_EQ(friendCarPlace({100, 50}, {5, 5}, {0, 0}), std::nullopt);
}

TEST(CarSeats, ChildrenTakeTurnsSonFirstAndTheSpouseIsTheOtherSex) {
    struct Case {
        int sons, daughters;
        std::array<int, 4> seats;
    };
    // 1 is a son, 2 a daughter and 0 an empty seat. Once one kind runs out the other takes the
    // seats left: 3 sons and 1 daughter sit as 1, 2, 1, 1. There are four seats, so of 5 and 5 two
    // each are seated.
    for (const Case& c : {Case{3, 1, {1, 2, 1, 1}}, Case{0, 2, {2, 2, 0, 0}}, Case{5, 5, {1, 2, 1, 2}},
                          Case{0, 0, {0, 0, 0, 0}}, Case{1, 3, {1, 2, 2, 2}}}) {
        EXPECT_EQ(childSeats(c.sons, c.daughters), c.seats) << c.sons << "," << c.daughters;
    }
    // The first number is the player's sex and the spouse gets the other one. If either number is
    // 0 the seat stays empty.
    EXPECT_EQ(spouseSeat(1, 1), 2);
    EXPECT_EQ(spouseSeat(2, 3), 1);
    EXPECT_EQ(spouseSeat(0, 1), 0);
    EXPECT_EQ(spouseSeat(1, 0), 0);
}

}  // namespace
