/*
 * Builds the profile popup and turns its presses into requests and messages. A press reaches
 * buttonEvent, which either changes views in the next step or sends a request through g_oAPI; the
 * matching completion method reads the answer and draws it in the message area. That area is made
 * just for a partner's card with a record, so the show and answer methods do nothing without it.
 * Once something has changed for the hub, the popup closes through closeUpdated, which raises the
 * update flag before the delegate is told.
 */
#include "friends/hub/VQFriendshipDetailInfoLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "toolkit/views/KELPress.h"

using KelKit::KELButtonView;
using KelKit::KELView;

namespace {

using Tag = VQFriendshipDetailInfoLayer::Tag;

constexpr Point kFigureAt{125, 175};
/// With the hearts the rows begin lower than on the other popups.
constexpr Point kRowsAt{215, 90};
constexpr Point kSpouseAt{130, 290};
constexpr float kSideButtonsX = 385;

// These tags come back through the switch in buttonEvent, so they decide how the popup closes. The
// sent result carries kClose and closes without the update flag; the friends result carries
// kBecameFriends and goes through closeUpdated.
const VQFriendQuestion kApply = friendApplyQuestion({.question = Tag::kApplyQuestion,
                                                     .yes = Tag::kApplyYes,
                                                     .no = Tag::kApplyNo,
                                                     .sent = Tag::kClose,
                                                     .becameFriends = Tag::kBecameFriends,
                                                     .notice = Tag::kApplyNotice});

// The codes are those that inviteCode returns: 0 is the one result, 1 to 3 are notices. A new code
// there needs an entry here to get a picture of its own.
const VQFriendQuestion kInvite({
    .question = "friend_btn_lovetime_ask.png",
    .questionTag = Tag::kInviteQuestion,
    .yes = "friend_btn_lovetime_ask_ok.png",
    .yesTag = Tag::kInviteYes,
    .no = "friend_btn_lovetime_ask_no.png",
    .noTag = Tag::kInviteNo,
    .results = {{0, "friend_btn_lovetime_ask1.png", Tag::kInvited}},
    .notices = {{1, "friend_btn_lovetime_no_ask.png"},
                {2, "friend_btn_lovetime_married.png"},
                {3, "friend_btn_lovetime_asked.png"}},
    .noticeTag = Tag::kInviteNotice,
});

/// A side button that works only when the record allows it, and looks greyed otherwise.
void placeSideButton(engine::Node* parent, KelKit::KELButtonViewDelegate* delegate, const char* picture, float y,
                     int tag, bool enabled) {
    auto* button = placeButton(parent, picture, delegate, {kSideButtonsX, y}, tag);
    // The tint merely shows the state; it is this switch that keeps a greyed button from being
    // pressed.
    button->setTouchEnable(enabled);
    if (!enabled) button->setColor(KelKit::kPressedTint);
}

}  // namespace

VQFriendshipDetailInfoLayer* VQFriendshipDetailInfoLayer::create(VQBridalPlayer* record,
                                                                 VQFriendshipCellType cellType) {
    return engine::create<VQFriendshipDetailInfoLayer>(record, cellType);
}

// A null record is accepted: the popup then has its board and close button and nothing else. The
// player's own card adds the profile but no side buttons and no message area.
bool VQFriendshipDetailInfoLayer::init(VQBridalPlayer* record, VQFriendshipCellType cellType) {
    if (!KELView::init()) return false;
    m_player = record;
    m_cellType = cellType;
    placeFriendBoard(this, this, kShield);
    if (record) placeProfile(this, profileOf(*record), kFigureAt, kRowsAt);
    if (record && cellType == VQFriendshipCellTypeOther) {
        // Apply and dissolve test the same field in opposite ways, so one of the two is usable at
        // a time: with getFriend() at 0 the player can apply, with 1 they can dissolve.
        placeSideButton(this, this, "friend_btn_friend_request.png", 240, kApplyButton, record->getFriend() == 0);
        placeSideButton(this, this, "friend_btn_friend_deleat.png", 195, kDissolveButton, record->getFriend() != 0);
        placeSideButton(this, this, "friend_btn_ask.png", 150, kInviteButton, record->getInvite() == 1);
        if (record->getSpouse() == 1) placeSprite(this, "friend_detail_partner.png", kSpouseAt);
        addChild(KELView::create(), 0, kMessageArea);
    }
    // Kept because onApply and onInvite later give this button another tag, which changes what a
    // press on it does.
    m_closeButton = placeFriendClose(this, this, kClose, VQCloseAt::board);
    return true;
}

KELView* VQFriendshipDetailInfoLayer::area() const {
    return getChildByTag<KELView>(kMessageArea);
}

// Without a delegate nothing happens, and the popup stays where it is.
void VQFriendshipDetailInfoLayer::close() {
    if (m_delegate) m_delegate->friendDetailInfoOnClose(this);
}

// The flag is set at once and the closing waits for the next step, so getUpdate() already answers
// true when the delegate hears of the close.
void VQFriendshipDetailInfoLayer::closeUpdated() {
    m_isUpdate = true;
    callNextStep(this, [this] { close(); });
}

// Requests go out directly from the press, while changes to the views are handed to callNextStep.
// The tags come from this popup's own enum and from VQDissolveFlow, so the two sets must not share
// a number.
void VQFriendshipDetailInfoLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kShield: return false;
            case kClose: callNextStep(this, [this] { close(); }); break;
            case VQDissolveFlow::kDissolve:
                callNextStep(this, [this] { VQDissolveFlow::confirm(area(), this); });
                break;
            // The requests read m_player without a null check. The buttons that send them are
            // placed in the message area, and init makes that area only when there is a record.
            case VQDissolveFlow::kYes: g_oAPI.onFriendDissolve(this, m_player->getAvatarID()); break;
            case VQDissolveFlow::kNo: callNextStep(this, [this] { VQDissolveFlow::cancel(area(), this); }); break;
            case VQDissolveFlow::kDone:
            case kBecameFriends:
            case kInvited: closeUpdated(); break;
            case kDissolveButton: callNextStep(this, [this] { showDissolve(); }); break;
            case kApplyButton: callNextStep(this, [this] { showApply(); }); break;
            case kInviteButton: callNextStep(this, [this] { showInvite(); }); break;
            case kApplyYes: g_oAPI.onFriendApply(this, m_player->getAvatarID()); break;
            case kApplyNo: callNextStep(this, [this] { kApply.hide(area()); }); break;
            // The invitation names the partner by life ID, whereas applying and dissolving use the
            // avatar ID.
            case kInviteYes: g_oAPI.onLoveTimePush(this, m_player->getLifeID()); break;
            case kInviteNo: callNextStep(this, [this] { kInvite.hide(area()); }); break;
            default: break;
        }
        return true;
    });
}

void VQFriendshipDetailInfoLayer::showDissolve() {
    auto* messages = area();
    if (!messages) return;
    // Clears whatever question or notice is open, so that the three flows share the area without
    // overlapping.
    messages->removeAllChildren();
    VQDissolveFlow::showStart(messages, this, 0);
}

void VQFriendshipDetailInfoLayer::onFriendDissolveCompleted(picojson::object* result, VQAPIError* error) {
    // A failed answer leaves the confirmation on the screen, and the player can press again.
    if (!Answer(result, error).ok()) return;
    callNextStep(this, [this] { VQDissolveFlow::done(area(), this, m_closeButton); });
}

void VQFriendshipDetailInfoLayer::showApply() {
    auto* messages = area();
    if (!messages) return;
    messages->removeAllChildren();
    kApply.show(messages, this, 0);
}

void VQFriendshipDetailInfoLayer::onFriendApplyCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    // An answer without a result is none of the known ones: the question comes back.
    const int code = answer.integer("result", -1);
    // Only the number is carried into the next step, so the deferred call does not depend on the
    // result pointer.
    callNextStep(this, [this, code] { onApply(code); });
}

void VQFriendshipDetailInfoLayer::onApply(int code) {
    auto* messages = area();
    if (!messages) return;
    const auto shown = kApply.answer(messages, this, code, [this] { showApply(); });
    // From here the close button must report the new friendship too: with this tag its press runs
    // closeUpdated instead of the plain close.
    if (shown == kBecameFriends && m_closeButton) m_closeButton->setTag(kBecameFriends);
}

void VQFriendshipDetailInfoLayer::showInvite() {
    auto* messages = area();
    if (!messages) return;
    messages->removeAllChildren();
    kInvite.show(messages, this, 0);
}

// The status is tested first, so "OK" gives 0 whatever the error text says. The error must match
// exactly: "NG" with "partner error" gives 2, which kInvite shows as
// friend_btn_lovetime_married.png.
int VQFriendshipDetailInfoLayer::inviteCode(const std::string& status, const std::string& error) {
    if (status == "OK") return 0;
    if (error == "lovetime is closed") return 1;
    if (error == "partner error") return 2;
    if (error == "sent error") return 3;
    // A refusal the game does not know is still a refusal: nothing was sent.
    return -1;
}

void VQFriendshipDetailInfoLayer::onLoveTimePushCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // "NG" is let through on purpose, as a refusal has a notice to show. A failed request or
    // another status is dropped, and the question stays open.
    if (answer.failed() || (answer.status() != "OK" && answer.status() != "NG")) return;
    const int code = inviteCode(answer.status(), answer.text("error"));
    callNextStep(this, [this, code] { onInvite(code); });
}

void VQFriendshipDetailInfoLayer::onInvite(int code) {
    auto* messages = area();
    if (!messages) return;
    const auto shown = kInvite.answer(messages, this, code, [this] { showInvite(); });
    // As after a new friendship, the close button now leads to closeUpdated, so that leaving by it
    // also raises the flag.
    if (shown == kInvited && m_closeButton) m_closeButton->setTag(kInvited);
}
