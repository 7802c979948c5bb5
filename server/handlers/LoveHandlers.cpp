// LOVE time: its requests, and the realtime server of the lobby, the games and the proposals.

#include <memory>

#include "server/core/Registry.h"
#include "server/handlers/love/LoveRooms.h"

namespace mirufo::server {

void registerLoveHandlers(Registry& registry) {
    // One Rooms object serves all the handlers below. Each lambda holds its own copy of the shared
    // pointer, so the rooms live on after this function returns, for as long as a handler is kept.
    auto rooms = std::make_shared<love::Rooms>();
    const auto api = [&](const char* path, Reply (love::Rooms::*answer)(Call&)) {
        // rooms and answer are captured by value because the handler runs long after this
        // function's locals are gone. The member pointer picks the method to call on the shared
        // rooms.
        registry.api(path, Access::account, [rooms, answer](Call& call) { return ((*rooms).*answer)(call); });
    };
    api("/chkLoveTime.api", &love::Rooms::checkLoveTime);
    api("/getLoveTimeList.api", &love::Rooms::loveTimeList);
    api("/onLoveTimeEntry.api", &love::Rooms::entry);
    api("/getLoveTimeEntry.api", &love::Rooms::entryList);
    api("/onLoveGameReply.api", &love::Rooms::reply);
    api("/getLovePropose.api", &love::Rooms::proposeWords);
    api("/getLoveProposeAnswer.api", &love::Rooms::answerWords);
    api("/onLovePropose.api", &love::Rooms::propose);
    api("/getLoveProposeHistory.api", &love::Rooms::history);
    // Two paths share one method here, and the flag tells them apart: true stands for the CPU
    // invitation, and in the posts below for the answer to a proposal.
    registry.api("/onLoveGameInvite.api", Access::account, [rooms](Call& call) { return rooms->invite(call, false); });
    registry.api("/onLoveGameInviteCPU.api", Access::account,
                 [rooms](Call& call) { return rooms->invite(call, true); });
    registry.api("/onLoveProposePost.api", Access::account, [rooms](Call& call) { return rooms->post(call, false); });
    registry.api("/onLoveProposeAnswerPost.api", Access::account,
                 [rooms](Call& call) { return rooms->post(call, true); });

    registry.onAccount([rooms](World& world, Account& account) { rooms->passTime(world, account); });
    registry.onOpen([rooms](World& world, ConnectionId connection) { rooms->opened(world, connection); });
    registry.onClose([rooms](World& world, ConnectionId connection) { rooms->closed(world, connection); });
    registry.onTick([rooms](World& world) { rooms->tick(world); });
    // All message types lead to the same method, which gets the whole message and has to tell the
    // types apart itself. A type missing from messageTypes is not registered here.
    for (const auto& type : love::Rooms::messageTypes()) {
        registry.socket(type,
                        [rooms](SocketCall& call) { rooms->received(call.world, call.connection, call.message); });
    }
}

}  // namespace mirufo::server
