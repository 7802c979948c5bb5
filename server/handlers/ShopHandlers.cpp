// The shops and the gachas: coin packs bought in the store, coins exchanged for things, and items drawn.

#include <algorithm>
#include <array>

#include "server/handlers/ItemBox.h"
#include "server/handlers/ShopRules.h"

namespace mirufo::server {

namespace shop {

namespace {

// The gacha code keeps "tutorialdraw" in this same section under its own copy of the name, so the
// two constants must stay equal.
constexpr auto kSection = "shop";
constexpr auto kStampPrefix = "desktop-store:";
// Purchase data is a short object; anything larger is no purchase of the store.
constexpr json::Limits kPurchaseLimits{.maxBytes = 4096, .maxDepth = 4};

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
        // At most 12 bits wait here at once, so older ones may shift out of the top of `bits`
        // unharmed.
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<char>((bits >> held) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace

// A value of another type is lost. The second find is needed because the first gave null or the
// value just replaced.
json::Object& objectIn(json::Object& parent, const std::string& key) {
    auto* value = parent.find(key);
    if (!value || !value->isObject()) {
        parent.set(key, json::Object{});
        value = parent.find(key);
    }
    return *value->objectIfAny();
}

json::Object gachaItemJson(const World& world, int itemId, int count, bool isNew) {
    json::Object answer;
    const auto basic = itembox::basicJson(world, itemId);
    for (const auto& [key, value] : basic.members()) answer.set("item" + key, value);
    // Set after the copied keys, so these two win over a basic "count" or "new".
    answer.set("itemcount", count);
    answer.set("itemnew", json::Value::flag(isNew));
    return answer;
}

// The box lists an item once for each piece, so counting equal ids gives the number held.
int piecesOf(World& world, Account& account, int itemId) {
    const auto box = itembox::pieces(world, account);
    return static_cast<int>(std::count(box.begin(), box.end(), itemId));
}

int chargedCoins(Account& account) {
    const int kept = objectIn(account.sections, kSection)["charged"].integer32();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(kept, 0, std::max(account.avatar.coin, 0));
}

void setChargedCoins(World& world, Account& account, int coins) {
    objectIn(account.sections, kSection).set("charged", std::max(coins, 0));
    world.changed();
}

// The balance must drop first, since chargedCoins caps by it: with 100 coins, 30 of them bought,
// spending 50 leaves 30 bought, spending 80 leaves 20. The balance is not checked here; paidDraw
// does that beforehand.
void spendCoins(World& world, Account& account, int coins) {
    account.avatar.coin -= coins;
    setChargedCoins(world, account, chargedCoins(account));
}

bool storeSignatureMatches(std::string_view data, std::string_view signature, std::string& orderId,
                           std::string& productId) {
    const auto purchase = json::parse(data, kPurchaseLimits);
    if (!purchase || !purchase->isObject()) return false;
    // Both outputs are written before the stamp is compared, so they can be filled even when the
    // answer is false.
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
