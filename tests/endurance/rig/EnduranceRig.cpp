// The game in a process of its own, played line by line from standard input, so that a test can kill it with
// SIGKILL at any moment and start it again on the same data folder, where the server keeps its state too.
//
//     endurance-rig DATA_DIR ASSET_DIR SEED [update] [spoil=NAME]
//
// With "update" the resource server offers a newer version of every fourth file of its list, the first among them;
// each picture of them carries the marker "#update" after its own bytes, so that one left at the package's version
// shows. With "spoil=NAME" every answer, the resource server's too, is spoiled in that way of the spoiler's table.
//
// It says "ok ready" once the game has started. Commands, each answered by one line that starts with "ok" or "no":
//     board NICKNAME    plays on to the board, registering the first time
//     wait SECONDS      lets game time pass
//     flushes COUNT     sets and flushes the settings COUNT times: "endurance_count" to 1, 2, …, and
//                       "endurance_text" to as many copies of its count, so that the two always agree
//     music COUNT       switches the music off and on COUNT times in the options, as a player does
//     tap X Y           a tap there
//     shot FILE         a screenshot

#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include <picojson.h>

#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "tests/endurance/Spoils.h"
#include "tools/bench/AmendedServer.h"
#include "tools/bench/Tour.h"

namespace {

using mirufo::drive::Player;
namespace tour = mirufo::tour;

constexpr auto kMarker = "#update";

/// The files of the package list that the update renews: every fourth, the first among them.
std::set<std::string>& renewed() {
    static std::set<std::string> names;
    return names;
}

/// The resource list one version on, every fourth file in it newer.
void newerList(engine::HttpAnswer& answer) {
    tour::amendBody(answer, [](picojson::value& list) {
        if (!list.is<picojson::object>()) return;
        auto& object = list.get<picojson::object>();
        object["version"] = picojson::value(object["version"].is<double>() ? object["version"].get<double>() + 1 : 1);
        if (!object["list"].is<picojson::array>()) return;
        std::size_t index = 0;
        for (picojson::value& entry : object["list"].get<picojson::array>()) {
            if (!entry.is<picojson::object>() || index++ % 4 != 0) continue;
            auto& file = entry.get<picojson::object>();
            file["v"] = picojson::value(file["v"].is<double>() ? file["v"].get<double>() + 1 : 1);
            if (file["n"].is<std::string>()) renewed().insert(file["n"].get<std::string>());
        }
    });
}

void offerUpdate(const std::string& path, engine::HttpAnswer& answer) {
    if (!path.starts_with("/hd/") || answer.code != 200) return;
    const std::string name = path.substr(4);
    if (name == "res.json") {
        newerList(answer);
    } else if (name.ends_with(".png") && renewed().contains(name)) {
        answer.body += kMarker;
    }
}

void flushes(int count) {
    engine::Settings& settings = *engine::Settings::getInstance();
    for (int i = 1; i <= count; ++i) {
        std::string text;
        for (int copy = 0; copy < i % 200 + 1; ++copy) text += std::to_string(i) + " ";
        settings.setInt("endurance_count", i);
        settings.setString("endurance_text", text);
        settings.flush();
    }
}

bool music(Player& player, int count) {
    if (!tour::open(player, tour::screen("music"))) return false;
    for (int i = 0; i < count; ++i) {
        if (!player.press("other_bgm_btn_off_off.png") && !player.press("other_bgm_btn_on_off.png")) return false;
        player.wait(0.2);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: endurance-rig DATA_DIR ASSET_DIR SEED [update]\n";
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    tour::AmendedServer server(argv[1], argv[2], seed);
    for (int i = 4; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "update") server.amendAnswer = offerUpdate;
        if (!word.starts_with("spoil=")) continue;
        for (const mirufo::test::Spoil& spoil : mirufo::test::answerSpoils()) {
            if (word.substr(6) != spoil.name) continue;
            server.amendAnswer = [&spoil](const std::string&, engine::HttpAnswer& answer) { spoil.change(answer); };
        }
    }
    std::string error;
    auto player = Player::start(server.options(seed), error);
    if (!player) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << "ok ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        bool ok = true;
        if (command == "board") {
            std::string nickname;
            words >> nickname;
            ok = tour::reachBoard(*player, nickname);
        } else if (command == "wait") {
            double seconds = 0;
            words >> seconds;
            player->wait(seconds);
        } else if (command == "flushes") {
            int count = 0;
            words >> count;
            flushes(count);
        } else if (command == "music") {
            int count = 0;
            words >> count;
            ok = music(*player, count);
        } else if (command == "tap") {
            float x = 0, y = 0;
            words >> x >> y;
            player->tap({x, y});
        } else if (command == "shot") {
            std::string file;
            words >> file;
            ok = player->shot(file);
        } else {
            ok = false;
        }
        std::cout << (ok ? "ok" : "no") << std::endl;
    }
    return 0;
}
