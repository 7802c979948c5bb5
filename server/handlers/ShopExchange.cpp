// The exchange shop: coins for an item, a LOVE ticket or more room in the item box.

#include "server/handlers/ItemBox.h"
#include "server/handlers/ShopRules.h"

namespace mirufo::server::shop {

namespace {

// Sells the entries of the exchange list for coins and counts each player's purchases, so that
// limited entries run out per account. list and select both ask left for the remaining number, and
// left relies on the count that select writes after a purchase.
constexpr auto kShops = "shops";
constexpr auto kSection = "shop";

// The count is kept under the entry's id written as text, the same key that select updates.
int bought(Account& account, std::int64_t id) {
    return objectIn(objectIn(account.sections, kSection), "exchanged")[std::to_string(id)].integer32();
}

/// How many more times the player may buy the entry; a large number when there is no limit.
int left(Account& account, const json::Value& entry) {
    const int limit = entry["limit"].integer32();
    // A limit of 0 or less means no limit. The large number can equal neither 0 nor 1, so such an
    // entry is shown neither as sold out nor as few.
    if (limit <= 0) return 1 << 30;
    // With a limit of 3 and 2 bought, 1 is left and list marks it as few; an entry with a limit of
    // 1 gets no such mark.
    return std::max(limit - bought(account, entry["id"].integer()), 0);
}

Reply list(Call& call) {
    auto& account = call.account();
    json::Array entries;
    for (const auto& entry : call.catalogue().list(kShops, "exchange")) {
        const int remaining = left(account, entry);
        entries.push_back(json::Object{
            {"id", entry["id"].integer()},
            {"name", entry["name"].text()},
            {"description", entry["description"].text()},
            {"coinprice", entry["coinprice"].integer()},
            {"soldout", json::Value::flag(remaining == 0)},
            // Only an entry of a few can run low.
            {"few", json::Value::flag(remaining == 1 && entry["limit"].integer32() > 1)},
        });
    }
    return Reply::ok({{"exchangeitem", std::move(entries)}});
}

// Every refusal comes before the coins are spent, so a purchase takes effect whole or not at all.
Reply select(Call& call) {
    const auto id = call.integer("id");
    if (!id) return Reply::badRequest();
    const auto* entry = call.catalogue().find(kShops, "exchange", *id);
    if (!entry) return Reply::ng(kNoSuchEntry);
    auto& account = call.account();
    if (left(account, *entry) == 0) return Reply::ng(kSoldOut);
    const int price = (*entry)["coinprice"].integer32();
    if (account.avatar.coin < price) return Reply::ng(kCoinsShort);
    const auto itemId = (*entry)["itemid"].integer32();
    // An item id of 0 means the entry brings no item and needs no room in the box. Any other id
    // must be in the catalogue.
    const auto* item = itemId ? call.catalogue().find("items", "items", itemId) : nullptr;
    if (itemId && !item) return Reply::ng(kNoSuchEntry);
    // Room is checked against the box as it is now; places the entry itself adds come later and do
    // not help.
    if (item && !itembox::hasRoom(call.world(), account, 1)) return Reply::ng(kBoxFull);

    spendCoins(call.world(), account, price);
    if (item) itembox::give(call.world(), account, itemId);
    // An entry may combine an item, tickets and room, as all three are applied without a choice
    // between them.
    account.avatar.loveticket += (*entry)["loveticket"].integer32();
    account.avatar.itemmax += (*entry)["itemmax"].integer32();
    auto& exchanged = objectIn(objectIn(account.sections, kSection), "exchanged");
    exchanged.set(std::to_string(*id), exchanged[std::to_string(*id)].integer32() + 1);
    call.world().changed();
    return Reply::ok();
}

}  // namespace

void registerExchangeHandlers(Registry& registry) {
    registry.api("/getExchangeItem.api", Access::account, list);
    registry.api("/onExchangeItemSelection.api", Access::account, select);
}

}  // namespace mirufo::server::shop
