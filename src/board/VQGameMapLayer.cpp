/*
 * Shows a VQGameMap as a scrolling tile map with the player's car in the middle of the window.
 * initWithMap loads the map file and traces the road into m_road, from which later methods read
 * the tile, shape and step of a square. mapInit then shifts the map node, makes the car and paints
 * the squares near it, while mapAheadRefresh paints forward from a given square. Painting leads
 * from square to kind to tile id, and does nothing without a map, layer or tileset. The tiles and
 * friends' cars hang under the map node, the player's car under the view.
 */
#include "board/VQGameMapLayer.h"

#include <algorithm>
#include <cmath>

#include "api/records/VQLife.h"
#include "engine/actions/Action.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TiledMap.h"

using engine::Point;

namespace {

constexpr auto kMasuLayer = "Masu";
constexpr auto kBuildingsLayer = "Buildings";
/// The buildings that the refresh picks from: the first tiles of the buildings' tileset.
constexpr int kBuildingKinds = 5;
// Includes the square it starts from: 100 gives 100 to 154. mapInit also uses it for the stretch
// of ground at the end of the lap.
constexpr int kSquaresAhead = 55;
constexpr int kSquaresBehind = 30;
constexpr int kGroundAfterGoal = 54;
constexpr int kJobGroundAfterGoal = 9;
constexpr float kCarScale = 0.8f;
/// The car starts this far above its place and falls onto it.
constexpr float kCarDropHeight = 1000;

// 0 means no layer or no tileset; the callers then find no road or building and paint nothing.
std::uint32_t firstGid(engine::TiledLayer* layer) {
    return layer && layer->getTileSet() ? static_cast<std::uint32_t>(layer->getTileSet()->firstGid) : 0;
}

}  // namespace

VQGameMapLayer* VQGameMapLayer::createWithMap(VQGameMap* map) {
    auto* view = engine::make<VQGameMapLayer>();
    return view->initWithMap(map) ? view : nullptr;
}

VQGameMapLayer::~VQGameMapLayer() = default;

bool VQGameMapLayer::initWithMap(VQGameMap* map) {
    if (!KELView::init() || !map) return false;
    m_map = map;
    // isMasu tests against this number, so a negative or oversized count from the map must be cut
    // down here.
    m_masuNum = std::clamp(map->getMasuNum(), 0, VQGameMap::kMasuSlots);
    m_groundTileOffset = map->getMapType() == VQGameMapTypeJob ? kJobGroundTileOffset : kGroundTileOffset;
    // The order matters: createMap hangs the tiled map under this node, the friends' node goes
    // there too, and drawFriendCar needs both that node and the traced road.
    addChild(KelKit::KELView::create(), 0, kMapNodeTag);
    createMap();
    mapNode()->addChild(KelKit::KELView::create(), 0, kFriendCarsTag);
    if (map->getMapType() == VQGameMapTypeMain) drawFriendCar();
    return true;
}

engine::TiledMap* VQGameMapLayer::tiledMap() const {
    engine::Node* node = mapNode();
    return node ? node->getChildByTag<engine::TiledMap>(kTiledMapTag) : nullptr;
}

engine::Node* VQGameMapLayer::mapNode() const {
    return getChildByTag(kMapNodeTag);
}

// ---- Building the map --------------------------------------------------------------------------------------

void VQGameMapLayer::createMap() {
    engine::TiledMap* map = engine::TiledMap::create(m_map->getTXMFileName());
    engine::TiledLayer* masu = map ? map->layerNamed(kMasuLayer) : nullptr;
    const std::uint32_t road = firstGid(masu);
    // A road tile is one that carries the first tile of the layer's tileset. Painting can replace
    // that tile, so the road has to be traced from the map as loaded, before a square is painted.
    const auto isRoad = [masu, road](Point tile) { return masu && road != 0 && masu->tileGIDAt(tile) == road; };
    m_road = traceRoad(isRoad, m_map->getStartPosition(), m_masuNum);
    m_loopLength = m_road.loopLength;
    m_buildingCount = 0;
    engine::TiledLayer* buildings = map ? map->layerNamed(kBuildingsLayer) : nullptr;
    if (buildings && m_map->getMapType() == VQGameMapTypeMain) {
        const std::uint32_t first = firstGid(buildings);
        const engine::Size size = buildings->getLayerSize();
        // Goes column by column and keeps at most 128 tiles. The order counts, as mapObjectRefresh
        // renews only from the front of this list.
        for (int column = 0; column < static_cast<int>(size.width); ++column) {
            for (int row = 0; row < static_cast<int>(size.height) && m_buildingCount < kBuildingSlots; ++row) {
                const std::uint32_t gid = buildings->tileGIDAt({column, row});
                // Both ends are included: with first 100, ids 100 to 104 are kept.
                if (first != 0 && gid >= first && gid <= first + kBuildingKinds - 1) {
                    m_buildingTiles[static_cast<std::size_t>(m_buildingCount++)] = Point{column, row};
                }
            }
        }
    }
    // Until this line tiledMap() finds nothing, so the code above works on the local pointer.
    // Depth -1 puts the tiles below the friends' cars at 0.
    if (map) mapNode()->addChild(map, -1, kTiledMapTag);
}

// The leading :: picks the free function, here and in the next method; without it the call would
// find the member itself and recurse without end.
Point VQGameMapLayer::tilePosByDirection(VQ77MapLayerTileAllAroundTag tag, Point tile) const {
    return ::tilePosByDirection(tag, tile);
}

Point VQGameMapLayer::tilePosByDirectionNext(VQ77MapLayerTileAllAroundTag tag, Point tile) const {
    return ::tilePosByDirectionNext(tag, tile);
}

// Entry i of masuMoveDirections is the step into square i, so this pairs the steps into and out of
// square - 1: asked for 5, it gives the shape of the road at square 4.
int VQGameMapLayer::masuDirectionCheck(int square) const {
    if (square < 1 || square >= m_masuNum) return kRoadShapeNone;
    return roadShape(m_road.masuMoveDirections[static_cast<std::size_t>(square - 1)],
                     m_road.masuMoveDirections[static_cast<std::size_t>(square)]);
}

int VQGameMapLayer::getNextMoveDirection(int square) const {
    if (!isMasu(square) || !isMasu(square + 1)) return -1;
    const Point d = getMasuTilePosition(square + 1) - getMasuTilePosition(square);
    const int direction = directionBetween(getMasuTilePosition(square), getMasuTilePosition(square + 1));
    // Only one tile along one axis counts: (3, 4) to (3, 5) sums to 1, a diagonal step to 2.
    return std::abs(d.x) + std::abs(d.y) == 1 ? direction : -1;
}

Point VQGameMapLayer::getMasuTilePosition(int square) const {
    return isMasu(square) ? m_road.masuTilePositions[static_cast<std::size_t>(square)] : Point{};
}

// ---- The squares -------------------------------------------------------------------------------------------

VQGameMapLayerMasuType VQGameMapLayer::masuTypeAtIndex(int index) const {
    return masuTypeOf(m_map->getMasuDataAtIndex(index), m_map->getMasuRarityAtIndex(index), m_map->getMapType());
}

std::uint32_t VQGameMapLayer::gidWithMasuType(VQGameMapLayerMasuType kind, int index) const {
    engine::TiledMap* map = tiledMap();
    const std::uint32_t first = firstGid(map ? map->layerNamed(kMasuLayer) : nullptr);
    if (first == 0) return 0;
    // The shape of a square needs the step out of it too, which the last square has not.
    const bool hasExit = isMasu(index) && isMasu(index + 1);
    // The shape and the exit of square `index` both stand at index + 1, the entry for the step out
    // of it.
    const int shape = hasExit ? m_road.masuRoadShapes[static_cast<std::size_t>(index) + 1] : kRoadShapeNone;
    const int exit = hasExit ? m_road.masuMoveDirections[static_cast<std::size_t>(index) + 1] : 0;
    const auto offset = masuTileOffset(kind, shape, exit, m_map->getMapType());
    return offset ? first + static_cast<std::uint32_t>(*offset) : 0;
}

void VQGameMapLayer::paintMasu(int square) {
    engine::TiledMap* map = tiledMap();
    engine::TiledLayer* masu = map ? map->layerNamed(kMasuLayer) : nullptr;
    if (!masu || !isMasu(square)) return;
    const std::uint32_t gid = gidWithMasuType(masuTypeAtIndex(square), square);
    // Id 0 is the empty tile in a tile map, so writing it would blank the square instead of
    // keeping what it shows.
    if (gid != 0) masu->setTileGID(gid, getMasuTilePosition(square));
}

// Ignores squares off the board, so callers may count beyond either end.
void VQGameMapLayer::paintGround(int square) {
    engine::TiledMap* map = tiledMap();
    engine::TiledLayer* masu = map ? map->layerNamed(kMasuLayer) : nullptr;
    const std::uint32_t first = firstGid(masu);
    if (!masu || first == 0 || !isMasu(square)) return;
    masu->setTileGID(first + static_cast<std::uint32_t>(m_groundTileOffset), getMasuTilePosition(square));
}

// ---- Placing the car and painting --------------------------------------------------------------------------

void VQGameMapLayer::mapInit(int square) {
    // A square from outside the board stands on the nearest one.
    m_currentMasu = std::clamp(square, 0, std::max(m_masuNum - 1, 0));
    // It is the map node that moves here, bringing the square under the middle of the window.
    if (engine::TiledMap* map = tiledMap()) playerCarSetOnCenterTileCoord(getMasuTilePosition(m_currentMasu), map);
    if (VQPlayerCar* old = m_playerCar) removeChild(old);
    const VQLife& life = *VQLife::getInstance();
    if (VQPlayerCar* car = VQPlayerCar::createWithColor(life.getCar(), life.getSex(), this)) {
        const engine::Size window = engine::Director::shared().getWinSize();
        car->setPosition({window.width / 2, window.height / 2 + kCarDropHeight});
        car->setScale(kCarScale);
        car->setType(VQPlayerCarTypeOwn);
        car->playerCarFallToMasuAction();
        // The car is a child of the view, not of the map node, so it stays in place when the map
        // slides.
        addChild(car);
        // Must be set before turnPlayerCarTowards, which reads m_playerCar and returns when there
        // is none.
        m_playerCar = car;
        updatePlayerCarPin();
        turnPlayerCarTowards(m_currentMasu + 1);
    }
    // Lays ground over the end of the lap: with a loop of 200, squares 200 down to 146. This comes
    // before the painting below, so that real squares near the car replace the ground where the
    // two overlap.
    for (int i = m_loopLength; i > m_loopLength - kSquaresAhead; --i) {
        if (i >= 0) paintGround(i);
    }
    // From square 40 this paints 40 down to 11, or stops sooner at a start square, which is itself
    // still painted.
    for (int i = m_currentMasu; i > m_currentMasu - kSquaresBehind && i >= 0; --i) {
        paintMasu(i);
        if (masuTypeAtIndex(i) == VQGameMapLayerMasuTypeStart) break;
    }
    mapAheadRefresh(m_currentMasu);
}

// Uses the step that leads into `square`, so the car faces it from the square before. Square 0 is
// refused, and a step of None leaves the facing alone.
void VQGameMapLayer::turnPlayerCarTowards(int square) {
    VQPlayerCar* car = m_playerCar;
    if (!car || !isMasu(square) || square < 1) return;
    const auto direction =
        static_cast<VQGameMapMoveDirection>(m_road.masuMoveDirections[static_cast<std::size_t>(square)]);
    if (direction != VQGameMapMoveNone) car->setPlayerCarDirection(direction);
}

void VQGameMapLayer::mapAheadRefresh(int square) {
    for (int i = 0; i < kSquaresAhead; ++i) {
        const int s = square + i;
        if (!isMasu(s)) break;
        paintMasu(s);
        // The squares past the goal get plain ground instead of their kinds, so the loop must end
        // here.
        if (masuTypeAtIndex(s) == VQGameMapLayerMasuTypeGoal) {
            mapAheadGoalSetGround(s);
            break;
        }
    }
    if (m_map->getMapType() == VQGameMapTypeMain) mapObjectRefresh(square);
}

void VQGameMapLayer::mapAheadGoalSetGround(int goal) {
    const int after = m_map->getMapType() == VQGameMapTypeMain ? kGroundAfterGoal : kJobGroundAfterGoal;
    for (int i = 1; i <= after; ++i) {
        int t = goal + i;
        // Wraps round the lap: with a loop of 200 and the goal at 190, the ground covers 191 to
        // 199 and then 0 to 44 on the main board.
        if (t >= m_loopLength) t -= m_loopLength;
        paintGround(t);
    }
}

// Gives buildings new random looks, but only those out of sight, so that none changes before the
// player's eyes. It first lists the building tiles in view, then goes through the front of
// m_buildingTiles and skips the listed ones.
void VQGameMapLayer::mapObjectRefresh(int square) {
    engine::TiledMap* map = tiledMap();
    engine::TiledLayer* buildings = map ? map->layerNamed(kBuildingsLayer) : nullptr;
    const std::uint32_t first = firstGid(buildings);
    if (!buildings || first == 0 || !isMasu(square)) return;
    const engine::Size size = buildings->getLayerSize();
    std::vector<Point> inSight;
    for (const Point tile : tilesInSight(getMasuTilePosition(square))) {
        // The tiles in sight can reach beyond the layer, so they are checked before their ids are
        // read.
        if (tile.x < 0 || tile.y < 0 || tile.x >= size.width || tile.y >= size.height) continue;
        if (buildings->tileGIDAt(tile) >= first) inSight.push_back(tile);
    }
    // Only the buildings that were found are renewed; a town of fewer than the usual count keeps its ground.
    const int count = std::min(m_buildingCount, kBuildingRefreshCount);
    for (int i = 0; i < count; ++i) {
        const Point tile = m_buildingTiles[static_cast<std::size_t>(i)];
        if (std::find(inSight.begin(), inSight.end(), tile) != inSight.end()) continue;
        buildings->setTileGID(first + static_cast<std::uint32_t>(engine::random::below(kBuildingKinds)), tile);
    }
}

// ---- Where things are --------------------------------------------------------------------------------------

Point VQGameMapLayer::screenPointOfMasu(int square) const {
    engine::TiledMap* map = tiledMap();
    engine::TiledLayer* masu = map ? map->layerNamed(kMasuLayer) : nullptr;
    if (!masu) return {};
    const Point tile = getMasuTilePosition(square);
    return masu->positionAt({tile.x, tile.y - 1});
}

// With the window's centre at (160, 240) and the square drawn at (500, 300), the map node belongs
// at (-340, -60).
Point VQGameMapLayer::centredOn(int square) const {
    return engine::Director::shared().getWinSize().centre() - screenPointOfMasu(square);
}

void VQGameMapLayer::playerCarSetOnCenterTileCoord(Point tile, engine::TiledMap* map) {
    engine::TiledLayer* masu = map ? map->layerNamed(kMasuLayer) : nullptr;
    if (!masu || !mapNode()) return;
    mapNode()->setPosition(engine::Director::shared().getWinSize().centre() - masu->positionAt({tile.x, tile.y - 1}));
}

void VQGameMapLayer::centerTileMapOnTileCoord(Point tile, engine::TiledMap* map) {
    engine::TiledLayer* masu = map ? map->layerNamed(kMasuLayer) : nullptr;
    if (!masu || !mapNode()) return;
    // An earlier slide must end first, or two moves would pull the node to different places.
    mapNode()->stopAllActions();
    mapNode()->runAction(engine::MoveTo::create(
        0.5f, engine::Director::shared().getWinSize().centre() - masu->positionAt({tile.x, tile.y - 1})));
}

// Undoes the isometric projection. On a map of 40 by 40 cells, a point 20 tile widths across and
// 30 tile heights up gives inverse 10, so column 10 + 20 - 20 = 10 and row 10 - 20 + 20 = 10.
// Points outside the map land on its nearest edge; without a map the answer is (0, 0).
Point VQGameMapLayer::tilePosFromLocation(Point location, engine::TiledMap* map) const {
    if (!map || !mapNode()) return {};
    const Point p = location - mapNode()->getPosition();
    const engine::Size tile = map->getTileSize();
    const engine::Size cells = map->getMapSize();
    const float x = p.x / tile.width;
    const float y = p.y / tile.height;
    const float inverse = cells.height - y;
    const float column = std::clamp(std::trunc(inverse + x - cells.width / 2), 0.f, cells.width - 1);
    const float row = std::clamp(std::trunc(inverse - x + cells.width / 2), 0.f, cells.height - 1);
    return {column, row};
}

Point VQGameMapLayer::getPlayerCarPositionInMap() const {
    return screenPointOfMasu(m_currentMasu);
}

void VQGameMapLayer::mainMapVisible() {
    if (mapNode()) mapNode()->setVisible(true);
}

// Hides the friends' cars along with the tiles, but not the player's car, which is no child of the
// map node.
void VQGameMapLayer::mainMapInvisible() {
    if (mapNode()) mapNode()->setVisible(false);
}

void VQGameMapLayer::setKiroThreeSquare(int square) {
    engine::TiledMap* map = tiledMap();
    engine::TiledLayer* masu = map ? map->layerNamed(kMasuLayer) : nullptr;
    const std::uint32_t first = firstGid(masu);
    if (!masu || first == 0 || !isMasu(square)) return;
    const int exit = isMasu(square + 1) ? m_road.masuMoveDirections[static_cast<std::size_t>(square) + 1] : 0;
    // Each exit has its own run of nine tiles: exit 1 starts at 51, exit 3 at 42, exit 2 at 33,
    // and anything else, such as the last square without an exit, at 24.
    const int base = 24 + (exit == 1 ? 27 : exit == 3 ? 18 : exit == 2 ? 9 : 0);
    // The order must match the tileset's run of nine: row y + 1 first, then y, then y - 1. With
    // base 42 the square itself gets offset 46.
    constexpr Point kAround[9] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int i = 0; i < 9; ++i) {
        masu->setTileGID(first + static_cast<std::uint32_t>(base + i), getMasuTilePosition(square) + kAround[i]);
    }
}

// ---- Drawing -----------------------------------------------------------------------------------------------

void VQGameMapLayer::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    // The flag sends drawing to either this method or visitForOffscreen: for one value of it, only
    // one of the two draws the view and its children.
    if (!m_offscreenRender) KELView::visit(renderer, parentToWorld);
}

void VQGameMapLayer::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
    KELView::draw(renderer, toWorld);
}

void VQGameMapLayer::visitForOffscreen(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    if (m_offscreenRender) KELView::visit(renderer, parentToWorld);
}
