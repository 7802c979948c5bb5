// The proposal: the question whether to propose, the proposer's words, the waiting and ending windows, the list of
// words and the animation queue.

#include "love/propose/VQGameBridalProposeLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/actions/Action.h"
#include "love/LoveBoardCalls.h"
#include "love/socket/VQSocketManager.h"

using KelKit::KELButtonView;
using KelKit::KELScrollView;

namespace {

constexpr auto kTitle = "propose.png";
constexpr Point kTitleCentre{240, 286};
constexpr Point kHeadingCentre{240, 252};
constexpr Point kListCorner{106, 54};
constexpr auto kWaitForPartner = "相手の反応を待っています...";
constexpr auto kWaitForProposal = "相手のプロポーズを待っています...ドキドキ...";
constexpr auto kEnded = "プロポーズを終了しました。";
constexpr auto kPartnerLeft = "さんは用事を思い出して帰ってしまいました。\nプロポーズを終了します。";
constexpr float kConfirmLineY = 227;
// Together with kCellGap this gives the row pitch, 38 + 5 = 43, which m_rows also holds as its
// step in the header; change one and the other must follow.
constexpr float kWordsCellHeight = 38;
/// Room above the first answer of a list for its mark.
constexpr float kAnswerMargin = 10;

VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

}  // namespace

// Both records exist from construction on, so the windows and message handlers dereference them
// without a null test. Until something is picked or received their words are what create() gives.
VQGameBridalProposeLayer::VQGameBridalProposeLayer()
    : m_proposal(VQGameBridalProposeData::create()), m_answer(VQGameBridalProposeData::create()) {}

// The manager must already know the partner when the screen is created, since confirm() reads the
// partner's nickname from it straight away.
bool VQGameBridalProposeLayer::init() {
    if (!KELView::init()) return false;
    manager()->setDelegatePropose(this);
    placeBackdrop(this, this, kClearOverlayImage, kBlockerTag);
    confirm();
    return true;
}

// ---- Windows --------------------------------------------------------------------------------------------------

void VQGameBridalProposeLayer::refresh() {
    // The old window leaves through an action, so it can still be a child, with its list and
    // cells, while the next one is being built. makeScroll() and kelScrollViewDidScroll() both
    // allow for that overlap.
    if (VQGameWindow* window = m_window) window->runAction(engine::RemoveSelf::create());
    m_window = nullptr;
}

// Window builders start here and finish with show(). In between m_window is null, so a builder
// works on the returned pointer, and isWaiting() answers false.
VQGameWindow* VQGameBridalProposeLayer::newWindow(int type) {
    refresh();
    return VQGameWindow::create(static_cast<VQGameWindowType>(type), nullptr, "", kOverlayImage);
}

// m_window is a weak hold, so it is the child list that keeps the window alive; a window that was
// not added would be lost.
void VQGameBridalProposeLayer::show(VQGameWindow* window) {
    addChild(window, 1);
    m_window = window;
}

bool VQGameBridalProposeLayer::isWaiting() const {
    VQGameWindow* window = m_window;
    return window && window->getType() == VQGameWindowTypeWaiting;
}

void VQGameBridalProposeLayer::confirm() {
    VQGameWindow* window = newWindow(VQGameWindowTypeLoveEvent);
    window->addImage("propose_back.png", {238, 154}, 1);
    window->addImage(kTitle, kTitleCentre, 1);
    window->addImage("propose01_heart_text.png", {240, 256}, 1);
    window->addImage("window_avatar_propose.png", {240, 140}, 1);
    // The partner's name and the words after it, centred as one line.
    const TextStyle nameStyle{.size = 14, .color = VQBridalPlayer::getSexColorPartner()};
    // The label goes to the middle first just to have its width measured; the position two lines
    // down is the real one.
    engine::Label* name = placeLabel(window->getContentView(), manager()->getPartnerNickName(), nameStyle,
                                     {240, kConfirmLineY}, VQGameWindow::kImageTag + 1);
    const float w = name->getContentSize().width;
    // Name, gap and picture count as w + 175 wide around x = 240. With w = 65 the line runs from
    // 120 to 360: the name is centred at 240 - 120 + 35 = 155 and the picture at 240 + 120 - 85 =
    // 275.
    name->setPosition({240 - (w + 175) / 2 + (w + 5) / 2, kConfirmLineY});
    window->addImage("propose01_text.png", {240 + (w + 175) / 2 - 85, kConfirmLineY}, 1);
    window->addButton(this, "propose_btn_ok.png", kConfirmYesTag, "loveevent_btn_no.png", kConfirmNoTag);
    show(window);
}

// Shown after a yes and after a no alike. It has no button, so the way on is a message: to write,
// to wait for the partner's proposal, to cancel, or an error.
void VQGameBridalProposeLayer::confirmWait() {
    VQGameWindow* window = newWindow(VQGameWindowTypeWaiting);
    window->addContent(kWaitForPartner, kPointZero);
    show(window);
}

void VQGameBridalProposeLayer::cancel() {
    VQGameWindow* window = newWindow(VQGameWindowTypeText);
    window->addContent(kEnded, kPointZero);
    // The OK leads to close(), which hands out whatever m_presents holds. Before
    // didEndProposeResult() has run that list is empty, so ending early gives nothing.
    window->addButton(this, "propose_btn_ok.png", kEndOkTag, "", 0);
    show(window);
}

// Whatever the reason, the text says the partner has left; kPartnerLeft begins with the honorific,
// so the nickname must stand directly before it. A disconnect takes the same path.
void VQGameBridalProposeLayer::showError(VQBridalErrorType) {
    VQGameWindow* window = newWindow(VQGameWindowTypeText);
    window->addContent(manager()->getPartnerNickName() + kPartnerLeft, kPointZero);
    window->addButton(this, "propose_btn_ok.png", kEndOkTag, "", 0);
    show(window);
}

void VQGameBridalProposeLayer::disconnect() {
    showError(VQBridalErrorTypeNone);
}

// Needs the cells that setData() made. Coming back from the check window builds a new list view
// around those same cells, without asking the game server again.
void VQGameBridalProposeLayer::sendStart() {
    VQGameWindow* window = newWindow(VQGameWindowTypeLoveEvent);
    window->addImage(kTitle, kTitleCentre, 1);
    window->addImage("propose01_word_text.png", kHeadingCentre, 1);
    KELScrollView* list = makeScroll();
    // The list is 268 wide, so a left edge of 106 centres it on x = 240; it reaches from y = 54 to
    // 234, below the heading at 252.
    list->setPosition(kListCorner);
    // kelScrollViewDidScroll() finds the list by this tag, so a list added under another tag would
    // scroll without its rows being followed.
    window->addChild(list, 1, kListTag);
    show(window);
}

void VQGameBridalProposeLayer::sendStartConf() {
    VQGameWindow* window = newWindow(VQGameWindowTypeLoveEvent);
    window->addImage(kTitle, kTitleCentre, 1);
    window->addImage("propose01_check_text.png", kHeadingCentre, 1);
    window->addImage("propose_check_frame.png", {240, 170}, 1);
    const TextStyle words{
        .size = 14, .color = {0, 0, 0}, .box = {285, 57}, .verticalAlign = engine::TextVerticalAlign::centre};
    placeLabel(window->getContentView(), m_proposal->getWord(), words, {240, 170}, VQGameWindow::kImageTag + 1);
    window->addButton(this, "propose_btn_ok.png", kSendTag, "loveevent_btn_no.png", kSendBackTag);
    show(window);
}

// The side that does not propose waits here until didEndProposeAnswerStart() brings the partner's
// words.
void VQGameBridalProposeLayer::sendWait() {
    VQGameWindow* window = newWindow(VQGameWindowTypeWaiting);
    window->addContent(kWaitForProposal, kPointZero);
    show(window);
}

// ---- Taps -----------------------------------------------------------------------------------------------------

void VQGameBridalProposeLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    onReleaseInside(button, event, [this](int tag) {
        switch (tag) {
            case kConfirmYesTag:
            case kConfirmNoTag:
                // A no is sent as 0 and waits just like a yes sent as 1: the server decides from
                // both players what comes next, so the screen does not close itself here.
                manager()->onBridalProposeConfirm(tag == kConfirmYesTag ? 1 : 0);
                confirmWait();
                break;
            case kSendBackTag: sendStart(); break;
            case kSendTag:
                // With empty words nothing is sent and the check window stays up.
                if (!m_proposal->getWord().empty()) {
                    manager()->onBridalProposeSend(m_proposal->getID(), m_proposal->getWord());
                    answerWait();
                }
                break;
            case kAnswerNextTag: answerStart(); break;
            case kAnswerListBackTag: answerPreStart(); break;
            case kAnswerConfirmBackTag: answerStart(); break;
            case kAnswerTag:
                if (!m_answer->getWord().empty()) {
                    // The answer goes to the game server first, and no window changes here.
                    // onLoveProposeCompleted() then passes the recorded answer to the realtime
                    // server, whose result message opens the outcome.
                    g_oAPI.onLovePropose(this, m_partnerID, m_proposal->getID(), m_answer->getID());
                }
                break;
            case kResultNextTag: showPresent(); break;
            case kPresentOkTag:
                // close() removes this screen from its parent, so it is left to callNextStep()
                // instead of running inside the tap that is still being handled by a button of
                // this screen.
                callNextStep(this, [this] { close(); });
                manager()->onBridalProposeEnd();
                break;
            case kEndOkTag: callNextStep(this, [this] { close(); }); break;
            default: return false;
        }
        return true;
    });
}

// One list serves both roles, and m_isProposer says which record a tap fills. On the answering
// side m_proposal holds the partner's words, so the choice must go to m_answer and leave the
// proposal alone.
void VQGameBridalProposeLayer::selectProposeCell(VQGameBridalProposeData* record) {
    if (!record) return;
    if (m_isProposer) {
        // The fields are copied into the screen's own record, so the choice outlives a later
        // setData() that replaces the list.
        m_proposal->setID(record->getID());
        m_proposal->setWord(record->getWord());
        sendStartConf();
        return;
    }
    m_answer->setID(record->getID());
    m_answer->setResponse(record->getResponse());
    m_answer->setWord(record->getWord());
    answerStartConf();
}

// ---- What the realtime server says ----------------------------------------------------------------------------

void VQGameBridalProposeLayer::didEndProposeCancel() {
    cancel();
}

void VQGameBridalProposeLayer::didEndProposeSendStart(int partnerID) {
    // Just the partner is noted here; the role and the window change when the list of words
    // arrives in getLoveProposeCompleted().
    m_partnerID = partnerID;
    g_oAPI.getLovePropose(this);
}

void VQGameBridalProposeLayer::didEndProposeSendWait(int partnerID) {
    // The answer sent later by onLovePropose() carries this ID, so it has to be stored before the
    // partner's proposal comes in.
    m_partnerID = partnerID;
    sendWait();
}

void VQGameBridalProposeLayer::didEndProposeDisconnect() {
    disconnect();
}

void VQGameBridalProposeLayer::didEndError(VQBridalErrorType reason) {
    showError(reason);
}

void VQGameBridalProposeLayer::getLoveProposeCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // A failed answer leaves the role, the cells and the shown window as they were.
    if (!answer.ok()) return;
    std::vector<engine::Ref<VQGameBridalProposeData>> records;
    for (const JsonReader& entry : answer.objects("propose")) {
        VQGameBridalProposeData* record = VQGameBridalProposeData::create();
        record->setID(entry.integer("id"));
        record->setWord(entry.text("words"));
        records.emplace_back(record);
    }
    // The role comes before setData(), which reads it for the top margin, and setData() before
    // sendStart(), whose list takes over the finished cells.
    m_isProposer = true;
    setData(records);
    sendStart();
}

// ---- The list of words ----------------------------------------------------------------------------------------

int VQGameBridalProposeLayer::contentHeight(bool withMargin) const {
    const float count = static_cast<float>(m_wordCells.size());
    // There is one gap fewer than there are cells: five cells take 38 * 5 + 5 * 4 = 210, or 220
    // with the margin.
    return static_cast<int>(kWordsCellHeight * count + kCellGap * (count - 1) + (withMargin ? kAnswerMargin : 0.0f));
}

void VQGameBridalProposeLayer::setData(const std::vector<engine::Ref<VQGameBridalProposeData>>& records) {
    m_wordDatas = records;
    m_wordCells.clear();
    const int count = static_cast<int>(records.size());
    // Answers carry their OK or NG mark above their top edge; a short list leaves it room under the list's top, as
    // the taller content of a long one does.
    const float top = kListSize.height - (m_isProposer ? 0.0f : kAnswerMargin);
    std::vector<engine::Ref<engine::Node>> rows;
    for (int k = 0; k < count; ++k) {
        VQGameBridalProposeCellLayer* cell =
            VQGameBridalProposeCellLayer::create(records[static_cast<std::size_t>(k)], this);
        if (!cell) continue;
        const float height = cell->getContentSize().height;
        // Four rows take 4 * 38 + 3 * 5 = 167 and fit the 180 of the list, so up to four are laid
        // down from the top: the first answer sits at 170 - 38 = 132, the second at 89. From five
        // on, rows are counted up from the bottom of the taller content: the first of five sits at
        // 43 * 4 = 172 and ends at 210.
        const float y = count < 5
                            ? top - (kWordsCellHeight * static_cast<float>(k + 1) + kCellGap * static_cast<float>(k))
                            : (height + kCellGap) * static_cast<float>(count - k - 1);
        cell->setPosition({0, y});
        m_wordCells.emplace_back(cell);
        rows.emplace_back(cell);
    }
    m_rows.setRows(std::move(rows));
}

// The list comes back without a parent or a position; the caller sets both. Since a node has one
// parent at a time, the cells move to the newest list.
KELScrollView* VQGameBridalProposeLayer::makeScroll() {
    KELScrollView* list = KELScrollView::create();
    list->m_isClip = true;
    list->m_isPaging = false;
    list->m_isBounceX = false;
    list->m_isBounceY = true;
    list->m_delegate = this;
    list->setContentSize(kListSize);
    // The cells may still hang in the list that is going.
    for (const auto& cell : m_wordCells) {
        // m_wordCells holds the cells by Ref, so taking them out of the old list does not destroy
        // them.
        if (cell->getParent()) cell->removeFromParent(false);
    }
    m_rows.attach(list, 0);
    const int count = static_cast<int>(m_wordCells.size());
    // The limit must match the one in setData(), which places the rows for one of the two layouts.
    if (count >= 5) {
        const int height = contentHeight(!m_isProposer);
        list->setViewSize({kListSize.width, static_cast<float>(height)});
        // The negative offset shows the top of the content first: five proposals give 180 - 210 =
        // -30, and five answers, with their margin, 180 - 220 = -40.
        list->setViewOffset({0, kListSize.height - static_cast<float>(height)});
    } else {
        list->setViewSize(kListSize);
    }
    return list;
}

void VQGameBridalProposeLayer::kelScrollViewDidScroll(KELScrollView* view) {
    VQGameWindow* window = m_window;
    // The list of the shown window only: one that is being replaced is let be.
    if (!window || window->getChildByTag(kListTag) != view) return;
    // The range leaves out the margin, for answers too: five rows give 210 - 180 = 30. The 6
    // repeats the attached count that m_rows is built with.
    m_rows.follow(view, contentHeight(false) - static_cast<int>(kListSize.height), 6);
}

// ---- The animation queue --------------------------------------------------------------------------------------

void VQGameBridalProposeLayer::playAnimNext() {
    m_animQueue.playNext();
}

// Sections are chained here: after "propose_failure" the queue still holds "propose_failure_end",
// which plays next. Once the queue is empty the overlay view is taken down. showPresent() leaves
// m_animView null, so its animation is not removed from here.
void VQGameBridalProposeLayer::OnAnimSectionEnd(int, const std::string&) {
    if (!m_animQueue.empty()) {
        playAnimNext();
        return;
    }
    KELView* view = m_animView;
    if (!view) return;
    // The node is paused because the view stays until the next step; it is not removed at once, as
    // this call comes from the animation inside it.
    if (auto* node = view->getChildByTag<SuperAnim::SuperAnimNode>(kAnimationTag)) node->Pause();
    callNextStep(this, [this] { removeAnimView(); });
}

void VQGameBridalProposeLayer::removeAnimView() {
    // The hold is weak and this runs a step later, so the view may have gone in the meantime.
    KELView* view = m_animView;
    if (!view) return;
    // The overlay may show another view by now; only this screen's own goes.
    if (isOverlayCurrent(view)) {
        leaveOverlayCurrent();
    } else {
        leaveOverlay(view);
    }
}
