#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <picojson.h>

#include "api/client/VQAPI.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/VQLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "desktop/platform/DesktopPlatform.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/net/InMemoryWebSocket.h"
#include "engine/platform/Display.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "engine/text/DigitLabel.h"
#include "love/socket/VQSocketManager.h"
#include "tests/app-widgets/WidgetFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {

/// What the realtime server heard from the game: one message.
struct Heard {
    picojson::object fields;
    std::string type() const { return text("type"); }
    std::string text(const std::string& key) const {
        const auto found = fields.find(key);
        return found != fields.end() && found->second.is<std::string>() ? found->second.get<std::string>() : "";
    }
    double number(const std::string& key) const {
        const auto found = fields.find(key);
        return found != fields.end() && found->second.is<double>() ? found->second.get<double>() : -9999;
    }
};

/// The LOVE time screens on a running scene with the game's art. The realtime server and the game server are the
/// test's own: it answers the requests by path and says the realtime messages itself. A screen of the board is
/// shown on a layer that stands in for the board's queue; the main-menu overlay is on the scene, as in the game.
class LoveScreenTest : public WidgetTest {
protected:
    static constexpr const char* kServer = "http://love.test";
    static constexpr const char* kRealtime = "ws://love-realtime.test/";
    static constexpr int kOwnLife = 7;

    void SetUp() override {
        if (std::getenv("MIRUFO_SHOT_DIR")) {
            engine::TextureCache::shared().removeAllTextures();
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            std::string error;
            display = engine::Display::open({.hidden = true, .driver = "software"}, error);
            ASSERT_TRUE(display) << error;
        }
        WidgetTest::SetUp();
        // Pictures of the friends' lists, which their own art brings.
        standIn("subfriend_list_back.png", "propose_check_back_f.png");
        standIn("friend_list_name.png", "lovegame_my_name.png");
        standIn("friend_list_heart.png", "lovegame_heart.png");
        standIn("friend_icon_company.png", "lovegame_heart.png");
        standIn("friend_icon_friend.png", "lovegame_heart.png");
        standIn("friend_icon_married.png", "lovegame_heart.png");
        standIn("friend_detail_partner.png", "propose_answer_ok.png");
        engine::Settings::getInstance()->open((folder / "settings.json").string());
        // The help pictures have been seen.
        for (const char* key : {"manual_lovetime2", "manual_lovegame1", "manual_lovegame2", "manual_lovegame3"}) {
            engine::Settings::getInstance()->setBool(key, true);
        }
        desktop::DesktopPlatform::shared().install();
        desktop::DesktopPlatform::shared().setOpensForReal(false);

        *VQLife::getInstance() = VQLife{};
        *VQAvatar::getInstance() = VQAvatar{};
        VQLife* life = VQLife::getInstance();
        life->setID(kOwnLife);
        life->setSex("m");
        life->setCar(4);
        VQAvatar* avatar = VQAvatar::getInstance();
        avatar->setNickName("たろう");
        avatar->setItemID(1);
        avatar->setFItemID(101);
        avatar->setLoveTicket(2);

        g_oAPI.setServerURL(kServer);
        engine::InMemoryHttp::getInstance()->route(kServer, [this](const engine::HttpCall& call) {
            const std::string path = call.url.substr(std::string(kServer).size());
            requests.push_back(path);
            bodies.push_back(call.body);
            const auto answer = answers.find(path);
            if (answer == answers.end()) return engine::HttpAnswer{404, ""};
            return engine::HttpAnswer{200, answer->second};
        });
        g_oAPI.setRealtimeURL(kRealtime);
        engine::InMemoryWebSocket::getInstance()->route(kRealtime, [this](std::shared_ptr<engine::WebSocketPeer> p) {
            peer = p;
            p->onMessage = [this](const std::string& text) {
                picojson::value value;
                picojson::parse(value, text);
                if (value.is<picojson::object>()) heard.push_back({value.get<picojson::object>()});
            };
            p->onClose = [this] { closed = true; };
        });

        // As the main scene holds them: one view over the board's queue and the main-menu overlay.
        KelKit::KELView* main = KelKit::KELView::create();
        scene->addChild(main);
        host = VQLayer::create();
        main->addChild(host, 2000);
        main->addChild(VQAvatarLayer::getInstance(), 4000);
        main->addChild(VQManualLayer::getInstance(), VQManualLayer::kZOrder);
    }

    void TearDown() override {
        VQManualLayer::getInstance()->hide();
        VQAvatarLayer::getInstance()->removeAllLayer();
        host->removeAllLayer();
        frames(2);
        VQSocketManager::getInstance()->closeSock();
        engine::InMemoryHttp::getInstance()->unroute(kServer);
        engine::InMemoryWebSocket::getInstance()->unroute(kRealtime);
        WidgetTest::TearDown();
    }

    /// The realtime server says a message; it arrives at the next frame.
    void say(const std::string& json) {
        ASSERT_TRUE(peer) << "nobody is connected";
        peer->send(json);
        frames(2);
    }
    /// The messages of that type that the game sent.
    std::vector<Heard> told(const std::string& type) const {
        std::vector<Heard> found;
        for (const Heard& each : heard) {
            if (each.type() == type) found.push_back(each);
        }
        return found;
    }
    std::vector<std::string> toldTypes() const {
        std::vector<std::string> types;
        for (const Heard& each : heard) {
            if (each.type() != "ping") types.push_back(each.type());
        }
        return types;
    }
    int asked(const std::string& path) const {
        return static_cast<int>(std::count(requests.begin(), requests.end(), path));
    }

    /// Taps the middle of a node through the touch dispatcher and lets the deferred steps run.
    void tapOn(engine::Node* node) {
        ASSERT_TRUE(node);
        tap(centreOf(node));
        frames(3);
    }
    /// The visible button of that tag under the node, the last in drawing order.
    static KelKit::KELButtonView* button(engine::Node* under, int tag) {
        KelKit::KELButtonView* found = nullptr;
        if (!under) return nullptr;
        under->walk([&](engine::Node& node) {
            if (auto* each = dynamic_cast<KelKit::KELButtonView*>(&node);
                each && each->getTag() == tag && visible(each)) {
                found = each;
            }
        });
        return found;
    }
    /// The visible button whose picture has that name.
    static KelKit::KELButtonView* buttonOf(engine::Node* under, const std::string& picture) {
        KelKit::KELButtonView* found = nullptr;
        if (!under) return nullptr;
        under->walk([&](engine::Node& node) {
            auto* each = dynamic_cast<KelKit::KELButtonView*>(&node);
            if (!each || !visible(each)) return;
            if (auto* sprite = dynamic_cast<engine::Sprite*>(each->getSprite());
                sprite && sprite->getPictureName().ends_with(picture)) {
                found = each;
            }
        });
        return found;
    }
    /// With MIRUFO_SHOT_DIR set, the screen as the player sees it goes to NAME.png there.
    void shot(const std::string& name) {
        const char* dir = std::getenv("MIRUFO_SHOT_DIR");
        if (!dir || !display) return;
        display->drawFrame(false);
        display->saveScreenshot(std::string(dir) + "/" + name + ".png");
    }
    /// The visible digit labels under the node.
    static std::vector<std::string> digitsOf(engine::Node* node) {
        std::vector<std::string> found;
        node->walk([&](engine::Node& each) {
            if (auto* digits = dynamic_cast<engine::DigitLabel*>(&each); digits && visible(digits)) {
                found.push_back(digits->getString());
            }
        });
        return found;
    }
    static bool hasPicture(engine::Node* node, const std::string& name) {
        for (const std::string& each : picturesOf(node)) {
            if (each.ends_with(name)) return true;
        }
        return false;
    }

    TemporaryFolder folder;
    std::map<std::string, std::string> answers;
    std::vector<std::string> requests;
    std::vector<std::string> bodies;
    std::shared_ptr<engine::WebSocketPeer> peer;
    std::vector<Heard> heard;
    bool closed = false;
    engine::Ref<VQLayer> host;
    std::unique_ptr<engine::Display> display;
};

}  // namespace mirufo::test
