/*
 * Shows another player's profile and asks whether to send that player a friend application. Init
 * chooses between an already-applied picture, the question, and the bare profile. A yes sends the
 * request; the reply reaches onFriendApplyCompleted, which hands its result code to onApply a step
 * later, and onApply puts up the answer and marks the player's record. Closing is left to the
 * delegate, which takes the popup away.
 */
#include "friends/board/VQFriendAddDetailGameLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "app/widgets/Placing.h"
#include "friends/FriendPopup.h"

using KelKit::KELButtonView;

namespace {

using Tag = VQFriendAddDetailGameLayer::Tag;

// Both pictures of an answer close the popup.
const VQFriendQuestion kApply = friendApplyQuestion({.question = Tag::kQuestion,
                                                     .yes = Tag::kYes,
                                                     .no = Tag::kNo,
                                                     .sent = Tag::kResult,
                                                     .becameFriends = Tag::kResult,
                                                     .notice = Tag::kNotice});

}  // namespace

VQFriendAddDetailGameLayer* VQFriendAddDetailGameLayer::create(VQFriendData* player,
                                                               VQFriendAddDetailGameLayerDelegate* delegate) {
    return engine::create<VQFriendAddDetailGameLayer>(player, delegate);
}

bool VQFriendAddDetailGameLayer::init(VQFriendData* player, VQFriendAddDetailGameLayerDelegate* delegate) {
    // The profile and the later request both read the record, so a null player fails init before a
    // child is added.
    if (!KELView::init() || !player) return false;
    m_player = player;
    m_delegate = delegate;
    auto* box = KELView::create();
    addChild(box, 0, kContainer);
    placeFriendBoard(box, this, kShield);
    m_closeButton = placeFriendClose(box, this, kClose, VQCloseAt::screenEdge);
    placeProfile(box, profileOf(*player));
    if (player->getFriendApply()) {
        // This picture is itself a button with the close tag, so pressing it closes the popup.
        popInButton(box, kAppliedPicture, this, {kBottomCentreX, 0}, kClose, 0);
    } else if (player->getInviteCode() != VQAvatar::getInstance()->getICode()) {
        kApply.show(box, this, 0);
    }
    return true;
}

void VQFriendAddDetailGameLayer::close() {
    if (m_delegate) m_delegate->friendAddDetailGameOnClose(this);
}

void VQFriendAddDetailGameLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kShield: return false;
            case kClose:
            case kNo:
            // Closing is put off a step because the delegate removes this popup while its button
            // is still delivering the event.
            case kResult: callNextStep(this, [this] { close(); }); break;
            case kYes: g_oAPI.onFriendApply(this, m_player->getID()); break;
            default: break;
        }
        return true;
    });
}

void VQFriendAddDetailGameLayer::onFriendApplyCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    // A reply without a result reads as -1, which matches neither 0 nor 5 below, so the player
    // stays unmarked.
    const int code = answer.integer("result", -1);
    callNextStep(this, [this, code] { onApply(code); });
}

void VQFriendAddDetailGameLayer::onApply(int code) {
    auto* box = container();
    if (!box) return;
    // The callback looks the container up again when it runs instead of holding on to box.
    const auto shown = kApply.answer(box, this, code, [this] { kApply.restore(container(), this, kReplaceDelay); });
    if (!shown) return;
    // The grid that opened the popup marks a player once an application has gone out.
    if (code == 0 || code == 5) m_player->setFriendApply(true);
    // buttonEvent treats kResult and kClose alike, so the button still closes the popup under its
    // new tag.
    if (m_closeButton) m_closeButton->setTag(kResult);
}
