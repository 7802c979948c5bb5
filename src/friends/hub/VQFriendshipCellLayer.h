#pragma once

#include "api/records/VQBridalPlayer.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"

class VQFriendshipCellLayer;

/// What a card of the friends hub stands for.
enum VQFriendshipCellType {
    VQFriendshipCellTypeOwn = 0,
    VQFriendshipCellTypeOther = 1,
    /// The card that stands in for an empty list and leads to adding a friend; its record is empty.
    VQFriendshipCellTypeAdd = 2,
};

/// Hears of a chosen card; the hub calls it itself from its button handler.
class VQFriendshipCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectFriend(VQFriendshipCellLayer* /*card*/) {}
};

/// A card's board, stool and figure greyed while the finger is on it, in place of a button's tint; the labels keep
/// their colours. The friends hub's cards and the friend list's cards look alike.
class VQFriendCardButton : public KelKit::KELButtonView {
public:
    enum Tag { kFigure = 1, kBack = 5, kChair = 6, kApplyPicture = 7, kIcons = 8 };
    /// A card is as wide as its board and stands 257.5 high, the board's centre 170 above its foot.
    static constexpr float kBoardCentreY = 170;

    void changeColor(bool pressed);
    void onExit() override;

protected:
    void sendPressEvent(KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    /// The board and the stool, whose colour follows the card's place in its row.
    void placeBoardAndChair(int index);
    /// Makes the whole card the touch area and sets who hears it.
    void finishCard(KelKit::KELButtonViewDelegate* delegate);
};

/// One card of the friends hub's row: the player's own, a partner's, or the add card.
class VQFriendshipCellLayer : public VQFriendCardButton {
public:
    static VQFriendshipCellLayer* create(VQFriendshipCellType type, VQBridalPlayer* record, int index,
                                         KelKit::KELButtonViewDelegate* delegate);
    using KelKit::KELView::init;
    bool init(VQFriendshipCellType type, VQBridalPlayer* record, int index);

    VQFriendshipCellType getCellType() const { return m_cellType; }
    VQBridalPlayer* getData() const { return m_data; }
    int getIndex() const { return m_index; }

private:
    VQFriendshipCellType m_cellType = VQFriendshipCellTypeOther;
    engine::Ref<VQBridalPlayer> m_data;
    int m_index = -1;
};
