/*
 * Creates the board's friend list holding both groups of players, and has it ask VQGameLayer to
 * remove it once it is entered.
 */
#include "friends/VQFriendListOnMapLayer.h"

#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"

VQFriendListOnMapLayer* VQFriendListOnMapLayer::createWithFriendsAndSemiFriends(VQFriends* friends,
                                                                                VQSemiFriends* semiFriends) {
    VQFriendListOnMapLayer* list = engine::create<VQFriendListOnMapLayer>();
    if (list) {
        list->m_friends = friends;
        list->m_semiFriends = semiFriends;
    }
    return list;
}

void VQFriendListOnMapLayer::onEnter() {
    KelKit::KELView::onEnter();
    // Removal goes through callNextStep rather than happening inside onEnter itself.
    callNextStep(this, [this] { VQGameLayer::getInstance()->removeLayer(this); });
}
