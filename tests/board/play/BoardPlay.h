#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMapLayer.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/player/Player.h"

namespace mirufo::test {

/// Answers of the requests a test sends itself, by request.
struct Answers : engine::Object, VQAPIDelegate {
    void registCompleted(picojson::object* result, VQAPIError*) override {
        if (result) key = JsonReader(result).text("key");
    }
    void onStartSelectionCompleted(picojson::object* result, VQAPIError*) override { started = result != nullptr; }
    void getStatusCompleted(picojson::object* result, VQAPIError*) override { status = result != nullptr; }
    std::string key;
    bool started = false;
    bool status = false;
};

/// The real game on the local server, with a new player at the start of a life and the board on a scene of its
/// own, as the main scene will hold it.
class BoardPlay : public ::testing::Test {
protected:
    void SetUp() override {
        player = startPlayer(m_folder / "data", 7);
        ASSERT_TRUE(player);
        // The local server that the player runs in memory.
        g_oAPI.setServerURL("http://local.mirufo.invalid");
        // Nothing to show at the start of play, and no news: the board is left to itself.
        for (const char* path : {"/getTopicsInfo.api", "/getPresent.api"}) {
            engine::InMemoryHttp::getInstance()->route(std::string("http://local.mirufo.invalid") + path,
                                                       engine::HttpAnswer{200, R"({"status":"NG"})"});
        }
        engine::InMemoryHttp::getInstance()->route("http://local.mirufo.invalid/getTelop.api",
                                                   engine::HttpAnswer{200, R"({"status":"OK","telop":[]})"});
        routeAnswers();
        answers = engine::make<Answers>();
        g_oAPI.regist(answers, "みるく", "m");
        player->wait(0.2);
        ASSERT_FALSE(answers->key.empty());
        engine::Settings::getInstance()->setString("loginkey", answers->key);
        g_oAPI.onStartSelection(answers, "m", "4");
        player->wait(0.2);
        ASSERT_TRUE(answers->started);
        g_oAPI.getStatus(answers);
        player->wait(0.2);
        ASSERT_TRUE(answers->status);
    }

    void TearDown() override {
        if (VQGameLayer::isInstance()) {
            VQGameLayer::getInstance()->removeFromParent();
            VQGameLayer::resetInstance();
        }
        answers = nullptr;
        player.reset();
    }

    /// A test's own answers, routed before the status answer builds the board.
    virtual void routeAnswers() {}

    /// The board on a fresh scene, with its first answers in.
    VQGameLayer* showBoard() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
        scene->addChild(VQGameLayer::getInstance(), 2000, 2000);
        player->wait(1.5);
        return VQGameLayer::getInstance();
    }

    VQGameMapLayer* mapView() const {
        return VQGameLayer::getInstance()->getChildByTag<VQGameMapLayer>(VQGameLayer::kMapViewTag);
    }

    void shot(const std::string& name) {
        const char* folder = std::getenv("MIRUFO_SHOTS");
        if (folder) player->shot((std::filesystem::path(folder) / name).string());
    }

    TemporaryFolder m_folder;
    std::unique_ptr<drive::Player> player;
    engine::Ref<Answers> answers;
};

}  // namespace mirufo::test
