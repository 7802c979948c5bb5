#include <algorithm>
#include <map>
#include <string>

#include "tests/board/play/BoardPlay.h"

namespace mirufo::test {
namespace {

constexpr auto kServer = "http://local.mirufo.invalid";

bool seesText(const drive::Look& look, const std::string& text) {
    return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
}

bool seesPicture(const drive::Look& look, const std::string& name) {
    return std::any_of(look.pictures.begin(), look.pictures.end(), [&](const auto& seen) { return seen.name == name; });
}

/// The board with its topics on show, and a squares answer that builds no board view.
class BoardBeforeItsMap : public BoardPlay {
protected:
    void routeAnswers() override {
        auto* http = engine::InMemoryHttp::getInstance();
        // The topics come from the local server, so that the start chain has a screen with a close button.
        http->unroute(std::string(kServer) + "/getTopicsInfo.api");
        http->route(std::string(kServer) + "/getMasu.api", engine::HttpAnswer{200, R"({"status":"BUSY"})"});
        for (const char* path : {"/getPresent.api", "/onAction.api", "/getTrophy.api", "/onRoulette.api"}) {
            http->route(std::string(kServer) + path, [this, path](const engine::HttpCall&) {
                ++sent[path];
                return engine::HttpAnswer{200, R"({"status":"NG"})"};
            });
        }
    }

    std::map<std::string, int> sent;
};

TEST_F(BoardBeforeItsMap, EveryTapIsTakenByTheLoadingBlockerAndAFailureWindowIsTheOneWayOut) {
    VQGameLayer* board = showBoard();
    ASSERT_EQ(mapView(), nullptr);
    ASSERT_NE(board->getChildByTag(VQGameLayer::kLoadingBlockerTag), nullptr);
    ASSERT_NE(board->getLayerWithTag(VQGameLayer::kTopicsViewTag), nullptr);
    ASSERT_TRUE(seesPicture(player->look(), "common_game_btn_close.png"));
    shot("board_before_map.png");

    // The topics' close button, the roulette button, the game menu and the balloon: none of them hears a tap.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(player->press("common_game_btn_close.png"));
        player->wait(0.5);
    }
    for (const char* picture : {"menu_game_roulette.png", "main_btn_submenu.png", "main_btn_lovetime_off.png"}) {
        player->press(picture);
        player->wait(0.5);
    }
    player->tap({80, 262});
    player->wait(0.5);
    EXPECT_EQ(board->getCurrentView(), board->getLayerWithTag(VQGameLayer::kTopicsViewTag));
    EXPECT_EQ(board->getQueueCount(), 0);
    EXPECT_TRUE(sent.empty()) << sent.begin()->first;

    // A refusal that comes now tells of itself at once, over the topics and the blocker, and its OK takes the
    // player back to the title.
    auto refused = parseAnswerObject(R"({"status":"NG"})");
    board->getMainMapMasuDataCompleted(&*refused, nullptr);
    player->wait(0.5);
    EXPECT_TRUE(seesText(player->look(), "予期せぬエラーが発生しました。[1006]"));
    shot("board_map_refused.png");
    player->tap({100, 300});
    player->wait(0.5);
    EXPECT_NE(board->getParent(), nullptr);
    EXPECT_TRUE(player->press("propose_btn_ok.png"));
    player->wait(1);
    // The title has taken the board down, to build it again at the next login.
    EXPECT_FALSE(VQGameLayer::isInstance());
    EXPECT_TRUE(sent.empty()) << sent.begin()->first;
}

}  // namespace
}  // namespace mirufo::test
