#pragma once

#include "api/records/VQFriends.h"
#include "toolkit/views/KELView.h"

/// TODO: the list of the players on a square of the board arrives with its own issue; until then this stand-in closes
/// itself as soon as it is shown on the board.
class VQFriendListOnMapLayer : public KelKit::KELView {
public:
    /// The other players first, then the friends.
    static VQFriendListOnMapLayer* createWithFriendsAndSemiFriends(VQFriends* friends, VQSemiFriends* semiFriends);
    void onEnter() override;
    VQFriends* getFriends() const { return m_friends; }
    VQSemiFriends* getSemiFriends() const { return m_semiFriends; }

private:
    engine::Ref<VQFriends> m_friends;
    engine::Ref<VQSemiFriends> m_semiFriends;
};
