// A job training on the board: the job map in place of the main board, spins drawn on the device, job points on the
// plus squares, and the main board again at the end.

#include <string>
#include <vector>

#include "api/records/VQGameJob.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQRouletteLayer.h"
#include "board/VQGameLayer.h"
#include "board/VQGameMap.h"
#include "board/VQGameMapLayer.h"
#include "engine/actions/Action.h"
#include "engine/core/Random.h"
#include "events/VQGameJobMapEndLayer.h"
#include "events/VQGameJobMapStartLayer.h"
#include "events/VQGameJobMapStatusLayer.h"

namespace {

constexpr int kMostSquares = 10;
constexpr int kMostPoints = 5;
constexpr float kGoalPause = 2;
constexpr Point kHeartEffectAt{240, 160};

}  // namespace

// The job map is a second VQGameMap shown in place of the main one; m_mainMap keeps its squares
// and picture file for the way back in jobMapEnd. The header takes heart and threshold from the
// run manager, so both must be set before this call.
void VQGameLayer::jobMapStart() {
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    VQGameMap* map = VQGameMap::create();
    map->setTMXFileName("map_job.tmx");
    map->setMapType(VQGameMapTypeJob);
    map->setMasuNum(kJobMapMasuCount);
    map->setStartPosition(map->getStartPositionJob());
    map->setMasuData(std::vector<std::string>(kJobMapMasuData.begin(), kJobMapMasuData.end()), kJobMapMasuCount);
    // onJobMap() and updateRoulette() read the type from m_mainMap, not from the map on show. It
    // has to change before changeMap, which calls updateRoulette and would otherwise put the badge
    // of the spin stock over the job map.
    if (m_mainMap) m_mainMap->setMapType(VQGameMapTypeJob);
    changeMap(map, 0);
    VQGameJobMapStatusLayer* header = VQGameJobMapStatusLayer::create();
    header->setHeart(run->getHeart());
    header->setHeartThreshold(run->getThreshold());
    header->setTag(kJobMapStatusTag);
    header->updateDisplayMasu(0, kJobMapMasuCount);
    addChild(header, 0, kJobMapStatusTag);
    addLayer(VQGameJobMapStartLayer::create());
}

// The result is settled here, before the wheel stops: square and points go into the run at once,
// the car follows in rouletteLayerDidEndRotation, and the header shows the new points in
// endJobMapMove.
void VQGameLayer::drawJobMapSpin(VQRouletteLayer* wheel) {
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    const int number = engine::random::below(kMostSquares) + 1;
    if (wheel) wheel->start(number);
    VQGameMapLayer* view = getMapView();
    const int count = view && view->getMap() ? view->getMap()->getMasuNum() : kJobMapMasuCount;
    // The square is capped at the number of squares: with 30 of them, a 5 drawn on square 28 gives
    // min(33, 30) = 30, while the wheel still stops on 5.
    const int square = std::min(run->getMasu() + number, count);
    const int points = engine::random::below(kMostPoints) + 1;
    if (view && view->masuTypeAtIndex(square) == VQGameMapLayerMasuTypeJobPlus) run->setHeart(run->getHeart() + points);
    run->setMasu(square);
    // Stored even when the square gave no points; endJobMapMove reads it only on a plus square.
    run->setHeartLast(points);
}

void VQGameLayer::endJobMapMove(VQGameMapLayer* view) {
    VQGameJobMapManager* run = VQGameJobMapManager::getInstance();
    auto* header = getChildByTag<VQGameJobMapStatusLayer>(kJobMapStatusTag);
    const VQGameMapLayerMasuType kind = view->getCurrentMasuType();
    auto* button = getChildByTag<KelKit::KELButtonView>(kRouletteButtonTag);
    // At the goal the button stays locked and the hand goes away, so that no further spin starts
    // while jobMapReachGoal leads to the end screen.
    if (kind == VQGameMapLayerMasuTypeGoal) {
        if (button) button->setTouchEnable(false);
        stopRouletteClickAnimation();
        return;
    }
    if (kind == VQGameMapLayerMasuTypeJobPlus && header) {
        header->setHeart(run->getHeart());
        header->setHeartThreshold(run->getThreshold());
        header->addHeartEffect(kHeartEffectAt, run->getHeartLast());
    }
    const int count = view->getMap() ? view->getMap()->getMasuNum() : 0;
    if (header) header->updateDisplayMasu(view->getCurrentMasu(), count);
    if (button) button->setTouchEnable(true);
    startRouletteClickAnimation();
}

void VQGameLayer::jobMapReachGoal() {
    if (auto* header = getChildByTag<VQGameJobMapStatusLayer>(kJobMapStatusTag)) header->updateDisplayMasu(0, 0);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kGoalPause), engine::CallFunc::create([this] { jobMapGoal(); })}));
}

void VQGameLayer::jobMapGoal() {
    addLayer(VQGameJobMapEndLayer::create());
}

void VQGameLayer::jobMapEnd() {
    removeChildByTag(kJobMapStatusTag);
    startRouletteClickAnimation();
    if (!m_mainMap) return;
    // The type goes back before changeMap, which decides by it whether to draw the friends and
    // show the stock. The car returns to the square in VQLife, which spins on the job map leave
    // alone.
    m_mainMap->setMapType(VQGameMapTypeMain);
    changeMap(m_mainMap, VQLife::getInstance()->getMasu());
}
