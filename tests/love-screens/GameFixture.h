#pragma once

#include <string>

#include "love/games/VQGameBridalGameLayer.h"
#include "love/games/VQGameBridalGameMeetingLayer.h"
#include "love/games/VQGameBridalGameQuestionLayer.h"
#include "love/games/VQGameBridalGameStopWatchLayer.h"
#include "tests/love-screens/LoveScreenFixture.h"

namespace mirufo::test {

/// Stands in for the lobby in the socket manager's main role: counts what reaches it.
struct MainRole : engine::Object, VQSocketManagerDelegate {
    void willStartPropose() override { ++proposals; }
    void didEndSockError() override { ++errors; }
    int proposals = 0;
    int errors = 0;
};

/// One love game in its container, connected to the test's realtime server, as the lobby starts it.
class GameTest : public LoveScreenTest {
protected:
    void SetUp() override {
        LoveScreenTest::SetUp();
        VQSocketManager* manager = VQSocketManager::getInstance();
        manager->openSock();
        manager->setDelegate(mainRole);
        frames(2);
        manager->setPartnerNickName("はなこ");
        manager->setPartnerItemID(2);
        manager->setPartnerFItemID(101);
        manager->setPartnerCar(5);
        manager->setPartnerCPU(0);
        manager->setHeart(4);
    }
    template <class Screen>
    Screen* start(VQBridalGameType type) {
        container = VQGameBridalGameLayer::create(type, "はなこ", 2, 101, 5, 4, false);
        // Inside the lobby in the game: a child of the board, not a view of its own.
        host->addChild(container);
        frames(2);
        return dynamic_cast<Screen*>(container->getGameLayer());
    }
    bool onOverlay(KelKit::KELView* screen) const {
        return screen && VQAvatarLayer::getInstance()->getCurrentView() == screen;
    }
    static std::string result(const std::string& type, int heart, int propose, const std::string& extra = "") {
        return R"({"type":")" + type + R"(","heart":)" + std::to_string(heart) + R"(,"propose":)" +
               std::to_string(propose) +
               R"(,"childrenm":0,"childrenf":0,"totalheart":9,"upvesalary":0,"nexttotalheart":12,)"
               R"("nextupvesalary":0.05)" +
               extra + "}";
    }
    engine::Node* waitingOf(VQGameBridalGameFrame* game) const {
        return game->getChildByTag(game->getGame().tags.waiting);
    }

    engine::Ref<MainRole> mainRole = engine::make<MainRole>();
    engine::Ref<VQGameBridalGameLayer> container;
};

}  // namespace mirufo::test
