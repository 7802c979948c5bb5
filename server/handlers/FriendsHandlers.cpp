// Friends: the applications a player has received.

#include "server/core/Registry.h"

namespace mirufo::server {

void registerFriendsHandlers(Registry& registry) {
    registry.api("/getFriendApplyed.api", Access::account, [](Call&) {
        return Reply::ok({{"friendlist", json::Array{}}});
    });
}

}  // namespace mirufo::server
