#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

/// The main board, or the job-training board.
enum VQGameMapType { VQGameMapTypeMain = 0, VQGameMapTypeJob = 1 };

/// What a square is, from its code, its rarity and the kind of board.
enum VQGameMapLayerMasuType {
    VQGameMapLayerMasuTypeUnknown = -1,
    VQGameMapLayerMasuTypePlus = 0,
    VQGameMapLayerMasuTypeMinus = 1,
    VQGameMapLayerMasuTypeH = 2,
    VQGameMapLayerMasuTypeStart = 3,
    VQGameMapLayerMasuTypeGoal = 4,
    VQGameMapLayerMasuTypeKiro = 5,
    VQGameMapLayerMasuTypeS = 6,
    VQGameMapLayerMasuTypeKyuyo = 7,
    VQGameMapLayerMasuTypeJobMinus = 8,
    VQGameMapLayerMasuTypeJobPlus = 9,
    VQGameMapLayerMasuTypeRarePlus = 10,
    VQGameMapLayerMasuTypeRareMinus = 11,
};

/// One board: the map file that draws it, its kind, and the code and rarity of each square. The squares lie one a
/// road tile along the road of the map file, from the start tile on; the board view traces the road.
class VQGameMap : public engine::Object {
public:
    /// The most squares a board has.
    static constexpr int kMasuSlots = 661;

    static VQGameMap* create() { return engine::create<VQGameMap>(); }
    bool init() { return true; }

    void setTMXFileName(std::string name) { m_tmxFileName = std::move(name); }
    std::string getTXMFileName() const { return m_tmxFileName; }
    void setMapType(VQGameMapType type) { m_mapType = type; }
    VQGameMapType getMapType() const { return m_mapType; }
    void setMasuNum(int count) { m_masuNum = count; }
    int getMasuNum() const { return m_masuNum; }
    /// The tile of square 0 on the map's "Masu" layer.
    void setStartPosition(engine::Point tile) { m_startPosition = tile; }
    engine::Point getStartPosition() const { return m_startPosition; }
    engine::Point getStartPositionJob() const { return {20, 8}; }

    /// The first `count` codes go into the first slots, at most all of them; the slots after them empty.
    void setMasuData(const std::vector<std::string>& codes, int count);
    void setMasuRarity(const std::vector<int>& rarities, int count);
    /// Empty and 0 outside the slots.
    std::string getMasuDataAtIndex(int index) const;
    int getMasuRarityAtIndex(int index) const;

    /// Squares from `index` to the next crossroads or the goal; past the last slot when there is none.
    int getNextKiro(int index) const;
    int getNextRarePlus(int index) const;
    int getNextRareMinus(int index) const;

private:
    template <class Matches>
    int distanceTo(int index, Matches matches) const;

    std::string m_tmxFileName;
    VQGameMapType m_mapType = VQGameMapTypeMain;
    int m_masuNum = 0;
    engine::Point m_startPosition{23, 6};
    std::array<std::string, kMasuSlots> m_masuData;
    std::array<int, kMasuSlots> m_masuRarity{};
};

/// The kind of a square with that code and rarity on a board of that kind.
VQGameMapLayerMasuType masuTypeOf(const std::string& code, int rarity, VQGameMapType board);
