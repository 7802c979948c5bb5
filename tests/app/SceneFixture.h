#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "api/client/VQAPI.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/resources/VQResourceManager.h"
#include "desktop/platform/DesktopPlatform.h"
#include "engine/core/MissingAssets.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/render/InspectingRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {

inline constexpr const char* kGameServer = "http://game.test";
inline constexpr const char* kResourceServer = "http://resources.test/";

/// The status answer of a player in the middle of a life.
inline constexpr const char* kStatusAnswer =
    R"({"status":"OK","avatar":{"nickname":"はなこ","exp":3,"coin":12,"icode":"ABCD2345","itemid":4,"fitemid":-1,)"
    R"("itemmax":100,"pushkey":"","loveticket":2,"point":30},"life":{"id":7,"sex":"f","car":3,"money":1000,)"
    R"("roulette":4,"remain":120}})";

/// The game as the device runs it, with the build's art, a settings file of its own, and a game server whose
/// answers each test chooses by path. The resource server has no list, so the resources are taken as they are.
class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        // Each test starts as a new install would, though the records live for the whole program.
        *VQAvatar::getInstance() = VQAvatar{};
        *VQLife::getInstance() = VQLife{};
        // The art is made at twice the design size, as the application says at launch.
        engine::Director::shared().setContentScaleFactor(2);
        engine::Files& files = *engine::Files::getInstance();
        engine::Texture::setPathResolver(
            [](const std::string& name) { return engine::Files::getInstance()->fullPath(name); });
        files.setAssetRoot(MIRUFO_ASSET_DIR);
        files.setSearchPaths({"hd"});
        std::filesystem::create_directories(folder / "writable");
        files.setWritablePath((folder / "writable").string());
        // Our list as new as the package's: nothing to copy.
        std::filesystem::copy_file(std::string(MIRUFO_ASSET_DIR) + "/hd/res.json", folder / "writable/res.json");
        engine::Settings::getInstance()->open((folder / "settings.json").string());
        desktop::DesktopPlatform& platform = desktop::DesktopPlatform::shared();
        platform.install();
        platform.setOpensForReal(false);
        VQResourceManager::getInstance()->setDefinitionFactor("hd");
        VQResourceManager::getInstance()->setResourceURL(kResourceServer);
        g_oAPI.setServerURL(kGameServer);
        engine::InMemoryHttp::getInstance()->route(kResourceServer, engine::HttpAnswer{404, ""});
        engine::InMemoryHttp::getInstance()->route(kGameServer, [this](const engine::HttpCall& call) {
            calls.push_back(call);
            const std::string path = call.url.substr(std::string(kGameServer).size());
            const auto answer = answers.find(path);
            if (answer == answers.end()) return engine::HttpAnswer{404, ""};
            return engine::HttpAnswer{200, answer->second};
        });
    }

    void TearDown() override {
        // A placeholder drawn is a picture that the art lacks.
        // TODO: the board brings the car sheet and the trophy book its own.
        const std::set<std::string> notYetMade = {"main_carsheet.plist", "trophysheet0-36.plist", "main_car_1.png",
                                                  "main_car_2.png",      "main_car_3.png",        "main_car_4.png",
                                                  "main_car_5.png",      "main_car_6.png"};
        for (const std::string& name : engine::missingAssets()) {
            const auto slash = name.find_last_of('/');
            const std::string file = name.substr(slash == std::string::npos ? 0 : slash + 1);
            EXPECT_TRUE(notYetMade.count(file)) << "missing: " << name;
        }
        if (engine::Scene* scene = engine::Director::shared().getRunningScene()) scene->removeAllChildren();
        frames(2);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::shared().step(1.f / 60);
            engine::Director::shared().endFrame();
        }
    }
    void seconds(double time) { frames(static_cast<int>(std::lround(time * 60))); }
    /// Steps until `done` holds, for at most `limit` seconds of game time.
    bool runUntil(const std::function<bool()>& done, double limit = 20) {
        for (int frame = 0; frame < limit * 60; ++frame) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    std::vector<engine::InspectingRenderer::Seen> seen() const {
        engine::InspectingRenderer inspector;
        engine::Director::shared().draw(inspector);
        return inspector.seen();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const auto& thing : seen()) {
            if (thing.content == engine::Renderer::Content::text) found.push_back(thing.name);
        }
        return found;
    }
    bool showsText(const std::string& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    /// The box of the top-most picture of that file name, if one is seen.
    std::optional<engine::Rect> picture(const std::string& name) const {
        const auto all = seen();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->content == engine::Renderer::Content::text) continue;
            const auto slash = it->name.find_last_of('/');
            if (it->name.substr(slash == std::string::npos ? 0 : slash + 1) == name) return it->box;
        }
        return std::nullopt;
    }
    bool shows(const std::string& name) const { return picture(name).has_value(); }
    void tap(engine::Point at) {
        const engine::Ref<engine::Touch> touch = engine::Touch::create(m_nextTouch++, at);
        engine::TouchDispatcher::shared().touchBegan(touch);
        frames(1);
        engine::TouchDispatcher::shared().touchEnded(touch);
        frames(1);
    }
    /// Taps the middle of the top-most picture of that name; false when none is seen.
    bool press(const std::string& name) {
        const auto box = picture(name);
        if (box) tap(box->centre());
        return box.has_value();
    }

    /// The paths asked for, in order.
    std::vector<std::string> paths() const {
        std::vector<std::string> found;
        for (const auto& call : calls) found.push_back(call.url.substr(std::string(kGameServer).size()));
        return found;
    }
    /// The board's own requests: its squares, the players on it and the screens of the start of play.
    const std::set<std::string> boardPaths{"/getMasu.api", "/getFriendOnMap.api", "/getTopicsInfo.api",
                                           "/getPresent.api"};
    /// The same without the board's own requests, which it sends as soon as it is built.
    std::vector<std::string> ownPaths() const {
        std::vector<std::string> own;
        for (const std::string& path : paths()) {
            if (!boardPaths.count(path)) own.push_back(path);
        }
        return own;
    }
    std::size_t count(const std::string& path) const {
        const auto all = paths();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), path));
    }
    const engine::HttpCall* lastCall(const std::string& path) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->url == kGameServer + path) return &*it;
        }
        return nullptr;
    }

    TemporaryFolder folder;
    std::map<std::string, std::string> answers = {
        {"/getMaintenance.api", R"({"status":"NG"})"},
        {"/getEntranceLimit.api", R"({"status":"NG"})"},
        {"/regist.api", R"({"status":"OK","key":"NEWKEY"})"},
        {"/login.api", R"({"status":"OK","seriallogindays":1,"totallogindays":1,"nexttotalloginbonusdays":10,)"
                       R"("serialloginbonus":[],"totalloginbonus":[],"event":[]})"},
        {"/getStatus.api", kStatusAnswer},
        {"/getFriendApplyed.api", R"({"status":"OK","friendlist":[]})"},
        {"/onStartSelection.api", R"({"status":"OK"})"},
        {"/registPushKey.api", R"({"status":"OK"})"},
        {"/chkCampaignEnable.api", R"({"status":"OK","campaign":0})"},
    };
    std::vector<engine::HttpCall> calls;

private:
    int m_nextTouch = 1;
};

}  // namespace mirufo::test
