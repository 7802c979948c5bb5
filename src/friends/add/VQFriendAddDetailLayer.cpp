/*
 * Finds a player by a typed code and sends that player a friend application, on two panels of
 * which the second replaces the first. A search goes from search() through onFriendSearchCompleted
 * to onSearch or showError; an application goes from the yes button through onFriendApplyCompleted
 * to onApply. The tag on a button decides what a tap does, so the close button is given another
 * tag once the friend list has to be fetched before closing. Changes to the panels after an answer
 * wait for callNextStep.
 */
#include "friends/add/VQFriendAddDetailLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarAnim.h"
#include "engine/actions/Action.h"
#include "friends/FriendPopup.h"
#include "friends/FriendRecords.h"

using KelKit::KELButtonView;

namespace {

using Tag = VQFriendAddDetailLayer::Tag;

constexpr auto kInstruction = "friend_detail_text.png";
constexpr auto kInputBack = "friend_detail_input.png";
constexpr auto kSearchButton = "friend_btn_ok.png";
constexpr auto kNotFoundPicture = "friend_none1.png";
constexpr Point kInstructionAt{240, 190};
constexpr Point kInputAt{240, 150};
constexpr Size kInputSize{160, 25};

// The flow's buttons carry this screen's tags, so buttonEvent handles their taps. The picture for
// a sent application is tagged kClose, so tapping it closes the screen.
const VQFriendQuestion kApply = friendApplyQuestion({.question = Tag::kQuestion,
                                                     .yes = Tag::kYes,
                                                     .no = Tag::kNo,
                                                     .sent = Tag::kClose,
                                                     .becameFriends = Tag::kBecameFriends,
                                                     .notice = Tag::kNotice});

}  // namespace

bool VQFriendAddDetailLayer::init() {
    if (!KELView::init()) return false;
    placeBackdrop(this, this, kOverlayImage, kShield);
    auto* input = KELView::create();
    addChild(input, 0, kInputPanel);
    placeSprite(input, kFriendDetailBack, kDesignCentre);
    m_closeButton = placeFriendClose(input, this, kClose, VQCloseAt::screenEdge);
    placeSprite(input, kInstruction, kInstructionAt);
    if (auto* box = engine::EditBox::create(kInputSize, kInputBack)) {
        box->setFontColor({0, 0, 0});
        box->setPlaceholder("");
        box->setMaxLength(static_cast<int>(kCodeBytes));
        box->setReturnType(engine::ReturnKey::done);
        box->setListener(this);
        box->setPosition(kInputAt);
        input->addChild(box);
    }
    popInButton(input, kSearchButton, this, {kBottomCentreX, 0}, kSearch, 0);
    return true;
}

void VQFriendAddDetailLayer::close() {
    if (m_delegate) m_delegate->friendAddDetailOnClose(this);
}

void VQFriendAddDetailLayer::editingReturned(engine::EditBox* box) {
    // The code is taken over when editing returns, so search() works with the last finished text.
    m_searchCode = box->getText();
}

void VQFriendAddDetailLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kShield: return false;
            case kClose:
            // Closing waits a step because the opener removes the screen, which should not happen
            // inside the handler of one of its own buttons.
            case kNo: callNextStep(this, [this] { close(); }); break;
            case kSearch: search(); break;
            case kYes:
                if (m_friendData) g_oAPI.onFriendApply(this, m_friendData->getID());
                break;
            case kBecameFriends: g_oAPI.getFriend(this); break;
            default: break;
        }
        return true;
    });
}

void VQFriendAddDetailLayer::search() {
    // An empty code is ignored without a notice. Ten bytes are sent, while eleven show the
    // not-found picture without a request; four characters of three bytes each make 12 and are too
    // long.
    if (m_searchCode.empty()) return;
    // The code is measured as it was typed; the request escapes it on its way.
    if (m_searchCode.size() > kCodeBytes) {
        callNextStep(this, [this] { showError(); });
        return;
    }
    g_oAPI.onFriendSearch(this, m_searchCode);
}

void VQFriendAddDetailLayer::onFriendSearchCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    // An answer without a friend is read as an empty record, and an ID of 0 counts as nobody
    // found.
    m_friendData = VQFriendData::createFrom(answer.object("friend").value_or(JsonReader()));
    if (m_friendData->getID() != 0) {
        callNextStep(this, [this] { onSearch(); });
    } else {
        callNextStep(this, [this] { showError(); });
    }
}

void VQFriendAddDetailLayer::onSearch() {
    // The input panel goes for good, taking its close button along, so m_closeButton must be set
    // again for the result panel.
    if (auto* input = panel(kInputPanel)) input->removeFromParent();
    if (auto* old = panel(kResultPanel)) old->removeFromParent();
    auto* result = KELView::create();
    addChild(result, 0, kResultPanel);
    placeSprite(result, kFriendDetailBack, kDesignCentre);
    m_closeButton = placeFriendClose(result, this, kClose, VQCloseAt::screenEdge);
    placeProfile(result, profileOf(*m_friendData));
    if (m_friendData->getFriendApply()) {
        // Where an application is already pending, this picture stands in for the question, and
        // its kClose tag makes a tap on it leave the screen.
        popInButton(result, kAppliedPicture, this, {kBottomCentreX, 0}, kClose, 0);
    } else {
        kApply.show(result, this, 0);
    }
}

void VQFriendAddDetailLayer::showError() {
    auto* input = panel(kInputPanel);
    if (!input) return;
    // The search button gives way to the not-found picture, so no second search can start until
    // the notice time is over. The picture's tag has no case of its own in buttonEvent, so a tap
    // on it does nothing.
    popOutTagged(input, kSearch);
    popInButton(input, kNotFoundPicture, this, {kBottomCentreX, 0}, kNotFound, kReplaceDelay, false);
    input->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kNoticeSeconds), engine::CallFunc::create([this] {
             auto* shown = panel(kInputPanel);
             popOutTagged(shown, kNotFound);
             popInButton(shown, kSearchButton, this, {kBottomCentreX, 0}, kSearch, kReplaceDelay);
         })}));
}

void VQFriendAddDetailLayer::onFriendApplyCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    // The code is read now and captured by value, so the later step does not need the answer. A
    // missing result becomes -1.
    const int code = answer.integer("result", -1);
    callNextStep(this, [this, code] { onApply(code); });
}

void VQFriendAddDetailLayer::onApply(int code) {
    auto* result = panel(kResultPanel);
    if (!result) return;
    const auto shown =
        kApply.answer(result, this, code, [this] { kApply.restore(panel(kResultPanel), this, kReplaceDelay); });
    // From here the close button fetches the friend list first, and getFriendCompleted does the
    // closing.
    if (shown == kBecameFriends && m_closeButton) m_closeButton->setTag(kBecameFriends);
}

void VQFriendAddDetailLayer::getFriendCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    refreshFriendList(answer);
    // The flag must be set before close(), since the opener may read getUpdate() as soon as it is
    // told. After a failed answer the tag is unchanged, so another tap asks again.
    m_isUpdate = true;
    callNextStep(this, [this] { close(); });
}
