// The second half of the crossroads: the server's answer to the choice, the wheel stopped on its socket, the
// result with the player in the new uniform, the new job carried into the life and the board, the reload, and the
// failure windows.

#include "api/client/VQAPIError.h"
#include "api/records/JsonReader.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQRouletteLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "events/BoardLink.h"
#include "settlement/VQGameKiroLayer.h"

namespace {

// The job id that stands for an attempt that did not succeed: it picks the consoling headline in
// writeResultTexts() and the minus picture in showKiro4().
constexpr int kFailedJob = 2;
constexpr float kFigureScale = 0.633f;
constexpr TextStyle kResultText{.size = 13,
                                .color = kTextColor,
                                .box = {300, 100},
                                .align = engine::TextAlign::left,
                                .verticalAlign = engine::TextVerticalAlign::top,
                                .anchor = {0, 1}};

constexpr auto kSelectionRefused = "予期せぬエラーが発生しました。[3000]";
constexpr auto kSelectionFailed = "予期せぬエラーが発生しました。[3001]";
constexpr auto kReloadRefused = "予期せぬエラーが発生しました。[3002]";
constexpr auto kReloadMissing = "予期せぬエラーが発生しました。[3003]";

}  // namespace

// Stores the server's decision in `g_oKiro` before anything moves, because showKiro4() and end()
// read it from there. At the wheel step the method only starts the wheel towards its socket; at
// the keep step there is nothing to turn, so it opens the result itself.
void VQGameKiroLayer::onKiroSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        showError(kSelectionFailed, kSelectionErrorOkTag);
        return;
    }
    // Any answer but "OK" is a refusal: the wheel must not be left turning with nothing to stop it.
    if (answer.status() != "OK") {
        showError(kSelectionRefused, kSelectionErrorOkTag);
        return;
    }
    // Reached only after an "OK", so a failed or refused selection leaves the tutorial flag as it
    // was.
    if (tutorial() && tutorialPage() != VQGameKiroTutorialLayerPageNone) g_oKiro.setTutorial(false);
    const JsonReader action = answer.object("action").value_or(JsonReader());
    const int deme = action.integer("deme");
    const std::string jobName = action.text("jobname");
    const int jobID = action.integer("jobid");
    const int itemID = action.integer("itemid");
    // Has to run before showKiro4(), which sets `m_step` to the result step: the texts for keeping
    // the job are chosen while `m_step` is still the keep step.
    writeResultTexts(jobID, jobName);
    if (m_step == kStepRoulette) {
        g_oKiro.setJobNameResult(jobName);
        g_oKiro.setJobIDResult(jobID);
        g_oKiro.setItemID(itemID);
        // The step view is held weakly and the wheel is looked up by tag, so each link is checked.
        // A `deme` of 0 would start the wheel for socket 1, and 9 for socket 6.
        KELView* view = m_stepView;
        engine::Node* container = view ? view->getChildByTag(kRouletteTag) : nullptr;
        auto* wheel = container ? container->getChildByTag<VQRouletteLayer>(kWheelTag) : nullptr;
        // A socket that the wheel does not have stops it on the nearest one.
        if (wheel) wheel->start(std::clamp(deme, 1, kSockets));
    } else if (m_step == kStepKeepJob) {
        // Name and id come from the life here, not from the answer, so end() writes back the job
        // the player already has. Only the uniform for the figure is taken from the answer.
        const VQLife* life = VQLife::getInstance();
        g_oKiro.setJobNameResult(life->getJob());
        g_oKiro.setJobIDResult(life->getJobID());
        g_oKiro.setItemID(itemID);
        showKiro4();
    }
}

// The life's `getKukanID()` selects the wording: 1 is entering school, 2 the first job, 3 and 4 a
// change of jobs; another value leaves the texts already in `g_oKiro`. With stage 3 at the wheel
// and job id 2, the headline is "残念！" and the sentence ends in "になりました。"; with job id 5 they are
// "転職おめでとう！" and "に転職しました。".
void VQGameKiroLayer::writeResultTexts(int jobID, const std::string& jobName) {
    const VQLife* life = VQLife::getInstance();
    const int current = life->getKukanID();
    const bool failed = jobID == kFailedJob;
    if (current == 1) {
        g_oKiro.setContentResult1("入学おめでとう！");
        g_oKiro.setContentResult2(jobName + "になりました。");
    } else if (current == 2) {
        g_oKiro.setContentResult1(failed ? "残念！" : "就職おめでとう！");
        g_oKiro.setContentResult2(jobName + "になりました。");
    } else if (current == 3 || current == 4) {
        // Both arguments are ignored in this branch; the sentence is built from the life's own
        // job.
        if (m_step == kStepKeepJob) {
            g_oKiro.setContentResult1("転職しませんでした。");
            g_oKiro.setContentResult2(life->getJob() +
                                      (life->getJobID() == kFailedJob ? "を続けます。" : "として働いています。"));
        } else {
            g_oKiro.setContentResult1(failed ? "残念！" : "転職おめでとう！");
            g_oKiro.setContentResult2(jobName + (failed ? "になりました。" : "に転職しました。"));
        }
    }
}

// Builds the result purely from `g_oKiro`, so the job id, item id and both texts must be stored
// before the call.
void VQGameKiroLayer::showKiro4() {
    m_step = kStepResult;
    refresh();
    KELView* view = KELView::create();
    view->setContentSize(kDesignSize);
    addChild(view);
    m_stepView = view;
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeEvent, this, "kiro4", kClearOverlayImage);
    window->addImage("kiro_result.png", {240, 286}, 1);
    window->addButtonRightTop(this, "common_game_btn_close.png", kResultCloseTag);
    view->addChild(window, 0, kResultWindowTag);
    // Three outcomes: the failed job gets the minus picture and no figure, a positive item id gets
    // the sparkle and the player in that uniform, and an item id of 0 or less gets the text alone.
    if (g_oKiro.getJobIDResult() == kFailedJob) {
        window->addImage("window_avatar_minus.png", {240, 97}, 1);
    } else if (g_oKiro.getItemID() > 0) {
        SuperAnim::SuperAnimNode* node = makeFullScreenAnimation("event_img014.sam", kResultAnimTag, this);
        if (node) window->addChild(node, 0, kResultAnimTag);
        // The queue is bound to the new node before the sections are pushed and started. From then
        // on OnAnimSectionEnd() asks for the next section each time one ends.
        m_animQueue.reset(node);
        m_animQueue.push({"ef_kira", "ef_kira-loop"});
        playAnimNext();
        VQAvatarCellLayer* figure =
            VQAvatarCellLayer::create(g_oKiro.getItemID(), 0, VQLife::getInstance()->getSex(), nullptr);
        figure->setPosition(kDesignCentre);
        figure->setScale(kFigureScale);
        window->addChild(figure);
    }
    placeLabel(window, g_oKiro.getContentResult1() + "\n" + g_oKiro.getContentResult2(), kResultText, {90, 248});
    // Comes after the window is complete: page 11 lies over it, repeats the same two texts and
    // blocks closing until its OK.
    if (VQGameKiroTutorialLayer* overlay = tutorial()) overlay->showTutorial(VQGameKiroTutorialLayerPage11);
}

void VQGameKiroLayer::playAnimNext() {
    // The view is held weakly, so a section end that arrives after the view is gone does not
    // advance the queue.
    if (!m_stepView) return;
    m_animQueue.playNext();
}

void VQGameKiroLayer::OnAnimSectionEnd(int, const std::string&) {
    playAnimNext();
}

// The new job enters the life here, not when the answer arrives, so until the screen closes VQLife
// still gives the old one.
void VQGameKiroLayer::end() {
    // The steps below use `g_oKiro`, the life and the board but no member of this layer, so they
    // do not depend on it after closing.
    boardlink::closeOnBoard(this);
    VQLife* life = VQLife::getInstance();
    const std::string jobName = g_oKiro.getJobNameResult();
    if (!jobName.empty()) {
        boardlink::showHeaderJobName(jobName);
        life->setJob(jobName);
    }
    // Name and id are guarded separately: an empty name or an id of 0 leaves that half of the
    // life's job unchanged.
    if (g_oKiro.getJobIDResult() > 0) life->setJobID(g_oKiro.getJobIDResult());
    if (life->getKukanID() == 2) {
        // The first job: the town of working age, and the board's music after the fanfare.
        VQSoundManager::getInstance()->changeBGM(VQSoundBGMGame);
        boardlink::showWorkingAgeMap();
    }
}

void VQGameKiroLayer::onActionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) {
        // An answer can count as failed without an error object; the fixed text is then shown in
        // place of a description.
        showError(error ? error->description() : kReloadMissing, kReloadErrorOkTag);
        return;
    }
    if (answer.status() == "NG") {
        showError(kReloadRefused, kReloadErrorOkTag);
        return;
    }
    if (answer.status() != "OK") return;
    const auto kiro = answer.object("kiro");
    if (!kiro) return;
    // The record is refilled before prepare() is queued, so that the sockets and the introduction
    // are built on the new crossroads.
    g_oKiro.fill(*kiro, VQLife::getInstance()->isAdult());
    callNextStep(this, [this] { prepare(); });
}

// The window takes the place of the step view and becomes `m_stepView`, so the next refresh treats
// it like any step. `m_step` keeps its value, and `okTag` lets the button handler tell which
// failure was confirmed.
void VQGameKiroLayer::showError(const std::string& text, int okTag) {
    refresh();
    VQGameWindow* window = VQGameWindow::create(VQGameWindowTypeText, nullptr, "", kOverlayImage);
    window->addContent(text, kPointZero);
    window->addButton(this, "propose_btn_ok.png", okTag, "", 0);
    if (okTag == kReloadErrorOkTag) window->addButtonBlock(this, kClearOverlayImage, 0);
    addChild(window);
    m_stepView = window;
}
