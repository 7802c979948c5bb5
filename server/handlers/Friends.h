#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "server/core/Account.h"
#include "server/core/World.h"

/// What the server keeps of a player's friends: friends, the applications received, LOVE partners and the last
/// time the player was seen. Kept in the account's "friends" section; other features reach it through here.
namespace mirufo::server::friends {

struct Book {
    /// Account ids, in the order the friendships began.
    std::vector<int> friends;
    /// Account ids of the players who applied, oldest first.
    std::vector<int> applied;
    /// LOVE partners met in LOVE time: account id to hearts.
    std::map<int, int> partners;
    /// The account id of the spouse, 0 for none.
    int spouse = 0;
    /// When the player was last seen, in seconds; 0 for never.
    std::int64_t lastAccess = 0;
    /// Life id to the second a LOVE time invitation went to it.
    std::map<int, std::int64_t> pushed;
    /// The computer players' applications to a new player have been made.
    bool welcomed = false;
    /// For a computer player of the catalogue's "computers" file: its id there; 0 for anybody else.
    int computerId = 0;

    bool isFriend(int id) const;
    bool hasApplied(int id) const;

    static Book of(const Account& account);
    void store(World& world, Account& account) const;
};

/// Notes a LOVE partner met in LOVE time, with the hearts the two have now, for both players.
void notePartner(World& world, Account& one, Account& other, int hearts);

}  // namespace mirufo::server::friends
