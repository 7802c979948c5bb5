// The lobby after a game: the births, the fresh list, the ticket, the music, and the proposal.

#include "api/records/VQAvatar.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/actions/Action.h"
#include "love/LoveBoardCalls.h"
#include "love/VQGameBridalLayer.h"
#include "love/propose/VQGameBridalProposeLayer.h"
#include "love/socket/VQSocketManager.h"

namespace {

constexpr auto kBirthAnimation = "event_img017.sam";
constexpr int kBirthAnimationTag = 1;
constexpr auto kClose = "common_game_btn_close.png";

struct Picture {
    const char* file;
    Point centre;
};
// Shared by every kind of birth. showBornWindow() adds these in this order and then the picture
// for the kind at kKindCentre.
constexpr Picture kBornPictures[] = {
    {"event_baby_back.png", {238, 154}},
    {"event_baby.png", {240, 286}},
    {"event_baby_effect.png", {240, 140}},
};
constexpr Point kKindCentre{240, 97};

}  // namespace

// ---- Results --------------------------------------------------------------------------------------------------

void VQGameBridalLayer::gameResult(int childrenM, int childrenF) {
    // The list from before the game is dropped here and asked for again at the end, whether or not
    // a child was born.
    dropList();
    // Twins must be tested first, because one boy and one girl would also satisfy the test for a
    // boy. Counts of 1 and 1 give twins, 2 and 0 the boy's window, 0 and 1 the girl's, and 0 and 0
    // no window at all.
    if (childrenM >= 1 && childrenF >= 1) {
        callNextStep(this, [this] { showBornTwins(); });
        showBornWindow("event_baby_twin.png", "おめでとう！\n双子が産まれたよ！");
    } else if (childrenM >= 1) {
        callNextStep(this, [this] { showBornSon(); });
        showBornWindow("event_baby_m.png", "おめでとう！\n男の子が産まれたよ！");
    } else if (childrenF >= 1) {
        callNextStep(this, [this] { showBornDaughter(); });
        showBornWindow("event_baby_f.png", "おめでとう！\n女の子が産まれたよ！");
    }
    requestEntryList();
}

// The three games report results of different shapes, but the lobby uses only the two child
// counts, so all three handlers end in gameResult().
void VQGameBridalLayer::didEndQuestionResult(int, int, int childrenM, int childrenF, int, double, int, double) {
    gameResult(childrenM, childrenF);
}

void VQGameBridalLayer::didEndStopWatchResult(int, int, int childrenM, int childrenF, int, double, int, double, float,
                                              float, float) {
    gameResult(childrenM, childrenF);
}

void VQGameBridalLayer::didEndMeetingResult(int, int, int childrenM, int childrenF, int, double, int, double, int,
                                            int) {
    gameResult(childrenM, childrenF);
}

// Builds the window that announces the birth. It is a child of the lobby, while the animation
// plays on the overlay, and its close button reports to the lobby under kBornCloseTag.
void VQGameBridalLayer::showBornWindow(const char* picture, const char* text) {
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeLoveEvent, nullptr, "", kOverlayImage);
    for (const Picture& part : kBornPictures) window->addImage(part.file, part.centre, 1);
    window->addImage(picture, kKindCentre, 1);
    window->addContent(text, kPointZero);
    window->addButtonRightTop(this, kClose, kBornCloseTag);
    addChild(window, 0, kBornTag);
}

// ---- The birth animation --------------------------------------------------------------------------------------

void VQGameBridalLayer::showBornSon() {
    showBorn("baby_M", "baby_M_end");
}

void VQGameBridalLayer::showBornDaughter() {
    showBorn("baby_F", "baby_F_end");
}

void VQGameBridalLayer::showBornTwins() {
    showBorn("baby_T", "baby_T_end");
}

// Plays two sections of one animation file, the birth and its ending. The queue drives the node,
// the lobby listens for the end of each section, and m_animView remembers which overlay view to
// take away afterwards.
void VQGameBridalLayer::showBorn(const char* first, const char* last) {
    // State from an earlier animation is cleared before the new view and node take its place.
    m_animQueue.reset();
    m_animView = nullptr;
    KELView* view = KELView::create();
    // Nothing is touched while the animation plays.
    placeHitArea(view, {kPointZero, kDesignSize}, nullptr);
    SuperAnim::SuperAnimNode* node = makeFullScreenAnimation(kBirthAnimation, kBirthAnimationTag, this);
    if (node) view->addChild(node, 1, kBirthAnimationTag);
    m_animView = view;
    m_animQueue.reset(node);
    m_animQueue.push({first, last});
    // The view goes onto the overlay before the first section starts.
    showOnOverlay(view);
    playAnimNext();
}

void VQGameBridalLayer::playAnimNext() {
    // The lobby plays each section once.
    m_animQueue.playNext(false);
}

// Called at the end of each section. For a boy, the end of "baby_M" finds "baby_M_end" still
// queued and starts it; once the queue is empty, the node is paused and the view is sent away.
void VQGameBridalLayer::OnAnimSectionEnd(int, const std::string&) {
    if (!m_animQueue.empty()) {
        playAnimNext();
        return;
    }
    if (SuperAnim::SuperAnimNode* node = m_animQueue.getNode()) node->Pause();
    // This runs inside a callback from the animation node, which is a child of the view, so the
    // removal is handed to callNextStep instead of being done here.
    callNextStep(this, [this] { removeAnimView(); });
}

void VQGameBridalLayer::removeAnimView() {
    KELView* view = m_animView;
    if (!view) return;
    // Only the lobby's own view goes, and the views that wait behind it keep waiting.
    if (isOverlayCurrent(view)) {
        leaveOverlayCurrent();
    } else {
        leaveOverlay(view);
    }
}

// ---- The end of a game ----------------------------------------------------------------------------------------

void VQGameBridalLayer::gameEnd() {
    // A ticket is taken only when the manager's invite flag is set; the music changes in both
    // cases.
    if (VQSocketManager::getInstance()->getInvite()) {
        VQAvatar* avatar = VQAvatar::getInstance();
        // The avatar is updated first because the panel is given the count read back from it. From
        // 5 tickets, the panel receives 4 with a change of -1.
        avatar->setLoveTicket(avatar->getLoveTicket() - 1);
        showLovePanelChange(LovePanelValue::loveTicket, avatar->getLoveTicket(), -1);
    }
    VQSoundManager::getInstance()->changeBGM(VQSoundBGMGame);
}

void VQGameBridalLayer::didEndQuestion() {
    gameEnd();
}

void VQGameBridalLayer::didEndStopWatch() {
    gameEnd();
}

void VQGameBridalLayer::didEndMeeting() {
    gameEnd();
}

// ---- The proposal ---------------------------------------------------------------------------------------------

void VQGameBridalLayer::willStartPropose() {
    if (VQGameBridalProposeLayer* proposal = VQGameBridalProposeLayer::create()) addChild(proposal, 0, kProposeTag);
}

void VQGameBridalLayer::didEndProposeResult(int, int, const std::string&, int, int, const std::string&, int, int,
                                            const VQAvatarItemList&) {
    // As after a game, the old list is dropped before a new one is requested. None of the values
    // in the result are used here.
    dropList();
    requestEntryList();
}
