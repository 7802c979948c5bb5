// LOVE time on the board, and the avatar in the header: the check whether LOVE time is open, its button, its opening
// animation, the lobby and the schedule, the avatar's talk in its balloon, and the tap on the avatar.

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/Placing.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMap.h"
#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "items/VQRoomLayer.h"
#include "love/VQGameBridalLayer.h"
#include "love/VQGameBridalListLayer.h"

namespace {

constexpr float kTalkSeconds = 300;
constexpr float kLoveTimeTalkSeconds = 20;
constexpr auto kFirstTalkKey = "avatar_talk_0";
/// The dressing room of the costumes.
constexpr int kCostumeRoom = 1;

}  // namespace

// ---- Is LOVE time open? --------------------------------------------------------------------------------------

void VQGameLayer::sc_checkLoveTime(float) {
    if (VQLife::getInstance()->getLtRemain() < engine::clock::now()) g_oAPI.checkLoveTime(this);
}

void VQGameLayer::checkLoveTimeCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (answer.failed()) return;
    const std::string status = answer.status();
    VQLife* life = VQLife::getInstance();
    const std::int64_t deadline = engine::clock::now() + answer.integer("ltremain");
    if (status == "OK") {
        life->setLtRemain(deadline);
        if (life->getLtOpen()) return;
        life->setLtOpen(true);
        updateLoveTime(true);
        startLoveTimeTalk();
        showLoveTimeStartAnim();
    } else if (status == "NG") {
        life->setLtRemain(deadline);
        if (!life->getLtOpen()) return;
        life->setLtOpen(false);
        updateLoveTime(false);
        endLoveTimeTalk();
    }
}

void VQGameLayer::updateLoveTime(bool open) {
    KelKit::KELView* dashboard = getChildByTag<KelKit::KELView>(kDashboardTag);
    auto* button = dashboard ? dashboard->getChildByTag<KelKit::KELButtonView>(kLoveTimeButtonTag) : nullptr;
    if (!button) return;
    button->setBackgroundWithFile(open ? "main_btn_lovetime.png" : "main_btn_lovetime_off.png");
    button->setUserObject(open ? 1 : 0);
}

void VQGameLayer::showLoveTime() {
    KelKit::KELView* lobby = VQGameBridalLayer::create();
    lobby->setTag(kLoveTimeViewTag);
    addLayer(lobby);
}

void VQGameLayer::showLoveTimeList() {
    KelKit::KELView* schedule = VQGameBridalListLayer::create();
    schedule->setTag(kLoveTimeListViewTag);
    addLayer(schedule);
}

// ---- The opening animation -----------------------------------------------------------------------------------

void VQGameLayer::showLoveTimeStartAnim() {
    VQLife* life = VQLife::getInstance();
    // Never over a screen of the main menu or the job map: it waits for the board to show again.
    if (VQAvatarLayer::getInstance()->getCurrentView() || onJobMap()) {
        life->setLtOpenReserve(true);
        return;
    }
    life->setLtOpenReserve(false);
    playLoveTimeAnimation({"lovetime_start"});
}

void VQGameLayer::didEndLoveTimeStartAnim() {
    if (KelKit::KELView* view = m_animView) removeLayer(view);
    m_animView = nullptr;
    m_loveTimeSections.clear();
    playWaitingAnimation();
}

// ---- The avatar's talk ---------------------------------------------------------------------------------------

VQAvatarTalkLayer* VQGameLayer::talkBalloon() const {
    return getChildByTag<VQAvatarTalkLayer>(kTalkTag);
}

void VQGameLayer::talk(float) {
    VQAvatarTalkLayer* balloon = talkBalloon();
    engine::Settings* settings = engine::Settings::getInstance();
    if (settings->getBool(kFirstTalkKey, false)) {
        if (balloon) balloon->randomTalk();
        return;
    }
    settings->setBool(kFirstTalkKey, true);
    settings->flush();
    if (balloon) balloon->fixedTalk(0);
}

void VQGameLayer::startLoveTimeTalk() {
    unschedule<&VQGameLayer::talk>();
    if (VQAvatarTalkLayer* balloon = talkBalloon()) {
        balloon->setDelegate(this);
        balloon->startLoveTimeTalk();
    }
}

void VQGameLayer::endLoveTimeTalk() {
    unschedule<&VQGameLayer::talk>();
    if (VQAvatarTalkLayer* balloon = talkBalloon()) {
        balloon->setDelegate(this);
        balloon->endLoveTimeTalk();
    }
}

void VQGameLayer::interruptTalk(const std::string& text) {
    unschedule<&VQGameLayer::talk>();
    if (VQAvatarTalkLayer* balloon = talkBalloon()) {
        balloon->setDelegate(this);
        balloon->talk(text);
    }
}

void VQGameLayer::didEndTalk() {
    schedule<&VQGameLayer::talk>(VQLife::getInstance()->getLtOpen() ? kLoveTimeTalkSeconds : kTalkSeconds);
    // Each setDelegate hears of one end: the next talks tell the board too.
    if (VQAvatarTalkLayer* balloon = talkBalloon()) balloon->setDelegate(this);
}

void VQGameLayer::selectAvatarCell(VQAvatarCellLayer*) {
    playButtonSound();
    VQAvatarLayer::getInstance()->addLayer(VQRoomLayer::create(kCostumeRoom));
}
