// The course of a life as the turn meets it: what waits where the car stops, and what serving it does.

#include "server/handlers/Life.h"
#include "server/handlers/LifeRules.h"

namespace mirufo::server {

namespace life {

// The signs "+", "-" and "H" draw an event from the catalogue, which may have none to give; "K"
// and "G" always yield an action. Any other code means that nothing waits on the square.
std::optional<json::Object> actionAt(World& world, Account& account, const std::string& code) {
    if (code == "+" || code == "-" || code == "H") {
        auto event = boardEvent(world, account, code);
        if (!event) return std::nullopt;
        return json::Object{{"event", std::move(*event)}};
    }
    if (code == "K") return json::Object{{"kiro", crossroads(world, account)}};
    if (code == "G") return json::Object{{"kessan", settlement(world, account)}};
    return std::nullopt;
}

// Changes action in place, so the caller sees the results of a plain event in the object it
// passed. What needs an answer returns again until the answer is recorded, then over; the rest
// returns once.
Serve serve(World& world, Account& account, json::Object& action) {
    if (auto* event = action.find("event"); event && event->objectIfAny()) {
        json::Object& served = *event->objectIfAny();
        const json::Value* entry = eventEntry(world, served["id"].integer());
        if (!entry) return Serve::once;
        const bool waits = (*entry)["choice"].isObject() || (*entry)["roulette"].isObject();
        if (!waits) {
            // A plain event happens as it is served.
            const json::Object happened = applyEffects(world, account, *entry);
            for (const auto& member : happened.members()) served.set(member.key, member.value);
            return Serve::once;
        }
        // Asked before holding: onEventSelection has erased the pending record by now, and holding
        // the event again would let it be answered a second time.
        if (boardEventAnswered(world, account, served)) return Serve::over;
        holdBoardEvent(world, account, served);
        return Serve::again;
    }
    if (action.find("kiro")) return crossroadsDone(world, account) ? Serve::over : Serve::again;
    if (const auto* kessan = action.find("kessan")) creditSettlement(world, account, kessan->object());
    return Serve::once;
}

}  // namespace life

void registerLifeHandlers(Registry& registry) {
    life::registerEventRequests(registry);
    life::registerCareerRequests(registry);
}

}  // namespace mirufo::server
