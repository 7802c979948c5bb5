// The shops and the gachas: coin packs bought in the store, coins exchanged for things, and items drawn.

#include <algorithm>
#include <array>

#include "server/handlers/ShopRules.h"

namespace mirufo::server {

namespace shop {

namespace {

constexpr auto kSection = "shop";
constexpr auto kItemsSection = "items";
constexpr auto kStampPrefix = "desktop-store:";
// Purchase data is a short object; anything larger is no purchase of the store.
constexpr json::Limits kPurchaseLimits{.maxBytes = 4096, .maxDepth = 4};

json::Array& boxEntries(Account& account) {
    auto& items = objectIn(account.sections, kItemsSection);
    auto* entries = items.find("box");
    if (!entries || !entries->isArray()) {
        items.set("box", json::Array{});
        entries = items.find("box");
    }
    return *entries->arrayIfAny();
}

/// Standard base64 with its padding; nothing when the text is not that.
std::optional<std::string> fromBase64(std::string_view text) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '=') {
            // Padding only closes the last group.
            if (i + 2 < text.size() || (i + 1 < text.size() && text[i + 1] != '=')) return std::nullopt;
            break;
        }
        const auto value = kLetters.find(letter);
        if (value == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<char>((bits >> held) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace

json::Object& objectIn(json::Object& parent, const std::string& key) {
    auto* value = parent.find(key);
    if (!value || !value->isObject()) {
        parent.set(key, json::Object{});
        value = parent.find(key);
    }
    return *value->objectIfAny();
}

namespace box {

int kinds(Account& account) {
    return static_cast<int>(boxEntries(account).size());
}

int count(Account& account, int itemId) {
    for (const auto& entry : boxEntries(account)) {
        if (entry["id"].integer() == itemId) return entry["count"].integer32();
    }
    return 0;
}

bool hasRoom(Account& account, int items) {
    return kinds(account) + items <= account.avatar.itemmax;
}

int add(World& world, Account& account, int itemId) {
    world.changed();
    auto& entries = boxEntries(account);
    for (auto& entry : entries) {
        if (entry["id"].integer() != itemId) continue;
        const int now = entry["count"].integer32() + 1;
        entry.objectIfAny()->set("count", now);
        return now;
    }
    entries.push_back(json::Object{{"id", itemId}, {"count", 1}});
    return 1;
}

}  // namespace box

json::Object gachaItemJson(const json::Value& item, int count, bool isNew) {
    return {
        {"itemid", item["id"].integer()},
        {"itemtype", item["type"].text()},
        {"itemname", item["name"].text()},
        {"itemdescription", item["description"].text()},
        {"itemrare", item["rare"].integer()},
        {"itemcount", count},
        {"itemkyuyo", item["kyuyo"].integer()},
        {"itemchiryoku", item["chiryoku"].integer()},
        {"itemtairyoku", item["tairyoku"].integer()},
        {"itemmiryoku", item["miryoku"].integer()},
        {"itemnew", json::Value::flag(isNew)},
    };
}

int chargedCoins(Account& account) {
    const int kept = objectIn(account.sections, kSection)["charged"].integer32();
    return std::clamp(kept, 0, std::max(account.avatar.coin, 0));
}

void setChargedCoins(World& world, Account& account, int coins) {
    objectIn(account.sections, kSection).set("charged", std::max(coins, 0));
    world.changed();
}

void spendCoins(World& world, Account& account, int coins) {
    account.avatar.coin -= coins;
    setChargedCoins(world, account, chargedCoins(account));
}

bool storeSignatureMatches(std::string_view data, std::string_view signature, std::string& orderId,
                           std::string& productId) {
    const auto purchase = json::parse(data, kPurchaseLimits);
    if (!purchase || !purchase->isObject()) return false;
    orderId = (*purchase)["orderId"].text();
    productId = (*purchase)["productId"].text();
    if (orderId.empty() || productId.empty()) return false;
    const auto stamp = fromBase64(signature);
    return stamp && *stamp == kStampPrefix + orderId;
}

}  // namespace shop

void registerShopHandlers(Registry& registry) {
    shop::registerChargingHandlers(registry);
    shop::registerGachaHandlers(registry);
    shop::registerExchangeHandlers(registry);
}

}  // namespace mirufo::server
