#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
};

}  // namespace mirufo::test
