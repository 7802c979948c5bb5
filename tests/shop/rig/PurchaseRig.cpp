// The game in a process of its own, played line by line from standard input, so that a test can kill it with
// SIGKILL at any step of a coin purchase and start it again on the same data folder, where the local server keeps
// its state.
//
//     shop-purchase-rig DATA_DIR ASSET_DIR
//
// Commands, each answered by one line that starts with "ok" (or "no"):
//     start                 from the launch to the coin shop, registering the first time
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

#include "api/records/VQAvatar.h"
#include "desktop/platform/DesktopDialog.h"
#include "desktop/platform/DesktopPlatform.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/storage/Settings.h"
#include "shop/VQInAppPurchaseManager.h"
#include "tools/player/Player.h"

namespace {

using mirufo::drive::Player;

std::string kept() {
    const engine::Settings& settings = *engine::Settings::getInstance();
    return settings.getString(VQInAppPurchaseManager::kDataKey).empty() ? "none" : "kept";
}

std::string waiting() {
    return engine::Settings::getInstance()->getString(VQInAppPurchaseManager::kWaitingKey).empty() ? "none" : "waiting";
}

bool sees(Player& player, const std::string& picture) {
    for (const auto& seen : player.look().pictures) {
        if (seen.name == picture || seen.name.ends_with("/" + picture)) return true;
    }
    return false;
}

/// Lets the game run until the picture shows, for at most `limit` seconds, and a little longer for its fade.
bool waitFor(Player& player, const std::string& picture, double limit = 30) {
    for (double waited = 0; waited < limit; waited += 0.1) {
        if (sees(player, picture)) {
            player.wait(0.4);
            return true;
        }
        player.wait(0.1);
    }
    return false;
}

/// The game from its launch to the coin shop: a new player registers and starts a life first; the main scene
/// takes up a purchase the last run kept.
bool start(Player& player) {
    if (engine::Settings::getInstance()->getString("loginkey").empty()) {
        if (!waitFor(player, "start_text_name.png")) return false;
        if (sees(player, "tutorial_start.png")) {
            player.tap({240, 160});
            player.wait(0.5);
        }
        player.tap({240, 186});
        if (!player.type("かいもの") || !player.press("common_game_btn_next.png")) return false;
        if (!waitFor(player, "start_text_sex.png") || !player.press("start_pin_women.png")) return false;
        if (!waitFor(player, "start_text_car.png") || !player.press("start_car_red.png")) return false;
        if (!waitFor(player, "start_text_check.png") || !player.press("start_btn_start.png")) return false;
    }
    if (!waitFor(player, "main_menu_close.png")) return false;
    player.wait(1);
    // The board's start-of-play windows come first; the menu lies above them.
    if (!player.press("main_menu_close.png") || !waitFor(player, "main_menu_btn_shop.png", 2)) return false;
    player.wait(0.5);
    if (!player.press("main_menu_btn_shop.png") || !waitFor(player, "shop_btn_coinshop.png", 2)) return false;
    if (!player.press("shop_btn_coinshop.png") || !waitFor(player, "coinshop_list_back1.png", 2)) return false;
    return true;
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
    std::string error;
    auto player = Player::start(options, error);
    if (!player) {
        std::cerr << error << "\n";
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        bool ok = true;
        std::string said;
        engine::InMemoryHttp& network = *engine::InMemoryHttp::getInstance();
        if (command == "start") {
            ok = start(*player);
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
