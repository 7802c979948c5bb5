// The two gachas: coins or points for items drawn by weight, and the free draw of the tutorial.

#include "server/handlers/ItemBox.h"
#include "server/handlers/ShopRules.h"

namespace mirufo::server::shop {

namespace {

constexpr auto kShops = "shops";
constexpr auto kSection = "shop";

enum class Gacha { coin, point };

const char* table(Gacha gacha) {
    return gacha == Gacha::coin ? "coingachaitems" : "pointgachaitems";
}

/// The catalogue's item of one drawn entry, or null when the table is empty or names no item.
const json::Value* drawOne(Call& call, Gacha gacha) {
    const auto& entries = call.catalogue().list(kShops, table(gacha));
    std::int64_t total = 0;
    for (const auto& entry : entries) total += std::max<std::int64_t>(entry["weight"].integer(), 0);
    if (total <= 0) return nullptr;
    auto roll = call.world().random().between(1, total);
    for (const auto& entry : entries) {
        roll -= std::max<std::int64_t>(entry["weight"].integer(), 0);
        if (roll <= 0) return call.catalogue().find("items", "items", entry["itemid"].integer());
    }
    return nullptr;
}

/// Draws `count` items into the box; nothing when the table cannot give them. The caller has made room.
std::optional<json::Array> draw(Call& call, Gacha gacha, int count) {
    std::vector<const json::Value*> items;
    for (int i = 0; i < count; ++i) {
        const auto* item = drawOne(call, gacha);
        if (!item) return std::nullopt;
        items.push_back(item);
    }
    json::Array drawn;
    auto& world = call.world();
    auto& account = call.account();
    for (const auto* item : items) {
        const int id = (*item)["id"].integer32();
        const bool isNew = !itembox::everOwned(world, account, id);
        if (!itembox::give(world, account, id)) return std::nullopt;
        drawn.push_back(gachaItemJson(world, id, piecesOf(world, account, id), isNew));
    }
    return drawn;
}

/// One draw or a pack of `count`, paid with `price` coins or points once the items are in the box.
Reply paidDraw(Call& call, Gacha gacha, int count, int price, bool pack) {
    auto& avatar = call.account().avatar;
    const int balance = gacha == Gacha::coin ? avatar.coin : avatar.point;
    if (count < 1 || balance < price) return Reply::ng(gacha == Gacha::coin ? kCoinsShort : kPointsShort);
    if (!itembox::hasRoom(call.world(), call.account(), count)) return Reply::ng(kBoxFull);
    auto drawn = draw(call, gacha, count);
    if (!drawn) return Reply::ng(kNoSuchEntry);
    if (gacha == Gacha::coin) {
        spendCoins(call.world(), call.account(), price);
    } else {
        avatar.point -= price;
    }
    call.world().changed();
    if (pack) return Reply::ok({{"list", std::move(*drawn)}});
    return Reply::ok(drawn->front().object());
}

const json::Value& rules(Call& call, Gacha gacha) {
    return call.catalogue().file(kShops)[gacha == Gacha::coin ? "coingacha" : "pointgacha"];
}

Reply coinSingle(Call& call) {
    return paidDraw(call, Gacha::coin, 1, rules(call, Gacha::coin)["price"].integer32(20), false);
}

Reply coinPack(Call& call) {
    const auto& coin = rules(call, Gacha::coin);
    return paidDraw(call, Gacha::coin, coin["pack"].integer32(6), coin["packprice"].integer32(100), true);
}

Reply pointSingle(Call& call) {
    return paidDraw(call, Gacha::point, 1, rules(call, Gacha::point)["price"].integer32(10), false);
}

/// As many as the points pay for, up to a full pack.
Reply pointPack(Call& call) {
    const auto& point = rules(call, Gacha::point);
    const int price = std::max(point["price"].integer32(10), 1);
    const int count = std::min(call.account().avatar.point / price, point["pack"].integer32(10));
    return paidDraw(call, Gacha::point, count, count * price, true);
}

/// Free, once. The game asks again when it did not hear the answer, so a repeat gets the same item again.
Reply tutorial(Call& call) {
    auto& account = call.account();
    if (const auto* first = objectIn(account.sections, kSection).find("tutorialdraw"); first && first->isObject()) {
        return Reply::ok(first->object());
    }
    if (!itembox::hasRoom(call.world(), account, 1)) return Reply::ng(kBoxFull);
    auto drawn = draw(call, Gacha::coin, 1);
    if (!drawn) return Reply::ng(kNoSuchEntry);
    // Drawing filled the box, which may have moved the account's other sections.
    objectIn(account.sections, kSection).set("tutorialdraw", drawn->front());
    call.world().changed();
    return Reply::ok(drawn->front().object());
}

}  // namespace

void registerGachaHandlers(Registry& registry) {
    registry.api("/onGachaPremium.api", Access::account, coinSingle);
    registry.api("/onGachaPremiumPack.api", Access::account, coinPack);
    registry.api("/onGacha.api", Access::account, pointSingle);
    registry.api("/onGachaPack.api", Access::account, pointPack);
    registry.api("/onGachaPremiumTutorial.api", Access::account, tutorial);
}

}  // namespace mirufo::server::shop
