// The proposal: the answerer's windows, the answer, the outcome with its animation, the couple's presents and the
// close that hands them out.

#include <array>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQBridalPlayer.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/actions/Action.h"
#include "love/LoveBoardCalls.h"
#include "love/propose/VQGameBridalProposeLayer.h"
#include "love/socket/VQSocketManager.h"

using KelKit::KELScrollView;

namespace {

constexpr auto kTitle = "propose.png";
constexpr Point kTitleCentre{240, 286};
constexpr Point kListCorner{106, 54};
constexpr auto kWaitForAnswer = "相手の返事を待っています...ドキドキ...";
constexpr Color kGrey{65, 65, 65};
constexpr Color kCountColour{255, 79, 0};
constexpr float kLineGap = 16;
// Used for both figures in result(), once with its sign turned to mirror the right one.
constexpr float kFigureScale = 0.5f;

// Shared by the proposal and the answer wherever placeWords() draws them; the colour is left out
// because it differs from window to window.
constexpr TextStyle kWordsStyle{.size = 14, .box = {285, 57}, .verticalAlign = engine::TextVerticalAlign::centre};

// Anchored at its top left corner, a text starts exactly at the given point, so another can follow
// it on the same line at x plus the first one's width.
TextStyle topLeft(Color color, float size = 13) {
    return {.size = size, .color = color, .align = engine::TextAlign::left, .anchor = {0, 1}};
}

/// Where the presents stand, by how many there are; more than four stand where four would.
constexpr std::array<std::array<Point, 4>, 4> kPresentCentres{{
    {{{240, 145}}},
    {{{185, 145}, {295, 145}}},
    {{{145, 160}, {335, 160}, {240, 105}}},
    {{{135, 160}, {345, 160}, {195, 105}, {285, 105}}},
}};

/// The picture of a present: its item, or the kind of its reward; none for a present of neither.
std::string presentPicture(const VQAvatarItemData& present) {
    // The first kind that matches wins, so a present with both an item and coins is pictured by
    // its item, although close() pays out the coins as well.
    if (present.getID() > 0) {
        return VQAvatarItem::getItemName(present.getID(), present.getType(), VQBridalPlayer::getSexSelf());
    }
    // The second coin picture starts at 20: 19 coins still show the first.
    if (present.getCoin() > 0) return present.getCoin() <= 19 ? "item_coin1.png" : "item_coin2.png";
    if (present.getLoveTicket() > 0)
        return present.getLoveTicket() == 1 ? "item_loveticket1.png" : "item_loveticket2.png";
    if (present.getPoint() > 0) return "item_point1.png";
    return "";
}

VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

void placeWords(VQGameWindow* window, const std::string& words, Color color, Point at) {
    // The shared style is a constant, so the colour is set on a copy.
    TextStyle style = kWordsStyle;
    style.color = color;
    placeLabel(window->getContentView(), words, style, at, VQGameWindow::kImageTag + 1);
}

engine::Label* placeText(VQGameWindow* window, const std::string& text, const TextStyle& style, Point at) {
    return placeLabel(window->getContentView(), text, style, at, VQGameWindow::kImageTag + 1);
}

}  // namespace

// ---- The answerer's windows -----------------------------------------------------------------------------------

void VQGameBridalProposeLayer::answerPreStart() {
    // Opens once the answers are loaded, and again when the player goes back from the list. The
    // words come from m_proposal, which didEndProposeAnswerStart() has filled by then.
    VQGameWindow* window = newWindow(VQGameWindowTypeLoveEvent);
    window->addImage(kTitle, kTitleCentre, 1);
    window->addImage("propose_back1.png", {238, 154}, 1);
    window->addImage("propose_heart.png", {238, 154}, 1);
    window->addImage("window_avatar_propose1.png", {240, 97}, 1);
    engine::Label* name =
        placeText(window, manager()->getPartnerNickName(), topLeft(VQBridalPlayer::getSexColorPartner()), {90, 248});
    // The name's width decides where the sentence goes on: a name 60 wide puts it at x = 150.
    placeText(window, " さんからプロポーズされました！", topLeft(kGrey), {90 + name->getContentSize().width, 248});
    placeText(window, "プロポーズの返事をしよう！", topLeft(kGrey), {90, 248 - kLineGap});
    placeWords(window, m_proposal->getWord(), {255, 255, 255}, {240, 160});
    window->addButtonCenterBottom(this, "common_game_btn_next.png", kAnswerNextTag);
    show(window);
}

// Reached from the first window and by going back from the check window. Both times makeScroll()
// takes the cells setData() left, so the answers are not loaded again.
void VQGameBridalProposeLayer::answerStart() {
    VQGameWindow* window = newWindow(VQGameWindowTypeLoveEvent);
    window->addImage(kTitle, kTitleCentre, 1);
    window->addImage("propose02_answer_input_text.png", {240, 252}, 1);
    window->addButtonLeftTop(this, "common_game_btn_back.png", kAnswerListBackTag);
    KELScrollView* list = makeScroll();
    list->setPosition(kListCorner);
    window->addChild(list, 1, kListTag);
    show(window);
}

// Needs an answer picked in selectProposeCell(). Going back leaves that pick in m_answer until
// another row is tapped.
void VQGameBridalProposeLayer::answerStartConf() {
    VQGameWindow* window = newWindow(VQGameWindowTypeLoveEvent);
    // The answerer sees the proposer's side: a man is proposed to by a woman.
    window->addImage(VQLife::getInstance()->getSex() == "m" ? "propose_check_back_f.png" : "propose_check_back_m.png",
                     {240, 200}, 1);
    const TextStyle nameStyle{.size = 14, .color = VQBridalPlayer::getSexColorPartner(), .anchor = {0, 0.5f}};
    engine::Label* name = placeText(window, manager()->getPartnerNickName(), nameStyle, {95, 245});
    // The name is anchored at its left edge, x = 95, and the picture is placed by its centre: for
    // a name 60 wide that is 95 + 60 + 63 = 218.
    window->addImage("propose02_text.png", {95 + name->getContentSize().width + 63, 245}, 1);
    window->addImage(kTitle, kTitleCentre, 1);
    if (m_answer->getResponse() == VQGameBridalProposeData::kAnswerOK) {
        window->addImage("propose_answer_note_ok.png", {190, 148}, 1);
    } else {
        window->addImage("propose_answer_note_ng.png", {183, 148}, 1);
    }
    window->addImage("propose_check_frame.png", {240, 104}, 1);
    window->addButtonLeftTop(this, "common_game_btn_back.png", kAnswerConfirmBackTag);
    window->addButtonCenterBottom(this, "propose_btn_answer.png", kAnswerTag);
    // The partner's words stand above and the chosen answer below, so the two records must not be
    // swapped.
    placeWords(window, m_proposal->getWord(), {0, 0, 0}, {240, 200});
    placeWords(window, m_answer->getWord(), {0, 0, 0}, {240, 104});
    show(window);
}

// The proposer comes here right after sending, and also when didEndProposeAnswerWait() arrives; a
// second call just replaces the window with an equal one.
void VQGameBridalProposeLayer::answerWait() {
    VQGameWindow* window = newWindow(VQGameWindowTypeWaiting);
    window->addContent(kWaitForAnswer, kPointZero);
    show(window);
}

// ---- The answer -----------------------------------------------------------------------------------------------

void VQGameBridalProposeLayer::didEndProposeAnswerStart(int pid, const std::string& pmessage) {
    // The proposal is stored before the answers are requested, because answerPreStart() shows it
    // as soon as they arrive. Until then the current window stays.
    m_proposal->setID(pid);
    m_proposal->setWord(pmessage);
    g_oAPI.getLoveProposeAnswer(this);
}

void VQGameBridalProposeLayer::didEndProposeAnswerWait() {
    answerWait();
}

void VQGameBridalProposeLayer::getLoveProposeAnswerCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    std::vector<engine::Ref<VQGameBridalProposeData>> records;
    for (const JsonReader& entry : answer.objects("proposeanswer")) {
        VQGameBridalProposeData* record = VQGameBridalProposeData::create();
        record->setID(entry.integer("id"));
        // Any response other than 0 becomes OK and 0 becomes NG, so the rest of the screen can
        // compare with the two constants.
        record->setResponse(entry.integer("response") != 0 ? VQGameBridalProposeData::kAnswerOK
                                                           : VQGameBridalProposeData::kAnswerNG);
        record->setWord(entry.text("words"));
        records.emplace_back(record);
    }
    // setData() keeps 10 free above the first row when this is false, and selectProposeCell() uses
    // it to fill m_answer, so it has to be set before both.
    m_isProposer = false;
    setData(records);
    // The cells are ready now, but the player first sees the proposal; the list itself is built
    // when answerStart() opens.
    answerPreStart();
}

// Runs on the answering side, after its answer was recorded. It opens no window: the result goes
// to the realtime server through the manager, and didEndProposeResult() shows the outcome.
void VQGameBridalProposeLayer::onLoveProposeCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    m_marriageCount = answer.integer("marriagecount");
    m_prize = answer.integer("prize");
    VQAvatarItemList from;
    VQAvatarItemList to;
    for (const JsonReader& present : answer.objects("present")) {
        // One entry describes the presents of both players, told apart by the key prefix, so the
        // two lists stay equally long and in the same order.
        from.emplace_back(VQAvatarItemData::createFrom(present, kProposalItemKeys, "fromitem"));
        to.emplace_back(VQAvatarItemData::createFrom(present, kProposalItemKeys, "toitem"));
    }
    const VQGameBridalProposeData& proposal = *m_proposal;
    const VQGameBridalProposeData& reply = *m_answer;
    // The response goes out twice, as the overall answer and as part of the reply. The two item
    // lists are handed on without being kept in m_presents, which is filled when the result
    // message comes.
    manager()->onBridalProposeAnswered(reply.getResponse(), proposal.getID(), proposal.getWord(), reply.getID(),
                                       reply.getResponse(), reply.getWord(), m_marriageCount, m_prize, from, to);
}

// ---- The outcome ----------------------------------------------------------------------------------------------

void VQGameBridalProposeLayer::didEndProposeResult(int, int pid, const std::string& pmessage, int aid, int aresponse,
                                                   const std::string& amessage, int marriageCount, int prize,
                                                   const VQAvatarItemList& presents) {
    // The message overwrites both records whichever side this is: the proposer has not seen the
    // answer before, and this way both screens show the same words.
    m_proposal->setID(pid);
    m_proposal->setWord(pmessage);
    m_answer->setID(aid);
    // result() takes exactly kAnswerOK as accepted, so any other value here plays the refusal.
    m_answer->setResponse(aresponse);
    m_answer->setWord(amessage);
    m_marriageCount = marriageCount;
    m_prize = prize;
    // The one place that fills m_presents; showPresent() draws from it and close() pays from it.
    m_presents = presents;
    // Comes last, since result() reads the records stored above.
    result();
}

void VQGameBridalProposeLayer::result() {
    VQGameWindow* window = newWindow(VQGameWindowTypeLoveEvent);
    const bool accepted = m_answer->getResponse() == VQGameBridalProposeData::kAnswerOK;
    window->addImage(accepted ? "propose_success.png" : "propose_miss.png", kTitleCentre, 1);
    // Anything but "m" counts as "f", which keeps the picture names below to the two known
    // letters.
    const std::string own = VQLife::getInstance()->getSex() == "m" ? "m" : "f";
    const std::string other = own == "m" ? "f" : "m";
    // Both screens arrive at the same pictures. If a man proposes, his screen has own = "m" and
    // takes own; the woman's has own = "f", is not the proposer, and takes other, which is "m"
    // again.
    const std::string proposer = m_isProposer ? own : other;
    const std::string answerer = m_isProposer ? other : own;
    window->addImage("propose_word_frame_" + proposer + ".png", {240, 214}, 1);
    window->addImage("propose_word_" + proposer + ".png", {125, 250}, 1);
    window->addImage("propose_answer_frame_" + answerer + ".png", {240, 97}, 1);
    window->addImage("propose_answer_" + answerer + ".png", {355, 62}, 1);
    window->addButtonCenterBottom(this, "common_game_btn_next.png", kResultNextTag);
    show(window);
    placeWords(window, m_proposal->getWord(), {0, 0, 0}, {240, 217});
    placeWords(window, m_answer->getWord(), {0, 0, 0}, {240, 94});

    const VQAvatar* avatar = VQAvatar::getInstance();
    VQAvatarCellLayer* me =
        VQAvatarCellLayer::create(avatar->getItemID(), avatar->getFItemID(), VQBridalPlayer::getSexSelf(), nullptr);
    VQSocketManager* sockets = manager();
    VQAvatarCellLayer* partner = VQAvatarCellLayer::create(sockets->getPartnerItemID(), sockets->getPartnerFItemID(),
                                                           VQBridalPlayer::getSexPartner(), nullptr);
    // The proposer stands on the left on both screens, next to the proposal, whoever is looking.
    VQAvatarCellLayer* left = m_isProposer ? me : partner;
    VQAvatarCellLayer* right = m_isProposer ? partner : me;
    left->setPosition({125, 165});
    left->setScale(kFigureScale);
    right->setPosition({355, 165});
    // The negative x scale mirrors the right figure, so it is turned the opposite way from the
    // left one.
    right->setScale(-kFigureScale, kFigureScale);
    window->getContentView()->addChild(left, VQGameWindow::kImageTag + 1);
    window->getContentView()->addChild(right, VQGameWindow::kImageTag + 1);

    // Sections left from an earlier animation are dropped and the old view is forgotten before the
    // new node takes over the queue.
    m_animQueue.reset();
    m_animView = nullptr;
    KELView* view = KELView::create();
    placeHitArea(view, {kPointZero, kDesignSize}, nullptr);
    SuperAnim::SuperAnimNode* node =
        makeFullScreenAnimation(accepted ? "event_img018.sam" : "event_img023.sam", kAnimationTag, this);
    if (node) view->addChild(node, 1, kAnimationTag);
    m_animQueue.reset(node);
    if (accepted) {
        m_animQueue.push({"propose_success"});
    } else {
        // Two sections played in turn: OnAnimSectionEnd() starts the second when the first ends
        // and removes the view after the last.
        m_animQueue.push({"propose_failure", "propose_failure_end"});
    }
    // Set before playing starts, because OnAnimSectionEnd() takes the view to remove from here.
    m_animView = view;
    showOnOverlay(view);
    playAnimNext();
}

void VQGameBridalProposeLayer::showPresent() {
    // A count of 0 means there are no presents to show, so the screen ends the same way as the OK
    // button of the present window: close() in the next step and the end message to the manager.
    if (m_marriageCount == 0) {
        callNextStep(this, [this] { close(); });
        manager()->onBridalProposeEnd();
        return;
    }
    VQGameWindow* window = newWindow(VQGameWindowTypeLoveEvent);
    placeText(window, "おめでとう！", topLeft(kGrey), {90, 248});
    const float countLine = 248 - kLineGap;
    engine::Label* before = placeText(window, "あなたたちは ", topLeft(kGrey), {90, countLine});
    // The sentence is three labels, so that the number can have its own colour; each starts where
    // the one before ends. If the first is 80 wide, the number starts at x = 170.
    const float countX = 90 + before->getContentSize().width;
    engine::Label* count =
        placeText(window, std::to_string(m_marriageCount), topLeft(kCountColour), {countX, countLine});
    placeText(window, " 組目の夫婦です！", topLeft(kGrey), {countX + count->getContentSize().width, countLine});
    placeText(window, "以下のアイテムをプレゼント！", topLeft(kGrey), {90, countLine - kLineGap});

    // At most four are drawn: six presents show the first four. With none the loop does not run,
    // which matters because shown - 1 would wrap around on an unsigned 0.
    const std::size_t shown = std::min(m_presents.size(), kPresentCentres.size());
    const float scale = m_presents.size() == 4 ? 0.85f : 1;
    for (std::size_t i = 0; i < shown; ++i) {
        // An empty entry leaves its place blank; the others keep their positions.
        if (!m_presents[i]) continue;
        window->addImage(presentPicture(*m_presents[i]), kPresentCentres[shown - 1][i], scale);
    }
    window->addButtonCenterBottom(this, "propose_btn_ok.png", kPresentOkTag);
    show(window);

    m_animQueue.reset();
    // This animation hangs in the window, not on the overlay, and goes when the window goes. With
    // m_animView null, OnAnimSectionEnd() has nothing to take down.
    m_animView = nullptr;
    SuperAnim::SuperAnimNode* node = makeFullScreenAnimation("event_img019.sam", kAnimationTag, this);
    if (node) window->addChild(node, 2, kAnimationTag);
    m_animQueue.reset(node);
    m_animQueue.push({"propose_success_kiriban_end", "propose_success_kiriban_end-loop"});
    playAnimNext();
}

// ---- Closing --------------------------------------------------------------------------------------------------

void VQGameBridalProposeLayer::close() {
    VQAvatar* avatar = VQAvatar::getInstance();
    for (const auto& present : m_presents) {
        // A present marked full is skipped whole, with no popup and no payout, even though
        // showPresent() may have pictured it.
        if (!present || present->getFull() != 0) continue;
        queuePresentPopup(present);
        // The three checks are independent, so one present can pay coins, tickets and points
        // together.
        if (present->getCoin() > 0) {
            avatar->setCoin(avatar->getCoin() + present->getCoin());
            // The panel gets the new total and the gain, so the total must be stored first: 100
            // coins and a present of 20 give 120 and 20.
            showLovePanelChange(LovePanelValue::coin, avatar->getCoin(), present->getCoin());
        }
        if (present->getLoveTicket() > 0) {
            avatar->setLoveTicket(avatar->getLoveTicket() + present->getLoveTicket());
            showLovePanelChange(LovePanelValue::loveTicket, avatar->getLoveTicket(), present->getLoveTicket());
        }
        if (present->getPoint() > 0) {
            avatar->setPoint(avatar->getPoint() + present->getPoint());
            showLovePanelChange(LovePanelValue::point, avatar->getPoint(), present->getPoint());
        }
    }
    // Emptied so that a second close() would not pay the same presents again.
    m_presents.clear();
    redrawCarPins();
    // Kept last: leaving the parent can end this object's life, so no member may be used after it.
    removeFromParent();
}
