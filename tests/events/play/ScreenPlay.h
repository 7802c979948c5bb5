#pragma once

#include <string>

#include "app/menu/VQAvatarLayer.h"
#include "app/scenes/VQTitleScene.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "engine/scene/Director.h"
#include "tests/board-turn/TurnPlay.h"

namespace mirufo::test {

/// The board of the real game with a screen of a life's course shown on it, as the board shows its action screens,
/// and the requests the screen sends answered by the local server or by the test.
class ScreenPlay : public TurnPlay {
protected:
    void SetUp() override {
        TurnPlay::SetUp();
        // The board's first action is the test's own: nothing waits on its square.
        answer("/onAction.api", R"({"status":"NG","nextaction":"OnRoulette"})");
        board = showBoard();
    }

    /// The screen on the board's queue, shown at once when nothing else is.
    template <class T>
    T* show(T* screen) {
        board->addLayer(screen);
        player->wait(0.1);
        return screen;
    }

    bool onBoard(KelKit::KELView* screen) const {
        return board->getCurrentView() == screen || board->getLayerWithTag(screen->getTag()) == screen;
    }

    /// Whether the board has left the scene for the title, which logs in again.
    bool atTheTitle() const {
        bool title = false;
        engine::Director::shared().getRunningScene()->walk(
            [&](engine::Node& node) { title = title || dynamic_cast<VQTitleScene*>(&node); });
        return title;
    }

    /// The reward popups that wait on the main menu, the shown one first.
    int rewardPopups() const {
        VQAvatarLayer* overlay = VQAvatarLayer::getInstance();
        return (overlay->getCurrentView() ? 1 : 0) + overlay->getQueueCount();
    }

    VQGameLayer* board = nullptr;
};

}  // namespace mirufo::test
