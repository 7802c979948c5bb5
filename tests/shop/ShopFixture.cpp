#include "tests/shop/ShopFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "api/client/VQAPI.h"
#include "engine/core/Mailbox.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/storage/Settings.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/views/KELStringUtil.h"

namespace mirufo::test {
namespace {

constexpr auto kServer = "http://shop.test";

std::string text(std::span<const KelKit::KELPlatformValue> arguments, std::size_t index) {
    if (index >= arguments.size()) return "";
    const auto* value = std::get_if<std::string>(&arguments[index]);
    return value ? *value : "";
}

server::Request toServer(const engine::HttpCall& call) {
    server::Request request;
    request.path = call.url.substr(std::string_view(kServer).size());
    for (const std::string& line : call.headers) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto start = line.find_first_not_of(' ', colon + 1);
        request.headers[name] = start == std::string::npos ? std::string() : line.substr(start);
    }
    request.body = call.body;
    return request;
}

}  // namespace

std::optional<KelKit::KELPlatformValue> StoreSide::callStaticMethod(
    const std::string&, const std::string& method, const std::string&,
    std::span<const KelKit::KELPlatformValue> arguments) {
    if (method == "addTransactionObserver") {
        ++observers;
        return KelKit::KELPlatformValue{};
    }
    if (method == "canMakePayments") return KelKit::KELPlatformValue{true};
    if (method == "buyItem") {
        bought.push_back(text(arguments, 0));
        return KelKit::KELPlatformValue{};
    }
    if (method == "getIsPurchase") {
        const bool held = std::find(pending.begin(), pending.end(), text(arguments, 0)) != pending.end();
        return KelKit::KELPlatformValue{held};
    }
    if (method.starts_with("showDialog")) {
        dialogs.push_back(text(arguments, 1));
        return KelKit::KELPlatformValue{};
    }
    return std::nullopt;
}

Paid paidOrder(const std::string& order, const std::string& product) {
    const std::string stamp = "desktop-store:" + order;
    return {R"({"orderId":")" + order + R"(","productId":")" + product + R"(","purchaseToken":"t-)" + order + R"("})",
            KelKit::KELStringUtil::encodeBase64(reinterpret_cast<const unsigned char*>(stamp.data()),
                                                static_cast<unsigned>(stamp.size()))};
}

void ShopTest::SetUp() {
    ToolkitTest::SetUp();
    engine::Settings::getInstance()->open((folder / "settings.json").string());
    core = std::make_unique<server::Core>(server::Config{.dataDir = folder / "server", .content = MIRUFO_CONTENT_DIR},
                                          clock, 7);
    const auto registered = core->handle(server::Request::api("/regist.api", {{"nickname", "かいもの"}, {"sex", "f"}}));
    loginKey = server::json::parse(registered.body).value()["key"].text();
    core->handle(server::Request::api("/onStartSelection.api", {{"sex", "f"}, {"car", "2"}}, loginKey));
    engine::Settings::getInstance()->setString("loginkey", loginKey);
    KelKit::setPlatformSide(&store);
    g_oAPI.setServerURL(kServer);
    engine::InMemoryHttp::getInstance()->route(kServer, [this](const engine::HttpCall& call) {
        calls.push_back(call);
        if (answer) {
            if (auto scripted = answer(call)) return *scripted;
        }
        const auto done = core->handle(toServer(call));
        return engine::HttpAnswer{done.status, done.body};
    });
}

void ShopTest::TearDown() {
    engine::InMemoryHttp::getInstance()->unroute(kServer);
    engine::InMemoryHttp::getInstance()->release();
    KelKit::setPlatformSide(nullptr);
    ToolkitTest::TearDown();
}

void ShopTest::deliver() {
    engine::mailbox::deliver();
}

std::vector<std::string> ShopTest::paths() const {
    std::vector<std::string> paths;
    for (const auto& call : calls) paths.push_back(call.url.substr(std::string_view(kServer).size()));
    return paths;
}

int ShopTest::sent(const std::string& path) const {
    const auto all = paths();
    return static_cast<int>(std::count(all.begin(), all.end(), path));
}

int ShopTest::serverCoins() {
    const auto status = core->handle(server::Request::api("/getStatus.api", {}, loginKey));
    return server::json::parse(status.body).value()["avatar"]["coin"].integer32();
}

std::string ShopTest::settingsOnDisk() const {
    std::ifstream file(folder / "settings.json", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace mirufo::test
