#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A tileset of a tiled map: the picture its tiles are cut from and the first tile id it takes.
struct TmxTileset {
    std::string name;
    int firstGid = 1;
    /// Pixels.
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    /// The picture's file name, beside the map.
    std::string image;
    int imageWidth = 0;
    int imageHeight = 0;
    /// The properties of single tiles, by their number in the tileset.
    std::map<int, std::map<std::string, std::string>> tileProperties;
};

/// A layer of tile ids, row by row from row 0; id 0 is an empty cell.
struct TmxLayer {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1;
    std::vector<std::uint32_t> gids;
    std::map<std::string, std::string> properties;

    /// 0 outside the layer.
    std::uint32_t tileAt(int column, int row) const;
    /// False, and nothing changed, outside the layer.
    bool setTile(int column, int row, std::uint32_t gid);
};

struct TmxObject {
    std::string name;
    std::string type;
    /// Pixels, as the map file has them.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::map<std::string, std::string> properties;
};

struct TmxObjectGroup {
    std::string name;
    std::vector<TmxObject> objects;
};

enum class TmxOrientation { Unknown, Orthogonal, Isometric, Staggered, Hexagonal };

/// A Tiled map (.tmx) with its tilesets embedded. Tile sizes are pixels of the tile pictures.
struct TmxMap {
    bool ok = false;
    TmxOrientation orientation = TmxOrientation::Unknown;
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::map<std::string, std::string> properties;
    /// In the order of their first ids.
    std::vector<TmxTileset> tilesets;
    /// In drawing order.
    std::vector<TmxLayer> layers;
    std::vector<TmxObjectGroup> objectGroups;

    /// The first layer of that name, or null.
    const TmxLayer* layer(std::string_view name) const;
    TmxLayer* layer(std::string_view name);
    const TmxObjectGroup* objectGroup(std::string_view name) const;
    /// The tileset that a tile id belongs to (its flip bits aside); null for 0 and for ids before every tileset.
    const TmxTileset* tilesetOf(std::uint32_t gid) const;
    /// The tileset of the layer's first tile, as a layer is drawn from one tileset; null for an empty layer.
    const TmxTileset* tilesetOf(const TmxLayer& layer) const;
};

/// Reads a map whose layers are CSV or base64 (plain, zlib or gzip). A broken or unreadable map, or one too big
/// to be a board, gives a map that is not ok and has nothing in it.
TmxMap readTmxMap(std::string_view xml);

}  // namespace engine
