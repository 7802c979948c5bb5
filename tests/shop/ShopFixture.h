#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/VQLayer.h"
#include "engine/net/HttpClient.h"
#include "tests/app-widgets/WidgetFixture.h"
#include "tests/shop/InMemoryServer.h"
#include "tests/support/TemporaryFolder.h"
#include "toolkit/bridge/KELPlatformSide.h"

namespace mirufo::test {

/// The phone's side as the shop needs it: a store that takes every payment and notes what it is asked, and
/// dialogs that are noted and never answered.
class StoreSide : public KelKit::KELPlatformSide {
public:
    std::optional<KelKit::KELPlatformValue> callStaticMethod(
        const std::string& className, const std::string& method, const std::string& signature,
        std::span<const KelKit::KELPlatformValue> arguments) override;

    int observers = 0;
    std::vector<std::string> bought;
    std::vector<std::string> dialogs;
    /// Products whose purchase the store still holds.
    std::vector<std::string> pending;
    /// Every method asked for, by name.
    std::vector<std::string> methods;
};

/// One paid order of the desktop store: its purchase data and signature.
struct Paid {
    std::string data;
    std::string signature;
};
Paid paidOrder(const std::string& order, const std::string& product = "mirufo.coin100");

/// A player registered on the real server rules, which answer the game in memory; the settings live in a
/// temporary folder. `answer` can stand in for the server, request by request.
class ShopTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Delivers what has arrived, as the next frame would.
    void deliver();
    /// The request paths sent so far.
    std::vector<std::string> paths() const;
    int sent(const std::string& path) const;
    /// The account's coins as the server has them.
    int serverCoins();
    /// The settings file as it is on the disk.
    std::string settingsOnDisk() const;

    TemporaryFolder folder;
    std::unique_ptr<InMemoryServer> server;
    std::string loginKey;
    StoreSide store;
    std::vector<engine::HttpCall> calls;
    /// Answers a request in place of the server when it gives an answer.
    std::function<std::optional<engine::HttpAnswer>(const engine::HttpCall&)> answer;
    /// Answers one path with the body, in place of the server.
    void answerWith(const std::string& path, const std::string& body);
};

/// The screens on a layer as the main menu shows them: under one root view with the busy overlay above.
class ScreenTest : public ShopTest {
protected:
    void SetUp() override;

    /// The button of that tag that was added last under the node, wherever it lies.
    static KelKit::KELButtonView* buttonOf(engine::Node* root, int tag);
    /// A tap in the middle of the button, and a few frames for what it sets off.
    void press(KelKit::KELButtonView* button, int after = 3);
    void press(engine::Node* root, int tag, int after = 3) { press(buttonOf(root, tag), after); }
    void seconds(float time) { frames(static_cast<int>(time * 60 + 0.5f)); }
    /// The first node of the type under the node, or null.
    template <class T>
    static T* find(engine::Node* root) {
        T* found = nullptr;
        root->walk([&](engine::Node& node) {
            if (!found) found = dynamic_cast<T*>(&node);
        });
        return found;
    }
    std::vector<std::string> pictures() const { return picturesOf(scene); }
    bool sees(const std::string& picture) const { return contains(pictures(), picture); }

    VQLayer* host = nullptr;
};

}  // namespace mirufo::test
