/*
 * Reads a Tiled map from XML into a TmxMap and answers lookups on it. readTmxMap checks the map's
 * own size first, since layers take it as their default, then hands the root's tilesets, layers
 * and object groups to their readers. A bad tileset or layer fails the whole map, while object
 * groups are taken as they come. Tile ids are kept raw, flip bits included, and tilesetOf masks
 * those off before it looks for an id's owner. That search needs the tilesets sorted by first id,
 * which readTmxMap does at the end.
 */
#include "engine/formats/TmxMap.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

#include "engine/formats/Reading.h"

namespace engine {

namespace {

// The largest boards hold a few thousand cells; a million is far past any of them and still a small allocation.
constexpr long kMaxCells = 1 << 20;
// Caps each side before the product is taken: 4096 × 4096 is 16,777,216, which fits even a 32-bit
// long.
constexpr int kMaxSide = 4096;
// All layers together.
constexpr std::size_t kMaxTiles = std::size_t(1) << 22;
// Tiled keeps flipping in the top bits of an id.
constexpr std::uint32_t kFlipBits = 0xE0000000u;

int attribute(const pugi::xml_node& node, const char* name, int fallback = 0) {
    const auto found = node.attribute(name);
    return found ? readInt(found.value(), fallback) : fallback;
}

float number(const pugi::xml_node& node, const char* name, float fallback = 0) {
    const auto found = node.attribute(name);
    return found ? static_cast<float>(readNumber(found.value(), fallback)) : fallback;
}

std::map<std::string, std::string> readProperties(const pugi::xml_node& node) {
    std::map<std::string, std::string> properties;
    for (const auto& property : node.child("properties").children("property")) {
        // A value may stand in the attribute or as the element's own text. If a name comes twice
        // the later one stays.
        const auto value = property.attribute("value");
        properties[property.attribute("name").value()] = value ? value.value() : property.child_value();
    }
    return properties;
}

TmxOrientation readOrientation(std::string_view text) {
    if (text == "orthogonal") return TmxOrientation::Orthogonal;
    if (text == "isometric") return TmxOrientation::Isometric;
    if (text == "staggered") return TmxOrientation::Staggered;
    if (text == "hexagonal") return TmxOrientation::Hexagonal;
    return TmxOrientation::Unknown;
}

// Appends comma-separated ids, with white space allowed around each. "1,2," passes, since the text
// may end after a comma, but "1,,2" fails at the second comma, and a minus sign fails because the
// ids are unsigned.
bool readCsv(std::string_view text, std::vector<std::uint32_t>& gids) {
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
            ++at;
        }
        if (at == text.size()) break;
        std::uint32_t gid = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), gid);
        if (error != std::errc()) return false;
        gids.push_back(gid);
        if (gids.size() > std::size_t(kMaxCells)) return false;
        at = std::size_t(end - text.data());
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
            ++at;
        }
        if (at < text.size()) {
            if (text[at] != ',') return false;
            ++at;
        }
    }
    return true;
}

bool readBase64(const pugi::xml_node& data, std::size_t cells, std::vector<std::uint32_t>& gids) {
    auto bytes = decodeBase64(data.child_value());
    if (!bytes) return false;
    const std::string_view compression = data.attribute("compression").value();
    if (compression == "zlib" || compression == "gzip") {
        // A layer needs 4 bytes per cell, so data that would unpack to more is refused before it
        // fills memory.
        bytes = inflateBytes(*bytes, cells * 4);
        if (!bytes) return false;
    } else if (!compression.empty()) {
        return false;
    }
    if (bytes->size() % 4 != 0) return false;
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes->data());
    for (std::size_t i = 0; i + 3 < bytes->size(); i += 4) {
        // Ids are stored low byte first, whatever the machine's own order: 05 01 00 00 is 5 + 256
        // = 261.
        gids.push_back(std::uint32_t(raw[i]) | std::uint32_t(raw[i + 1]) << 8 | std::uint32_t(raw[i + 2]) << 16 |
                       std::uint32_t(raw[i + 3]) << 24);
    }
    return true;
}

// Fills layer from node; map supplies the size when the layer gives none. On success gids holds
// exactly width × height ids, row by row.
bool readLayer(const pugi::xml_node& node, const TmxMap& map, TmxLayer& layer) {
    layer.name = node.attribute("name").value();
    layer.width = attribute(node, "width", map.width);
    layer.height = attribute(node, "height", map.height);
    if (layer.width <= 0 || layer.height <= 0 || layer.width > kMaxSide || layer.height > kMaxSide ||
        long(layer.width) * layer.height > kMaxCells) {
        return false;
    }
    layer.visible = attribute(node, "visible", 1) != 0;
    layer.opacity = std::clamp(number(node, "opacity", 1), 0.0f, 1.0f);
    layer.properties = readProperties(node);
    const auto data = node.child("data");
    const std::string_view encoding = data.attribute("encoding").value();
    const std::size_t cells = std::size_t(layer.width) * std::size_t(layer.height);
    layer.gids.reserve(cells);
    // Data in another encoding, or with none, leaves this false and the layer is refused.
    bool read = false;
    if (encoding == "csv") read = readCsv(data.child_value(), layer.gids);
    if (encoding == "base64") read = readBase64(data, cells, layer.gids);
    return read && layer.gids.size() == cells;
}

// False when the first id or a tile side is not positive. A tileset that only points to another
// file has no tile size here, so it is refused too.
bool readTileset(const pugi::xml_node& node, TmxTileset& tileset) {
    tileset.name = node.attribute("name").value();
    tileset.firstGid = attribute(node, "firstgid", 0);
    tileset.tileWidth = attribute(node, "tilewidth");
    tileset.tileHeight = attribute(node, "tileheight");
    tileset.spacing = std::max(0, attribute(node, "spacing"));
    tileset.margin = std::max(0, attribute(node, "margin"));
    tileset.tileCount = std::max(0, attribute(node, "tilecount"));
    tileset.columns = std::max(0, attribute(node, "columns"));
    const auto image = node.child("image");
    tileset.image = plainFileName(image.attribute("source").value());
    tileset.imageWidth = std::max(0, attribute(image, "width"));
    tileset.imageHeight = std::max(0, attribute(image, "height"));
    for (const auto& tile : node.children("tile")) {
        const int id = attribute(tile, "id", -1);
        if (id < 0 || id >= kMaxCells) continue;
        if (auto properties = readProperties(tile); !properties.empty())
            tileset.tileProperties[id] = std::move(properties);
    }
    return tileset.firstGid > 0 && tileset.tileWidth > 0 && tileset.tileHeight > 0;
}

// Cannot fail: a missing or unreadable number becomes 0 and a missing text becomes empty.
void readObjectGroup(const pugi::xml_node& node, TmxObjectGroup& group) {
    group.name = node.attribute("name").value();
    for (const auto& element : node.children("object")) {
        TmxObject object;
        object.name = element.attribute("name").value();
        object.type = element.attribute("type").value();
        object.x = number(element, "x");
        object.y = number(element, "y");
        object.width = number(element, "width");
        object.height = number(element, "height");
        object.properties = readProperties(element);
        group.objects.push_back(std::move(object));
    }
}

}  // namespace

// The id comes back with its flip bits. 0 means an empty cell and also a place outside the layer.
std::uint32_t TmxLayer::tileAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    // Rows follow one another: in a layer 10 wide, column 3 of row 2 is 2 × 10 + 3 = 23.
    const auto index = std::size_t(row) * std::size_t(width) + std::size_t(column);
    return index < gids.size() ? gids[index] : 0;
}

bool TmxLayer::setTile(int column, int row, std::uint32_t gid) {
    if (column < 0 || row < 0 || column >= width || row >= height) return false;
    const auto index = std::size_t(row) * std::size_t(width) + std::size_t(column);
    if (index >= gids.size()) return false;
    gids[index] = gid;
    return true;
}

const TmxLayer* TmxMap::layer(std::string_view name) const {
    const auto found = std::find_if(layers.begin(), layers.end(), [&](const TmxLayer& l) { return l.name == name; });
    return found == layers.end() ? nullptr : &*found;
}

TmxLayer* TmxMap::layer(std::string_view name) {
    // Casting const away is allowed here because this object is not const.
    return const_cast<TmxLayer*>(static_cast<const TmxMap&>(*this).layer(name));
}

const TmxObjectGroup* TmxMap::objectGroup(std::string_view name) const {
    const auto found = std::find_if(objectGroups.begin(), objectGroups.end(),
                                    [&](const TmxObjectGroup& group) { return group.name == name; });
    return found == objectGroups.end() ? nullptr : &*found;
}

const TmxTileset* TmxMap::tilesetOf(std::uint32_t gid) const {
    gid &= ~kFlipBits;
    if (gid == 0) return nullptr;
    const TmxTileset* owner = nullptr;
    for (const auto& tileset : tilesets) {
        // The last tileset that starts at or below the id wins. With first ids 1 and 101, id 100
        // belongs to the first and 150 to the second. The end of a tileset is not checked, so an
        // id past the last one's tiles still gets that tileset.
        if (std::uint32_t(tileset.firstGid) <= gid) owner = &tileset;
    }
    return owner;
}

// Speaks for the whole layer by its first tile that is not empty; null when the layer has none.
const TmxTileset* TmxMap::tilesetOf(const TmxLayer& of) const {
    const auto first =
        std::find_if(of.gids.begin(), of.gids.end(), [](std::uint32_t gid) { return (gid & ~kFlipBits) != 0; });
    return first == of.gids.end() ? nullptr : tilesetOf(*first);
}

TmxMap readTmxMap(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
    const auto root = document.child("map");
    TmxMap map;
    map.orientation = readOrientation(root.attribute("orientation").value());
    map.width = attribute(root, "width");
    map.height = attribute(root, "height");
    map.tileWidth = attribute(root, "tilewidth");
    map.tileHeight = attribute(root, "tileheight");
    // A missing root gives attributes that read as empty, so it can wait until here to be refused.
    if (!root || map.width <= 0 || map.height <= 0 || map.width > kMaxSide || map.height > kMaxSide ||
        long(map.width) * map.height > kMaxCells || map.tileWidth <= 0 || map.tileHeight <= 0) {
        return {};
    }
    map.properties = readProperties(root);
    std::size_t tiles = 0;
    for (const auto& node : root.children()) {
        const std::string_view kind = node.name();
        if (kind == "tileset") {
            TmxTileset tileset;
            if (!readTileset(node, tileset)) return {};
            map.tilesets.push_back(std::move(tileset));
        } else if (kind == "layer") {
            TmxLayer layer;
            if (!readLayer(node, map, layer)) return {};
            // Each layer is already within its own limit; this bounds their sum, which four layers
            // of the largest size just reach.
            tiles += layer.gids.size();
            if (tiles > kMaxTiles) return {};
            map.layers.push_back(std::move(layer));
        } else if (kind == "objectgroup") {
            TmxObjectGroup group;
            readObjectGroup(node, group);
            map.objectGroups.push_back(std::move(group));
        }
    }
    // Stable, so tilesets that share a first id keep file order and tilesetOf picks the later one.
    std::stable_sort(map.tilesets.begin(), map.tilesets.end(),
                     [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    map.ok = true;
    return map;
}

}  // namespace engine
