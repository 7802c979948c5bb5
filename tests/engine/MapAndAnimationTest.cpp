/*
 * Checks tile maps and section-based animations against real asset files, with time moved by hand
 * in 1/60 second steps. The fixture sets scale, asset root and search path before a test loads
 * anything, then puts a fresh scene into the shared Director. Animation nodes report back through
 * a listener that logs each section end as "id:section", so the tests compare that log after a
 * known number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SuperAnimNode.h"
#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/tilemap/TiledMap.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

class MapAndAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        setContentScaleFactor(2);
        Files::getInstance()->setAssetRoot(MIRUFO_ASSET_DIR);
        Files::getInstance()->setSearchPaths({"hd"});
        scene = Scene::create();
        Director::shared().replaceScene(scene);
    }
    // Runs whole frames: the step moves actions and animations on, and endFrame closes the frame.
    // Both go through the shared Director, so whatever is in its running scene advances, not just
    // one node.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            Director::shared().step(kFrame);
            Director::shared().endFrame();
        }
    }
    Ref<Scene> scene;
};

TEST_F(MapAndAnimationTest, TilesArePlacedByTheIsometricRuleAndOutsideReadsZero) {
    TiledMap* map = TiledMap::create("ground_map.tmx");
    ASSERT_NE(map, nullptr);
    TiledLayer* road = map->layerNamed("Masu");
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->getTileSet(), nullptr);
    EXPECT_EQ(road->getTileSet()->firstGid, 1);
    const Size tile = map->getTileSize();
    const Size cells = map->getMapSize();
    EXPECT_EQ(tile, (Size{64, 32}));
    for (const Point cell : {Point{0, 0}, Point{3, 1}, Point{7, 7}, Point{0, 7}}) {
        const Point at = road->positionAt(cell);
        // With 64x32 tiles, one cell along x moves 32 right and 16 down, and one along y moves 32
        // left and 16 down. Cell (3, 1) thus lies 64 to the right of cell (0, 0) and 64 below it.
        EXPECT_FLOAT_EQ(at.x, tile.width / 2 * (cells.width + cell.x - cell.y - 1));
        EXPECT_FLOAT_EQ(at.y, tile.height / 2 * (2 * cells.height - cell.x - cell.y - 2));
    }
    EXPECT_EQ(road->tileGIDAt({-1, 0}), 0u);
    EXPECT_EQ(road->tileGIDAt({0, 99}), 0u);
    road->setTileGID(2, {1, 1});
    EXPECT_EQ(road->tileGIDAt({1, 1}), 2u);
    road->setTileGID(2, {99, 1});  // outside: left alone
    EXPECT_EQ(map->layerNamed("Nowhere"), nullptr);
    EXPECT_EQ(TiledMap::create("no_such_map.tmx"), nullptr);
}

/// Notes every section end and can act inside the callback, as the screens do.
struct Watcher : Object, SuperAnim::SuperAnimNodeListener {
    void OnAnimSectionEnd(int id, const std::string& section) override {
        // Logged before the callback runs, so the entry stands even if the callback starts another
        // section or removes the node.
        ends.push_back(std::to_string(id) + ":" + section);
        if (onEnd) onEnd(section);
    }
    std::vector<std::string> ends;
    std::function<void(const std::string&)> onEnd;
};

TEST_F(MapAndAnimationTest, SectionsReportTheirEndsAndALoopReportsEveryCycle) {
    Watcher watcher;
    // The Ref keeps the node alive after its last callback takes it out of the scene, so its
    // parent can still be read at the end.
    const Ref<SuperAnim::SuperAnimNode> node =
        SuperAnim::SuperAnimNode::create(Files::getInstance()->fullPath("ground_demo.sam"), 7, &watcher);
    ASSERT_TRUE(node->HasSection("demo_start"));
    node->setPosition({120, 80});
    // At (120, 80) the stage's centre lies in the middle of the screen.
    EXPECT_EQ(node->convertToWorldSpace({0, 0}), (Point{240, 160}));
    scene->addChild(node);
    watcher.onEnd = [&](const std::string& section) {
        if (section != "demo_start") return;
        node->PlaySection("demo-loop", true);
        // The name handed over stays the ended section's while the next one plays.
        EXPECT_EQ(section, "demo_start");
    };
    EXPECT_TRUE(node->PlaySection("demo_start"));
    frames(60 + 60 + 60 + 5);  // one second of opening, then two cycles of the loop
    ASSERT_GE(watcher.ends.size(), 3u);
    EXPECT_EQ(watcher.ends[0], "7:demo_start");
    EXPECT_EQ(watcher.ends[1], "7:demo-loop");
    EXPECT_EQ(watcher.ends[2], "7:demo-loop");

    // Paused, nothing ends; removed inside its own callback, it goes quietly.
    node->Pause();
    const std::size_t before = watcher.ends.size();
    // Two seconds would add two more loop ends if the pause did not hold.
    frames(120);
    EXPECT_EQ(watcher.ends.size(), before);
    node->Resume();
    watcher.onEnd = [&](const std::string&) { node->removeFromParent(); };
    // A loop cycle takes 60 frames, so 70 are enough to reach the next end and the removal inside
    // it.
    frames(70);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(MapAndAnimationTest, AMissingSectionEndsAtTheNextStepAndIsReported) {
    Watcher watcher;
    auto* node = SuperAnim::SuperAnimNode::create(Files::getInstance()->fullPath("ground_demo.sam"), 1, &watcher);
    scene->addChild(node);
    // The false result comes back at once, but the end is still reported one step later, so a
    // caller that waits for the end is not left hanging.
    EXPECT_FALSE(node->PlaySection("no_such_section"));
    EXPECT_TRUE(watcher.ends.empty());
    frames(1);
    EXPECT_EQ(watcher.ends, (std::vector<std::string>{"1:no_such_section"}));
    EXPECT_TRUE(missingAssets().contains(Files::getInstance()->fullPath("ground_demo.sam") + "#no_such_section"));
}

}  // namespace
