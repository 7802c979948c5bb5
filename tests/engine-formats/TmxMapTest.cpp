/*
 * Checks the tile map reader from the XML down to single tiles. Tile numbers count across all
 * tilesets of a map: each tileset owns the numbers from its first one up to the next tileset's,
 * and 0 is an empty square. The tests read a full sample map, then a 3 by 2 map from smallMap that
 * lets one case vary the tile data or the size alone. A map that breaks any tested rule comes back
 * with ok unset and no layers, while a position off the map is an ordinary question answered with
 * 0.
 */
#include "engine/formats/TmxMap.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// As the art kit writes the ground demo map: grass under a ring road.
const std::string kKitMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="isometric" renderorder="right-down" width="8" height="8" tilewidth="128" tileheight="64">
 <tileset firstgid="1" name="Masu" tilewidth="128" tileheight="64" tilecount="4" columns="4">
  <image source="ground_masu.png" width="512" height="64"/>
 </tileset>
 <tileset firstgid="5" name="Ground" tilewidth="128" tileheight="64" tilecount="2" columns="2">
  <image source="ground_grass.png" width="256" height="64"/>
 </tileset>
 <layer name="Ground" width="8" height="8">
  <data encoding="base64" compression="zlib">eNpjZWBgYANiVhw0PjlWAnJDQT8As8ABYQ==</data>
 </layer>
 <layer name="Masu" width="8" height="8">
  <data encoding="base64" compression="zlib">eNpjYCAMWICYCYgZoZgZSsMAIxY9yGJMWOSZSNDPTEAe5i5kNzIyEAcAEjwAIA==</data>
 </layer>
</map>
)";

// A 3 × 2 layer of 1 2 0 / 0 3 4 under each encoding.
std::string smallMap(const std::string& data, const std::string& size = R"(width="3" height="2")") {
    // The size goes into both the map and its layer, so the two agree even in the cases where the
    // size itself is wrong.
    return R"(<map version="1.0" orientation="isometric" )" + size + R"( tilewidth="64" tileheight="32">
 <tileset firstgid="1" name="Masu" tilewidth="64" tileheight="32"><image source="masu.png" width="256" height="32"/></tileset>
 <layer name="Masu" )" +
           size + ">" + data + R"(</layer>
 <objectgroup name="Spots"><object name="goal" type="flag" x="12" y="24.5" width="8" height="4">
  <properties><property name="square" value="G"/></properties></object></objectgroup>
</map>)";
}

TEST(TmxMap, ReadsTheKitsMap) {
    const TmxMap map = readTmxMap(kKitMap);
    ASSERT_TRUE(map.ok);
    EXPECT_EQ(map.orientation, TmxOrientation::Isometric);
    EXPECT_EQ(map.width, 8);
    EXPECT_EQ(map.height, 8);
    EXPECT_EQ(map.tileWidth, 128);
    EXPECT_EQ(map.tileHeight, 64);
    ASSERT_EQ(map.tilesets.size(), 2u);
    EXPECT_EQ(map.tilesets[1].name, "Ground");
    EXPECT_EQ(map.tilesets[1].firstGid, 5);
    EXPECT_EQ(map.tilesets[1].image, "ground_grass.png");
    EXPECT_EQ(map.tilesets[1].imageWidth, 256);
    const TmxLayer* masu = map.layer("Masu");
    ASSERT_NE(masu, nullptr);
    // The ring road: the start at (1, 1), a plus square after it, grass-only corners.
    EXPECT_EQ(masu->tileAt(1, 1), 4u);
    // tileAt takes the column first and the row second.
    EXPECT_EQ(masu->tileAt(2, 1), 2u);
    EXPECT_EQ(masu->tileAt(3, 1), 1u);
    EXPECT_EQ(masu->tileAt(5, 1), 3u);
    EXPECT_EQ(masu->tileAt(0, 0), 0u);
    EXPECT_EQ(masu->tileAt(3, 3), 0u);
    // Given a layer, the lookup goes by the tiles in it: this one holds numbers from 1 to 4, which
    // belong to the first tileset.
    EXPECT_EQ(map.tilesetOf(*masu)->name, "Masu");
    const TmxLayer* ground = map.layer("Ground");
    ASSERT_NE(ground, nullptr);
    // The numbers stay as the file has them, counted over the whole map; subtracting the tileset's
    // first number, 5, gives tile 0 of its picture.
    EXPECT_EQ(ground->tileAt(0, 0), 5u);
    EXPECT_EQ(ground->tileAt(1, 0), 6u);
    EXPECT_EQ(map.tilesetOf(*ground)->firstGid, 5);
    EXPECT_EQ(map.layer("Buildings"), nullptr);
}

TEST(TmxMap, EveryEncodingReadsTheSameTiles) {
    for (const std::string& data : {
             std::string(R"(<data encoding="csv">
1,2,0,
0,3,4
</data>)"),
             std::string(R"(<data encoding="base64">AQAAAAIAAAAAAAAAAAAAAAMAAAAEAAAA</data>)"),
             std::string(R"(<data encoding="base64" compression="zlib">eJxjZGBgYGJAAGYgZgFiAACAAAs=</data>)"),
             std::string(R"(<data encoding="base64" compression="gzip">
   H4sIAAAAAAACA2NkYGBgYkAAZiBmAWIAP0nH6RgAAAA=
  </data>)"),
         }) {
        const TmxMap map = readTmxMap(smallMap(data));
        ASSERT_TRUE(map.ok) << data;
        const TmxLayer& layer = *map.layer("Masu");
        // Tiles lie row by row, so a square is at row × width + column: (2, 1) is at 1 × 3 + 2 =
        // 5, the last of the six.
        EXPECT_EQ(layer.gids, (std::vector<std::uint32_t>{1, 2, 0, 0, 3, 4})) << data;
        EXPECT_EQ(layer.tileAt(0, 0), 1u);
        EXPECT_EQ(layer.tileAt(2, 1), 4u);
    }
}

TEST(TmxMap, OutsideTheMapReadsZeroAndCannotBeWritten) {
    TmxMap map = readTmxMap(smallMap(R"(<data encoding="csv">1,2,0,0,3,4</data>)"));
    ASSERT_TRUE(map.ok);
    TmxLayer& layer = *map.layer("Masu");
    // The last pair would overflow an int if the index were worked out before the range check.
    // Only the first entry spells out std::pair, which gives the list its element type; the bare
    // braces after it are converted to that.
    for (const auto& [column, row] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {-2147483647 - 1, 2147483647}}) {
        EXPECT_EQ(layer.tileAt(column, row), 0u);
        // This is the sharper check for (3, 0). Its index would be 3, a real slot that belongs to
        // (0, 1) and holds 0, so reading alone would not reveal a missing check of the column.
        EXPECT_FALSE(layer.setTile(column, row, 9));
    }
    EXPECT_TRUE(layer.setTile(2, 0, 3));
    EXPECT_EQ(layer.tileAt(2, 0), 3u);
    // Comparing the whole layer also shows that none of the refused writes above left a 9 behind:
    // only index 2 has changed.
    EXPECT_EQ(layer.gids, (std::vector<std::uint32_t>{1, 2, 3, 0, 3, 4}));
}

TEST(TmxMap, TilesetsByIdAndObjects) {
    const TmxMap map = readTmxMap(kKitMap);
    EXPECT_EQ(map.tilesetOf(0u), nullptr);
    // The first tileset's picture is 512 wide with tiles of 128, so it has four tiles, numbers 1
    // to 4, and 5 begins the next. These lines test both edges of that range.
    EXPECT_EQ(map.tilesetOf(1u)->name, "Masu");
    EXPECT_EQ(map.tilesetOf(4u)->name, "Masu");
    EXPECT_EQ(map.tilesetOf(5u)->name, "Ground");
    // The top bit of a tile number says that the tile is mirrored and is no part of the number. It
    // must be masked off before the lookup: 0x80000005 leaves 5, and 0x80000000 leaves 0, the
    // empty square.
    EXPECT_EQ(map.tilesetOf(0x80000005u)->name, "Ground");  // flipped
    EXPECT_EQ(map.tilesetOf(0x80000000u), nullptr);

    const TmxMap small = readTmxMap(smallMap(R"(<data encoding="csv">1,2,0,0,3,4</data>)"));
    const TmxObjectGroup* spots = small.objectGroup("Spots");
    ASSERT_NE(spots, nullptr);
    ASSERT_EQ(spots->objects.size(), 1u);
    EXPECT_EQ(spots->objects[0].name, "goal");
    EXPECT_EQ(spots->objects[0].y, 24.5f);
    EXPECT_EQ(spots->objects[0].properties.at("square"), "G");
}

TEST(TmxMap, BrokenMapsReadAsNothing) {
    // A 3 by 2 map needs exactly six numbers, so five and seven both fail. The sizes at the end
    // guard the arithmetic: 100000 × 100000 is 10,000,000,000, more than 32 bits hold, and
    // 99999999999 does not fit an int even before multiplying.
    for (const std::string& text : {
             std::string(),
             std::string("<map>"),
             kKitMap.substr(0, kKitMap.size() - 20),
             smallMap(R"(<data encoding="csv">1,2,0,0,3</data>)"),      // a tile short
             smallMap(R"(<data encoding="csv">1,2,0,0,3,4,5</data>)"),  // a tile over
             smallMap(R"(<data encoding="csv">1,2,x,0,3,4</data>)"),
             smallMap(R"(<data encoding="csv">1,2,-1,0,3,4</data>)"),
             smallMap(R"(<data encoding="csv">1,2,,0,3,4</data>)"),
             smallMap(R"(<data encoding="csv">1,2,99999999999,0,3,4</data>)"),
             smallMap(R"(<data encoding="base64">AQAAAAIAAAAAAAAA*AAAAMAAAAEAAAA</data>)"),
             smallMap(R"(<data encoding="base64" compression="zlib">eJxjZGBgYGJAAGYgZgFi</data>)"),
             smallMap(R"(<data encoding="base64" compression="zstd">AQAAAAIAAAAAAAAAAAAAAAMAAAAEAAAA</data>)"),
             smallMap(R"(<data><tile gid="1"/></data>)"),
             smallMap("", R"(width="0" height="2")"),
             smallMap("", R"(width="3" height="-2")"),
             smallMap(R"(<data encoding="csv">1</data>)", R"(width="100000" height="100000")"),
             smallMap(R"(<data encoding="csv">1</data>)", R"(width="99999999999" height="1")"),
         }) {
        const TmxMap map = readTmxMap(text);
        EXPECT_FALSE(map.ok) << text;
        // Layers read before the fault was met are dropped too, so a caller cannot pick up half a
        // map.
        EXPECT_TRUE(map.layers.empty());
        EXPECT_EQ(map.layer("Masu"), nullptr);
    }
}

TEST(TmxMap, ATilesetImageStaysBesideTheMap) {
    std::string text = smallMap(R"(<data encoding="csv">1,2,0,0,3,4</data>)");
    // 8 is the length of masu.png. The search is case-sensitive, so it skips the tileset's name,
    // Masu, and hits the image source.
    text.replace(text.find("masu.png"), 8, "/etc/masu.png");
    EXPECT_EQ(readTmxMap(text).tilesets[0].image, "masu.png");
}

}  // namespace
}  // namespace engine
