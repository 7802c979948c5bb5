// Coin packs bought with money: the list, the check before paying, the confirmation of a paid purchase and the
// balance of bought and free coins.
//
// Every purchase the store has signed is credited once. The ledger remembers each order for good, so a purchase
// sent again (its answer was lost, the game was closed before it heard it) is answered "OK" once more with nothing
// added: refusing it would leave it waiting on the device and keep the player from buying anything else.

#include <algorithm>

#include "server/handlers/ShopRules.h"

namespace mirufo::server::shop {

namespace {

constexpr auto kShops = "shops";
constexpr auto kLedgerSection = "shop";
// A store's order numbers are a few dozen characters, and nobody buys coins a thousand times; the ledger keeps
// every order for good, so one that would go past either is refused.
constexpr std::size_t kOrderIdBytes = 256;
constexpr std::size_t kOrdersPerAccount = 1000;

json::Object& ledger(State& state) {
    return objectIn(objectIn(state.sections, kLedgerSection), "ledger");
}

const json::Value* productByStoreId(const Catalogue& catalogue, std::string_view productId) {
    for (const auto& product : catalogue.list(kShops, "charging")) {
        if (product["productid"].text() == productId) return &product;
    }
    return nullptr;
}

Reply list(Call& call) {
    json::Array products;
    for (const auto& product : call.catalogue().list(kShops, "charging")) {
        products.push_back(json::Object{
            {"id", product["id"].integer()},
            {"marketitemid", product["marketitemid"].integer()},
            {"name", product["name"].text()},
            {"description", product["description"].text()},
            {"price", product["price"].integer()},
            {"productid", product["productid"].text()},
            {"coin", product["coin"].integer()},
            {"extracoin", product["extracoin"].integer()},
        });
    }
    return Reply::ok({{"chargingitem", std::move(products)}});
}

Reply check(Call& call) {
    const auto id = call.integer("id");
    if (!id) return Reply::badRequest();
    if (!call.catalogue().find(kShops, "charging", *id)) return Reply::ng(kNoSuchEntry);
    return Reply::ok();
}

Reply confirm(Call& call) {
    const auto data = call.text("data");
    const auto signature = call.text("signature");
    if (!data || !signature) return Reply::badRequest();
    std::string orderId;
    std::string productId;
    if (!storeSignatureMatches(*data, *signature, orderId, productId)) return Reply::ng(kNotSigned);
    auto& account = call.account();
    auto& orders = ledger(call.state());
    if (const auto* known = orders.find(orderId)) {
        if ((*known)["account"].integer() != account.id) return Reply::ng(kNotThisPlayers);
        return Reply::ok({{"tranid", orderId}});
    }
    const auto* product = productByStoreId(call.catalogue(), productId);
    if (!product) return Reply::ng(kNoSuchEntry);
    if (orderId.size() > kOrderIdBytes) return Reply::ng(kLongOrderId);
    const auto bought = std::count_if(orders.members().begin(), orders.members().end(), [&](const json::Member& order) {
        return order.value["account"].integer() == account.id;
    });
    if (static_cast<std::size_t>(bought) >= kOrdersPerAccount) return Reply::ng(kTooManyOrders);
    const int coins = (*product)["coin"].integer32() + (*product)["extracoin"].integer32();
    const int charged = chargedCoins(account);
    account.avatar.coin += coins;
    setChargedCoins(call.world(), account, charged + coins);
    orders.set(orderId,
               json::Object{
                   {"account", account.id}, {"productid", productId}, {"coin", coins}, {"at", call.world().seconds()}});
    call.world().changed();
    return Reply::ok({{"tranid", orderId}});
}

Reply balance(Call& call) {
    auto& account = call.account();
    const int charged = chargedCoins(account);
    return Reply::ok({{"chargecount", charged}, {"freecount", std::max(account.avatar.coin - charged, 0)}});
}

}  // namespace

void registerChargingHandlers(Registry& registry) {
    registry.api("/getChargingItem.api", Access::account, list);
    registry.api("/chkChargingItemSelection.api", Access::account, check);
    registry.api("/onChargingSelection.api", Access::account, confirm);
    registry.api("/getChargingItemConfirm.api", Access::account, balance);
}

}  // namespace mirufo::server::shop
