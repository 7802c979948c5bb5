/*
 * Shows a friend's profile with the steps to end the friendship, and builds the cards of a friend
 * list. In the popup each step waits for a button: dissolve brings the confirmation, yes sends the
 * request, its reply brings the final picture, and pressing that reloads the friend list. Only
 * when the reload has succeeded is the stored list refreshed and the delegate asked to close. A
 * card is built in one pass and takes its board, chair and press tint from VQFriendCardButton.
 */
#include "friends/board/VQFriendDetailInfoLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "friends/FriendPopup.h"
#include "friends/FriendRecords.h"

using KelKit::KELButtonView;

namespace {

// The hub's cards use the same figure place, scale and name place on the same board, so a change
// here makes the two kinds of card differ.
constexpr Point kFigureAt{60, 170};
constexpr float kFigureScale = 0.633f;
constexpr Point kNameAt{135, 47};

TextStyle nameStyle() {
    return {.font = "Helvetica", .size = 12, .color = {0, 0, 0}};
}

}  // namespace

VQFriendDetailInfoLayer* VQFriendDetailInfoLayer::create(VQFriendData* player, int cellType) {
    return engine::create<VQFriendDetailInfoLayer>(player, cellType);
}

bool VQFriendDetailInfoLayer::init(VQFriendData* player, int cellType) {
    if (!KELView::init() || !player) return false;
    m_player = player;
    m_cellType = cellType;
    placeFriendBoard(this, this, kShield);
    placeProfile(this, profileOf(*player));
    if (cellType == VQFriendCellTypeFriend) VQDissolveFlow::showStart(this, this, 0);
    m_closeButton = placeFriendClose(this, this, kClose, VQCloseAt::board);
    return true;
}

void VQFriendDetailInfoLayer::close() {
    if (m_delegate) m_delegate->friendDetailInfoOnClose(this);
}

void VQFriendDetailInfoLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kShield: return false;
            case kClose: callNextStep(this, [this] { close(); }); break;
            case VQDissolveFlow::kDissolve: callNextStep(this, [this] { VQDissolveFlow::confirm(this, this); }); break;
            case VQDissolveFlow::kYes:
                // The popup holds the record weakly, so it may be gone by the time yes is pressed;
                // then no request is sent.
                if (m_player) g_oAPI.onFriendDissolve(this, m_player->getID());
                break;
            case VQDissolveFlow::kNo: callNextStep(this, [this] { VQDissolveFlow::cancel(this, this); }); break;
            // This does not close the popup directly: getFriendCompleted does, after the reloaded
            // list has been taken over.
            case VQDissolveFlow::kDone: g_oAPI.getFriend(this); break;
            default: break;
        }
        return true;
    });
}

void VQFriendDetailInfoLayer::onFriendDissolveCompleted(picojson::object* result, VQAPIError* error) {
    if (!Answer(result, error).ok()) return;
    callNextStep(this, [this] { VQDissolveFlow::done(this, this, m_closeButton); });
}

void VQFriendDetailInfoLayer::getFriendCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    refreshFriendList(answer);
    callNextStep(this, [this] { close(); });
}

VQFriendCellLayer* VQFriendCellLayer::create(int cellType, VQFriendData* player, int index,
                                             KelKit::KELButtonViewDelegate* delegate) {
    auto* card = engine::make<VQFriendCellLayer>();
    if (!card->init(cellType, player, index)) return nullptr;
    // Must follow init, because finishCard sizes the button from the content size that
    // placeBoardAndChair sets there.
    card->finishCard(delegate);
    return card;
}

bool VQFriendCellLayer::init(int cellType, VQFriendData* player, int index) {
    if (!KELView::init() || !player) return false;
    m_cellType = cellType;
    m_player = player;
    m_index = index;
    // Sets the content size, which the application picture below needs to find the card's middle.
    placeBoardAndChair(index);
    // An application card hides who the player is: it returns before the figure and the real name
    // are placed, though it still needs a record.
    if (cellType == VQFriendCellTypeApply) {
        placeSprite(this, "friend_btn_shinsei.png", {getContentSize().width / 2, 100}, 0, kApplyPicture);
        placeLabel(this, "？？？", nameStyle(), kNameAt);
        return true;
    }
    if (auto* figure =
            VQAvatarCellLayer::create(player->getItemID(), player->getFItemID(), player->getSex(), nullptr)) {
        figure->setPosition(kFigureAt);
        figure->setScale(kFigureScale);
        // The tag lets changeColor find the figure and tint it while the card is pressed.
        addChild(figure, 0, kFigure);
    }
    placeLabel(this, player->getNickName(), nameStyle(), kNameAt);
    return true;
}
