#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace mirufo::test {

/// A running scene with the game's own art, as the screens find it: a picture that is missing fails the test.
class WidgetTest : public ToolkitTest {
protected:
    void SetUp() override {
        engine::setContentScaleFactor(2);
        engine::Files::getInstance()->setAssetRoot(MIRUFO_ASSET_DIR);
        engine::Files::getInstance()->setSearchPaths({"hd", m_standIns.path().string()});
        engine::Texture::setPathResolver(
            [](const std::string& name) { return engine::Files::getInstance()->fullPath(name); });
        ToolkitTest::SetUp();
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        EXPECT_TRUE(engine::missingAssets().empty()) << *engine::missingAssets().begin();
    }

    /// A picture that another part of the game draws, stood in for by one of ours.
    void standIn(const std::string& name, const std::string& ours) {
        std::filesystem::copy_file(std::string(MIRUFO_ASSET_DIR) + "/hd/" + ours, m_standIns / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    static engine::Point centreOf(engine::Node* node) {
        const engine::Rect box = worldBox(node);
        return box.centre();
    }
    /// The node's rectangle on the screen.
    static engine::Rect worldBox(engine::Node* node) {
        const engine::Point low = node->convertToWorldSpace({0, 0});
        const engine::Size size = node->getContentSize();
        const engine::Point high = node->convertToWorldSpace({size.width, size.height});
        return {low, {high.x - low.x, high.y - low.y}};
    }
    /// The visible texts under the node, in drawing order.
    static std::vector<std::string> textsOf(engine::Node* node) {
        std::vector<std::string> texts;
        node->walk([&](engine::Node& each) {
            if (auto* label = dynamic_cast<engine::Label*>(&each); label && visible(label)) {
                texts.push_back(label->getString());
            }
        });
        return texts;
    }
    /// The names of the visible pictures under the node.
    static std::vector<std::string> picturesOf(engine::Node* node) {
        std::vector<std::string> names;
        node->walk([&](engine::Node& each) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(&each); sprite && visible(sprite)) {
                names.push_back(sprite->getPictureName());
            }
        });
        return names;
    }
    static bool visible(engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
    static bool contains(const std::vector<std::string>& all, const std::string& one) {
        return std::find(all.begin(), all.end(), one) != all.end();
    }

private:
    TemporaryFolder m_standIns;
};

}  // namespace mirufo::test
