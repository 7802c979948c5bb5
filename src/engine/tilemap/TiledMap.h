#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/formats/TmxMap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class TiledMap;

/// One layer of a tiled map: a grid of tile ids drawn from one tileset. Only the tiles in view are drawn.
class TiledLayer : public Node {
public:
    static TiledLayer* create(TiledMap* map, int index);

    const std::string& getLayerName() const;
    /// The tileset that the layer draws from; its first id is the id of its first tile.
    const TmxTileset* getTileSet() const { return m_tileset; }
    /// Column and row; 0 outside the map.
    std::uint32_t tileGIDAt(Point cell) const;
    /// Replaces a tile; a cell outside the map is left alone.
    void setTileGID(std::uint32_t gid, Point cell);
    void removeTileAt(Point cell) { setTileGID(0, cell); }
    /// The lower-left corner of a cell's box, in points of the layer.
    Point positionAt(Point cell) const;
    Size getLayerSize() const;

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const TmxLayer& layer() const;
    TmxLayer& layer();

    TiledMap* m_map = nullptr;
    int m_index = 0;
    const TmxTileset* m_tileset = nullptr;
};

/// An isometric map read from a TMX file, a layer a child. Column + 1 runs down to the right, row + 1 down to
/// the left; the box of cell (c, r) has its lower-left corner at x = w/2·(W+c−r−1), y = h/2·(2H−c−r−2) in points,
/// for tiles of w × h points on a map of W × H cells.
class TiledMap : public Node {
public:
    /// Null when the file is missing or is no map; a missing file is reported.
    static TiledMap* create(const std::string& file);

    TiledLayer* layerNamed(const std::string& name) const;
    Size getMapSize() const;
    /// In points.
    Size getTileSize() const;
    const TmxMap& data() const { return *m_data; }
    TmxMap& data() { return *m_data; }
    /// The texture of a tileset, loaded once.
    Texture* textureOf(const TmxTileset& tileset);
    /// What of a tile of the tileset shows, in pixels of the tile from its top left: its `shows` property read
    /// by readShownParts, or the whole tile.
    const std::vector<Rect>& partsOf(const TmxTileset& tileset, int tile);

private:
    bool initWithData(std::unique_ptr<TmxMap> data, std::string folder);

    std::unique_ptr<TmxMap> m_data;
    std::string m_folder;
    std::vector<std::pair<const TmxTileset*, Ref<Texture>>> m_textures;
    std::map<std::pair<const TmxTileset*, int>, std::vector<Rect>> m_parts;
};

}  // namespace engine
