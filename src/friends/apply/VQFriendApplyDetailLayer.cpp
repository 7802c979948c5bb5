/*
 * Pages through the friend applications received and lets the player approve or reject the one in
 * view. The applications live in g_oFriends; the list, the arrows and the selected ID and index
 * all follow their order there. Either decision ends in a result picture whose tap, like that of
 * the retagged close button, fetches the friend list. getFriendCompleted then drops the decided
 * application and either closes the screen or rebuilds the list from its first page, so several
 * applications can be handled in one visit.
 */
#include "friends/apply/VQFriendApplyDetailLayer.h"

#include <cmath>
#include <cstdlib>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQFriends.h"
#include "app/widgets/Placing.h"
#include "friends/FriendPopup.h"
#include "friends/FriendRecords.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;

namespace {

using Tag = VQFriendApplyDetailLayer::Tag;

constexpr Point kListAt{5, 41};
constexpr Size kPageSize{VQFriendApplyDetailLayer::kPageWidth, 257};
constexpr float kFigureX = 125;
constexpr float kFigureY = 120;
constexpr float kRowsX = 215;
constexpr float kRowsY = 69;
// The swaps in kelScrollViewDidScroll write this count as a plain 2, so the two must change
// together.
constexpr int kAttachedPages = 2;
// Keeps the close button above the list holder, which is added at 0 and added afresh after each
// decision.
constexpr int kCloseZ = 1000;

// Code 0 ends the flow with a picture tagged kApproved, which leads on to the friend list. Codes 1
// and 2 show notices, whose tag has no action in buttonEvent.
const VQFriendQuestion kApproveFlow({
    .question = "friend_btn_shinsei1.png",
    .questionTag = Tag::kLabel,
    .yes = "friend_btn_shounin.png",
    .yesTag = Tag::kApprove,
    .no = "friend_btn_kyohi.png",
    .noTag = Tag::kReject,
    .results = {{0, "friend_end1.png", Tag::kApproved}},
    .notices = {{1, "friend_max2.png"}, {2, "friend_max1.png"}},
    .noticeTag = Tag::kNotice,
});

// Results and notices are empty because onRejectYES shows the outcome itself instead of passing a
// code to this flow.
const VQFriendQuestion kRejectFlow({
    .question = "friend_kyohi_conf.png",
    .questionTag = Tag::kRejectQuestion,
    .yes = "common_avatar_btn_yes.png",
    .yesTag = Tag::kRejectYes,
    .no = "common_avatar_btn_no.png",
    .noTag = Tag::kRejectNo,
    .results = {},
    .notices = {},
    .noticeTag = 0,
});

int applicationCount() {
    return g_oFriends.getFriendsApplyedNum();
}

// An index without an application gives 0 instead of reading through a null record.
int applicantID(int index) {
    const auto* application = g_oFriends.getFriendApplyedData(index);
    return application ? application->getID() : 0;
}

}  // namespace

bool VQFriendApplyDetailLayer::init() {
    if (!KELView::init()) return false;
    // Nothing is placed yet: the backdrop and the panel come with the answer, in
    // showFriendApplyed.
    g_oAPI.getFriendApplyed(this);
    return true;
}

void VQFriendApplyDetailLayer::close() {
    if (m_delegate) m_delegate->friendApplyDetailOnClose(this);
}

void VQFriendApplyDetailLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kShield:
            case kRejectShield: return false;
            case kClose:
            case kNone: callNextStep(this, [this] { close(); }); break;
            case kDecidedClose:
            case kApproved:
            case kRejected: g_oAPI.getFriend(this); break;
            case kApprove:
                // The index is kept from the moment of the decision, because scrolling can move
                // m_selectedIndex before getFriendCompleted erases the application.
                m_decidedIndex = m_selectedIndex;
                g_oAPI.onFriendApprove(this, m_selectedID);
                break;
            case kReject: callNextStep(this, [this] { onRejectConfirm(); }); break;
            case kRejectNo: callNextStep(this, [this] { onRejectNO(); }); break;
            case kRejectYes:
                m_decidedIndex = m_selectedIndex;
                g_oAPI.onFriendReject(this, m_selectedID);
                break;
            default: break;
        }
        return true;
    });
}

void VQFriendApplyDetailLayer::getFriendApplyedCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    g_oFriends.setFriendApplyedDatas(readFriendProfiles(answer));
    // Selects the first applicant by hand, since the selection otherwise follows scrolling and
    // none has happened yet.
    if (applicationCount() > 0) m_selectedID = applicantID(0);
    callNextStep(this, [this] { showFriendApplyed(); });
}

void VQFriendApplyDetailLayer::showFriendApplyed() {
    placeBackdrop(this, this, kOverlayImage, kShield);
    auto* shown = KELView::create();
    addChild(shown, 0, kPanel);
    // With no applications there is neither list nor question, and both the picture and the close
    // button simply close the screen.
    if (applicationCount() == 0) {
        popInButton(shown, "friend_none2.png", this, {kBottomCentreX, 0}, kNone, 0);
        m_closeButton = placeFriendClose(shown, this, kClose, VQCloseAt::board, kCloseZ);
        return;
    }
    placeSprite(shown, kFriendDetailBack, kDesignCentre);
    auto* holder = KELView::create();
    shown->addChild(holder, 0, kListHolder);
    auto* list = makeScroll();
    list->setPosition(kListAt);
    holder->addChild(list, 0, kList);
    kApproveFlow.show(shown, this, 0);
    auto* left = placeButton(shown, "common_btn_left.png", this, kPointZero, kLeftArrow);
    const float arrowY = kDesignCentre.y - left->getContentSize().height / 2;
    left->setPosition({20, arrowY});
    auto* right = placeButton(shown, "common_btn_right.png", this, kPointZero, kRightArrow);
    right->setPosition({kDesignSize.width - right->getContentSize().width - 20, arrowY});
    // The arrows take no taps; they only show that there is a page on that side.
    for (auto* arrow : {left, right}) arrow->setTouchEnable(false);
    setArrows(0, applicationCount());
    m_closeButton = placeFriendClose(shown, this, kClose, VQCloseAt::board, kCloseZ);
}

KELScrollView* VQFriendApplyDetailLayer::makeScroll() {
    auto* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isPaging = true;
    list->m_isBounceX = true;
    list->m_isBounceY = false;
    list->m_delegate = this;
    const int count = applicationCount();
    list->setContentSize(kPageSize);
    list->setViewSize({kPageSize.width * static_cast<float>(count), kPageSize.height});
    m_avatarCells.clear();
    m_detailViews.clear();
    for (int i = 0; i < count; ++i) {
        const auto profile = profileOf(*g_oFriends.getFriendApplyedData(i));
        const float pageX = kPageSize.width * static_cast<float>(i);
        // The figure gets no parent yet, since pages beyond the first two wait unattached. Its x
        // includes the page's start, so page 2 has it at two page widths plus 125.
        engine::Ref<engine::Node> figure = placeFigure(nullptr, profile, {kFigureX + pageX, kFigureY}, kFigures + i);
        auto* holder = KELView::create();
        holder->setTag(kProfiles + i);
        placeProfileRows(holder, profile, {kRowsX + pageX, kRowsY});
        if (i < kAttachedPages) {
            if (figure) list->addView(figure, 0, kFigures + i);
            list->addView(holder, 0, kProfiles + i);
        }
        // A missing figure is stored too, so that both vectors keep the same index as the
        // applications.
        m_avatarCells.push_back(figure);
        m_detailViews.emplace_back(holder);
    }
    return list;
}

void VQFriendApplyDetailLayer::setArrows(int page, int count) {
    auto* shown = panel();
    if (!shown) return;
    // Of three pages, the first shows just the right arrow, the middle one both and the last just
    // the left; a single page shows none.
    if (auto* left = shown->getChildByTag(kLeftArrow)) left->setVisible(page > 0);
    if (auto* right = shown->getChildByTag(kRightArrow)) right->setVisible(page < count - 1);
}

void VQFriendApplyDetailLayer::kelScrollViewDidScroll(KELScrollView* list) {
    const int count = applicationCount();
    // Detached pages survive because m_avatarCells and m_detailViews hold references to them.
    // Nodes are found by base tag plus page index, so the tag ranges of figures and profiles must
    // not overlap.
    const auto swap = [&](int leaving, int coming) {
        for (const int base : {kFigures, kProfiles}) {
            if (auto* node = list->getViewByTag(base + leaving)) node->removeFromParent();
        }
        const auto at = static_cast<std::size_t>(coming);
        if (at < m_avatarCells.size() && m_avatarCells[at]) list->addView(m_avatarCells[at], 0, kFigures + coming);
        if (at < m_detailViews.size()) list->addView(m_detailViews[at], 0, kProfiles + coming);
    };
    if (count >= 2) {
        // The offset goes negative as the pages advance, and the division drops the fraction: one
        // and a half page widths to the left give -1, so page 1 is the first of the two in view.
        const int page = static_cast<int>(list->getViewOffset().x) / static_cast<int>(kPageSize.width);
        const int shownPage = std::abs(page);
        if (shownPage != m_loadedPage && page <= 0) {
            // Pages m_loadedPage and the next one are attached. Of four pages, going from 0 to 1
            // swaps page 0 for page 2. At the end no page k + 2 exists, so the last two stay
            // attached, and the way back skips the same step to keep the pair right.
            while (m_loadedPage < shownPage) {
                const int k = m_loadedPage++;
                if (k + 2 < count) swap(k, k + 2);
            }
            while (m_loadedPage > shownPage) {
                const int k = --m_loadedPage;
                if (k + 2 < count) swap(k + 2, k);
            }
        }
    }
    const int page = list->getPage();
    setArrows(page, count);
    // A page out of range, as while the list bounces, leaves the selection as it was.
    if (page >= 0 && page < count) {
        m_selectedID = applicantID(page);
        m_selectedIndex = page;
    }
}

void VQFriendApplyDetailLayer::onFriendApproveCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    const int code = answer.integer("result", -1);
    callNextStep(this, [this, code] { onApprove(code); });
}

void VQFriendApplyDetailLayer::onApprove(int code) {
    auto* shown = panel();
    if (!shown) return;
    const auto result =
        kApproveFlow.answer(shown, this, code, [this] { kApproveFlow.restore(panel(), this, kReplaceDelay); });
    // After an approval the close button must also fetch the friend list, or the decided
    // application would stay in the list.
    if (result == kApproved && m_closeButton) m_closeButton->setTag(kDecidedClose);
}

void VQFriendApplyDetailLayer::onRejectConfirm() {
    auto* shown = panel();
    if (!shown) return;
    kApproveFlow.hide(shown);
    // The shield has to be a child of the panel, because onRejectNO and rebuildApplyButton look
    // for it there to take it away.
    placeBackdrop(shown, this, kOverlayImage, kRejectShield);
    kRejectFlow.show(shown, this, kReplaceDelay);
}

void VQFriendApplyDetailLayer::onRejectNO() {
    auto* shown = panel();
    if (!shown) return;
    if (auto* shield = shown->getChildByTag(kRejectShield)) shield->removeFromParent();
    kRejectFlow.hide(shown);
    kApproveFlow.show(shown, this, kReplaceDelay);
}

void VQFriendApplyDetailLayer::onFriendRejectCompleted(picojson::object* result, VQAPIError* error) {
    if (!Answer(result, error).ok()) return;
    callNextStep(this, [this] { onRejectYES(); });
}

void VQFriendApplyDetailLayer::onRejectYES() {
    auto* shown = panel();
    if (!shown) return;
    kRejectFlow.hide(shown);
    popInButton(shown, "friend_kyohi_end.png", this, {kBottomCentreX, 0}, kRejected, kReplaceDelay);
    // The shield stays up behind the result picture until rebuildApplyButton removes it, so the
    // decided application cannot be acted on again meanwhile.
    if (m_closeButton) m_closeButton->setTag(kDecidedClose);
}

void VQFriendApplyDetailLayer::getFriendCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    refreshFriendList(answer);
    m_isUpdate = true;
    // The decision is now dealt with, so the close button goes back to closing directly.
    if (m_closeButton) m_closeButton->setTag(kClose);
    if (auto* applications = g_oFriends.getFriendApplyedDatas()) {
        const int decided = m_decidedIndex >= 0 ? m_decidedIndex : m_selectedIndex;
        if (decided >= 0 && decided < static_cast<int>(applications->size())) {
            // The stored list is edited in place, without a new request. If index 1 of three was
            // decided, the former 0 and 2 remain as 0 and 1, which is why pages, tags and
            // selection must all be rebuilt.
            applications->erase(applications->begin() + decided);
        }
    }
    m_decidedIndex = -1;
    if (applicationCount() == 0) {
        callNextStep(this, [this] { close(); });
        return;
    }
    callNextStep(this, [this] { rebuildFriendApplyed(); });
    callNextStep(this, [this] { rebuildApplyButton(); });
}

void VQFriendApplyDetailLayer::rebuildFriendApplyed() {
    // The new list has pages 0 and 1 attached; an old value here would make the next scroll swap
    // the wrong pages.
    m_loadedPage = 0;
    auto* shown = panel();
    if (!shown) return;
    if (auto* old = shown->getChildByTag(kListHolder)) old->removeFromParent();
    auto* holder = KELView::create();
    shown->addChild(holder, 0, kListHolder);
    auto* list = makeScroll();
    list->setPosition(kListAt);
    holder->addChild(list, 0, kList);
}

void VQFriendApplyDetailLayer::rebuildApplyButton() {
    auto* shown = panel();
    if (!shown) return;
    // Clears what either decision left behind: the approved picture, or the shield and the
    // rejected picture.
    popOutTagged(shown, kApproved);
    if (auto* shield = shown->getChildByTag(kRejectShield)) shield->removeFromParent();
    popOutTagged(shown, kRejected);
    kApproveFlow.show(shown, this, 0);
    setArrows(0, applicationCount());
    // The selection must return to the first page with the new list, or the next decision would go
    // out with the ID of the applicant already handled.
    m_selectedID = applicantID(0);
    m_selectedIndex = 0;
}
