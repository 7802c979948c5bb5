#pragma once

#include <optional>
#include <string>

#include "server/core/Account.h"
#include "server/core/Json.h"
#include "server/core/World.h"

/// The course of a life: the events of the squares and of the day's first login, the career crossroads, the
/// settlement at the goal, and the job trainings. The turn asks here what waits where a car stops, stores it, and
/// has it served by the action answer. Kept under the account's section "life".
namespace mirufo::server::life {

/// What waits on a square of that code once the car has stopped there, as the action answer will carry it: an
/// object with one key, "event", "kiro" or "kessan". Nothing when the square holds none of these. Landing on a
/// crossroads moves the life on to its next stage; landing on the goal ends the life.
std::optional<json::Object> actionAt(World& world, Account& account, const std::string& code);

/// What serving a stored action does with it.
enum class Serve {
    /// It goes out, and leaves the list.
    once,
    /// It goes out, and stays to be served again: a crossroads until the player's choice has gone through, an event
    /// until its choice or roulette has.
    again,
    /// It is over: it leaves the list without going out.
    over,
};
/// Serves a stored action. A plain event's changes are made now; a choice or a roulette waits for its selection; a
/// settlement credits its rewards, once.
Serve serve(World& world, Account& account, json::Object& action);

}  // namespace mirufo::server::life
