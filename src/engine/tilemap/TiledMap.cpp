/*
 * Loads an isometric map and draws its layers as textured tiles. The map owns the parsed data and
 * makes a child node for each layer; a layer keeps an index into that data, so a tile that is set
 * is written there and shows on the next draw. While drawing, layers turn to the map for a tile's
 * texture and for the parts of it that show, both looked up once and then remembered. The data
 * must be in place before the layers are made, since they read it as they are created.
 */
#include "engine/tilemap/TiledMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownParts.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The top three bits of a tile number are flags, not part of the number: 0x80000005 stands for
// tile 5.
constexpr std::uint32_t kFlipBits = 0xe0000000;
constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
/// The most parts of a tile that are drawn, as many as a picture's shown parts can be.
constexpr std::size_t kMostParts = 64;

}  // namespace

// ---- The map -----------------------------------------------------------------------------------------------

TiledMap* TiledMap::create(const std::string& file) {
    const auto bytes = Files::getInstance()->readBytes(file);
    if (!bytes) {
        reportMissingAsset(file);
        return nullptr;
    }
    auto data = std::make_unique<TmxMap>(readTmxMap(*bytes));
    // The layout here is for isometric maps alone, so another orientation is reported just like a
    // file that can't be read.
    if (!data->ok || data->orientation != TmxOrientation::Isometric) {
        reportMissingAsset(file);
        return nullptr;
    }
    const auto slash = file.find_last_of('/');
    auto* map = make<TiledMap>();
    return map->initWithData(std::move(data), slash == std::string::npos ? "" : file.substr(0, slash + 1)) ? map
                                                                                                           : nullptr;
}

bool TiledMap::initWithData(std::unique_ptr<TmxMap> data, std::string folder) {
    m_data = std::move(data);
    m_folder = std::move(folder);
    const Size tile = getTileSize();
    // The map spans half a tile for each column and each row: 10 by 10 cells of 64 by 32 points
    // make 20 halves, so 640 by 320 points.
    const auto cells = static_cast<float>(m_data->width + m_data->height);
    setContentSize({tile.width / 2 * cells, tile.height / 2 * cells});
    for (std::size_t i = 0; i < m_data->layers.size(); ++i) {
        if (TiledLayer* layer = TiledLayer::create(this, static_cast<int>(i))) {
            // The index is also the child's z order, so layers stack in the order of the data.
            addChild(layer, static_cast<int>(i));
        }
    }
    return true;
}

// Gives the first child layer of that name, or null; the cast passes over children that are not
// layers.
TiledLayer* TiledMap::layerNamed(const std::string& name) const {
    for (const auto& child : getChildren()) {
        auto* layer = dynamic_cast<TiledLayer*>(child.get());
        if (layer && layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

Size TiledMap::getMapSize() const {
    return {m_data->width, m_data->height};
}

Size TiledMap::getTileSize() const {
    const float scale = contentScaleFactor();
    return {static_cast<float>(m_data->tileWidth) / scale, static_cast<float>(m_data->tileHeight) / scale};
}

// Tilesets are told apart by address, so they must not move while the map is in use. What addImage
// gives is kept as it is, so each image is asked for once.
Texture* TiledMap::textureOf(const TmxTileset& tileset) {
    for (const auto& [known, texture] : m_textures) {
        if (known == &tileset) return texture;
    }
    Texture* texture = TextureCache::shared().addImage(m_folder + tileset.image);
    m_textures.emplace_back(&tileset, texture);
    return texture;
}

// Parts are in pixels from the tile's top left. A tile whose "shows" property is absent or can't
// be read shows whole: at 64 by 32 pixels, as one rectangle of that size.
const std::vector<Rect>& TiledMap::partsOf(const TmxTileset& tileset, int tile) {
    const auto key = std::make_pair(&tileset, tile);
    if (const auto known = m_parts.find(key); known != m_parts.end()) return known->second;
    const Size size{static_cast<float>(tileset.tileWidth), static_cast<float>(tileset.tileHeight)};
    std::optional<std::vector<Rect>> parts;
    if (const auto properties = tileset.tileProperties.find(tile); properties != tileset.tileProperties.end()) {
        if (const auto shows = properties->second.find("shows"); shows != properties->second.end()) {
            parts = readShownParts(shows->second, size);
        }
    }
    return m_parts.emplace(key, parts ? std::move(*parts) : std::vector<Rect>{Rect{{}, size}}).first->second;
}

// ---- A layer -----------------------------------------------------------------------------------------------

TiledLayer* TiledLayer::create(TiledMap* map, int index) {
    auto* layer = make<TiledLayer>();
    // Map and index come first, because layer() needs both.
    layer->m_map = map;
    layer->m_index = index;
    layer->m_tileset = map->data().tilesetOf(layer->layer());
    layer->setContentSize(map->getContentSize());
    layer->setVisible(layer->layer().visible);
    // The clamp keeps the product within a byte; 0.5 gives 127, as the fraction is dropped.
    layer->setOpacity(static_cast<std::uint8_t>(std::clamp(layer->layer().opacity, 0.f, 1.f) * 255));
    return layer;
}

const TmxLayer& TiledLayer::layer() const {
    return m_map->data().layers[static_cast<std::size_t>(m_index)];
}

TmxLayer& TiledLayer::layer() {
    return m_map->data().layers[static_cast<std::size_t>(m_index)];
}

const std::string& TiledLayer::getLayerName() const {
    return layer().name;
}

Size TiledLayer::getLayerSize() const {
    return {layer().width, layer().height};
}

std::uint32_t TiledLayer::tileGIDAt(Point cell) const {
    return layer().tileAt(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

void TiledLayer::setTileGID(std::uint32_t gid, Point cell) {
    layer().setTile(static_cast<int>(cell.x), static_cast<int>(cell.y), gid);
    // A layer that was empty takes its tileset from its first tile.
    if (!m_tileset) m_tileset = m_map->data().tilesetOf(gid);
}

// The bottom left corner of the cell in points, y upwards. In a 10 by 10 map of 64 by 32 tiles,
// cell (0, 0) is at (288, 288) and (9, 9) at (288, 0): a step in column goes right and down, a
// step in row left and down.
Point TiledLayer::positionAt(Point cell) const {
    const Size tile = m_map->getTileSize();
    const Size cells = m_map->getMapSize();
    return {tile.width / 2 * (cells.width + cell.x - cell.y - 1),
            tile.height / 2 * (2 * cells.height - cell.x - cell.y - 2)};
}

void TiledLayer::draw(Renderer& renderer, const Transform& toWorld) {
    const TmxLayer& grid = layer();
    if (grid.gids.empty()) return;
    const Size tile = m_map->getTileSize();
    // What of the layer lies on the screen, with a margin for tiles taller than their cell.
    const auto inverse = toWorld.inverse();
    // A transform without an inverse, such as a scale of zero, leaves no view to test against, so
    // nothing is drawn.
    if (!inverse) return;
    const Rect view = inverse->apply(Rect{0, 0, 480, 320});
    const float scale = contentScaleFactor();
    const std::uint8_t alpha = getDisplayedOpacity();
    const bool upright = toWorld.a == 1 && toWorld.d == 1 && toWorld.b == 0 && toWorld.c == 0;
    const int width = grid.width, height = grid.height;
    std::array<Vertex, 4 * kMostParts> vertices;
    std::array<int, 6 * kMostParts> indices{};
    // Nearer cells (larger column + row) lie lower and are drawn later, so that tall tiles overlap rightly.
    for (int diagonal = 0; diagonal <= width + height - 2; ++diagonal) {
        // The upper edge of the cells on this diagonal. It falls by half a tile each turn, so the
        // loop can stop once it is far enough below the view but must go on while it is above. The
        // margin of eight tile heights lets tall tiles through to the exact test made for each
        // tile.
        const float top = tile.height / 2 * static_cast<float>(2 * height - diagonal - 2) + tile.height;
        if (top + tile.height * 8 < view.bottom()) break;
        if (top - tile.height > view.top() + tile.height * 8) continue;
        // Keeps both column and row in the grid: with 10 by 10 cells, diagonal 12 takes columns 3
        // to 9, and so rows 9 down to 3.
        for (int column = std::max(0, diagonal - height + 1); column <= std::min(diagonal, width - 1); ++column) {
            const int row = diagonal - column;
            const std::uint32_t gid = grid.gids[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                                static_cast<std::size_t>(column)] &
                                      ~kFlipBits;
            if (gid == 0) continue;
            const TmxTileset* tileset = m_map->data().tilesetOf(gid);
            if (!tileset || tileset->tileWidth <= 0 || tileset->tileHeight <= 0) continue;
            const Point corner = positionAt({column, row});
            const float w = static_cast<float>(tileset->tileWidth) / scale;
            const float h = static_cast<float>(tileset->tileHeight) / scale;
            if (corner.x > view.right() || corner.x + w < view.left() || corner.y > view.top() ||
                corner.y + h < view.bottom()) {
                continue;
            }
            Texture* texture = m_map->textureOf(*tileset);
            if (!texture || texture->getPixelsWide() <= 0) continue;
            // The number within the tileset: with a firstGid of 33, tile 37 is 4.
            const int local = static_cast<int>(gid) - tileset->firstGid;
            // The last column has no spacing after it, so one is added before dividing: an image
            // 264 wide with margin 1, spacing 2 and tiles of 64 gives 264 / 66 = 4 columns. Tile 5
            // then lies in column 1, row 1, at (67, 67) for square tiles. The least of one column
            // keeps the divisions below from dividing by zero.
            const int columns =
                std::max(1, tileset->columns > 0 ? tileset->columns
                                                 : (tileset->imageWidth - 2 * tileset->margin + tileset->spacing) /
                                                       (tileset->tileWidth + tileset->spacing));
            const int x = tileset->margin + (local % columns) * (tileset->tileWidth + tileset->spacing);
            const int y = tileset->margin + (local / columns) * (tileset->tileHeight + tileset->spacing);
            const auto pixelsWide = static_cast<float>(texture->getPixelsWide());
            const auto pixelsHigh = static_cast<float>(texture->getPixelsHigh());
            const auto tileHigh = static_cast<float>(tileset->tileHeight);
            // Only what shows of the tile, each part a quad that maps texels to pixels as the whole tile would:
            // where they map one to one, each part is copied exactly as the whole tile would be.
            const Color color = getColor();
            const Rect whole{0, 0, static_cast<float>(tileset->tileWidth), tileHigh};
            // The span only points at its rectangles, so `whole` has to be a named local that
            // outlives the loop.
            const std::span<const Rect> parts =
                upright ? std::span<const Rect>{m_map->partsOf(*tileset, local)} : std::span<const Rect>{&whole, 1};
            // A tile's parts go in one call: the frame holds, and looks under, one draw a tile, not one a band.
            std::size_t count = 0;
            for (const Rect& part : parts) {
                // The arrays have room for this many parts and no more; further ones are left out.
                if (count == kMostParts) break;
                // Parts count down from the tile's top, points up from its foot: at scale 2, rows
                // 8 to 20 of a tile 32 high lie 6 to 12 points above the corner.
                const Point low = corner + Point{part.left() / scale, (tileHigh - part.top()) / scale};
                const Point high = corner + Point{part.right() / scale, (tileHigh - part.bottom()) / scale};
                const float left = texelEdge(static_cast<float>(x) + part.left(), pixelsWide);
                const float right = texelEdge(static_cast<float>(x) + part.right(), pixelsWide);
                const float upper = texelEdge(static_cast<float>(y) + part.bottom(), pixelsHigh);
                const float lower = texelEdge(static_cast<float>(y) + part.top(), pixelsHigh);
                Vertex* corners = &vertices[4 * count];
                corners[0] = {toWorld.apply(low), left, lower, color.r, color.g, color.b, alpha};
                corners[1] = {toWorld.apply(Point{high.x, low.y}), right, lower, color.r, color.g, color.b, alpha};
                corners[2] = {toWorld.apply(Point{low.x, high.y}), left, upper, color.r, color.g, color.b, alpha};
                corners[3] = {toWorld.apply(high), right, upper, color.r, color.g, color.b, alpha};
                for (std::size_t i = 0; i < 6; ++i) indices[6 * count + i] = static_cast<int>(4 * count) + kQuad[i];
                ++count;
            }
            if (count > 0) {
                renderer.drawTriangles(texture, std::span{vertices.data(), 4 * count},
                                       std::span{indices.data(), 6 * count});
            }
        }
    }
}

}  // namespace engine
