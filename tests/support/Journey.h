#pragma once

// What the journeys through the whole game share, so that a new journey finds it here rather than copying it: a
// new player's road from the first launch to the board, and the files of the game and of the server as they were last
// written. What the player sees is read with the tour's own words (tools/bench/Tour.h): `tour::sees`, `tour::reads`,
// `tour::onTop`, `tour::waitFor`, `tour::reachBoard`, `tour::returnToBoard`, and `tour::open` with the screens of
// `tour::screens()`.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <picojson.h>

#include "tools/bench/Tour.h"
#include "tools/player/Player.h"

namespace mirufo::test {

/// Someone new to the game, as the start screens ask.
struct Newcomer {
    std::string nickname;
    /// "start_pin_men.png" or "start_pin_women.png".
    std::string sexPin = "start_pin_women.png";
    /// One of the car buttons, "start_car_red.png", "start_car_blue.png", "start_car_green.png" ...
    std::string carButton = "start_car_red.png";
};

/// A new player's road from the first launch to the confirmation of the new life, which waits for its start
/// button: the help of the first screen, the nickname, the sex and the car.
inline void registerAndChoose(drive::Player& player, const Newcomer& who) {
    ASSERT_TRUE(tour::waitFor(player, "start_text_name.png"));
    // The help of the first screen goes at the first tap.
    if (tour::sees(player, "tutorial_start.png")) {
        player.tap({240, 160});
        player.wait(0.5);
    }
    player.tap({240, 186});
    ASSERT_TRUE(player.type(who.nickname));
    ASSERT_TRUE(player.press("common_game_btn_next.png"));
    ASSERT_TRUE(tour::waitFor(player, "start_text_sex.png"));
    ASSERT_TRUE(player.press(who.sexPin));
    ASSERT_TRUE(tour::waitFor(player, "start_text_car.png"));
    ASSERT_TRUE(player.press(who.carButton));
    ASSERT_TRUE(tour::waitFor(player, "start_text_check.png"));
}

/// The same road on to the board: the new life is started, and the board's menu tab shows. The start of play
/// (topics, login bonuses, events) is left as it comes; `tour::returnToBoard` goes through it.
inline void registerAndStart(drive::Player& player, const Newcomer& who) {
    ASSERT_NO_FATAL_FAILURE(registerAndChoose(player, who));
    ASSERT_TRUE(player.press("start_btn_start.png"));
    ASSERT_TRUE(tour::waitFor(player, "main_menu_close.png"));
}

/// True when a text on show begins so.
inline bool readsStart(const drive::Look& look, const std::string& start) {
    return std::any_of(look.texts.begin(), look.texts.end(), [&](const auto& text) { return text.starts_with(start); });
}

/// A JSON file as it was last written, such as the game's `settings.json`; null when it is missing or no JSON.
inline picojson::value readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    picojson::value value;
    picojson::parse(value, text.str());
    return value;
}

/// The local server's state in the data folder, as it was last written; null when there is none.
inline picojson::value serverState(const std::filesystem::path& data) {
    return readJson(data / "server/server.json");
}

/// The account of that nickname in the server's state; without a nickname, the one player who is no computer
/// player. Null when there is none.
inline picojson::value account(const std::filesystem::path& data, const std::string& nickname = "") {
    const picojson::value state = serverState(data);
    if (!state.is<picojson::object>() || !state.get("accounts").is<picojson::array>()) return {};
    for (const auto& each : state.get("accounts").get<picojson::array>()) {
        const bool found = nickname.empty() ? !each.get("computer").evaluate_as_boolean()
                                            : each.get("avatar").get("nickname").to_str() == nickname;
        if (found) return each;
    }
    return {};
}

}  // namespace mirufo::test
