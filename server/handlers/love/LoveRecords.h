#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/World.h"

/// What LOVE time remembers in the state file, under "love": the pairs' hearts, the marriages, the proposal history,
/// the words players sent in, and the computer players' accounts.
namespace mirufo::server::love::records {

int pairHearts(const State& state, int lifeA, int lifeB);
/// True once the two have played together.
bool paired(const State& state, int lifeA, int lifeB);
void setPairHearts(World& world, int lifeA, int lifeB, int hearts);

/// The life that `life` is married to in LOVE time, if any.
std::optional<int> spouseOf(const State& state, int life);
/// Marries the two current lives and returns the couple's number, counting every couple so far.
int marry(World& world, Account& a, Account& b);

void addHistory(World& world, json::Object entry, std::size_t keep);
/// Newest first.
const json::Array& history(const State& state);
/// Keeps the words a player sent in; past `keepEach` of one player's, that player's oldest give way.
void addPost(World& world, json::Object post, std::size_t keepEach);

/// The game every pair plays when the state names one (1 to 3): tests and demonstrations fix it so.
std::optional<int> fixedGameType(const State& state);
/// Fixes it; 0 lets chance choose again.
void fixGameType(World& world, int type);

/// Where an account keeps its LOVE time values: the spouse allowance reached.
void setAllowance(World& world, Account& account, double rate);

/// Makes the computer players of the catalogue into accounts, those that are not yet. It adds accounts, so it runs
/// only where no handler holds one: a connection opening, or a tick.
void makeComputers(World& world);

/// The computer players made so far.
struct Computer {
    int accountId;
    bool present;
};
std::vector<Computer> computers(const State& state, const Catalogue& catalogue);

}  // namespace mirufo::server::love::records
