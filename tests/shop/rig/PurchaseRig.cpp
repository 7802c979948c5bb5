// The coin shop on its own in a process of its own, played line by line from standard input, so that a test can
// kill it with SIGKILL at any step of a purchase and start it again on the same data folder and server state.
//
//     shop-purchase-rig DATA_DIR ASSET_DIR
//
// Commands, each answered by one line that starts with "ok" (or "no"):
//     start                 logs in (registering the first time), takes the kept purchase up as the main scene
//                           does, and opens the coin shop
//     wait SECONDS          lets game time pass
//     press PICTURE         taps the top-most picture of that name;  tap X Y  a tap there
//     confirm               answers the store's own question with "buy"
//     hold | release | drop | spoil
//                           what the network does to the answers from now on
//     state                 "ok KEPT WAITING COINS": what the device keeps, and the coins the account shows
//     look                  the pictures on show;  shot FILE  a screenshot

#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>

#include "api/client/VQAPI.h"
#include "api/client/VQAPIIndicatorLayer.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "app/widgets/VQLayer.h"
#include "desktop/platform/DesktopDialog.h"
#include "desktop/platform/DesktopPlatform.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "shop/VQChargingItemLayer.h"
#include "shop/VQInAppPurchaseManager.h"
#include "tests/shop/InMemoryServer.h"
#include "tools/player/Player.h"

namespace {

using mirufo::drive::Player;

/// Hears the few requests the rig makes itself.
class Login : public engine::Object, public VQAPIDelegate {
public:
    void registCompleted(picojson::object* result, VQAPIError* error) override {
        const Answer answer{result, error};
        if (!answer.ok()) return;
        engine::Settings::getInstance()->setString("loginkey", answer.text("key"));
        engine::Settings::getInstance()->flush();
    }
};

std::string kept() {
    const engine::Settings& settings = *engine::Settings::getInstance();
    return settings.getString(VQInAppPurchaseManager::kDataKey).empty() ? "none" : "kept";
}

std::string waiting() {
    return engine::Settings::getInstance()->getString(VQInAppPurchaseManager::kWaitingKey).empty() ? "none" : "waiting";
}

void start(Player& player) {
    static const engine::Ref<Login> login = engine::make<Login>();
    auto& platform = mirufo::desktop::DesktopPlatform::shared();
    platform.setOpensForReal(false);
    platform.install();
    platform.setDataFolder(
        engine::Settings::getInstance()->getPath().substr(0, engine::Settings::getInstance()->getPath().rfind('/')));
    if (engine::Settings::getInstance()->getString("loginkey").empty()) {
        g_oAPI.regist(login, "かいもの", "f");
        player.wait(0.2);
    }
    g_oAPI.getStatus(login);
    player.wait(0.2);
    // The main scene, as far as a purchase needs it: the menu's layer with the coin shop, the busy overlay, and the
    // kept purchase taken up.
    engine::Scene* scene = engine::Scene::create();
    KelKit::KELView* root = KelKit::KELView::create();
    scene->addChild(root);
    VQLayer* menu = VQLayer::create();
    root->addChild(menu, 4000, 4000);
    root->addChild(VQAPIIndicatorLayer::create(), 5000, 5000);
    engine::Director::shared().replaceScene(scene);
    player.wait(0.1);
    VQInAppPurchaseManager::getInstance()->resendStoredPurchase();
    menu->addLayer(VQChargingItemLayer::create(VQChargingItemLayerFromTypeShop, nullptr));
    player.wait(0.5);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: shop-purchase-rig DATA_DIR ASSET_DIR\n";
        return 2;
    }
    mirufo::host::Options options;
    options.dataDir = argv[1];
    options.assetDir = argv[2];
    options.seed = 3;
    // The server is the rig's own, in its data folder, so that a test can read what it credited.
    options.apiUrl = mirufo::test::InMemoryServer::kUrl;
    options.resourceUrl = options.realtimeUrl = "http://unused.invalid";
    std::string error;
    auto player = Player::start(options, error);
    if (!player) {
        std::cerr << error << "\n";
        return 1;
    }
    mirufo::test::InMemoryServer server(std::filesystem::path(argv[1]) / "server");
    g_oAPI.setServerURL(mirufo::test::InMemoryServer::kUrl);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        bool ok = true;
        std::string said;
        engine::InMemoryHttp& network = *engine::InMemoryHttp::getInstance();
        if (command == "start") {
            start(*player);
        } else if (command == "wait") {
            double seconds = 0;
            words >> seconds;
            player->wait(seconds);
        } else if (command == "press") {
            std::string picture;
            words >> picture;
            ok = player->press(picture);
            player->wait(0.3);
        } else if (command == "tap") {
            float x = 0, y = 0;
            words >> x >> y;
            player->tap({x, y});
            player->wait(0.3);
        } else if (command == "confirm") {
            auto* dialog = mirufo::desktop::DesktopPlatform::shared().topDialog();
            ok = dialog != nullptr;
            if (dialog) dialog->answer(1);
            player->wait(0.1);
        } else if (command == "hold") {
            network.hold();
        } else if (command == "release") {
            network.release();
            player->wait(0.2);
        } else if (command == "drop") {
            network.drop();
        } else if (command == "spoil") {
            network.spoil();
        } else if (command == "shot") {
            std::string file;
            words >> file;
            ok = player->shot(file);
        } else if (command == "look") {
            for (const auto& seen : player->look().pictures) said += " " + seen.name;
        } else if (command == "state") {
            said = " " + kept() + " " + waiting() + " " + std::to_string(VQAvatar::getInstance()->getCoin());
        } else {
            ok = false;
        }
        std::cout << (ok ? "ok" : "no") << said << std::endl;
    }
    return 0;
}
