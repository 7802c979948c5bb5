#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/core/Account.h"
#include "server/core/Json.h"
#include "server/core/Registry.h"
#include "server/core/World.h"

/// What the coin shop, the exchange shop and the two gachas share: the items they hand out, the coins that were
/// bought, and the refusals the game knows.
namespace mirufo::server::shop {

// The refusals the game tells apart by their text.
inline constexpr auto kBoxFull = "itembox is full";
inline constexpr auto kSoldOut = "soldout";
// The others only need to say what went wrong.
inline constexpr auto kNoSuchEntry = "no such entry";
inline constexpr auto kCoinsShort = "not enough coins";
inline constexpr auto kPointsShort = "not enough points";
inline constexpr auto kNotSigned = "the store's signature does not match";
inline constexpr auto kNotThisPlayers = "the purchase belongs to another player";
inline constexpr auto kLongOrderId = "the order number is too long";
inline constexpr auto kTooManyOrders = "too many purchases kept for this player";

/// An object member of `parent`, made empty when it is missing or of another type.
json::Object& objectIn(json::Object& parent, const std::string& key);

/// The item as the gacha answers it, every key after "item": `count` pieces in the box now, `isNew` the first
/// time the player has it.
json::Object gachaItemJson(const World& world, int itemId, int count, bool isNew);
/// The pieces of the item in the box.
int piecesOf(World& world, Account& account, int itemId);

/// The coins bought with money that the account still holds; coins that came free are spent first.
int chargedCoins(Account& account);
void setChargedCoins(World& world, Account& account, int coins);
/// Takes coins away, keeping the count of bought ones within what is left.
void spendCoins(World& world, Account& account, int coins);

/// The desktop store signs a purchase with its order id; the purchase data names the order.
bool storeSignatureMatches(std::string_view data, std::string_view signature, std::string& orderId,
                           std::string& productId);

void registerChargingHandlers(Registry& registry);
void registerGachaHandlers(Registry& registry);
void registerExchangeHandlers(Registry& registry);

}  // namespace mirufo::server::shop
