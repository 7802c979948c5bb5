/*
 * Works out where the board's squares lie and what is drawn on them, in free functions that keep
 * no state. traceRoad walks the road tile by tile and records each position, the step that led
 * there and a shape from roadShape; masuTileOffset turns a shape and a square's kind into a tile
 * offset. The rest picks the tiles around a given one and places friends' cars and the people in a
 * car.
 */
#include "board/BoardRoad.h"

#include <cmath>
#include <cstdint>

using engine::Point;

namespace {

constexpr Point kNeighbours[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

/// The straight neighbours in the order the trace looks at them, with the step each one is.
struct Step {
    VQ77MapLayerTileAllAroundTag tag;
    VQGameMapMoveDirection direction;
};
constexpr Step kSteps[4] = {{VQ77MapLayerTileUp, VQGameMapMoveRowDown},
                            {VQ77MapLayerTileRight, VQGameMapMoveColumnUp},
                            {VQ77MapLayerTileDown, VQGameMapMoveRowUp},
                            {VQ77MapLayerTileLeft, VQGameMapMoveColumnDown}};

bool sameTile(Point a, Point b) {
    return std::trunc((a - b).length()) == 0;
}

}  // namespace

Point tilePosByDirection(VQ77MapLayerTileAllAroundTag tag, Point tile) {
    if (tag < 0 || tag > 7) return {};
    return tile + kNeighbours[tag];
}

Point tilePosByDirectionNext(VQ77MapLayerTileAllAroundTag tag, Point tile) {
    switch (tag) {
        case VQ77MapLayerTileUp:
        case VQ77MapLayerTileRight:
        case VQ77MapLayerTileDown:
        case VQ77MapLayerTileLeft: return tile + kNeighbours[tag] * 2;
        default: return {};
    }
}

TracedRoad traceRoad(const std::function<bool(Point)>& isRoad, Point start, int squares) {
    TracedRoad road;
    if (squares <= 0) return road;
    const auto count = static_cast<std::size_t>(squares);
    road.masuTilePositions.assign(count, Point{});
    road.masuMoveDirections.assign(count, VQGameMapMoveNone);
    road.masuRoadShapes.assign(count, 0);
    road.masuTilePositions[0] = start;
    // The walk acts as if it had come to the start from the tile above, so the first step never
    // goes there. This is the direction of that imagined step.
    road.masuMoveDirections[0] = VQGameMapMoveRowUp;
    Point previous = start + Point{0, -1};
    Point current = start;
    for (std::size_t k = 1; k < count; ++k) {
        for (const Step& step : kSteps) {
            const Point next = tilePosByDirection(step.tag, current);
            // There is no break, so at a fork the last open step in kSteps wins. From the top left
            // of a 2×2 ring both right and down are open and down is taken; square 4 is then the
            // start again, so loopLength becomes 4. With nothing open, entry k keeps the empty
            // values set above.
            if (next == previous || !isRoad(next)) continue;
            road.masuTilePositions[k] = next;
            road.masuMoveDirections[k] = static_cast<std::uint8_t>(step.direction);
        }
        previous = current;
        current = road.masuTilePositions[k];
    }
    for (std::size_t k = 1; k < count; ++k) {
        if (sameTile(road.masuTilePositions[k], start)) {
            road.loopLength = static_cast<int>(k);
            break;
        }
    }
    road.masuRoadShapes[0] = 1;
    // Entry k joins the step into square k − 1 with the step out of it, so it describes the road
    // on square k − 1, not on k.
    for (std::size_t k = 1; k < count; ++k) {
        road.masuRoadShapes[k] =
            static_cast<std::uint8_t>(roadShape(road.masuMoveDirections[k - 1], road.masuMoveDirections[k]));
    }
    return road;
}

// Directions 1 and 2 are opposites, as are 3 and 4. Each corner has two pairs, one for each way
// through it: in by 2 and out by 4 is the same bend as in by 3 and out by 1. Turning straight back
// has no shape.
int roadShape(int in, int out) {
    if (in == out && (in == 1 || in == 2)) return 0;
    if (in == out && (in == 3 || in == 4)) return 1;
    const auto is = [&](int a, int b) { return in == a && out == b; };
    if (is(2, 4) || is(3, 1)) return 2;
    if (is(1, 3) || is(4, 2)) return 3;
    if (is(4, 1) || is(2, 3)) return 4;
    if (is(3, 2) || is(1, 4)) return 5;
    return kRoadShapeNone;
}

// From (3, 5) to (3, 4) the row difference is 1, which gives VQGameMapMoveRowDown. Distance
// doesn't matter, but equal or diagonal tiles give VQGameMapMoveNone.
VQGameMapMoveDirection directionBetween(Point from, Point to) {
    const Point d = from - to;
    const int column = static_cast<int>(d.x);
    const int row = static_cast<int>(d.y);
    if (column < 0 && row == 0) return VQGameMapMoveColumnUp;
    if (column == 0 && row < 0) return VQGameMapMoveRowUp;
    if (column > 0 && row == 0) return VQGameMapMoveColumnDown;
    if (column == 0 && row > 0) return VQGameMapMoveRowDown;
    return VQGameMapMoveNone;
}

// A kind drawn by shape owns six offsets in a row: a rare plus with shape 4 is 43 + 4 = 47.
// VQGameMapLayerMasuTypeKiro goes by exitDirection instead and has no offset without one.
std::optional<int> masuTileOffset(VQGameMapLayerMasuType kind, int shape, int exitDirection, VQGameMapType board) {
    // A square whose road has no shape (the last square, or a broken road) is drawn as a straight piece.
    if (shape < 0 || shape >= kRoadShapeNone) shape = 0;
    const bool main = board == VQGameMapTypeMain;
    switch (kind) {
        case VQGameMapLayerMasuTypePlus:
        case VQGameMapLayerMasuTypeJobPlus: return shape;
        case VQGameMapLayerMasuTypeMinus: return 60 + shape;
        // The job map's minus shapes lie in its own tileset where the main board's "H" shapes lie in the main one.
        case VQGameMapLayerMasuTypeJobMinus:
        case VQGameMapLayerMasuTypeH: return 6 + shape;
        case VQGameMapLayerMasuTypeS: return 12 + shape;
        case VQGameMapLayerMasuTypeKyuyo: return 18 + shape;
        case VQGameMapLayerMasuTypeKiro:
            switch (exitDirection) {
                case VQGameMapMoveRowDown: return 24;
                case VQGameMapMoveRowUp: return 25;
                case VQGameMapMoveColumnDown: return 26;
                case VQGameMapMoveColumnUp: return 27;
                default: return std::nullopt;
            }
        case VQGameMapLayerMasuTypeStart: return main ? 28 : 12;
        case VQGameMapLayerMasuTypeGoal: return main ? 29 : 13;
        case VQGameMapLayerMasuTypeRarePlus: return 43 + shape;
        case VQGameMapLayerMasuTypeRareMinus: return 49 + shape;
        default: return std::nullopt;
    }
}

// Gives 20 adjoining diagonals of 15 tiles. Relative to the given tile, column minus row runs from
// −9 in starts[0] to 10 in starts[19], so no tile appears twice. Nothing is cut off at the map's
// edge: tile (0, 0) yields (−10, −1) first.
std::vector<Point> tilesInSight(Point tile) {
    std::vector<Point> starts(20);
    starts[0] = tile + Point{-10, -1};
    starts[1] = tile + Point{-9, -1};
    for (std::size_t d = 2; d <= 18; d += 2) {
        starts[d] = starts[d - 2] + Point{1, -1};
        starts[d + 1] = starts[d] + Point{0, -1};
    }
    std::vector<Point> tiles;
    tiles.reserve(300);
    for (const Point start : starts) {
        for (int k = 0; k < 15; ++k) tiles.push_back(start + Point{k, k});
    }
    return tiles;
}

// The car must be strictly less than half a lap away: with a loop of 40 and the player on 50,
// squares 31 to 69 qualify. The board's last square never does, so a shown car has a square after
// it.
bool friendCarShown(int square, int playerSquare, int loopLength, int squares) {
    // Squares come from the server: reckoned wide, so that no far-off number can overflow.
    const std::int64_t half = loopLength / 2;
    const std::int64_t at = square;
    return playerSquare - half < at && at < playerSquare + half && at >= 0 && at + 1 <= std::int64_t{squares} - 1;
}

// The two tiles must be straight neighbours; the same tile, a diagonal or a longer gap gives no
// place.
std::optional<Point> friendCarPlace(Point screenPoint, Point tile, Point nextTile) {
    const Point d = tile - nextTile;
    const int column = static_cast<int>(d.x);
    const int row = static_cast<int>(d.y);
    if ((column == 1 || column == -1) && row == 0) return screenPoint + Point{-4, -8};
    if (column == 0 && (row == 1 || row == -1)) return screenPoint + Point{2, -10};
    return std::nullopt;
}

int spouseSeat(int driverSeat, int marriage) {
    if (marriage < 1) return 0;
    if (driverSeat == 1) return 2;
    if (driverSeat == 2) return 1;
    return 0;
}

// Sons (1) and daughters (2) alternate while both remain, and free seats are 0: three sons and one
// daughter give 1, 2, 1, 1. Children past the fourth seat are dropped. Each pass raises i by at
// least one, so the loop ends.
std::array<int, 4> childSeats(int sons, int daughters) {
    std::array<int, 4> seats{};
    int i = 0;
    const auto seat = [&](int value) {
        if (i < 4) seats[static_cast<std::size_t>(i)] = value;
        ++i;
    };
    while (i <= 4) {
        const int before = i;
        if (sons > 0) {
            seat(1);
            --sons;
        }
        if (daughters > 0) {
            seat(2);
            --daughters;
        }
        if (i == before) seat(0);
    }
    return seats;
}
