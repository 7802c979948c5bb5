#include "tests/shop/ShopFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "api/client/VQAPI.h"
#include "api/client/VQAPIIndicatorLayer.h"
#include "engine/core/Mailbox.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/storage/Settings.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/views/KELStringUtil.h"

namespace mirufo::test {
namespace {

// A missing argument, or one of another type, reads as an empty string, so a call of an odd shape
// is still noted and does not throw.
std::string text(std::span<const KelKit::KELPlatformValue> arguments, std::size_t index) {
    if (index >= arguments.size()) return "";
    const auto* value = std::get_if<std::string>(&arguments[index]);
    return value ? *value : "";
}

}  // namespace

std::optional<KelKit::KELPlatformValue> StoreSide::callStaticMethod(
    const std::string&, const std::string& method, const std::string&,
    std::span<const KelKit::KELPlatformValue> arguments) {
    // Noted before the cases are tried, so a method that ends in `nullopt` below is listed too.
    methods.push_back(method);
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
        // `buyItem` does not add to `pending`, so a product counts as held only when a test has
        // put it there.
        const bool held = std::find(pending.begin(), pending.end(), text(arguments, 0)) != pending.end();
        return KelKit::KELPlatformValue{held};
    }
    if (method.starts_with("showDialog")) {
        dialogs.push_back(text(arguments, 1));
        return KelKit::KELPlatformValue{};
    }
    // No value at all, unlike the empty value above, which stands for a call that was taken but
    // returns nothing.
    return std::nullopt;
}

// Order "A1" with the default product gives
// {"orderId":"A1","productId":"mirufo.coin100","purchaseToken":"t-A1"} and, as signature, the
// Base64 of "desktop-store:A1". The signature depends on the order alone. Both texts go into the
// JSON unescaped, so they must hold no quotes or backslashes.
Paid paidOrder(const std::string& order, const std::string& product) {
    const std::string stamp = "desktop-store:" + order;
    return {R"({"orderId":")" + order + R"(","productId":")" + product + R"(","purchaseToken":"t-)" + order + R"("})",
            KelKit::KELStringUtil::encodeBase64(reinterpret_cast<const unsigned char*>(stamp.data()),
                                                static_cast<unsigned>(stamp.size()))};
}

void ShopTest::SetUp() {
    WidgetTest::SetUp();
    engine::Settings::getInstance()->open((folder / "settings.json").string());
    server = std::make_unique<InMemoryServer>(folder / "server");
    server::Core& core = server->core();
    const auto registered = core.handle(server::Request::api("/regist.api", {{"nickname", "かいもの"}, {"sex", "f"}}));
    loginKey = server::json::parse(registered.body).value()["key"].text();
    core.handle(server::Request::api("/onStartSelection.api", {{"sex", "f"}, {"car", "2"}}, loginKey));
    engine::Settings::getInstance()->setString("loginkey", loginKey);
    KelKit::setPlatformSide(&store);
    g_oAPI.setServerURL(InMemoryServer::kUrl);
    server->seen = [this](const engine::HttpCall& call) { calls.push_back(call); };
    server->answer = [this](const engine::HttpCall& call) {
        // An unset `answer` gives `nullopt`, as calling an empty std::function would throw. The
        // member is read anew at each request, so a test may set or change it midway.
        return answer ? answer(call) : std::optional<engine::HttpAnswer>();
    };
}

void ShopTest::TearDown() {
    // The server goes first, since its hooks point into this fixture. The platform side is cleared
    // because `store` is a member and dies with the fixture, while the pointer to it would stay
    // behind.
    server.reset();
    engine::InMemoryHttp::getInstance()->release();
    KelKit::setPlatformSide(nullptr);
    WidgetTest::TearDown();
}

void ShopTest::deliver() {
    engine::mailbox::deliver();
}

std::vector<std::string> ShopTest::paths() const {
    std::vector<std::string> paths;
    // Cuts off the length of the server's address without comparing it, so every recorded url has
    // to begin with that address.
    for (const auto& call : calls) paths.push_back(call.url.substr(std::string_view(InMemoryServer::kUrl).size()));
    return paths;
}

int ShopTest::sent(const std::string& path) const {
    const auto all = paths();
    return static_cast<int>(std::count(all.begin(), all.end(), path));
}

// Asks the core directly, so the request does not show up in `calls` and `answer` cannot change
// the result.
int ShopTest::serverCoins() {
    const auto status = server->core().handle(server::Request::api("/getStatus.api", {}, loginKey));
    return server::json::parse(status.body).value()["avatar"]["coin"].integer32();
}

// Reads the file and not the Settings instance, so a value that has not been written yet is
// absent. A missing file gives an empty string.
std::string ShopTest::settingsOnDisk() const {
    std::ifstream file(folder / "settings.json", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Replaces the whole `answer`, so a second call drops the path set by the first. The match is on
// the end of the url, and other requests go on to the server.
void ShopTest::answerWith(const std::string& path, const std::string& body) {
    answer = [path, body](const engine::HttpCall& call) -> std::optional<engine::HttpAnswer> {
        if (call.url.ends_with(path)) return engine::HttpAnswer{200, body};
        return std::nullopt;
    };
}

void ScreenTest::SetUp() {
    ShopTest::SetUp();
    auto* root = KelKit::KELView::create();
    scene->addChild(root);
    host = VQLayer::create();
    root->addChild(host, 4000);
    root->addChild(VQAPIIndicatorLayer::create(), 5000);
}

// The walk does not stop at a match: each later one overwrites `found`, so the last one visited
// wins. Buttons that are not visible are passed over, and null means there was none.
KelKit::KELButtonView* ScreenTest::buttonOf(engine::Node* root, int tag) {
    KelKit::KELButtonView* found = nullptr;
    root->walk([&](engine::Node& node) {
        auto* button = dynamic_cast<KelKit::KELButtonView*>(&node);
        if (button && button->getTag() == tag && visible(button)) found = button;
    });
    return found;
}

void ScreenTest::press(KelKit::KELButtonView* button, int after) {
    EXPECT_NE(button, nullptr);
    // EXPECT only records the failure and lets the function run on, so a null button has to be
    // turned away here before its centre is asked for.
    if (!button) return;
    tap(centreOf(button));
    frames(after);
}

}  // namespace mirufo::test
