#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board/VQGameMap.h"
#include "engine/core/Geometry.h"

// The rules of the board's road: how the squares follow the road tiles of a map, which way each square turns,
// which tile shows it, and where the cars stand. Tiles are (column, row); column + 1 runs down to the right on the
// screen and row + 1 down to the left.

/// A step from one tile to the next, and the way a car faces.
enum VQGameMapMoveDirection {
    VQGameMapMoveNone = 0,
    VQGameMapMoveColumnUp = 1,
    VQGameMapMoveColumnDown = 2,
    VQGameMapMoveRowUp = 3,
    VQGameMapMoveRowDown = 4,
};

/// The shape of the road on a square: 0 and 1 straight along a column and along a row, 2 to 5 the four corners,
/// 6 none (a road that turns back or breaks).
inline constexpr int kRoadShapeNone = 6;

/// The eight neighbours of a tile.
enum VQ77MapLayerTileAllAroundTag {
    VQ77MapLayerTileUpLeft = 0,
    VQ77MapLayerTileUp = 1,
    VQ77MapLayerTileUpRight = 2,
    VQ77MapLayerTileRight = 3,
    VQ77MapLayerTileDownRight = 4,
    VQ77MapLayerTileDown = 5,
    VQ77MapLayerTileDownLeft = 6,
    VQ77MapLayerTileLeft = 7,
};

/// The squares of a board laid along a road: a tile, the step into it and the road's shape for each square.
struct TracedRoad {
    std::vector<engine::Point> masuTilePositions;
    /// Entry k: the step from square k − 1 into square k; entry 0 is a step along the row.
    std::vector<std::uint8_t> masuMoveDirections;
    /// Entry k: the shape of square k − 1; entry 0 is 1.
    std::vector<std::uint8_t> masuRoadShapes;
    /// Road tiles in one lap: the first square after 0 that is back on the start tile; 0 when none is.
    int loopLength = 0;
};

/// Follows the road from the start tile, one road tile a square, never turning back; after a lap it goes round
/// again. Where the road branches, the last neighbour looked at wins (row − 1, column + 1, row + 1, column − 1);
/// where it breaks off, the squares after lie at (0, 0) with no direction.
TracedRoad traceRoad(const std::function<bool(engine::Point)>& isRoad, engine::Point start, int squares);

engine::Point tilePosByDirection(VQ77MapLayerTileAllAroundTag tag, engine::Point tile);
/// Two tiles away, for the four straight neighbours; (0, 0) for the others.
engine::Point tilePosByDirectionNext(VQ77MapLayerTileAllAroundTag tag, engine::Point tile);

/// The shape of a square entered by step `in` and left by step `out`.
int roadShape(int in, int out);

/// The way a car turns to face square s, from the tile of square s − 1 to that of s; none for a step that is
/// not one straight neighbour.
VQGameMapMoveDirection directionBetween(engine::Point from, engine::Point to);

/// Which tile of the "Masu" tileset shows a square, counted from the tileset's first: by kind, the road's shape
/// there, and for a crossroads the way the road leaves it. None when the square keeps the tile it has.
std::optional<int> masuTileOffset(VQGameMapLayerMasuType kind, int shape, int exitDirection, VQGameMapType board);

/// The plain ground of the "Masu" tileset, which covers the road beyond the goal and the end of a lap.
inline constexpr int kGroundTileOffset = 30;
inline constexpr int kJobGroundTileOffset = 14;

/// The 300 tiles around a tile that the screen may show, as the building refresh looks at them.
std::vector<engine::Point> tilesInSight(engine::Point tile);

/// A friend's car stands on its square when that lies within half a lap of the player's, and is not the last
/// square of the board.
bool friendCarShown(int square, int playerSquare, int loopLength, int squares);
/// Where a friend's car stands beside the road, from the screen point of its square and the step to the next
/// tile; none for a step that is no straight neighbour.
std::optional<engine::Point> friendCarPlace(engine::Point screenPoint, engine::Point tile, engine::Point nextTile);

/// The seats of a car's pins: 0 the driver, 1 the spouse, 2 to 5 children; 0 empty, 1 male, 2 female.
using CarSeats = std::array<int, 6>;
/// The spouse's seat: empty when not married, else the other sex of the driver's.
int spouseSeat(int driverSeat, int marriage);
/// Children take seats 2 to 5, a son and a daughter in turn while each lasts; the rest stay empty.
std::array<int, 4> childSeats(int sons, int daughters);
