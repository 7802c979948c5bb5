#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/Account.h"
#include "server/core/Json.h"
#include "server/core/Registry.h"
#include "server/core/World.h"

// The rules that the life's requests share: the player's records of the life, the catalogue's events and jobs,
// and the changes that an event or an outcome makes.
namespace mirufo::server::life {

constexpr auto kSection = "life";
/// The stage of a school entrance, the first job, and the job changes after it.
constexpr int kSchoolStage = 1;
constexpr int kFirstJobStage = 2;
constexpr int kLastStage = 4;
/// Where a crossroads that goes wrong leads.
constexpr int kFailedJob = 2;
/// The tutorial's two jobs, whose uniforms the game itself puts in front of the offered ones.
constexpr int kTutorialJobs[] = {3, 6};
constexpr int kSockets = 6;
constexpr int kRouletteNumbers = 10;

/// The player's records of the course of the life. Those of one life (the event and the crossroads that wait,
/// the settlement's credit) are dropped when the next life begins; the rest belong to the account.
json::Object& section(World& world, Account& account);
/// The records of the current life only.
json::Object& lifeRecords(World& world, Account& account);
/// A number for telling the actions of a life apart.
std::int64_t nextToken(World& world, Account& account);

/// The catalogue's entry of an event, or null.
const json::Value* eventEntry(const World& world, std::int64_t id);
/// The catalogue's entry of a job, or null.
const json::Value* jobEntry(const World& world, int id);
std::string stageName(const World& world, int stage);

/// What an event or an outcome adds, as the catalogue writes it: money, the stats, coins, points, LOVE tickets,
/// children and an item. The changes are made to the life and the account, with the stats held to 0..99 and the
/// money to 0 and more; money that runs short is paid by promissory notes. Returns the keys of the game's event
/// object that tell what happened.
json::Object applyEffects(World& world, Account& account, const json::Value& effects);
/// The keys of the game's event object of an event that has not happened yet: none of its changes.
json::Object eventObject(const json::Value& entry);

/// The events of the day's first login, with the answer's key "event".
json::Array loginEvents(World& world, Account& account);
/// The event of a plus, minus or LOVE square for the life's stage; nothing when the catalogue has none.
std::optional<json::Object> boardEvent(World& world, Account& account, const std::string& code);
/// A choice or a roulette of the board waits for its selection; true once its selection has gone through.
void holdBoardEvent(World& world, Account& account, const json::Object& event);
bool boardEventAnswered(World& world, Account& account, const json::Object& event);

json::Object crossroads(World& world, Account& account);
bool crossroadsDone(World& world, Account& account);
json::Object settlement(World& world, Account& account);
/// The settlement's rewards go to the account, once a life.
void creditSettlement(World& world, Account& account, const json::Object& kessan);

/// The requests of the events, and of the crossroads, the settlement's post and the job trainings.
void registerEventRequests(Registry& registry);
void registerCareerRequests(Registry& registry);

}  // namespace mirufo::server::life
