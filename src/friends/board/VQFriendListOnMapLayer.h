#pragma once

#include "api/records/VQFriends.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "engine/core/Object.h"
#include "friends/board/VQFriendAddDetailGameLayer.h"
#include "friends/board/VQFriendDetailInfoLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQGameWindow;

/// The players on a square of the board, or every other player on it: a grid of cards in two columns, the
/// players who are not friends first. A card opens the application popup; a friend's figure opens the friend's
/// profile. The board shows it on its own queue.
class VQFriendListOnMapLayer : public KelKit::KELView,
                               public KelKit::KELButtonViewDelegate,
                               public VQAvatarCellLayerDelegate,
                               public VQFriendDetailInfoLayerDelegate,
                               public VQFriendAddDetailGameLayerDelegate {
public:
    enum Tag { kClose = 0, kList = 2, kCards = 20000 };

    static VQFriendListOnMapLayer* createWithFriendsAndSemiFriends(VQFriends* friends, VQSemiFriends* semiFriends);
    using KelKit::KELView::init;
    bool initWithFriendsAndSemiFriends(VQFriends* friends, VQSemiFriends* semiFriends);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void selectAvatarCell(VQAvatarCellLayer* avatar) override;
    void friendDetailInfoOnClose(VQFriendDetailInfoLayer* popup) override;
    void friendAddDetailGameOnClose(VQFriendAddDetailGameLayer* popup) override;

    VQFriends* getShownList() const { return m_shown; }

private:
    void showList(bool keepOffset);
    void refresh();
    VQFriendData* player(int index) const;

    engine::Ref<VQFriends> m_friends;
    engine::Ref<VQSemiFriends> m_semiFriends;
    engine::Ref<VQFriends> m_shown;
    int m_selectedIndex = 0;
    engine::Weak<VQGameWindow> m_window;
    Point m_savedOffset{0, 0};
};
