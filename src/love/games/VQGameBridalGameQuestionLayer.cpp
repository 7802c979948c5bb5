/*
 * Shows the server's questions one after another and exchanges the answers as indexes into
 * m_answers. start() lays out a question, choose() sends the tapped answer, answered() shows both
 * picks in a window, and after three seconds next() asks to go on, until result() closes the
 * round. The two answers may change places on the screen, so each button carries its index as its
 * user object, and everything sent or compared is that index, not the button's position. The pause
 * before next() is a tagged action, which lets an early question cancel it.
 */
#include "love/games/VQGameBridalGameQuestionLayer.h"

#include <algorithm>

#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/actions/Action.h"
#include "engine/core/Random.h"
#include "love/socket/VQSocketManager.h"
#include "toolkit/views/KELStringUtil.h"

using KelKit::KELButtonView;

namespace {

// init() adds the body and result views under tags from this table, and answerButton() finds its
// buttons through that body. None of the numbers is repeated in the class's own Tag enum.
constexpr VQGameBridalGameFrame::Game kGame{
    .tags = {.heartBack = 103,
             .header = 104,
             .players = 105,
             .content = 106,
             .body = 107,
             .result = 108,
             .waiting = 109,
             .partnerFigure = 113,
             .cpuMark = 114,
             .anim = 112},
    .animation = "lovegame001.sam",
    .helpSetting = "manual_lovegame1",
    .helpPicture = "tutorial_lovegame1.png",
};

constexpr auto kUpperButton = "lovegame_lovecheck_btn_1.png";
constexpr auto kLowerButton = "lovegame_lovecheck_btn_2.png";
constexpr auto kUpperBack = "lovegame_lovecheck_answer_1.png";
constexpr auto kLowerBack = "lovegame_lovecheck_answer_2.png";
constexpr auto kMyAnswer = "lovegame_lovecheck_my_answer.png";
constexpr auto kYourAnswer = "lovegame_lovecheck_your_answer.png";
constexpr auto kWaitForAnswer = "相手の回答を待っています...";
constexpr auto kWaitForNext = "しばらくお待ちください...";
constexpr Color kWhite{255, 255, 255};
constexpr Color kGrey{166, 166, 166};
constexpr TextStyle kAnswerStyle{.size = 14, .color = kWhite};
constexpr TextStyle kShownAnswerStyle{.size = 14, .color = {0, 0, 0}};
constexpr Point kOwnAnswerCentre{240, 220};
constexpr Point kPartnerAnswerCentre{240, 165};
// Marks the pause between answered() and next(), so that start() can stop that one action and
// leave others running.
constexpr int kNextActionTag = 7001;

VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

}  // namespace

VQGameBridalGameQuestionLayer::VQGameBridalGameQuestionLayer() : VQGameBridalGameFrame(kGame) {}

// The heart, flag and restore arguments are not used here. Both buttons are built once, hidden and
// without touch; every question then reuses them through setAnswer() and setEnableAnswer().
bool VQGameBridalGameQuestionLayer::init(const std::string& nickName, int itemID, int fItemID, int, int, bool) {
    if (!KELView::init()) return false;
    buildFrame(nickName, itemID, fItemID);

    KELView* answers = KELView::create();
    const struct {
        const char* file;
        int tag;
        float bottom;
    } buttons[] = {{kUpperButton, kUpperAnswerTag, 110}, {kLowerButton, kLowerAnswerTag, 45}};
    for (const auto& entry : buttons) {
        KELButtonView* button = placeButton(answers, entry.file, this, kPointZero, entry.tag);
        const Size size = button->getContentSize();
        // The x depends on the width of the loaded picture: a button 200 wide gets 240 - 100 =
        // 140.
        button->setPosition({240 - size.width / 2, entry.bottom});
        button->setTouchDownEffectEnable(false);
        button->setTouchEnable(false);
        button->setVisible(false);
        // The stored value has to be an int from the beginning, as getAnswer() reads it back by
        // exactly that type.
        button->setUserObject(0);
        placeLabel(button, "", kAnswerStyle, {size.width / 2, size.height / 2}, 1, kAnswerLabelTag);
    }
    addChild(answers, 0, kGame.tags.body);
    addChild(KELView::create(), 0, kGame.tags.result);
    finishFrame();
    return true;
}

void VQGameBridalGameQuestionLayer::sendStart() {
    manager()->onBridalQuestionStart();
}

void VQGameBridalGameQuestionLayer::sendEnd() {
    manager()->onBridalQuestionEnd();
}

// ---- The answer buttons ---------------------------------------------------------------------------------------

KELButtonView* VQGameBridalGameQuestionLayer::answerButton(int tag) const {
    KELView* answers = body();
    return answers ? answers->getChildByTag<KELButtonView>(tag) : nullptr;
}

// An empty text hides the button, but the index is stored all the same. Touch is not changed here;
// that is left to setEnableAnswer().
void VQGameBridalGameQuestionLayer::setAnswer(const std::string& text, int index, int tag) {
    KELButtonView* button = answerButton(tag);
    if (!button) return;
    button->setVisible(!text.empty());
    button->setUserObject(index);
    if (auto* label = button->getChildByTag<engine::Label>(kAnswerLabelTag)) label->setString(text);
}

// The label is tinted together with its button, so that a greyed answer has grey text as well.
void VQGameBridalGameQuestionLayer::setEnableAnswer(bool enable, Color color, int tag) {
    KELButtonView* button = answerButton(tag);
    if (!button) return;
    button->setTouchEnable(enable);
    button->setColor(color);
    if (auto* label = button->getChildByTag<engine::Label>(kAnswerLabelTag)) label->setColor(color);
}

int VQGameBridalGameQuestionLayer::getAnswer(int tag) const {
    KELButtonView* button = answerButton(tag);
    if (!button) return 0;
    // The pointer form of any_cast gives null instead of throwing when the stored value is not an
    // int, and the result is then 0.
    const int* index = std::any_cast<int>(&button->getUserObject());
    return index ? *index : 0;
}

// Asks whether each button exists before comparing, because getAnswer() also returns 0 for a
// missing one, which would pass for the first answer. An index that neither button holds, such as
// -1, gives an empty name.
std::string VQGameBridalGameQuestionLayer::getAnswerImageBack(int index) const {
    std::string back;
    if (answerButton(kUpperAnswerTag) && getAnswer(kUpperAnswerTag) == index) back = kUpperBack;
    if (answerButton(kLowerAnswerTag) && getAnswer(kLowerAnswerTag) == index) back = kLowerBack;
    return back;
}

// ---- The questions --------------------------------------------------------------------------------------------

void VQGameBridalGameQuestionLayer::start(int no, const std::string& question, const std::string& answers) {
    // The same question sent again must not shuffle the answers or open the buttons once more. The
    // number alone is not enough for this test: m_questionNo begins at 0, so without m_isStarted a
    // first question numbered 0 would be dropped.
    if (m_isStarted && no == m_questionNo) return;
    m_isStarted = true;
    m_questionNo = no;
    // A question that comes while the last answers are still shown is not covered by the wait for it.
    stopActionByTag(kNextActionTag);
    removeChildByTag(kAnswerWindowTag);
    // Questions count from 0 and sections from 1: question 0 plays "start1", then "start1-loop".
    const std::string section = "start" + std::to_string(no + 1);
    startAnimation(header(), header(), {section, section + "-loop"});
    setContentString(question, 0, 0, 0, 0, 0);
    setLoadingString("");
    setCPU(manager()->getPartnerCPU() != 0);

    // One draw of the game's chance decides the order: an even one puts the second answer on top.
    const bool swapped = engine::random::next() % 2 == 0;
    m_answers = KelKit::KELStringUtil::split(answers, ",");
    // An answer missing from the list becomes an empty text, which hides its button; pieces after
    // the second are not shown.
    const auto text = [this](int index) {
        return index < static_cast<int>(m_answers.size()) ? m_answers[static_cast<std::size_t>(index)] : "";
    };
    // With "A,B" and an even draw, upper is 1 and lower is 0: the top button shows B, and a tap on
    // it sends 1. The server's order is kept in m_answers.
    const int upper = swapped ? 1 : 0;
    const int lower = 1 - upper;
    setAnswer(text(upper), upper, kUpperAnswerTag);
    setAnswer(text(lower), lower, kLowerAnswerTag);
    setEnableAnswer(true, kWhite, kUpperAnswerTag);
    setEnableAnswer(true, kWhite, kLowerAnswerTag);
}

void VQGameBridalGameQuestionLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event,
                                                engine::Touch*) {
    if (event != KelKit::KELButtonViewEventTouchUpInside || !button) return;
    const int tag = button->getTag();
    if (tag == kUpperAnswerTag) {
        choose(kUpperAnswerTag, kLowerAnswerTag);
    } else if (tag == kLowerAnswerTag) {
        choose(kLowerAnswerTag, kUpperAnswerTag);
    }
}

// Both buttons lose their touch before the answer is sent, so a question gets one tap at most; the
// next start() opens them again. The answer not taken turns grey.
void VQGameBridalGameQuestionLayer::choose(int chosen, int other) {
    setEnableAnswer(false, kWhite, chosen);
    setEnableAnswer(false, kGrey, other);
    setLoadingString(kWaitForAnswer);
    manager()->onBridalQuestionAnswer(getAnswer(chosen));
    playButtonSound();
}

void VQGameBridalGameQuestionLayer::answered(int answer, int partnerAnswer) {
    setLoadingString("");
    // Locks the buttons whether or not a tap came first, and takes back the grey that choose() may
    // have left.
    setEnableAnswer(false, kWhite, kUpperAnswerTag);
    setEnableAnswer(false, kWhite, kLowerAnswerTag);
    removeChildByTag(kAnswerWindowTag);
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeLoveEvent, nullptr, "", kOverlayImage);
    // Each pick gets the colour of the button that held it on this screen. If the order was
    // swapped, answer 1 has the upper colour here, though it may have the lower one on the
    // partner's screen.
    window->addImage(getAnswerImageBack(answer), kOwnAnswerCentre, 1);
    window->addImage(kMyAnswer, {130, 242}, 1);
    window->addImage(getAnswerImageBack(partnerAnswer), kPartnerAnswerCentre, 1);
    window->addImage(kYourAnswer, {130, 187}, 1);
    addChild(window, 0, kAnswerWindowTag);
    // The header's animation plays on under the window.
    startAnimation(nullptr, window, {answer == partnerAnswer ? "success-loop" : "failure-loop"});
    // An index outside the list, such as the -1 that disconnect() sends, gets no text.
    const auto shown = [&](int index, Point at) {
        if (index < 0 || index >= static_cast<int>(m_answers.size())) return;
        placeLabel(window->getContentView(), m_answers[static_cast<std::size_t>(index)], kShownAnswerStyle, at,
                   VQGameWindow::kImageTag + 1);
    };
    shown(answer, kOwnAnswerCentre);
    shown(partnerAnswer, kPartnerAnswerCentre);
    engine::Action* pause = runAction(engine::Sequence::create(
        {engine::DelayTime::create(kAnswerShownSeconds), engine::CallFunc::create([this] { next(); })}));
    // Without this tag the stop in start() would not find the pause, and next() would be sent in
    // the middle of a newer question.
    pause->setTag(kNextActionTag);
}

void VQGameBridalGameQuestionLayer::next() {
    manager()->onBridalQuestionNext();
    setLoadingString(kWaitForNext);
}

// A heart of -1 skips the panel. That path clears the waiting text itself, since next() may have
// left one.
void VQGameBridalGameQuestionLayer::result(int heart, int propose, int childrenM, int childrenF, int totalHeart,
                                           double upveSalary, int nextTotalHeart, double nextUpveSalary) {
    removeChildByTag(kAnswerWindowTag);
    if (heart == -1) {
        // Nothing to show: the game ends as it would after its panel.
        setLoadingString("");
        runEnding(propose, 0);
        return;
    }
    // Empty texts hide both buttons, and -1 matches neither answer, so no index of the last
    // question stays behind on them.
    setAnswer("", -1, kUpperAnswerTag);
    setAnswer("", -1, kLowerAnswerTag);
    showResultPanel({heart, propose, childrenM, childrenF, totalHeart, upveSalary, nextTotalHeart, nextUpveSalary},
                    header());
}

// Repeats the step that the manager's status names. In the answer status it sends -1, which is no
// index into the pair, and in the next status it asks for the following question; any other status
// sends nothing.
void VQGameBridalGameQuestionLayer::disconnect() {
    VQSocketManager* sockets = manager();
    setCPU(sockets->getPartnerCPU() != 0);
    switch (sockets->getStatus()) {
        case VQBridalGameStatusQuestionAnswer: sockets->onBridalQuestionAnswer(-1); break;
        case VQBridalGameStatusQuestionNext: sockets->onBridalQuestionNext(); break;
        default: break;
    }
}
