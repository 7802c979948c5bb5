// TODO: the board's screen, its turn, spin stock, LOVE time, warp, action answer, header and job-training run are
// still to come; until then this holds the one board and what the map and the friends' cars need of it.

#include "board/VQGameLayer.h"

#include "api/client/VQAPI.h"
#include "api/records/VQLife.h"
#include "board/VQGameMap.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

namespace {

engine::Ref<VQGameLayer>& instance() {
    static engine::Ref<VQGameLayer> board;
    return board;
}

}  // namespace

VQGameLayer::VQGameLayer() = default;
VQGameLayer::~VQGameLayer() = default;

VQGameLayer* VQGameLayer::getInstance() {
    if (!instance()) {
        instance() = engine::make<VQGameLayer>();
        instance()->init();
    }
    return instance();
}

void VQGameLayer::resetInstance() {
    if (!instance()) return;
    // The whole tree stops, the ticker's timer included, so that nothing calls a board that is gone.
    instance()->Node::cleanup();
    instance() = nullptr;
}

bool VQGameLayer::isInstance() {
    return instance() != nullptr;
}

bool VQGameLayer::init() {
    if (!VQLayer::init()) return false;
    g_oAPI.getMainMapMasuData(this);
    // TODO: the header, the dashboard, the avatar, the roulette button, the ticker and the start chain.
    const engine::Size window = engine::Director::shared().getWinSize();
    KelKit::KELButtonView* blocker = KelKit::KELButtonView::buttonWithNode(engine::Node::create(), this, window);
    blocker->setTouchDownEffectEnable(false);
    addChild(blocker, 0, kLoadingBlockerTag);
    g_oAPI.getFriend(this);
    return true;
}

void VQGameLayer::update(float) {}
void VQGameLayer::onEnter() {
    VQLayer::onEnter();
}
void VQGameLayer::onExit() {
    VQLayer::onExit();
}
void VQGameLayer::cleanup() {}

// TODO: the rest of the board's operations.
void VQGameLayer::updateParameter() {}
void VQGameLayer::refresh() {}
void VQGameLayer::toStartScene() {}
void VQGameLayer::showGameMenu() {}
void VQGameLayer::buttonEvent(KelKit::KELButtonView*, KelKit::KELButtonViewEvent, engine::Touch*) {}
void VQGameLayer::vqChargingItemLayerOnBack(VQChargingItemLayer*) {}
void VQGameLayer::showTopics() {}
void VQGameLayer::showPresent() {}
void VQGameLayer::showSerialLoginBonus() {}
void VQGameLayer::showTotalLoginBonus() {}
void VQGameLayer::showLoginEvent() {}
void VQGameLayer::showRoulette() {}
void VQGameLayer::startRouletteClickAnimation() {}
void VQGameLayer::stopRouletteClickAnimation() {}
void VQGameLayer::readyToRoulette() {}
void VQGameLayer::showKyuyo() {}
void VQGameLayer::rouletteLayerWillStartRotation(VQRouletteLayer*) {}
void VQGameLayer::rouletteLayerDidEndRotation(VQRouletteLayer*) {}
void VQGameLayer::rouletteLayerCancel(VQRouletteLayer*) {}
void VQGameLayer::mapLayerWillStartMovePlayerCar(VQGameMapLayer*) {}
void VQGameLayer::mapLayerDidStepPlayerCar(VQGameMapLayer*, int) {}
void VQGameLayer::mapLayerDidEndMovePlayerCar(VQGameMapLayer*) {}
void VQGameLayer::mapLayerDidGoal(VQGameMapLayer*) {}
void VQGameLayer::mapLayerDidEndFly() {}
void VQGameLayer::mapLayerWillStartMovePlayerCarPartner(VQGameMapLayer*) {}
void VQGameLayer::mapLayerDidStepPlayerCarPartner(VQGameMapLayer*, int) {}
void VQGameLayer::mapLayerDidEndMovePlayerCarPartner(VQGameMapLayer*) {}
void VQGameLayer::mapLayerDidGoalPartner(VQGameMapLayer*) {}
void VQGameLayer::getTrophy() {}
void VQGameLayer::updateRoulette() {}
void VQGameLayer::changeRoulette(bool, int) {}
void VQGameLayer::updateRemainRouletteBack(bool) {}
void VQGameLayer::updateRemainRouletteLbl(bool) {}
void VQGameLayer::setRemainInfo(bool) {}
void VQGameLayer::createRemainTimeFigs() {}
void VQGameLayer::removeRemainTimeFigs() {}
void VQGameLayer::updateRemainTimeLbl(int, int) {}
void VQGameLayer::incrementRemainRoulette() {}
void VQGameLayer::decrementRemainRoulette() {}
void VQGameLayer::setRemain(int seconds) {
    VQLife::getInstance()->setRemain(seconds);
    m_remainStartTime = engine::clock::now();
}
void VQGameLayer::countdownRemainTime() {}
void VQGameLayer::updateRemainTime(float) {}
void VQGameLayer::onRouletteRemainAPI(float) {}
void VQGameLayer::updateLocalNotification(int) {}
void VQGameLayer::sc_checkLoveTime(float) {}
void VQGameLayer::updateLoveTime(bool) {}
void VQGameLayer::showLoveTimeStartAnim() {}
void VQGameLayer::didEndLoveTimeStartAnim() {}
void VQGameLayer::showLoveTime() {}
void VQGameLayer::showLoveTimeList() {}
void VQGameLayer::talk(float) {}
void VQGameLayer::startLoveTimeTalk() {}
void VQGameLayer::endLoveTimeTalk() {}
void VQGameLayer::interruptTalk(const std::string&) {}
void VQGameLayer::didEndTalk() {}
void VQGameLayer::selectAvatarCell(VQAvatarCellLayer*) {}
void VQGameLayer::startWarp() {}
void VQGameLayer::flyCar() {}
void VQGameLayer::toWarp() {}
void VQGameLayer::playAnimNext() {}
void VQGameLayer::endWarp() {}
void VQGameLayer::didEndWarp() {}
void VQGameLayer::OnAnimSectionEnd(int, std::string) {}
void VQGameLayer::setParameterIntel(int, int, bool) {}
void VQGameLayer::setParameterVital(int, int, bool) {}
void VQGameLayer::setParameterCharm(int, int, bool) {}
void VQGameLayer::setParameterMoney(std::int64_t, int, bool) {}
void VQGameLayer::setParameterJobName(const std::string&) {}
void VQGameLayer::setParameterMasu(int, int) {}
void VQGameLayer::setParameterName(const std::string&) {}
void VQGameLayer::setParameterCoin(int, int, bool) {}
void VQGameLayer::setParameterLoveTicket(int, int, bool) {}
void VQGameLayer::setParameterPoint(int, int, bool) {}
void VQGameLayer::showChangeParameter(int, engine::Point, int) {}
void VQGameLayer::updateBackImage() {}
void VQGameLayer::showChangeDate(const std::string&) {}
void VQGameLayer::setLeftDashboardVisible(bool) {}
void VQGameLayer::setLeftDashboardEnable(bool) {}
void VQGameLayer::updateAvatar(int, int, const std::string&) {}
void VQGameLayer::jobMapStart() {}
void VQGameLayer::jobMapGoal() {}
void VQGameLayer::jobMapEnd() {}
void VQGameLayer::getTelop(float) {}
void VQGameLayer::startTelop(std::string, std::string) {}
void VQGameLayer::getStatusCompleted(picojson::object*, VQAPIError*) {}
void VQGameLayer::onRouletteCompleted(picojson::object*, VQAPIError*) {}
void VQGameLayer::onRouletteRemainCompleted(picojson::object*, VQAPIError*) {}
void VQGameLayer::onActionCompleted(picojson::object*, VQAPIError*) {}
void VQGameLayer::getTelopCompleted(picojson::object*, VQAPIError*) {}
void VQGameLayer::getTrophyCompleted(picojson::object*, VQAPIError*) {}
void VQGameLayer::checkLoveTimeCompleted(picojson::object*, VQAPIError*) {}
void VQGameLayer::layerWillAppear(KelKit::KELView*) {}
void VQGameLayer::layerDidAppear(KelKit::KELView*) {}
void VQGameLayer::layerWillDisappear(KelKit::KELView*) {}
void VQGameLayer::layerDidDisappear(KelKit::KELView*) {}
