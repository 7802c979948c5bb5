// The board view in the real game: the main board's squares from the server, traced along the map's road.

#include <algorithm>
#include <set>
#include <utility>

#include "api/records/VQLife.h"
#include "engine/formats/TmxMap.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/tilemap/TiledMap.h"
#include "tests/board/play/BoardPlay.h"

namespace mirufo::test {
namespace {

TEST_F(BoardPlay, TheSquaresArriveAndTheCarStandsOnTheStartOfTheTown) {
    VQGameLayer* board = showBoard();
    ASSERT_NE(board->getMainMap(), nullptr);
    EXPECT_EQ(board->getMainMap()->getTXMFileName(), "map_main.tmx");
    EXPECT_EQ(board->getMainMap()->getMasuNum(), 300);
    VQGameMapLayer* view = mapView();
    ASSERT_NE(view, nullptr);
    // The loop is shorter than the board: 300 squares make two laps of 140 and 20 squares more, so
    // one tile serves up to three squares.
    EXPECT_EQ(view->getLoopLength(), 140);
    EXPECT_EQ(view->getCurrentMasu(), 0);
    EXPECT_EQ(view->getMasuTilePosition(0), (engine::Point{23, 6}));
    // The blocker that covers the board while its squares are loading must be gone once they have
    // arrived.
    EXPECT_EQ(board->getChildByTag(VQGameLayer::kLoadingBlockerTag), nullptr);
    EXPECT_EQ(view->getCurrentMasuType(), VQGameMapLayerMasuTypeStart);
    const auto look = player->look();
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(look.missing.empty()) << look.missing.front();
    shot("board_start.png");
}

/// The cars on show: the player's and the other players'.
std::size_t carsSeen(const drive::Look& look) {
    return static_cast<std::size_t>(std::count_if(look.pictures.begin(), look.pictures.end(),
                                                  [](const auto& seen) { return seen.name.starts_with("main_car_"); }));
}

TEST_F(BoardPlay, ABoardWithAPictureToDrawIntoDrawsItsViewThereInsteadOfOnTheScreen) {
    VQGameLayer* board = showBoard();
    const std::size_t cars = carsSeen(player->look());
    // With no car on the screen at the start, the later check for zero cars would prove nothing.
    ASSERT_GT(cars, 0u);

    // Without a picture, the per-frame update changes nothing.
    board->scheduleUpdate();
    player->wait(0.1);
    EXPECT_EQ(carsSeen(player->look()), cars);

    engine::Ref<engine::RenderTexture> target = engine::RenderTexture::create(480, 320);
    ASSERT_TRUE(target);
    // The picture itself is hidden, so the map does not come back onto the screen through it; what
    // was drawn is read from its pixels.
    target->setVisible(false);
    // The board finds the picture by this tag. From the next frame on, its view goes there and no
    // longer to the screen.
    board->addChild(target, 0, VQGameLayer::kRenderTargetTag);
    player->wait(0.1);
    const engine::Pixels& pixels = target->pixels();
    std::size_t opaque = 0;
    // Pixels are four bytes, red, green, blue and alpha, so the alpha values sit at 3, 7, 11 and
    // so on. At 480 by 320 there are 153600 pixels, and more than 76800 of them have to be opaque.
    for (std::size_t at = 3; at < pixels.rgba.size(); at += 4) opaque += pixels.rgba[at] == 255;
    // The map covers most of the picture; the screen no longer shows the board view.
    EXPECT_GT(opaque, pixels.rgba.size() / 4 / 2);
    EXPECT_EQ(carsSeen(player->look()), 0u);
    // The header is no part of the board view and stays on the screen.
    const auto header = player->look().pictures;
    EXPECT_TRUE(std::any_of(header.begin(), header.end(),
                            [](const auto& seen) { return seen.name == "main_btn_lovetime.png"; }));
}

TEST_F(BoardPlay, TheCarsDepthFollowsItsTileOnTheMap) {
    showBoard();
    VQPlayerCar* car = mapView()->getPlayerCar();
    engine::TiledMap* map = mapView()
                                ->getChildByTag(VQGameMapLayer::kMapNodeTag)
                                ->getChildByTag<engine::TiledMap>(VQGameMapLayer::kTiledMapTag);
    ASSERT_NE(map, nullptr);
    const engine::Size size = map->getMapSize();
    car->updateVertexZ({23, 6}, map);
    // Depth is column plus row, less the map's width and height, less 1. It grows with column and
    // row, yet stays negative on the map: the far corner, with a sum of width + height - 2, still
    // gives -3.
    EXPECT_FLOAT_EQ(car->getVertexZ(), 23 + 6 - (size.width + size.height) - 1);
    car->updateVertexZ({0, 0}, map);
    EXPECT_FLOAT_EQ(car->getVertexZ(), -(size.width + size.height) - 1);
    // Without a map the depth is left as it was. It still has the value for (0, 0), where (5, 5)
    // would have given 10 more.
    car->updateVertexZ({5, 5}, nullptr);
    EXPECT_FLOAT_EQ(car->getVertexZ(), -(size.width + size.height) - 1);
}

/// The road of a town: the cells of the "Masu" layer that carry a tile, and whether each is its tileset's first.
struct Road {
    // Pairs of column and row. Keeping them in a set makes the neighbour lookups simple and lets
    // the roads of two towns be compared directly.
    std::set<std::pair<int, int>> cells;
    bool onlyFirstTile = true;
};

Road roadOf(engine::TiledLayer* masu) {
    Road road;
    const auto first = static_cast<std::uint32_t>(masu->getTileSet()->firstGid);
    const engine::Size size = masu->getLayerSize();
    for (int column = 0; column < static_cast<int>(size.width); ++column) {
        for (int row = 0; row < static_cast<int>(size.height); ++row) {
            const std::uint32_t gid = masu->tileGIDAt({column, row});
            // A gid of 0 is a cell without a tile, so it is no part of the road and must not spoil
            // onlyFirstTile.
            if (gid == 0) continue;
            road.cells.insert({column, row});
            // Once a different tile has been met, the flag stays false for the rest of the layer.
            road.onlyFirstTile = road.onlyFirstTile && gid == first;
        }
    }
    return road;
}

TEST_F(BoardPlay, EveryTownHasOneClosedRoadAndItsBuildingsBesideIt) {
    struct Town {
        const char* file;
        engine::Point start;
        int shortest, longest;
        // Also decides the map type given to the record below, and whether the town's road has to
        // match the main one.
        bool buildings;
    };
    // Filled by the first town with buildings; the second one must then have exactly the same road
    // cells.
    std::set<std::pair<int, int>> mainRoad;
    for (const Town& town :
         {Town{"map_main.tmx", {23, 6}, 138, 661, true}, Town{"map_main_syakai.tmx", {23, 6}, 138, 661, true},
          Town{"map_job.tmx", {20, 8}, 94, 108, false}}) {
        SCOPED_TRACE(town.file);
        engine::Ref<engine::TiledMap> map = engine::TiledMap::create(town.file);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getTileSize(), (engine::Size{96, 48}));
        engine::TiledLayer* masu = map->layerNamed("Masu");
        ASSERT_NE(masu, nullptr);
        const Road road = roadOf(masu);
        // The files hold a plain road. The view paints the kinds of squares over it at run time,
        // and the road farther from the car keeps this first tile.
        EXPECT_TRUE(road.onlyFirstTile);
        ASSERT_TRUE(road.cells.count({static_cast<int>(town.start.x), static_cast<int>(town.start.y)}));
        // Each road tile touches exactly two others: no branch, and no two parts of the road side by side.
        for (const auto& [column, row] : road.cells) {
            int touching = 0;
            // Only the four direct neighbours count, not the diagonals. A corner at (5, 5) with
            // road at (6, 5) and (5, 6) gives 2, a dead end gives 1 and a fork 3.
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                touching += static_cast<int>(road.cells.count({column + dc, row + dr}));
            }
            EXPECT_EQ(touching, 2) << column << "," << row;
        }
        // The whole road is the one loop that the squares run round.
        engine::Ref<VQGameMap> record = VQGameMap::create();
        record->setTMXFileName(town.file);
        record->setMapType(town.buildings ? VQGameMapTypeMain : VQGameMapTypeJob);
        // No square data is set: the loop is traced from the map file and the start alone.
        record->setMasuNum(VQGameMap::kMasuSlots);
        record->setStartPosition(town.start);
        engine::Ref<VQGameMapLayer> view = VQGameMapLayer::createWithMap(record);
        // Two neighbours for each tile would also allow two separate rings. If the layer held
        // rings of 100 and 40 tiles, the view would run round 100 of them while the set has 140,
        // and this check would fail.
        EXPECT_EQ(view->getLoopLength(), static_cast<int>(road.cells.size()));
        EXPECT_GE(view->getLoopLength(), town.shortest);
        EXPECT_LE(view->getLoopLength(), town.longest);
        if (!town.buildings) continue;
        if (mainRoad.empty()) mainRoad = road.cells;
        EXPECT_EQ(road.cells, mainRoad);
        engine::TiledLayer* buildings = map->layerNamed("Buildings");
        ASSERT_NE(buildings, nullptr);
        const auto first = static_cast<std::uint32_t>(buildings->getTileSet()->firstGid);
        int count = 0;
        for (int column = 0; column < static_cast<int>(buildings->getLayerSize().width); ++column) {
            for (int row = 0; row < static_cast<int>(buildings->getLayerSize().height); ++row) {
                const std::uint32_t gid = buildings->tileGIDAt({column, row});
                // The building tiles are the first five of the tileset: with a first gid of 10
                // these are 10 to 14. Empty cells have gid 0 and drop out here as well.
                if (gid < first || gid > first + 4) continue;
                ++count;
                EXPECT_FALSE(road.cells.count({column, row})) << "a building on the road at " << column << "," << row;
            }
        }
        EXPECT_GE(count, 28);
        EXPECT_LE(count, 128);
    }
}

TEST_F(BoardPlay, EveryCarOfTheSheetIsAboutTheSizeOfASquare) {
    // The sheet has to be loaded first, since the frames are then looked up by name alone.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("main_carsheet.plist");
    for (int colour = 1; colour <= 6; ++colour) {
        for (int facing = 1; facing <= 4; ++facing) {
            const std::string name = "main_car_" + std::to_string(colour) + "_" + std::to_string(facing) + ".png";
            engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(name);
            ASSERT_NE(frame, nullptr) << name;
            // Between 76 and 92 points is accepted for each side, so a redrawn car may vary a
            // little but not change its scale.
            EXPECT_NEAR(frame->getOriginalSize().width, 84, 8) << name;
            EXPECT_NEAR(frame->getOriginalSize().height, 84, 8) << name;
        }
    }
}

}  // namespace
}  // namespace mirufo::test
