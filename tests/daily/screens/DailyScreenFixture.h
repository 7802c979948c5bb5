#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <picojson.h>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/VQLayer.h"
#include "desktop/platform/DesktopPlatform.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/platform/Display.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "server/core/Core.h"
#include "tests/app-widgets/WidgetFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {

/// One request that a screen sent: its path and its form body.
struct Sent {
    std::string path;
    std::string body;
};

/// The day's screens on a running scene with the game's art, against the local game server in memory on a set
/// clock, with one registered player in a life. A screen is shown on a layer that stands in for the board's
/// queue; a test may put its own answer in place of the server's for a path.
class DailyScreenTest : public WidgetTest {
protected:
    static constexpr const char* kServer = "http://daily.test";
    // 2027-01-15 03:00 UTC.
    static constexpr std::int64_t kStart = 1'800'000'000'000;

    void SetUp() override {
        // Pictures are made for the display that is open when they load, so a display for shots comes first.
        if (std::getenv("MIRUFO_SHOT_DIR")) {
            engine::TextureCache::shared().removeAllTextures();
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            std::string error;
            display = engine::Display::open({.hidden = true, .driver = "software"}, error);
            ASSERT_TRUE(display) << error;
        }
        WidgetTest::SetUp();
        engine::Settings::getInstance()->open((folder / "settings.json").string());
        desktop::DesktopPlatform::shared().install();
        desktop::DesktopPlatform::shared().setOpensForReal(false);
        core = std::make_unique<server::Core>(
            server::Config{.dataDir = folder / "server",
                           .content = MIRUFO_CONTENT_DIR,
                           .extraHandlers =
                               [](server::Registry& registry) {
                                   // The board's own action request stands in until the board brings it.
                                   if (!registry.route("/onAction.api")) {
                                       registry.api("/onAction.api", server::Access::account,
                                                    [](server::Call&) { return server::Reply::ok(); });
                                   }
                               }},
            clock, 7);
        g_oAPI.setServerURL(kServer);
        engine::InMemoryHttp::getInstance()->route(kServer, [this](const engine::HttpCall& call) {
            const std::string path = call.url.substr(std::string(kServer).size());
            sent.push_back({path, call.body});
            if (const auto own = answers.find(path); own != answers.end()) return engine::HttpAnswer{200, own->second};
            server::Request request = server::Request::api(path);
            request.body = call.body;
            request.headers["x-key"] = key;
            const server::Answer answer = core->handle(request);
            return engine::HttpAnswer{answer.status, answer.body, {}};
        });
        key = serverPost("/regist.api", {{"nickname", "みるく"}, {"sex", "f"}}).get("key").to_str();
        engine::Settings::getInstance()->setString("loginkey", key);
        serverPost("/onStartSelection.api", {{"sex", "f"}, {"car", "3"}});
        fillRecords();
        // The overlay that the main scene brings, which the reward popups queue on.
        popupsBefore = queuedOnOverlay();
        host = VQLayer::create();
        scene->addChild(host);
    }

    void TearDown() override {
        engine::InMemoryHttp::getInstance()->unroute(kServer);
        VQAvatarLayer::getInstance()->removeAllLayer();
        WidgetTest::TearDown();
    }

    /// A request straight to the server, as another program would send it.
    picojson::value serverPost(const std::string& path, const server::form::Fields& fields = {}) {
        const server::Answer answer = core->handle(server::Request::api(path, fields, key));
        picojson::value value;
        picojson::parse(value, answer.body);
        return value;
    }
    /// The account and the life as the status answer has them.
    void fillRecords() {
        const picojson::value status = serverPost("/getStatus.api");
        const picojson::object& object = status.get<picojson::object>();
        const JsonReader reader(&object);
        VQAvatar::getInstance()->fill(*reader.object("avatar"));
        VQLife::getInstance()->fill(*reader.object("life"), std::time(nullptr));
    }
    void editAccount(const std::function<void(server::World&, server::Account&)>& change) {
        core->inspect([&](server::World& world) { change(world, world.state().accounts.back()); });
    }

    /// Shows the screen on the stand-in queue and lets a few frames pass, answers delivered.
    template <class Screen>
    Screen* show(Screen* screen) {
        host->addLayer(screen);
        frames(3);
        return screen;
    }
    bool showing(KelKit::KELView* screen) const { return host->getCurrentView() == screen; }

    /// Taps the centre of a node, through the touch dispatcher, and lets the deferred steps run.
    void tapOn(engine::Node* node) {
        ASSERT_TRUE(node);
        tap(centreOf(node));
        frames(3);
    }
    /// The visible button of that tag under the node, top-most last in drawing order.
    static KelKit::KELButtonView* button(engine::Node* under, int tag) {
        KelKit::KELButtonView* found = nullptr;
        under->walk([&](engine::Node& node) {
            if (auto* each = dynamic_cast<KelKit::KELButtonView*>(&node);
                each && each->getTag() == tag && visible(each)) {
                found = each;
            }
        });
        return found;
    }
    /// With MIRUFO_SHOT_DIR set, the screen as the player sees it goes to NAME.png there, to be looked at.
    void shot(const std::string& name) {
        const char* dir = std::getenv("MIRUFO_SHOT_DIR");
        if (!dir || !display) return;
        display->drawFrame(false);
        display->saveScreenshot(std::string(dir) + "/" + name + ".png");
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const Sent& each : sent) out.push_back(each.path);
        return out;
    }
    /// The reward popups queued on the main-menu overlay since the test began, the shown one included.
    int popupCount() const { return queuedOnOverlay() - popupsBefore; }
    static int queuedOnOverlay() {
        VQAvatarLayer* overlay = VQAvatarLayer::getInstance();
        return overlay->getQueueCount() + (overlay->getCurrentView() ? 1 : 0);
    }

    TemporaryFolder folder;
    server::SetClock clock{kStart};
    std::unique_ptr<server::Core> core;
    std::string key;
    std::vector<Sent> sent;
    std::map<std::string, std::string> answers;
    engine::Ref<VQLayer> host;
    int popupsBefore = 0;
    std::unique_ptr<engine::Display> display;
};

}  // namespace mirufo::test
