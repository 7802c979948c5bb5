#include "tests/items/play/ItemJourney.h"

#include <cstdlib>

namespace mirufo::test {
namespace {

std::string baseName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

/// What other parts of the game still owe.
const std::vector<std::string> kNotYetMade = {"main_carsheet.plist", "main_car_6.png"};

}  // namespace

void ItemJourney::SetUp() {
    host::Options options;
    options.dataDir = (folder / "data").string();
    options.assetDir = MIRUFO_ASSET_DIR;
    options.seed = 7;
    std::string error;
    player = drive::Player::start(options, error);
    ASSERT_TRUE(player) << error;
    ASSERT_TRUE(waitFor("start_text_name.png"));
    if (sees("tutorial_start.png")) tap({240, 160});
    tap({240, 186});
    ASSERT_TRUE(player->type("みるく"));
    ASSERT_TRUE(press("common_game_btn_next.png"));
    ASSERT_TRUE(waitFor("start_text_sex.png"));
    ASSERT_TRUE(press("start_pin_women.png"));
    ASSERT_TRUE(waitFor("start_text_car.png"));
    ASSERT_TRUE(press("start_car_red.png"));
    ASSERT_TRUE(waitFor("start_text_check.png"));
    ASSERT_TRUE(press("start_btn_start.png"));
    ASSERT_TRUE(waitFor("main_menu_close.png"));
    player->wait(1);
}

bool ItemJourney::sees(const std::string& picture) {
    const auto look = player->look();
    return std::any_of(look.pictures.begin(), look.pictures.end(),
                       [&](const auto& seen) { return baseName(seen.name) == picture; });
}

bool ItemJourney::reads(const std::string& text) {
    const auto look = player->look();
    return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
}

bool ItemJourney::waitFor(const std::string& picture, double limit) {
    for (double waited = 0; waited < limit; waited += 0.1) {
        if (sees(picture)) {
            player->wait(0.4);
            return true;
        }
        player->wait(0.1);
    }
    return false;
}

bool ItemJourney::press(const std::string& picture) {
    const bool pressed = player->press(picture);
    player->wait(0.5);
    return pressed;
}

void ItemJourney::tap(engine::Point at, double wait) {
    player->tap(at);
    player->wait(wait);
}

std::vector<std::string> ItemJourney::missing() {
    std::vector<std::string> missing;
    for (const std::string& name : player->look().missing) {
        if (std::find(kNotYetMade.begin(), kNotYetMade.end(), baseName(name)) == kNotYetMade.end()) {
            missing.push_back(name);
        }
    }
    return missing;
}

void ItemJourney::shot(const std::string& name) {
    // Screenshots go where the developer asks for them, and nowhere by default.
    if (const char* folder = std::getenv("MIRUFO_SHOTS")) player->shot(std::string(folder) + "/" + name + ".png");
}

void ItemJourney::openItemBox() {
    if (!sees("main_menu_btn_item.png")) {
        ASSERT_TRUE(press("main_menu_close.png"));
    }
    ASSERT_TRUE(press("main_menu_btn_item.png"));
    ASSERT_TRUE(waitFor("itembox_back.png"));
}

}  // namespace mirufo::test
