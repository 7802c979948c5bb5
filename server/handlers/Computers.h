#pragma once

#include "server/core/World.h"

/// The computer players of the catalogue's "computers" file: accounts without a login key that stand on the
/// board, fill the rankings and make friends.
namespace mirufo::server::computers {

/// Adds the computer players that the state does not hold yet, each in a life of its own. It adds accounts, so no
/// reference to an account may be held across it: call it only between requests.
void ensure(World& world);

/// True for a computer player's account, whichever feature made it.
inline bool isComputer(const Account& account) {
    return account.computer != 0;
}

/// Seconds since the computer player was last seen, as the catalogue says.
std::int64_t awaySeconds(const World& world, const Account& account);

}  // namespace mirufo::server::computers
