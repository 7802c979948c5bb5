// The player's car on its way: one square every half second while the map slides under it, friends' cars
// stepping aside, the pay-day pause, the skip button and the goal.

#include <algorithm>

#include "api/records/VQLife.h"
#include "app/widgets/VQSoundManager.h"
#include "board/VQFriendCar.h"
#include "board/VQGameMapLayer.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TiledMap.h"

using engine::Action;
using engine::CallFunc;
using engine::DelayTime;
using engine::Point;
using engine::Ref;

namespace {

constexpr float kStepWait = 0.4f;
constexpr float kStepSlide = 0.1f;
constexpr float kGoalWait = 0.3f;
constexpr float kEndWait = 0.2f;
constexpr float kSkipEndWait = 0.25f;

}  // namespace

// Clears both flags of the move before: m_moveEnded, so that the end can be reported again, and
// m_goalReported, so that a skip may report the goal. Any other map type starts nothing.
void VQGameMapLayer::movePlayerCar(int squares) {
    m_moveEnded = false;
    m_goalReported = false;
    switch (m_map->getMapType()) {
        case VQGameMapTypeMain: moveMainMapPlayerCar(squares); break;
        case VQGameMapTypeJob: moveJobMapPlayerCar(squares); break;
    }
}

// Clears m_moveEnded itself because moveDateMapPlayerCar does not; a flag left true would swallow
// the end report.
void VQGameMapLayer::moveJobMapPlayerCar(int squares) {
    m_moveEnded = false;
    moveDateMapPlayerCar(squares);
}

// Queues the whole move as one Sequence on the map node: for each square a wait, a slide, the step
// report and the turn towards the next square, then the end report. With 0 squares the end wait
// and the end report still run, so the delegate hears of the end all the same.
void VQGameMapLayer::moveMainMapPlayerCar(int squares) {
    m_moveEnded = false;
    const int from = m_currentMasu;
    if (!isMasu(from) || !mapNode()) return;
    // The server's count never takes the car past the last square, nor backwards.
    squares = std::clamp(squares, 0, m_masuNum - 1 - from);
    mapAheadRefresh(from);
    std::vector<Ref<Action>> steps;
    // Friends are looked up now, while the steps are built, not when the car reaches them. The Ref
    // in each callback keeps the friend's car alive until its turn comes.
    if (VQFriendCar* leaving = friendCarOnMasu(from)) {
        steps.emplace_back(CallFunc::create([this, car = Ref<VQFriendCar>(leaving)] { friendReturnToMasu(car); }));
    }
    for (int i = 1; i <= squares; ++i) {
        const int s = from + i;
        // The target is a position for the map node, not for the car, and it is absolute, so no
        // error adds up from slide to slide.
        Action* slide = engine::MoveTo::create(kStepSlide, centredOn(s));
        steps.emplace_back(DelayTime::create(kStepWait));
        if (VQFriendCar* friendCar = friendCarOnMasu(s)) {
            // A friend on a pay day or at the destination stays aside; the others step back once the car is by.
            const bool stays = i == squares || masuTypeAtIndex(s) == VQGameMapLayerMasuTypeKyuyo;
            Ref<VQFriendCar> held = friendCar;
            CallFunc* aside = CallFunc::create([this, held, stays] {
                if (stays) {
                    friendMoveToAvoid(held);
                } else {
                    friendMoveToAvoidAndReturn(held);
                }
            });
            // Spawn starts both together, so the friend makes way while its square slides under
            // the car.
            steps.emplace_back(engine::Spawn::create({slide, aside}));
        } else {
            steps.emplace_back(slide);
        }
        steps.emplace_back(CallFunc::create([this] { didStepPlayerCar(); }));
        // The car turns for the next leg as soon as it stands on a square. With 40 squares, s = 38
        // turns it towards 39, while s = 39 has no successor and leads to the goal.
        if (s + 1 < m_masuNum) steps.emplace_back(CallFunc::create([this, s] { checkMoveDirectonByNextMasu(s + 1); }));
        if (s == m_masuNum - 1) {
            steps.emplace_back(DelayTime::create(kGoalWait));
            steps.emplace_back(CallFunc::create([this] { playerCarGoal(); }));
        }
    }
    steps.emplace_back(DelayTime::create(kEndWait));
    steps.emplace_back(CallFunc::create([this] { didEndMovePlayerCar(); }));
    // Two sequences would pull the map node to different places, so the old one goes first; after
    // runAction this call would stop the new move as well.
    mapNode()->stopAllActions();
    mapNode()->runAction(engine::make<engine::Sequence>(std::move(steps)));
    // m_currentMasu jumps to the destination at once while m_stepMasu follows the car. From 10
    // with 4 squares, m_currentMasu is 14 from here on and m_stepMasu counts 11, 12, 13, 14.
    // skipCarAction needs the destination this early.
    m_stepMasu = from;
    m_currentMasu = from + squares;
    addSkipButtons();
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerWillStartMovePlayerCar(this);
}

void VQGameMapLayer::moveDateMapPlayerCar(int squares) {
    const int from = m_currentMasu;
    if (!isMasu(from) || !mapNode()) return;
    // With 40 squares and the car on 37, a 6 is cut to 39 - 37 = 2. The upper bound must not fall
    // below 0, which is why the square is checked first.
    squares = std::clamp(squares, 0, m_masuNum - 1 - from);
    mapAheadRefresh(from);
    std::vector<Ref<Action>> steps;
    for (int i = 1; i <= squares; ++i) {
        const int s = from + i;
        steps.emplace_back(DelayTime::create(kStepWait));
        steps.emplace_back(engine::MoveTo::create(kStepSlide, centredOn(s)));
        steps.emplace_back(CallFunc::create([this] { didStepPlayerCar(); }));
        if (s + 1 < m_masuNum) steps.emplace_back(CallFunc::create([this, s] { checkMoveDirectonByNextMasu(s + 1); }));
        // The goal is queued ahead of the end wait, so the delegate hears of the goal before it
        // hears of the end.
        if (s == m_masuNum - 1) {
            steps.emplace_back(DelayTime::create(kGoalWait));
            steps.emplace_back(CallFunc::create([this] { playerCarGoal(); }));
        }
    }
    steps.emplace_back(DelayTime::create(kEndWait));
    steps.emplace_back(CallFunc::create([this] { didEndMovePlayerCar(); }));
    mapNode()->stopAllActions();
    mapNode()->runAction(engine::make<engine::Sequence>(std::move(steps)));
    m_stepMasu = from;
    m_currentMasu = from + squares;
    addSkipButtons();
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerWillStartMovePlayerCar(this);
}

// Lays two buttons without a picture over the window. Only the inner one, a point smaller on each
// side, is answered in buttonEvent; in a window of 480 by 320 it measures 478 by 318.
void VQGameMapLayer::addSkipButtons() {
    const engine::Size window = engine::Director::shared().getWinSize();
    for (const auto& [tag, rect] :
         {std::pair{kSkipAreaTag, engine::Rect{0, 0, window.width, window.height}},
          std::pair{kSkipButtonTag, engine::Rect{1, 1, window.width - 2, window.height - 2}}}) {
        removeChildByTag(tag);
        KelKit::KELButtonView* button = KelKit::KELButtonView::buttonWithNode(engine::Node::create(), this, rect.size);
        button->setPosition(rect.origin);
        button->setTouchDownEffectEnable(false);
        addChild(button, 0, tag);
    }
}

void VQGameMapLayer::pauseMovePlayerCar() {
    // Only the map node is held, and its sequence keeps its place for resumeMovePlayerCar. The end
    // wait of a skip runs on the layer and is not held.
    if (engine::Node* node = mapNode()) node->pauseSchedulerAndActions();
}

void VQGameMapLayer::resumeMovePlayerCar() {
    if (engine::Node* node = mapNode()) node->resumeSchedulerAndActions();
}

void VQGameMapLayer::removeCarMoveSkipButton() {
    removeChildByTag(kSkipButtonTag);
    removeChildByTag(kSkipAreaTag);
}

void VQGameMapLayer::buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) {
    if (button->getTag() != kSkipButtonTag || event != KelKit::KELButtonViewEventTouchUpInside) return;
    // skipCarAction removes the button whose event is being handled here, so it runs as an action
    // of the layer and not inside the event.
    runAction(CallFunc::create([this] { skipCarAction(); }));
}

// Cuts the move short: the destination in m_currentMasu is shown at once and the end is reported
// 0.25 seconds later. The squares passed over send no step report and play no sound.
void VQGameMapLayer::skipCarAction() {
    removeCarMoveSkipButton();
    if (engine::Node* node = mapNode()) node->stopAllActions();
    // Stopping the map node's actions also dropped the end report queued there, so a new one is
    // made, this time run by the layer.
    Action* end = engine::Sequence::create(
        {DelayTime::create(kSkipEndWait), CallFunc::create([this] { didEndMovePlayerCar(); })});
    if (VQFriendCar* waiting = friendCarOnMasu(m_currentMasu)) {
        Ref<VQFriendCar> held = waiting;
        runAction(engine::Sequence::create({CallFunc::create([this, held] { friendSetAvoiding(held); }), end}));
    } else {
        runAction(end);
    }
    const int last = m_masuNum - 1;
    if (engine::TiledMap* map = tiledMap()) {
        playerCarSetOnCenterTileCoord(getMasuTilePosition(std::min(m_currentMasu, last)), map);
    }
    // With 40 squares, a skip to 14 leaves the car facing 15; on 39 nothing lies ahead, so it
    // faces down and the goal is due.
    if (m_currentMasu < last) {
        turnPlayerCarTowards(m_currentMasu + 1);
    } else {
        if (VQPlayerCar* car = m_playerCar) car->setPlayerCarDirection(VQGameMapMoveRowDown);
        // A skip after the car has reached the goal reports it no second time.
        if (!m_goalReported) playerCarGoal();
    }
}

void VQGameMapLayer::didStepPlayerCar() {
    ++m_stepMasu;
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerDidStepPlayerCar(this, m_stepMasu);
    VQSoundManager::getInstance()->playEffect(VQSoundEffectMoveCar, false);
}

void VQGameMapLayer::didEndMovePlayerCar() {
    // Lets one end report through per move. The flag is set before the delegate is called, so the
    // delegate may start the next move from inside that call.
    if (m_moveEnded) return;
    m_moveEnded = true;
    removeCarMoveSkipButton();
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerDidEndMovePlayerCar(this);
}

// Turns the car along the step from square - 1 to square, so callers pass the square ahead.
// Without a direction between the two, the car keeps its heading.
void VQGameMapLayer::checkMoveDirectonByNextMasu(int square) {
    VQPlayerCar* car = m_playerCar;
    if (!car || !isMasu(square) || square < 1) return;
    const auto direction = directionBetween(getMasuTilePosition(square - 1), getMasuTilePosition(square));
    if (direction != VQGameMapMoveNone) car->setPlayerCarDirection(direction);
}

void VQGameMapLayer::playerCarGoal() {
    m_goalReported = true;
    if (VQPlayerCar* car = m_playerCar) car->playerCarJumpActionRepeat();
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerDidGoal(this);
}

void VQGameMapLayer::showPlayerCarComment(int squares) {
    if (VQPlayerCar* car = m_playerCar) car->showPlayerCarComment(squares);
}

void VQGameMapLayer::updatePlayerCarPin() {
    VQPlayerCar* car = m_playerCar;
    if (!car) return;
    const VQLife& life = *VQLife::getInstance();
    car->setPinMarriage(life.getMarriage());
    car->setPinChildren(life.getSon(), life.getDoughter());
}

// Makes a second car from VQLife's values and the scale and heading of the one on the map. It is
// not added to a node here; that is left to the caller, who must expect null.
VQPlayerCar* VQGameMapLayer::copyPlayerCar() const {
    VQPlayerCar* car = m_playerCar;
    if (!car) return nullptr;
    const VQLife& life = *VQLife::getInstance();
    VQPlayerCar* copy = VQPlayerCar::createWithColor(life.getCar(), life.getSex(), nullptr);
    if (!copy) return nullptr;
    copy->setScale(car->getScale());
    copy->setType(VQPlayerCarTypeOwn);
    copy->setPlayerCarDirection(car->getPlayerCarDirection());
    copy->setPinMarriage(life.getMarriage());
    copy->setPinChildren(life.getSon(), life.getDoughter());
    return copy;
}

void VQGameMapLayer::flyCar() {
    if (VQPlayerCar* car = m_playerCar) car->startFly();
}

void VQGameMapLayer::didEndFly() {
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerDidEndFly();
}

// ---- The partner's car -------------------------------------------------------------------------------------

void VQGameMapLayer::movePlayerCarPartner(int squares) {
    VQPlayerCar* car = m_partnerCar;
    engine::TiledMap* map = tiledMap();
    engine::TiledLayer* masu = map ? map->layerNamed("Masu") : nullptr;
    if (!car || !masu || !isMasu(m_partnerMasu)) return;
    m_partnerMoveEnded = false;
    squares = std::clamp(squares, 0, m_masuNum - 1 - m_partnerMasu);
    std::vector<Ref<Action>> steps;
    for (int i = 1; i <= squares; ++i) {
        const int s = m_partnerMasu + i;
        const Point tile = getMasuTilePosition(s);
        steps.emplace_back(DelayTime::create(kStepWait));
        // Here the car slides and the map stays still. The target is the tile whose y is one less
        // than the square's own: for a square at {5, 8} it is positionAt({5, 7}).
        steps.emplace_back(engine::MoveTo::create(kStepSlide, masu->positionAt({tile.x, tile.y - 1})));
        steps.emplace_back(CallFunc::create([this] { didStepPlayerCarPartner(); }));
        if (s + 1 < m_masuNum) {
            steps.emplace_back(CallFunc::create([this, s] { checkMoveDirectonByNextMasuPartner(s + 1); }));
        }
        if (s == m_masuNum - 1) {
            steps.emplace_back(DelayTime::create(kGoalWait));
            steps.emplace_back(CallFunc::create([this] { playerCarPartnerGoal(); }));
        }
    }
    steps.emplace_back(DelayTime::create(kEndWait));
    steps.emplace_back(CallFunc::create([this] { didEndMovePlayerCarPartner(); }));
    // Unlike in the player's move, the delegate is told before the action starts, while
    // m_partnerMasu still holds the starting square.
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerWillStartMovePlayerCarPartner(this);
    car->runAction(engine::make<engine::Sequence>(std::move(steps)));
    m_partnerStepMasu = m_partnerMasu;
    m_partnerMasu += squares;
}

void VQGameMapLayer::didStepPlayerCarPartner() {
    ++m_partnerStepMasu;
    if (VQGameMapLayerDelegate* delegate = m_delegate) {
        delegate->mapLayerDidStepPlayerCarPartner(this, m_partnerStepMasu);
    }
    VQSoundManager::getInstance()->playEffect(VQSoundEffectMoveCar, false);
}

void VQGameMapLayer::didEndMovePlayerCarPartner() {
    if (m_partnerMoveEnded) return;
    m_partnerMoveEnded = true;
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerDidEndMovePlayerCarPartner(this);
}

void VQGameMapLayer::checkMoveDirectonByNextMasuPartner(int square) {
    VQPlayerCar* car = m_partnerCar;
    if (!car || !isMasu(square) || square < 1) return;
    const Point d = getMasuTilePosition(square - 1) - getMasuTilePosition(square);
    // Only tiles side by side give a heading: {3, 4} to {3, 5} adds up to 1 and turns the car, {3,
    // 4} to {4, 5} adds up to 2 and leaves it.
    if (std::abs(d.x) + std::abs(d.y) != 1) return;
    car->setPlayerCarDirection(directionBetween(getMasuTilePosition(square - 1), getMasuTilePosition(square)));
}

void VQGameMapLayer::playerCarPartnerGoal() {
    if (VQPlayerCar* car = m_partnerCar) car->playerCarJumpActionRepeat();
    if (VQGameMapLayerDelegate* delegate = m_delegate) delegate->mapLayerDidGoalPartner(this);
}

Point VQGameMapLayer::getPlayerCarPartnerPositionInMap() const {
    VQPlayerCar* car = m_partnerCar;
    // Without a partner's car the answer is the zero point, which a caller cannot tell from a car
    // at the origin.
    return car ? car->getPosition() : Point{};
}
