#pragma once

#include "server/core/Account.h"
#include "server/core/World.h"

/// The property shop of a shop square, which the board's action request opens and the player leaves with the
/// selection of id 0. While it is open, every action answer carries the shop's offers, in the order they had when
/// it opened. Kept under the account's section "property".
namespace mirufo::server::property {

/// Opens the shop with its offers for the player's life; an open shop stays as it is.
void openShop(World& world, Account& account);
bool shopOpen(Account& account);

}  // namespace mirufo::server::property
