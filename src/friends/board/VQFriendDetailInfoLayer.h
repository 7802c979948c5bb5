#pragma once

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQFriends.h"
#include "engine/core/Object.h"
#include "friends/hub/VQFriendshipCellLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQFriendDetailInfoLayer;

/// Hears that the friend popup wants to close; the opener removes it.
class VQFriendDetailInfoLayerDelegate : public virtual engine::Watchable {
public:
    virtual void friendDetailInfoOnClose(VQFriendDetailInfoLayer* popup) = 0;
};

/// What a friend card stands for: the popup offers to end a friendship only for a friend's card, and a card
/// shows an application face for the application type.
enum VQFriendCellType {
    VQFriendCellTypeOwn = 0,
    VQFriendCellTypeFriend = 1,
    VQFriendCellTypeApply = 2,
};

/// A friend met on the board, with the way to end the friendship after a confirmation. Closing after that
/// reloads the friend list first.
class VQFriendDetailInfoLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate, public VQAPIDelegate {
public:
    enum Tag { kShield = 100, kClose = 101 };

    static VQFriendDetailInfoLayer* create(VQFriendData* player, int cellType);
    using KelKit::KELView::init;
    bool init(VQFriendData* player, int cellType);

    void setDelegate(VQFriendDetailInfoLayerDelegate* delegate) { m_delegate = delegate; }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onFriendDissolveCompleted(picojson::object* result, VQAPIError* error) override;
    void getFriendCompleted(picojson::object* result, VQAPIError* error) override;

private:
    void close();

    engine::Weak<VQFriendDetailInfoLayerDelegate> m_delegate;
    /// The opener's list keeps the record alive.
    engine::Weak<VQFriendData> m_player;
    int m_cellType = VQFriendCellTypeFriend;
    engine::Weak<KelKit::KELButtonView> m_closeButton;
};

/// A card of a friend list, pressed like the friends hub's cards: the player's figure and name, or the
/// application face. No screen of the game shows a list of them today.
class VQFriendCellLayer : public VQFriendCardButton {
public:
    static VQFriendCellLayer* create(int cellType, VQFriendData* player, int index,
                                     KelKit::KELButtonViewDelegate* delegate);
    using KelKit::KELView::init;
    bool init(int cellType, VQFriendData* player, int index);

    int getCellType() const { return m_cellType; }
    VQFriendData* getData() const { return m_player; }
    int getIndex() const { return m_index; }

private:
    int m_cellType = VQFriendCellTypeOwn;
    engine::Ref<VQFriendData> m_player;
    int m_index = -1;
};
