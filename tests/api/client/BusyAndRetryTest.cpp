#include <gtest/gtest.h>

#include "api/client/VQAPI.h"
#include "api/client/VQAPIIndicatorLayer.h"
#include "app/widgets/VQErrorLayer.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/storage/Settings.h"
#include "tests/api/client/Road.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace mirufo::test {
namespace {

using engine::HttpAnswer;
using engine::HttpCall;
using engine::InMemoryHttp;
using KelKit::KELButtonView;

/// A scene as the game builds one: a root view holding the screen, and the busy overlay above it.
class BusyAndRetryTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        g_oAPI.setServerURL(kServer);
        InMemoryHttp::getInstance()->route(kServer, [this](const HttpCall& call) {
            calls.push_back(call);
            return HttpAnswer{200, R"({"status":"OK"})"};
        });
        root = KelKit::KELView::create();
        scene->addChild(root);
        hitArea(root, {0, 0, 480, 320}, 7, &screenTaps);
        overlay = VQAPIIndicatorLayer::create();
        root->addChild(overlay, VQAPIIndicatorLayer::kZOrder, VQAPIIndicatorLayer::kZOrder);
    }

    VQErrorLayer* dialogOn(engine::Node* where) const {
        VQErrorLayer* found = nullptr;
        for (const auto& child : where->getChildren()) {
            if (auto* dialog = dynamic_cast<VQErrorLayer*>(child.get())) found = dialog;
        }
        return found;
    }
    void pressRetry(VQErrorLayer* dialog) {
        auto* retry = dialog->getChildByTag<KELButtonView>(VQErrorLayerButtonTypeRetry);
        ASSERT_NE(retry, nullptr);
        tap(retry->boundingBox().centre());
    }
    bool blocking() const { return overlay->getChildByTag(1)->isVisible(); }

    KelKit::KELView* root = nullptr;
    VQAPIIndicatorLayer* overlay = nullptr;
    EventLog screenTaps;
    std::vector<HttpCall> calls;
    engine::Ref<Recorder> screen = engine::make<Recorder>();
};

TEST_F(BusyAndRetryTest, TheOverlayBlocksAndSpinsOnlyWhileRequestsWait) {
    frames(1);
    EXPECT_FALSE(overlay->isBusy());
    tap({2, 2});
    EXPECT_EQ(screenTaps.entries.size(), 2u) << "with nothing pending a tap goes through";

    InMemoryHttp::getInstance()->hold();
    g_oAPI.getRanking(screen);
    frames(1);
    EXPECT_TRUE(overlay->isBusy());
    EXPECT_TRUE(blocking());
    engine::Node* icon = overlay->getChildByTag(2);
    EXPECT_TRUE(icon->isVisible());
    const float before = icon->getRotation();
    frames(3);
    EXPECT_NE(icon->getRotation(), before);
    screenTaps.entries.clear();
    tap({2, 2});
    EXPECT_TRUE(screenTaps.entries.empty());

    InMemoryHttp::getInstance()->release();
    frames(2);
    EXPECT_FALSE(overlay->isBusy());
    EXPECT_FALSE(blocking());
    EXPECT_FALSE(icon->isVisible());
    const float resting = icon->getRotation();
    frames(3);
    EXPECT_EQ(icon->getRotation(), resting);
}

TEST_F(BusyAndRetryTest, ChainedRequestsKeepTheOverlayUpWithoutAnIdleFrame) {
    screen->onNext = [this] { g_oAPI.onAction(screen); };
    g_oAPI.onRoulette(screen);
    // Each frame: answers heard, then whether the overlay is up.
    std::vector<std::pair<std::size_t, bool>> frameByFrame;
    for (int i = 0; i < 3; ++i) {
        frames(1);
        frameByFrame.emplace_back(screen->heard.size(), overlay->isBusy());
    }
    const std::vector<std::pair<std::size_t, bool>> expected{{1, true}, {2, false}, {2, false}};
    EXPECT_EQ(frameByFrame, expected) << "the frame that answered the first request still blocks";

    // Sent and answered within one frame: the overlay never sees it.
    g_oAPI.incrementConnectionNumber();
    g_oAPI.decrementConnectionNumber();
    frames(1);
    EXPECT_FALSE(overlay->isBusy());
}

TEST_F(BusyAndRetryTest, ALostConnectionWaitsInADialogThatSendsTheSameRequestAgain) {
    engine::Settings::getInstance()->setString("loginkey", "K9");
    InMemoryHttp::getInstance()->drop(3);
    g_oAPI.onItemCompose(screen, "12", "3,4");
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        frames(1);
        VQErrorLayer* dialog = dialogOn(scene);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(g_oAPI.getConnectionNumber(), 1);
        EXPECT_TRUE(overlay->isBusy());
        EXPECT_TRUE(screen->heard.empty());
        pressRetry(dialog);
        frames(1);
        EXPECT_NE(dialogOn(scene), dialog);
    }
    frames(1);
    EXPECT_EQ(dialogOn(scene), nullptr);
    ASSERT_EQ(screen->heard.size(), 1u);
    EXPECT_EQ(screen->heard[0].callback, "onItemCompose");
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);
    ASSERT_EQ(calls.size(), 1u) << "the dropped tries never reached the server";
    EXPECT_EQ(calls[0].body, "id=12&materialids=3,4");
    EXPECT_EQ(calls[0].headers.back(), "x-key: K9");
}

TEST_F(BusyAndRetryTest, TheRetryDialogFollowsToTheSceneThatReplacesItsOwn) {
    InMemoryHttp::getInstance()->drop();
    g_oAPI.getStatus(screen);
    frames(1);
    ASSERT_NE(dialogOn(scene), nullptr);

    const engine::Ref<engine::Scene> next = engine::Scene::create();
    engine::Director::shared().replaceScene(next);
    scene = next;
    frames(2);
    VQErrorLayer* dialog = dialogOn(next);
    ASSERT_NE(dialog, nullptr) << "the request would stay counted with no way to send it";
    pressRetry(dialog);
    frames(2);
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);
    ASSERT_EQ(screen->heard.size(), 1u);
    EXPECT_EQ(screen->heard[0].callback, "getStatus");
}

}  // namespace
}  // namespace mirufo::test
